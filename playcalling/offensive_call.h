// The offensive call being edited and its rules: the play against the
// formation, the ball carrier against the play, the routes against the pass
// category, the ends against the strength; the placement of the eleven men;
// the steps of the offence-calling state (prepare, refresh, commit).
//
// Call rules never fail: a call that breaks a rule is changed to the nearest
// allowed call. Formation slots are 0-10 (0 the passer); `game.roles` holds
// the role of the man in each slot.
#pragma once

#include <cstdint>

#include "core/call_predicates.h"
#include "records/call_records.h"

/// Elements of a call the user changed last (`buttontype_selected`).
enum OffEdit : uint8_t {
    kOffEditNone = 0,
    kOffEditAll = 1,  ///< the call made current
    kOffEditFormation = 2,
    kOffEditStrength = 3,
    kOffEditRoute = 4,
    kOffEditPlay = 5,
    kOffEditCategory = 6,  ///< a play category (it picks a play)
    kOffEditPlayAction = 7,
    kOffEditCarrier = 8,
    kOffEditHotReceiver = 9,
    kOffEditMotion = 10,
};

/// The highest pass play allowed at the ball's position (13, 17 or 18).
extern int8_t highest_pass;
/// The route list (and its length) of the receiver whose route was set last.
extern const int8_t* current_patterns;
extern int8_t num_in_current_patterns;
/// The coming try's call was changed from the kicked try (per play).
extern uint8_t try_call_edited;

// Predicates and lookups.

/// Casual codes 101-104.
bool isFake(int play);
/// 19 and the casual punt codes 100-102.
bool isPunt(int play);
/// 20 and the casual field-goal codes 103, 104.
bool isFieldgoal(int play);
/// A punt code inside the opponent's 25 or a field-goal code beyond his 45:
/// the ball's spot rules the kick out, and the lists do not offer it.
bool kickRuledOutAtSpot(int code, int yards_to_goal);
/// The play does not fit the formation.
bool incompatibleOffcall(const offcall_s* call);
/// The man in formation slot `slot` can be given the ball (a run) or made
/// the primary receiver (a pass): anyone but the present carrier, the
/// quarterback only as the receiver of an HB Pass from a formation that
/// stands him away from the centre.
bool canTakeTheBall(const offcall_s* call, int slot);
/// The passer's menu offers drop back or play action: Short, Medium and Long Pass.
bool offersPlayAction(const offcall_s* call, int slot);
/// A back or tight end of a Medium or Long Pass who is neither the primary
/// receiver nor blocking already can be assigned to block.
bool canAssignToBlock(const offcall_s* call, int slot);
/// The code under which the category groups list the call's play: a fake
/// kick under the kick it fakes, a sideline punt apart from a punt.
int category_play_code(const offcall_s* call);
/// Hard-core play category 0-6 of `curr_offcall`.
int determineOffensiveCategory();
/// Formation group 0-2 (0 for a formation in no group).
int determineOffensiveFormationCategory(int formation);
int determineOffensiveFormationCategory();

// Editing steps, on `curr_offcall` unless a call is passed.

/// The kind of play from the play code.
void set_offtype();
/// Sets the play of `curr_offcall` from a code of the play lists. A kick the
/// ball's spot rules out becomes the other kick; the casual kick codes
/// (100-104) set the punt toward the sidelines or a fake kick with its kind
/// and special play; a play 0-20 sets the play and its kind; any other code
/// sets the plunge.
void setPlayFromCode(int code, int yards_to_goal);
/// The quarterback-sneak row (-1) is the plunge with the quarterback
/// carrying; the plunge row gives a quarterback's plunge back to the
/// halfback. Sets the carrier of `curr_offcall` and of the side's remembered
/// call `remembered`; returns the play code to set.
int takeSneakRow(int code, offcall_s* remembered);
/// A kneel-down keeps the formation of the play before it: choosing the
/// kneel remembers the side's formation in `*kept`, leaving it puts the kept
/// formation (the Pro Set if it is none) back in both calls.
void keepFormationAcrossKneel(int code, offcall_s* remembered, int8_t* kept);
/// A run or pass that does not fit the formation is called from the Pro Set.
void fitFormationToPlay(offcall_s* call);
/// Makes the call a run of `play` and checks its ball carrier.
void chk_oc_run(int play);
/// Makes the call a pass of `play` and checks its receiver.
void chk_oc_pass(int play);
/// Replaces a play that no longer fits after a formation change.
void changeOffplayForFormationChange(offcall_s* call);
/// Brings the play in line with the formation and strength after an edit.
void update_formation();
/// Motion: 0 clears it, a mode outside 0-2 steps it; then kept within the formation's maximum.
void update_motion_button(int mode);
/// Fills `bc_choices` and `bc_buttons` with the men offered as ball carrier
/// or receiver (side 9) or as the keyed man (side 10).
void display_bcs(int side, int kind, int play, int greyed);
/// Sets or clears the stay-in flag of the man in that slot (backs and tight ends only).
void setBlocking(int slot, int value);
/// The route of slot 1-5 from the offence's route memory and the pass category.
void determine_pass_route(int slot);
/// Copies the offence's current routes into the call.
void set_pass_routes(offcall_s* call);
/// Receiver class of the man in formation slot `slot`, as the route lists
/// know him (`RouteClass`).
int receiver_class(const offcall_s* call, int slot);
/// Remembers the position of the slot's current route within its list.
void redetermine_default_route(offcall_s* call, int slot);
/// Takes the call's routes as the offence's current routes and remembers them.
void reset_pass_routes(offcall_s* call);
/// The standard routes of each man for a Short, Medium or Long Pass.
void setDefaultBasicRoutes(offcall_s* call);
/// Records a changed strength for the side and swaps its ends.
void update_off_strength(offcall_s* call, int side, int swap_carrier);
/// Gives slots 4 and 5 the ends of the side's strength and re-assigns its line-up.
void shift_offensive_ends(int side);
/// Turns two men of the kicking unit into receivers (fake pass) or makes the
/// fake run a sweep by the kicker or punter.
void make_assignments_for_fake_kick();
/// Places the offence's men for the call in `curr_offcall`.
void set_offense();

// The offence-calling state.

/// Set-up when the offensive call screen is built.
void render_oc();
/// Prepares the default offensive call of the coming play.
void init_oc_gads();
/// Brings the rest of the call in line after every edit.
void list_offcall();
/// Commits the offensive call: pops OCSTATE and pushes DCSTATE.
void exit_offcalls();

/// A call read from a file (a saved game or a team's last call) with a byte
/// that cannot be a call becomes the default call; returns true when it was changed.
bool validate_offcall(offcall_s* call);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_offensive_call_records();

// Choices made on the call screens, on `game.offcall` and the side's
// remembered call.

/// Spots the ball for a try: a kicked try from the 15 (15 to go), a run or
/// pass from the 2 (2 to go), at the offence `side`'s end.
void spotTheTry(int side, bool kick);
/// Takes the computer coach's suggestion (`comp_offcall`): a kick becomes the
/// live call with its kick group and fake, a run or pass the side's call.
void takeSuggestedOffcall(int side);
/// After an edit of the live call: a kick keeps its group and fake (a fake
/// pass gets its receivers and route), a run or pass clears them and becomes
/// the side's remembered call.
void keepEditedOffcall(int side);
/// A fake kick's pass lists its two receivers only: slots 4 and 3 on a
/// punt, 4 and 5 on a field goal.
void listFakeKickReceivers();
/// The next offensive call screen opens with the notice of whose turn it is
/// (two players at one device).
void showTurnNoticeToOffence();
/// The kicking side's call before the kickoff screen: a deep kickoff; at the
/// start of a period the last play's lines are wiped; the play's flags are
/// reset, no first and ten is pending and the clock stands.
void prepareKickoffCall();
/// The kickoff type steps deep, onside, squib, deep ...
void stepKickoffType();
/// The coin-toss winner's choice, held in the play byte until the opening
/// kickoff is called.
void chooseToKick();
void chooseToReceive();

// Edits of the live call (`game.offcall`) on the hard-core call screen.

/// Motion steps to the next of the formation's movers and back to none;
/// the call is brought in line.
void stepMotion();
/// The diagram's flanker (`which` 1) or second flanker (2) goes in motion,
/// or stops when he already is.
void toggleFlankerMotion(int which);
/// Play action on or off.
void togglePlayAction();
/// The halfback's hot route on or off (he blocks no more); the call is
/// brought in line.
void toggleHalfbackHot();
/// The halfback runs the hot route and blocks no more.
void makeHalfbackHot();
/// A blocking halfback runs no hot route.
void dropHotWhenHalfbackBlocks();
/// The halfback of a long pass steps hot receiver, blocker, neither, hot ...
void stepHalfbackLongPassDuty();
/// The blocking flag of the back or end in formation slot `slot` (1, 2, 4,
/// 5) switched; returns its new value, -1 for a slot without one.
int switchBlocker(int slot);
/// All four backs and ends block (`on`) or none does.
void setAllBlockers(bool on);
/// A blocker cannot carry: the ball goes to slot 3 from a carrier set to block.
void moveCarrierOffBlocker(int slot, bool blocking);
/// The fake kick steps run, pass, no fake (the punt or field goal itself) ...
void stepFakeKick();
/// A punt toward the sideline or for distance.
void toggleSidelinePunt();
/// The fake kick's pass: two men of the kicking unit go out as receivers,
/// a medium pass.
void assignFakeKickPass();
/// Plain setters of the live call, for values the lists and the diagram chose.
void setCallFormation(int formation);
void setCallPlay(int play);
void setBallCarrier(int slot);
void setPassCategory(int category);
/// The live call's formation; a play that no longer fits it is replaced.
void changeFormation(int formation);
/// The route `code` for the receiver in slot `slot` of the offence `side`:
/// he blocks no more (the halfback runs no hot route either), the side's
/// route memory for the call's pass category takes it, and the call's
/// routes follow.
void chooseRoute(int slot, int code, int side);
/// The man in formation slot `slot` (`role`) tapped on the diagram gets the
/// ball: a screen to anyone but a back becomes a short pass; in a run a
/// reverse by a back becomes an off-tackle run and the quarterback keeps
/// only the plunge, trap, draw or option, while a receiver runs the reverse;
/// a pass to the halfback drops his hot route.
void giveBallTo(int slot, int role);
