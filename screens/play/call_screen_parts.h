// Pieces the offensive and defensive call screens share: the number a
// list row's name carries, the rows of a tab and of a diagram menu, the
// details dialog, the previous play (restored during a conversion), the
// offer to finish the game, and the diagram interface's corner icons and
// caption.
#pragma once

#include <string>

#include "engine/control.h"
#include "engine/label.h"
#include "engine/node.h"
#include "ui/flex_button.h"
#include "ui/flex_dialog.h"

namespace callscreen {

/// The number a row's name ends with: "12", "-1", "route5", "info14". Rows
/// of different lists carry a word before the number where they share a
/// parent, so a name never stands for two buttons.
int nameNumber(kv::Ref* sender);

/// The scale of a tab's heading or value text on this device, on the
/// offence's or the defence's tab strip.
float tabTextScale(bool offence, bool heading);
/// Sets a tab's heading or value text: at `scale`, or smaller where it would
/// run past the tab's right edge (the tab is the label's parent).
void setTabText(kv::Label* label, const std::string& text, float scale);

/// A tab row: a single-line button anchored at its top left, 2s from the
/// panel's left edge, row `row` of the rows that start at `top`.
KvoFlexButton* addTabRow(kv::Node* panel, kv::Ref* target, float top, const std::string& text,
                         int row, kv::Control::Handler fn, const std::string& graphic,
                         const std::string& name);

/// A row of a diagram menu, its top at `y`; without `arrow` the row shows the
/// "change" picture instead of the arrow.
KvoFlexButton* addMenuRow(kv::Node* menu, kv::Ref* target, const std::string& text, float y,
                          float width, float height, kv::Control::Handler fn,
                          const std::string& name, bool arrow);

/// The details dialog ("detailsDialog", depth 25) on a topic and an item.
void openDetails(kv::Node* parent, int topic, int item);

/// A play has been run in this game.
bool gameStarted();
/// During a conversion the last play is the scoring play: it is put back as
/// the play to show (text and frames) from the current drive's copy.
void restoreScoringPlay();
/// The previous play's results in a description panel: "Game is starting"
/// before the first snap; the scoring play during a conversion.
void addPreviousPlay(kv::Node* panel);
/// The previous play as a dialog: its frame, and its results once shown.
DialogConfig_s previousPlayDialogConfig();
void fillPreviousPlayDialog(FlexDialog* dialog);

/// The offer to let the computer coaches finish the game, in a panel.
void addSimOffer(kv::Node* panel, kv::Ref* target);

/// Keeps an open menu, placed by its anchor and position, in the band
/// between the tab bar and the scoreboard: scaled down when taller than the
/// band, moved in where it sticks out.
void fitMenu(kv::Node* menu);

/// The diagram interface's four corner icons with their pulsing halos.
void addDiagramIcons(kv::Node* root, kv::Ref* target, kv::Control::Handler coach,
                     kv::Control::Handler clock, kv::Control::Handler reports,
                     const kv::Color3B& halo, const kv::Color3B& tint);
/// The caption of the call at the top of the diagram interface.
void addDiagramCaption(kv::Node* root, const std::string& text);

}  // namespace callscreen
