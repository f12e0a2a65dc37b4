// The career's offseason screens (ratings review, draft hub, pick screen,
// preseason roster) registered with the dispatcher, and the banner they share.
#pragma once

#include <string>
#include <utility>

#include "dispatch/state_machine.h"
#include "league/extended_roster.h"
#include "ui/button_config.h"

namespace kv {
class Node;
}
class KvoBaseLayer;

/// States 112, 114, 115 and 117.
void register_offseason_screens(SceneRegistry& registry);

/// The year of the draft and of the preseason: the career's first year plus
/// the seasons it has completed, whichever screen came before.
int offseasonYear();

/// The career banner in the user team's colours across the top of `screen`,
/// `height` high, with `text` fitted to its width (z 5).
void addOffseasonHeader(kv::Node* screen, float height, const std::string& text);

/// The green action button of the offseason screens' tab bar, reading `text`:
/// 152 x 32 (scaled), shadowed and framed, white text in its middle.
KvoButtonConfig offseasonActionConfig(const std::string& text);

/// The phase buttons' advance (`CareerManager::advancePhase`) as one file
/// operation: true when all of it was saved; else the career is read back as
/// its files still hold it, `screen` says so, and the caller stays where it is.
bool advanceCareerPhase(KvoBaseLayer* screen);

/// The alert of a draft step (`what`: "pick", "picks" ...) that could not be
/// saved, the draft as it was before it; `screen` takes taps again.
void alertDraftNotSaved(KvoBaseLayer* screen, const std::string& title, const std::string& what);

/// The rows of a player group of an extended roster, by the prospects'
/// position (`kDraftQB` .. `kDraftPR`), and their count; null and 0 for any
/// other value (the line units have no player rows).
std::pair<player_s*, int> rosterGroupRows(ExtendedRoster& roster, int type);
std::pair<const player_s*, int> rosterGroupRows(const ExtendedRoster& roster, int type);
