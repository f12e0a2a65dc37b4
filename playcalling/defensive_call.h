// The defensive call being edited and its rules: the preset strategies, the
// constraints that keep a call consistent, the pass-coverage assignment,
// the placement of the eleven defenders, each team's default call, and the
// steps of the defence-calling state (prepare, refresh, commit).
//
// Defensive formation slots are 11-21 (`game.roles` 11-21 hold their roles).
#pragma once

#include <cstdint>
#include <span>

#include "records/call_records.h"

/// Elements of a defensive call the user changed last (`buttontype_selected`).
enum DefEdit : uint8_t {
    kDefEditNone = 0,
    kDefEditAll = 1,  ///< the call made current
    kDefEditFormation = 2,
    kDefEditCoverage = 3,
    kDefEditFocus = 4,
    kDefEditShift = 5,
    kDefEditBlitz = 6,
    kDefEditKeys = 7,
};

/// Each side's blitz flags while its call is in a zone coverage (5 x side + blitzer).
extern int8_t blitz_pattern[10];
/// The blitzers of a call as text, abbreviated and in full.
extern char blitz_str[80];
extern char blitz_longer_str[80];

// Predicates and texts.

/// Any of the five blitz flags is set.
bool isBlitzing(const defcall_s* call);
/// Blitzers that count: 0 in a zone coverage.
int numBlitzers(const defcall_s* call);
/// LOLB, LILB/MLB and ROLB blitz, and in the Three-Four the RILB too.
bool allOutBlitz(const defcall_s* call);
/// `curr_defcall` is a Nickel or Prevent call.
bool extra_defensive_backs();
bool isLinebacker(int role);
bool isDefensiveBack(int role);
void buildFullBlitzersString(const defcall_s* call);
void buildAbbreviatedBlitzersString(const defcall_s* call);
/// Formation group 0-2 (0 for a formation in no group).
int determineDefensiveFormationCategory(int formation);
int determineDefensiveFormationCategory();

// Presets and blitzers.

/// Writes defensive preset `index` into `call` (an index of 10 or more: preset 2).
void assignDefensiveStrategy(int index, defcall_s* call);
/// The default defensive call: Four-Three, run focus, two-deep zone.
void init_defcall(defcall_s* call);
/// The first preset the call matches; a call matching none becomes preset 2.
int determineDefensiveStrategy(defcall_s* call);
int determineDefensiveStrategy();
/// 1 for the pass defences (presets 5-9), else 0.
int determineDefensiveStrategyCategory(int index);
int determineDefensiveStrategyCategory();
void no_blitzing(defcall_s* call);
/// Copy the defending side's flags of `curr_defcall` into or out of `blitz_pattern`.
void store_blitzers();
void restore_blitzers();

// Default calls.

/// Keeps a valid scrimmage call as the defending side's default.
void save_default_dc();
/// The defending side's default call, checked, into `curr_defcall`.
void load_default_dc();
/// A call that cannot be a scrimmage call becomes the default call; returns
/// true when it was changed.
bool validate_defcall(defcall_s* call);

// Coverage and placement.

/// Fills the coverage map and the zones' defenders from both calls.
void assign_pass_coverages();
/// Places the defenders of `curr_defcall`.
void set_defense();

// The defence-calling state.

/// Set-up when the defensive call screen is built.
void render_dc();
/// Prepares the default defensive call of the coming play.
void init_dc_gads();
/// Brings the call in line after every edit (hard-core play calling).
void list_defcall();
/// Commits the defensive call: pops DCSTATE and pushes PLAYSTATE.
void exit_defcalls(int unused);
/// The same for a call whose men are already placed (`set_defense` since the
/// last change of either call): the commit without placing them again.
void commit_placed_defcall();

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_defensive_call_records();

// Choices made on the call screens, on `game.defcall` and the side's
// default call.

/// Takes the computer coach's suggestion (`comp_defcall`): against a kick
/// as the live call only, against a run or pass as the defending `side`'s
/// default call too.
void takeSuggestedDefcall(int side, bool facing_kick);
/// Sets the keys of `call` (`DefKeys`) and the keyed man, remembered as the
/// last call so no coverage switch follows, and brings the call in line.
void setDefensiveKeys(defcall_s* call, int keys, int keyed_man);
/// The next defensive call screen opens with the notice of whose turn it is
/// (two players at one device).
void showTurnNoticeToDefence();
/// The standard kickoff return: the return unit in the deep line-up, the
/// returner deciding in the end zone.
void callStandardKickReturn();
/// The return line-up steps deep, expect onside, squib, deep ... (a damaged
/// value starts over from deep).
void stepReturnLineup();
/// The deep-return option steps let man choose, return all, return none ...
void stepDeepReturnOption();
/// The return call's coverage byte carries the deep-return option.
void carryDeepOptionIntoCall();
/// Sets one element (`defcall_s` field) of the live call and of the
/// defending `side`'s default call: a pick from a list.
void chooseDefensiveElement(int8_t defcall_s::*field, int value, int side);
/// The rush against a punt or field goal steps Normal, Heavy, Watch For
/// Fake, Normal ... (a damaged value starts over), and the call is brought in line.
void stepKickRush();
/// The rush against a field goal set to `rush` (`KickRush`), the call brought in line.
void setKickRush(int rush);
/// The live call's focus switched between run and pass; the keys back to normal.
void toggleDefensiveFocus();
/// The live call's keys step to the next choice: against a run normal keys,
/// the flow, then each of the listed `men` (offence figure indexes, in list
/// order) keyed in turn; against a pass nobody doubled, then each man
/// doubled in turn; after the last man (or with nobody listed) back to
/// normal. The call is not brought in line here.
void stepDefensiveKeys(std::span<const int> men);
/// The safety blitzes no more, in the live call and in the defending
/// `side`'s remembered blitzers.
void dropSafetyBlitz(int side);
/// Blitzer `i` (`Blitzer`) starts or stops, and the defending `side`'s
/// blitz memory takes the new flag; a blitzing safety doubles nobody.
void switchBlitzer(int i, int side);
/// All five blitzers of the live call start (`on`) or stop.
void setAllBlitzers(bool on);
