// The help texts of the call screens' details dialogs: what a formation,
// play, route, defensive formation, line shift, coverage or preset defence
// is, what it is good against and what it is weak against. Paragraphs are
// separated by one empty line. Each function returns a new string.
//
// The ones that take a call select by one byte of it; the dialog passes a
// copy of the current call with that byte set to the choice explained.
#pragma once

#include <string>

#include "records/call_records.h"

/// By byte 6, the formation (0-14); otherwise "Pick a formation".
std::string offFormationPopupDescription(const offcall_s& call);
/// By byte 2, the play (-1 the quarterback sneak, 0-22).
std::string offplayPopupDescription(const offcall_s& call);
/// By route code 0-22; otherwise "I can't tell what pattern you mean".
std::string passPatternPopupDescription(int route);
/// By byte 1, the formation; a blitzing call in casual calling gets the blitz text.
std::string defFormationPopupDescription(const defcall_s& call);
/// By byte 11, the shift (1-5); anything else the Normal shift's text.
std::string defShiftPopupDescription(const defcall_s& call);
/// By byte 3, the coverage (1, 2); anything else the man-to-man text.
std::string defCoveragePopupDescription(const defcall_s& call);
/// By preset index 0-9; otherwise an empty text.
std::string defStrategyPopupDescription(int index);
