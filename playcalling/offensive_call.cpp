/*
 * Builds the offence's call for the next down and keeps play, formation, carrier, routes and
 * line-up consistent with one another. `render_oc` opens a call by seeding it from the remembered
 * kick or the side's last call, then either the computer picks or `list_offcall` fits the call for
 * display. An edit notes its type in `buttontype_selected`; `list_offcall` then compares the call
 * with `game.prev_offcall` and repairs what the edit upset. `set_offense` fills `game.roles`, so
 * it must run before code that asks which man stands in a slot. Routes pass from the memory
 * `route` to `game.routes` and on into the call. `exit_offcalls` settles fakes, strength and
 * routes, stores a scrimmage call for the side and hands over to the defence's state.
 */
#include "playcalling/offensive_call.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "core/choice_buttons.h"
#include "core/field_text.h"
#include "core/game_options.h"
#include "core/league_file.h"
#include "core/play_texts.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "playcalling/call_tables.h"
#include "playcalling/computer_coach.h"
#include "playcalling/formation_geometry.h"
#include "records/call_codes.h"
#include "records/game_record.h"

// Highest pass code the field position allows. `init_oc_gads` sets it; Screen and HB Pass are
// exempt wherever it is applied.
int8_t highest_pass = kPlayHailMary;
// Route list of the man `determine_pass_route` handled last, with its length below. It is null
// until that function has run, and after a pass through slots 1 to 5 it is the list of slot 5.
const int8_t* current_patterns = nullptr;
int8_t num_in_current_patterns = 0;
// Stops `init_oc_gads` from putting the plain kick back over a try call that has been changed.
// `list_offcall` sets it, and clears it again while a pending try is still the plain field goal;
// leaving the call screen clears it too.
uint8_t try_call_edited = 0;

namespace {

constexpr int kCaptionWidth = 48;
// The offered men's captions ("HB Lastname") live here, so a caption never
// points into a team record that a new game overwrites.
char bc_captions[5][kCaptionWidth];
// Marks an unused entry of `game.bc_choices`; it lies outside the slots 0 to 10.
constexpr uint8_t kNoChoice = 99;

// Roster slots of the ends in a team's offence.
constexpr int kRosterTE1 = 6;
constexpr int kRosterTE2 = 7;
constexpr int kRosterTE3 = 8;
constexpr int kRosterSE1 = 9;
constexpr int kRosterSE2 = 10;
// Spare receiver, used by `shift_offensive_ends` when one of the two split ends is hurt.
constexpr int kRosterWR = 13;
constexpr int kReceiverInjuries = 2;  // injury category of the receivers

// A possession value other than 1 counts as side 0, so the result can index the two-sided arrays
// without a further check.
int offence_side() {
    return game.possession == 1 ? 1 : 0;
}
int defence_side() {
    return 1 - offence_side();
}
// Relies on the run codes forming one unbroken range from Plunge to QB Option; the pass and kick
// tests below depend on the order of their codes in the same way.
bool is_run_play(int play) {
    return play >= kPlayPlunge && play <= kPlayQBOption;
}
bool is_pass_play(int play) {
    return play >= kPlayShortPass && play <= kPlayHailMary;
}
bool is_kick_kind(int kind) {
    return kind >= kKindKickoff && kind <= kKindPunt;
}
bool in_kick_group(int play) {
    return play >= kPlayPunt && play <= kPlayFakeKickPass;
}
// Gives the role placed in a slot by the latest `set_offense` or fake-kick assignment. A slot
// outside 0 to 10 gives -1, which callers must not use as an index.
int role_of(int slot) {
    return slot >= 0 && slot <= 10 ? game.roles[slot] : -1;
}
int clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Distance of the ball from the offence's own goal line.
int yards_from_own_goal() {
    // `game.ball_on` counts from side 0's goal line. With the ball on 30, side 0 is 30 yards from
    // its own goal and side 1 is 70.
    return offence_side() == 0 ? game.ball_on : 100 - game.ball_on;
}

// Reads an odd category as long without changing the call, whereas `determine_pass_route` writes
// the correction back.
int category_for_routes(const offcall_s* call) {
    int c = call->pass_category;
    return c == kPassShort || c == kPassMedium ? c : kPassLong;
}

// The memory holds six entries per category. Category 1 and slot 3 give 1 * 6 + 3 - 1 = 8. Slot 0
// would fall into the preceding entry, so callers raise or refuse slots below 1.
int memory_index(int category, int slot) {
    return category * 6 + slot - 1;
}

// Checks the fields that serve as codes or indexes, one by one. It does not ask whether they suit
// each other: a run kind with a pass play gets through here and is caught by
// `valid_scrimmage_call`.
bool valid_call_bytes(const offcall_s* c) {
    int k = c->kind;
    if (k != kKindKickoff && k != kKindFieldGoal && k != kKindPunt && k != kKindRun &&
        k != kKindPass)
        return false;
    if (c->play < 0 || c->play >= kNumPlays) return false;
    if (c->carrier < 0 || c->carrier > 10) return false;
    if (c->formation < 0 || c->formation >= kNumOffFormations) return false;
    if (c->strength != kStrengthRight && c->strength != kStrengthLeft) return false;
    if (c->motion < 0 || c->motion > 3) return false;
    if (c->pass_category < 0 || c->pass_category > kPassLong) return false;
    if (c->route_slot1_copy < 0 || c->route_slot1_copy >= kNumRoutes) return false;
    for (int i = 0; i < 5; ++i)
        if (c->routes[i] < 0 || c->routes[i] >= kNumRoutes) return false;
    return true;
}

// A team's last call must be a scrimmage call whose play fits its kind.
bool valid_scrimmage_call(const offcall_s* c) {
    if (!valid_call_bytes(c)) return false;
    if (c->kind == kKindRun) return is_run_play(c->play);
    if (c->kind == kKindPass) return is_pass_play(c->play);
    // Kick kinds end here, so a kick is never accepted as a side's last scrimmage call.
    return false;
}

// The formation that the play itself asks for: the Hail Mary is thrown from
// Trips, the Kneel taken from Short Yardage.
void formation_for_play(offcall_s* c) {
    // Kicking units are placed by kind and not by formation, so they have nothing to adjust.
    if (is_kick_kind(c->kind)) return;
    int wanted = c->play == kPlayHailMary ? kFormTrips
                 : c->play == kPlayKneel  ? kFormShortYardage
                                          : -1;
    if (wanted < 0 || c->formation == wanted) return;
    c->formation = static_cast<int8_t>(wanted);
    // Roles and positions follow the formation and must be placed again. `set_offense` works on
    // `curr_offcall`, so `c` has to be that same call.
    set_offense();
}

// The old call panel's rule: inside the opponent's 25 a punt is a field goal,
// beyond his 45 a field goal is a punt (a chosen fake stays).
bool kick_rule(offcall_s* c) {
    // Returns true only when the kind has changed, which tells the caller that another unit must
    // be lined up. Fakes use the same two play codes for both kinds, so for them changing the kind
    // is enough.
    if (c->kind != kKindFieldGoal && c->kind != kKindPunt) return false;
    if (game.forced_kick_try != 0) return false;
    bool fake = c->play == kPlayFakeKickRun || c->play == kPlayFakeKickPass;
    // From 25 to 45 yards out both kicks stand. At 24 a punt turns into a field goal, and at 46 a
    // field goal turns into a punt.
    int to_goal = 100 - yards_from_own_goal();
    if (to_goal <= 24 && c->kind == kKindPunt) {
        c->kind = kKindFieldGoal;
        if (!fake) c->play = kPlayFieldGoal;
        return true;
    }
    if (to_goal >= 46 && c->kind == kKindFieldGoal) {
        c->kind = kKindPunt;
        if (!fake) c->play = kPlayPunt;
        return true;
    }
    return false;
}

// Routes that the play itself sets, over the ones from the route memory.
void routes_set_by_play(const offcall_s* c) {
    // Writes `game.routes` only, so it must come after `determine_pass_route`, which would
    // overwrite it, and before `set_pass_routes`, which copies the result into the call. The route
    // memory is left alone here.
    int side = offence_side();
    if (c->play == kPlayHailMary) {
        game.routes[side][0] = kRouteOutAndUp;
        game.routes[side][1] = kRouteFly;
        game.routes[side][2] = kRouteFly;
        game.routes[side][3] = kRoutePost;
        game.routes[side][4] = kRouteFly;
    } else if (c->play == kPlayScreen && c->carrier >= 1 && c->carrier <= 5) {
        // Routes are stored from index 0 for slot 1, so a Screen to slot 2 changes entry 1.
        game.routes[side][c->carrier - 1] = kRouteScreen;
    } else if (c->play == kPlayLongPass && c->hot_receiver != 0) {
        game.routes[side][0] = kRouteHot;
    }
}

// The standard route of a role for a pass category; -1 for roles without one.
int basic_route(int role, int category) {
    // The three columns are the pass categories 0 to 2, and a category outside them uses the
    // nearest column. A role with no row, such as the quarterback, gives -1 and the caller keeps
    // that slot's route.
    struct Row {
        int role;
        int8_t route[3];
    };
    static const Row rows[] = {
        {kRoleHB, {kRouteCircle, kRouteSquareOut, kRouteOutAndUp}},
        {kRoleFB, {kRouteFlare, kRouteHook, kRouteFly}},
        {kRoleFL, {kRouteSlant, kRouteFade, kRouteHookAndGo}},
        {kRoleSE, {kRouteQuickOut, kRouteSideline, kRouteCorner}},
        {kRoleTE, {kRouteDelay, kRouteCross, kRoutePost}},
        {kRoleFL2, {kRouteSlant, kRouteComeBack, kRouteFly}},
        {kRoleTE2, {kRouteSlantIn, kRouteCross, kRouteFly}},
        {kRoleSE2, {kRouteHitch, kRouteHook, kRouteCorner}},
    };
    for (const Row& r : rows)
        if (r.role == role) return r.route[clamp(category, 0, 2)];
    return -1;
}

// Roles from `kScrimmageRoles` upward, and the -1 of an invalid slot, get an empty name, which
// also keeps the index into `position_str` within the scrimmage roles.
const char* offered_role_name(int slot, int role) {
    if (role < 0 || role >= kScrimmageRoles) return "";
    // The second flanker is the "RV" (the wingback) of One Back.
    if (slot == 2 && role == kRoleFL2) return game.offcall.formation == kFormOneBack ? "RV" : "FL";
    return position_str[role];
}

// The button stores a pointer and not the text, so the caption is built in the entry's own static
// buffer; `snprintf` cuts it to 47 characters. A role without a valid roster man shows its
// abbreviation with no name after it.
void write_caption(int entry, int slot) {
    int side = offence_side();
    int role = role_of(slot);
    std::string last;
    if (role >= 0 && role < kLineupPositions) {
        int roster = game.lineup[side][role];
        if (roster >= 0 && roster < kRosterSize)
            last = field_text(team[side].players[roster].c.last_name);
    }
    std::snprintf(bc_captions[entry], kCaptionWidth, "%s %s", offered_role_name(slot, role),
                  last.c_str());
    bc_buttons[entry].caption = bc_captions[entry];
}

}  // namespace

// The class decides which route list a man chooses from, so roles must be placed first. The No
// Back test has to precede the range test, which would otherwise class the halfback as a back.
// Anything unmatched, including an invalid slot, counts as a wide receiver.
int receiver_class(const offcall_s* call, int slot) {
    int r = role_of(slot);
    if (r == kRoleTE || r == kRoleTE2) return kClassTightEnd;
    // From No Back the halfback lines up as a tight end would.
    if (r == kRoleHB && call->formation == kFormNoBack) return kClassTightEnd;
    if (r >= kRoleQB && r <= kRoleFB) return kClassBack;
    return kClassWideReceiver;
}

// Expects the codes made by `category_play_code`, which tell fake punts from fake field goals, and
// not the shared fake codes stored in a call.
bool isFake(int play) {
    return play >= kPlayFakePuntRun && play <= kPlayFakeFGPass;
}

bool isPunt(int play) {
    return play == kPlayPunt || (play >= kPlaySidelinePunt && play <= kPlayFakePuntPass);
}

bool isFieldgoal(int play) {
    return play == kPlayFieldGoal || play == kPlayFakeFGRun || play == kPlayFakeFGPass;
}

// Uses the same limits as `kick_rule`: punts are out at 24 yards or less and field goals at 46 or
// more, so from 25 to 45 both are allowed.
bool kickRuledOutAtSpot(int code, int yards_to_goal) {
    return (isPunt(code) && yards_to_goal < 25) || (isFieldgoal(code) && yards_to_goal > 45);
}

// The present carrier is refused because he already has the ball. Slots other than 0 are then
// accepted; slot 0 needs a run, or an HB Pass from a formation whose snap goes through the air.
bool canTakeTheBall(const offcall_s* call, int slot) {
    if (slot == call->carrier) return false;
    if (slot != 0 || call->kind == kKindRun) return true;
    return call->play == kPlayHBPass && snaps_through_the_air(call->formation);
}

bool offersPlayAction(const offcall_s* call, int slot) {
    return slot == 0 && call->play >= kPlayShortPass && call->play <= kPlayLongPass;
}

// Only Medium and Long Passes let a man stay in. He must be a halfback, fullback or tight end who
// is neither the target nor blocking already.
bool canAssignToBlock(const offcall_s* call, int slot) {
    if (call->play != kPlayMediumPass && call->play != kPlayLongPass) return false;
    const int r = role_of(slot);
    const bool back = r == kRoleHB || r == kRoleFB || r == kRoleTE || r == kRoleTE2;
    return back && slot != call->carrier && !isBlocking(call, slot);
}

// Only tests, and changes nothing: `fitFormationToPlay` answers a clash by changing the formation,
// `changeOffplayForFormationChange` by changing the play.
bool incompatibleOffcall(const offcall_s* call) {
    int play = call->play;
    int f = call->formation;
    if (f == kFormNoBack && call->carrier == 1) {
        // The lone halfback is split out: only the Reverse can reach him.
        if (play == kPlayReverse) return false;
        if (is_run_play(play)) return true;
        return play == kPlayFleaFlicker;
    }
    // Outside the shotgun formations the one clash left is a Hail Mary that is not in Trips.
    if (!shotgun_formation(f)) return play == kPlayHailMary && f != kFormTrips;
    if ((play == kPlayPlunge && call->carrier == 0) || play == kPlayKneel ||
        play == kPlayFleaFlicker)
        return true;
    // From the shotgun a sweep may go only to the strength side, so Sweep Left with strength right
    // is refused.
    if (play == kPlaySweepLt && call->strength == kStrengthRight) return true;
    if (play == kPlaySweepRt && call->strength == kStrengthLeft) return true;
    return false;
}

// A call stores one code for both fake runs and one for both fake passes; the kind tells them
// apart. A fake run with the punt kind gives `kPlayFakePuntRun`, and with another kind
// `kPlayFakeFGRun`. A punt with the sideline flag likewise gets a code of its own.
int category_play_code(const offcall_s* c) {
    const int code = c->play;
    if (code == kPlayFakeKickRun) return c->kind == kKindPunt ? kPlayFakePuntRun : kPlayFakeFGRun;
    if (code == kPlayFakeKickPass)
        return c->kind == kKindPunt ? kPlayFakePuntPass : kPlayFakeFGPass;
    if (code == kPlayPunt && c->sideline_punt != 0) return kPlaySidelinePunt;
    return code;
}

// The fixed groups win over the play table. The table is consulted with the call's own play code
// when no group contains the expanded one, and a play outside the table gives category 0.
int determineOffensiveCategory() {
    const offcall_s* c = curr_offcall;
    const int cat = code_group_of(hardCoreOffensiveCategoryGroup, 7, category_play_code(c));
    if (cat >= 0) return cat;
    return c->play >= 0 && c->play < kNumPlays ? off_play[c->play].group : 0;
}

// A formation found in none of the three groups gives a negative result, which is raised to
// category 0.
int determineOffensiveFormationCategory(int formation) {
    return std::max(0, code_group_of(offensiveFormationGroup, 3, formation));
}

int determineOffensiveFormationCategory() {
    return determineOffensiveFormationCategory(curr_offcall->formation);
}

// The play decides the kind, except for the fakes: their codes do not say punt or field goal, so
// the present kind is kept if it is one of the two and otherwise pulled to the nearer. A code
// matching no test leaves the kind unchanged.
void set_offtype() {
    offcall_s* c = curr_offcall;
    int play = c->play;
    if (is_run_play(play))
        c->kind = kKindRun;
    else if (is_pass_play(play))
        c->kind = kKindPass;
    else if (play == kPlayPunt)
        c->kind = kKindPunt;
    else if (play == kPlayFieldGoal)
        c->kind = kKindFieldGoal;
    else if (play == kPlayFakeKickRun || play == kPlayFakeKickPass)
        c->kind = static_cast<int8_t>(clamp(c->kind, kKindFieldGoal, kKindPunt));
}

// Takes an expanded category code and stores the play, kind and flags that stand for it, the
// reverse of `category_play_code`.
void setPlayFromCode(int code, int yards_to_goal) {
    offcall_s* c = curr_offcall;
    // A kick ruled out at this distance becomes the plain kick of the other sort, even if a fake
    // was asked for: a fake punt 20 yards from the goal becomes an ordinary field goal.
    if (kickRuledOutAtSpot(code, yards_to_goal)) code = isPunt(code) ? kPlayFieldGoal : kPlayPunt;
    // Cleared first, so a sideline punt or fake left from an earlier choice cannot cling to the
    // new one; the cases below set again what they need.
    c->sideline_punt = 0;
    game.play_group = 0;
    game.special_play = 0;
    switch (code) {
        case kPlaySidelinePunt:
            c->kind = kKindPunt;
            c->play = kPlayPunt;
            c->sideline_punt = 1;
            break;
        case kPlayFakePuntRun:
        case kPlayFakePuntPass:
        case kPlayFakeFGRun:
        case kPlayFakeFGPass: {
            const bool punt = code == kPlayFakePuntRun || code == kPlayFakePuntPass;
            const bool run = code == kPlayFakePuntRun || code == kPlayFakeFGRun;
            c->kind = punt ? kKindPunt : kKindFieldGoal;
            c->play = run ? kPlayFakeKickRun : kPlayFakeKickPass;
            // Remembered outside the call so that `init_oc_gads` can rebuild the fake when the
            // call is next opened.
            game.play_group = static_cast<uint8_t>(c->kind);
            game.special_play = static_cast<uint8_t>(c->play);
            break;
        }
        default:
            // Codes above the plain field goal have been handled by the cases above, so one that
            // arrives here is unknown and becomes a Plunge.
            if (code < 0 || code > kPlayFieldGoal) code = kPlayPlunge;
            c->play = static_cast<int8_t>(code);
            set_offtype();
            break;
    }
}

// A quarterback sneak is stored as a Plunge carried by slot 0. Choosing the ordinary Plunge must
// therefore move the ball from slot 0 to slot 1, or it would remain a sneak. The remembered call
// gets the same carrier, and the caller stores the returned code.
int takeSneakRow(int code, offcall_s* remembered) {
    offcall_s* c = curr_offcall;
    if (code == kPlayQBSneak) {
        c->carrier = 0;
        remembered->carrier = 0;
        return kPlayPlunge;
    }
    if (code == kPlayPlunge && c->carrier == 0) {
        c->carrier = 1;
        remembered->carrier = 1;
    }
    return code;
}

// Must run before the new play is stored, because it compares the new code with the play still in
// the call. Going from Trips to a Kneel saves Trips in `kept`; going on to a Draw puts Trips back
// in both calls. Kneel to Kneel changes nothing.
void keepFormationAcrossKneel(int code, offcall_s* remembered, int8_t* kept) {
    offcall_s* c = curr_offcall;
    if (code == kPlayKneel && c->play != kPlayKneel) {
        *kept = remembered->formation;
    } else if (code != kPlayKneel && c->play == kPlayKneel) {
        // Nothing usable may have been saved, so a value outside the formations becomes Pro Set.
        if (*kept >= kNumOffFormations || *kept < 0) *kept = kFormProSet;
        remembered->formation = *kept;
        c->formation = *kept;
    }
}

// Here the play stays and the formation gives way. Kicks are skipped, since their line-up does not
// depend on the formation.
void fitFormationToPlay(offcall_s* call) {
    if ((call->kind == kKindRun || call->kind == kKindPass) && incompatibleOffcall(call))
        call->formation = kFormProSet;
}

// Makes the carrier legal for the run, keeping the present one where the play allows him and
// otherwise naming the nearest or usual man.
void chk_oc_run(int play) {
    offcall_s* c = curr_offcall;
    c->kind = kKindRun;
    c->play = static_cast<int8_t>(play);
    int f = c->formation;
    int n = one_back_formation(f) ? 1 : 2;  // backs in the backfield
    if (f == kFormNoBack && c->carrier == 1) {
        c->play = kPlayDraw;
        c->carrier = 0;
        return;
    }
    switch (play) {
        case kPlayKneel:
            c->carrier = 0;
            break;
        case kPlayPlunge:
        case kPlayDraw:
            // The quarterback or a man in the backfield may carry. With one back `n` is 1, so slot
            // 2, a flanker there, is replaced by slot 1.
            if (c->carrier == 0 || (c->carrier >= 1 && c->carrier <= n)) break;
            c->carrier = 1;
            break;
        case kPlayReverse:
            if (one_back_formation(f) && c->carrier == 2) break;  // the second flanker
            // A Reverse goes to a flanker or an end: carrier 1 becomes 3, and carrier 7 becomes 5.
            c->carrier = static_cast<int8_t>(clamp(c->carrier, 3, 5));
            break;
        default:
            // The remaining runs belong to a back; slot 2 counts as one only in two-back sets.
            if (!one_back_formation(f) && (c->carrier == 1 || c->carrier == 2)) break;
            c->carrier = 1;
            break;
    }
    // The rules above can hand a run to slot 1, and in No Back that man is
    // split wide: only the Reverse reaches him there, so the run becomes the
    // quarterback's Draw as it would have from slot 1 at the start.
    if (f == kFormNoBack && c->carrier == 1 && c->play != kPlayReverse) {
        c->play = kPlayDraw;
        c->carrier = 0;
    }
}

// Settles play and target in steps, and a later step may override an earlier one. The call as last
// settled shows whether the play has just changed, since a new sort of play gets its usual target
// while an unchanged one keeps the user's.
void chk_oc_pass(int play) {
    offcall_s* c = curr_offcall;
    const offcall_s prev = game.prev_offcall;
    c->kind = kKindPass;
    c->play = static_cast<int8_t>(play);
    if (isBlocking(c, c->carrier)) c->carrier = 3;
    // A target left over from a run means little for a pass, so the Screen starts with the
    // halfback and other passes with the flanker.
    if (prev.kind == kKindRun) c->carrier = play == kPlayScreen ? 1 : 3;
    if (play == kPlayHailMary && prev.play != kPlayHailMary) c->carrier = 3;
    if (play == kPlayScreen && prev.kind == kKindPass && prev.play != kPlayScreen) c->carrier = 1;
    // A code that is no pass (above 18, or a run code left with a pass's
    // kind) becomes the Short Pass, so the play always fits the kind.
    if (!is_pass_play(c->play)) c->play = kPlayShortPass;
    // On the 80, counted from the own goal, the limit is the Flea Flicker, so a Hail Mary is
    // lowered to it. The shotgun test must follow, because it then has to turn that Flea Flicker
    // into a Screen.
    if (c->play != kPlayScreen && c->play != kPlayHBPass && c->play > highest_pass)
        c->play = highest_pass;
    int f = c->formation;
    if (shotgun_formation(f) && c->play == kPlayFleaFlicker) c->play = kPlayScreen;
    switch (c->play) {
        case kPlayHBPass:
            // In these formations slot 0 can be the target of the HB Pass, so slots 0 and 1 both
            // resolve to him. In the others the lowest target is slot 2.
            if (shotgun_formation(f) || f == kFormWildcat || f == kFormPistol) {
                if (c->carrier <= 1) c->carrier = 0;
            } else if (c->carrier < 2) {
                c->carrier = 2;
            }
            break;
        // A Screen goes to a back: the only one in a one-back set, otherwise slot 2 for carriers
        // from 2 upward and slot 1 for the rest.
        case kPlayScreen:
            if (one_back_formation(f))
                c->carrier = 1;
            else
                c->carrier = c->carrier >= 2 ? 2 : 1;
            break;
        // With one back, slot 2 is a flanker and may catch it; otherwise the target is brought
        // into slots 3 to 5.
        case kPlayFleaFlicker:
            if (one_back_formation(f) && c->carrier == 2) break;
            c->carrier = static_cast<int8_t>(clamp(c->carrier, 3, 5));
            break;
        default:
            if (c->carrier <= 0) c->carrier = 1;
            break;
    }
    // The rules above can pick a man who stays in to block: the pass goes
    // to the flanker instead, as it would have at the start.
    if (isBlocking(c, c->carrier)) c->carrier = 3;
}

// The formation has just been chosen, so the play gives way to it. The first three repairs apply
// to any formation, the rest to the shotgun ones only. Kind is not touched, because each
// replacement stays a run or stays a pass.
void changeOffplayForFormationChange(offcall_s* call) {
    int f = call->formation;
    if (call->play == kPlayHailMary && f != kFormTrips) call->play = kPlayLongPass;
    if (call->play == kPlayKneel && f != kFormShortYardage) {
        call->play = kPlayOffRtTackle;
        call->carrier = 1;
    }
    if (f == kFormNoBack && is_run_play(call->play) && call->carrier == 1) {
        call->play = kPlayDraw;
        call->carrier = 0;
    }
    if (!shotgun_formation(f)) return;
    // A quarterback Plunge is refused from the shotgun, so the halfback carries instead.
    if (call->play == kPlayPlunge && call->carrier == 0) call->carrier = 1;
    if (call->play == kPlayKneel) {
        call->play = kPlayPlunge;
        call->carrier = 1;
    }
    // At most one of these two lines can act: each requires the strength that the other excludes,
    // so a sweep turned here is not turned back.
    if (call->play == kPlaySweepLt && call->strength == kStrengthRight) call->play = kPlaySweepRt;
    if (call->play == kPlaySweepRt && call->strength == kStrengthLeft) call->play = kPlaySweepLt;
    if (call->play == kPlayFleaFlicker) call->play = kPlayHBPass;
}

void update_formation() {
    offcall_s* c = curr_offcall;
    if (is_kick_kind(c->kind)) return;
    if (shotgun_formation(c->formation)) {
        // From the shotgun a sweep can only go to the strength side.
        if (c->strength != game.prev_offcall.strength) {
            if (c->play == kPlaySweepRt && c->strength == kStrengthLeft)
                c->play = kPlaySweepLt;
            else if (c->play == kPlaySweepLt && c->strength == kStrengthRight)
                c->play = kPlaySweepRt;
        }
        // These plays are refused from the shotgun; carrier 0 is kept for the sneak, which thus
        // becomes the quarterback's own Draw.
        if (c->play == kPlayKneel || (c->play == kPlayPlunge && c->carrier == 0))
            c->play = kPlayDraw;
        if (c->play == kPlaySweepLt && c->strength == kStrengthRight) c->play = kPlaySweepRt;
        if (c->play == kPlaySweepRt && c->strength == kStrengthLeft) c->play = kPlaySweepLt;
        if (c->play == kPlayFleaFlicker) c->play = kPlayScreen;
    }
    // Comes last because the play may have been replaced above, and it is the final play that
    // decides whether Trips or Short Yardage is needed.
    formation_for_play(c);
}

// Mode 0 clears the motion, modes 1 and 2 keep it and only check its range, and other modes step
// it by one.
void update_motion_button(int mode) {
    offcall_s* c = curr_offcall;
    if (mode == 0)
        c->motion = 0;
    else if (mode < 0 || mode > 2)
        c->motion = static_cast<int8_t>(c->motion + 1);
    int f = c->formation;
    // Motions 1, 2 and 3 send the men of slots 3, 2 and 1. Slot 2 can go only when he is a
    // flanker, and slot 1 only from No Back, which gives the limits 1, 2 and 3.
    int highest = f == kFormNoBack ? 3 : one_back_formation(f) ? 2 : 1;
    // A motion 3 carried over from No Back falls back to the flanker's motion, while other values
    // above the limit are dropped to 0.
    if (c->motion == 3 && f != kFormNoBack) c->motion = 1;
    if (c->motion > highest || c->motion < 0) c->motion = 0;
}

// Fills the five choice buttons with the men who fit the play; side 10 asks for the defence's
// list, other values for the offence's. `game.bc_choices` records the slot behind each button, so
// the order of the slots below is the order on screen.
void display_bcs(int side, int kind, int play, int greyed) {
    const offcall_s* c = curr_offcall;
    bool two_backs = !one_back_formation(c->formation);
    // Holds exactly five slots, and `add` does no check, so the lists for one play must not exceed
    // five together. The longest ones below have five.
    int list[5];
    int n = 0;
    auto add = [&](std::initializer_list<int> slots) {
        for (int s : slots) list[n++] = s;
    };
    int selected = -1;
    if (side == 10) {
        // The defence keys a back against the run, doubles a receiver against the pass.
        if (kind == kFocusRun) {
            add({0, 1});
            if (two_backs) add({2});
        } else {
            add({1, 2, 3, 4, 5});
        }
        // Without man keys `selected` stays -1, which matches no slot, so no button appears
        // chosen.
        if (curr_defcall->keys == kKeysMan) selected = curr_defcall->keyed_man;
    } else {
        int f = c->formation;
        switch (play) {
            case kPlayKneel:
                add({0});
                break;
            // The ends come first; with one back, slot 2 is a flanker and is offered as well.
            case kPlayReverse:
                add({5, 4, 3});
                if (!two_backs) add({2});
                break;
            case kPlayPlunge:
            case kPlayDraw:
                if (two_backs)
                    add({1, 2, 0});
                else
                    add({1, 0});
                break;
            case kPlayScreen:
                add({1});
                if (two_backs) add({2});
                break;
            case kPlayHBPass:
                if (shotgun_formation(f) || f == kFormWildcat || f == kFormPistol)
                    add({0, 2, 3, 4, 5});
                else
                    add({2, 3, 4, 5});
                break;
            case kPlayFleaFlicker:
                if (two_backs)
                    add({3, 4, 5});
                else
                    add({2, 3, 4, 5});
                break;
            default:
                if (is_run_play(play)) {
                    add({1});
                    if (two_backs) add({2});
                } else {
                    add({1, 2, 3, 4, 5});
                }
                break;
        }
        selected = c->carrier;
    }
    // Buttons beyond the list are hidden and lose their caption, so nothing of a longer earlier
    // list remains.
    for (int i = 0; i < 5; ++i) {
        if (i >= n) {
            game.bc_choices[i] = kNoChoice;
            bc_buttons[i].state = kButtonHidden;
            bc_buttons[i].caption = nullptr;
            continue;
        }
        game.bc_choices[i] = static_cast<uint8_t>(list[i]);
        bc_buttons[i].state = list[i] == selected ? kButtonSelected : kButtonSelectable;
        write_caption(i, list[i]);
    }
    // The hot receiver (slot 1) cannot also be the target of a Long Pass.
    if (side != 10 && greyed != 0 && play == kPlayLongPass && c->hot_receiver != 0 && n > 0)
        bc_buttons[0].state = kButtonGreyed;
}

// Chooses the flag by the man's role and not by slot number, so it follows the present line-up.
// Roles that cannot block, such as the flankers, are ignored.
void setBlocking(int slot, int value) {
    offcall_s* c = curr_offcall;
    int8_t v = static_cast<int8_t>(value);
    switch (role_of(slot)) {
        case kRoleHB:
            c->hb_blocks = v;
            break;
        case kRoleFB:
            c->fb_blocks = v;
            break;
        case kRoleTE:
            c->te_blocks = v;
            break;
        case kRoleTE2:
            c->te2_blocks = v;
            break;
        default:
            break;
    }
}

// Turns a remembered list position into a route for one slot. The memory holds positions and not
// route codes, because the list depends on the man's class and on the pass category.
void determine_pass_route(int slot) {
    if (slot < 1) slot = 1;  // the passer's entry is slot 1's
    if (slot > 5) return;
    offcall_s* c = curr_offcall;
    if (c->pass_category != kPassShort && c->pass_category != kPassMedium)
        c->pass_category = kPassLong;
    route_list_s list = route_list(receiver_class(c, slot), c->pass_category);
    int side = offence_side();
    // A reference, so the wrapped value is stored as well. In a list of six, a step up from 5 to 6
    // becomes 0 and a step down from 0 to -1 becomes 5.
    int8_t& entry = route[side][memory_index(c->pass_category, slot)];
    // The call screen steps the entry up or down; here it wraps around.
    if (entry > list.count - 1)
        entry = 0;
    else if (entry < 0)
        entry = static_cast<int8_t>(list.count - 1);
    game.routes[side][slot - 1] = static_cast<uint8_t>(list.codes[entry]);
    current_patterns = list.codes;
    num_in_current_patterns = list.count;
    // Copies all five slots and not just this one, because the Shovel rule depends on the carrier.
    set_pass_routes(c);
}

// Copies `game.routes` into the call. It needs the roles in place, since a route that has to be
// replaced comes from the list of the man's class.
void set_pass_routes(offcall_s* call) {
    int side = offence_side();
    for (int slot = 1; slot <= 5; ++slot) {
        int code = game.routes[side][slot - 1];
        if (code >= kNumRoutes) {
            // A damaged saved game: the man runs the first route of his list.
            code = route_list(receiver_class(call, slot), category_for_routes(call)).codes[0];
            game.routes[side][slot - 1] = static_cast<uint8_t>(code);
        }
        // Only the ball carrier can take a shovel pass; anyone else runs to the flat.
        if (code == kRouteShovel && slot != call->carrier) code = kRouteFlat;
        // The change from Shovel to Flat goes into the call alone. `game.routes` keeps the Shovel,
        // so it returns if this man becomes the carrier before the routes are copied back.
        call->routes[slot - 1] = static_cast<int8_t>(code);
    }
    call->route_slot1_copy = call->routes[0];
}

// The reverse of `determine_pass_route`: looks up where the present route stands in the man's list
// and remembers that position. A route missing from the list leaves the memory as it was.
void redetermine_default_route(offcall_s* call, int slot) {
    if (slot < 1 || slot > 5) return;
    int category = category_for_routes(call);
    int side = offence_side();
    int at = route_position(receiver_class(call, slot), category, game.routes[side][slot - 1]);
    if (at >= 0) route[side][memory_index(category, slot)] = static_cast<int8_t>(at);
}

// Runs against the direction of `set_pass_routes`, from the call to `game.routes` and the memory,
// so what the call holds becomes the starting point for later ones.
void reset_pass_routes(offcall_s* call) {
    int side = offence_side();
    for (int slot = 1; slot <= 5; ++slot) {
        game.routes[side][slot - 1] = static_cast<uint8_t>(call->routes[slot - 1]);
        redetermine_default_route(call, slot);
    }
}

void setDefaultBasicRoutes(offcall_s* call) {
    if (call->play != kPlayShortPass && call->play != kPlayMediumPass &&
        call->play != kPlayLongPass)
        return;
    // Must come first, as the category picks the column of standard routes.
    determine_pass_category(call);
    int side = offence_side();
    // Takes slot 1's present route before the loop replaces the routes in the call, so the copy
    // can differ from `routes[0]` afterwards.
    call->route_slot1_copy = static_cast<int8_t>(game.routes[side][0]);
    for (int slot = 1; slot <= 5; ++slot) {
        int code = basic_route(role_of(slot), call->pass_category);
        if (code >= 0) call->routes[slot - 1] = static_cast<int8_t>(code);
    }
    reset_pass_routes(call);
}

// Acts only on a real change of strength, so repeated calls do not shift the ends again. With
// `swap_carrier` set, the ball stays with the same kind of end: carriers 4 and 5 trade numbers.
void update_off_strength(offcall_s* call, int side, int swap_carrier) {
    if (side < 0 || side > 1) return;
    if (call->strength == game.strength[side]) return;
    // Stored before the shift, which reads the strength from the game record.
    game.strength[side] = static_cast<uint8_t>(call->strength);
    shift_offensive_ends(side);
    if (swap_carrier != 0) {
        if (call->carrier == 4)
            call->carrier = 5;
        else if (call->carrier == 5)
            call->carrier = 4;
    }
}

// Mirrors the ends of slots 4 and 5 and then decides which roster men fill the end roles. It does
// not move them on the field; `set_offense` does that.
void shift_offensive_ends(int side) {
    if (side < 0 || side > 1) return;
    // Both old roles are read before either is written, since each new role depends on the other
    // slot. SE and TE become TE2 and SE2, and a second shift restores them; a pair of tight ends
    // or of split ends stays as it is.
    uint8_t old4 = game.roles[4];
    uint8_t old5 = game.roles[5];
    game.roles[4] = old5 == kRoleTE ? kRoleTE2 : kRoleSE;
    game.roles[5] = old4 == kRoleTE2 ? kRoleTE : kRoleSE2;

    bool left = game.strength[side] == kStrengthLeft;
    int injured = game.injury.injured_slot[side][kReceiverInjuries];
    // The first tight end lines up on the strength side; an injured man
    // gives way to the next one. Two-tight-end sets never get the same man
    // at both places: the other position then takes the third tight end.
    int te_first = kRosterTE1;
    // With man 6 hurt the first tight end is 7, and the other place, which would also be 7, takes
    // 8. With man 7 hurt the two are 6 and 8.
    int te_other = kRosterTE2;
    if (injured == te_first) te_first = kRosterTE2;
    if (injured == te_other || te_other == te_first) te_other = kRosterTE3;
    // An injured split end stays off both split-end places: the healthy one
    // takes the first place and the spare receiver the other.
    int se_first = kRosterSE1;
    int se_other = kRosterSE2;
    // With man 9 hurt the places go to 10 and 13, with man 10 hurt to 9 and 13.
    if (injured == kRosterSE1) {
        se_first = kRosterSE2;
        se_other = kRosterWR;
    } else if (injured == kRosterSE2) {
        se_other = kRosterWR;
    }
    // With strength left a one-tight-end set uses the TE2 and SE2 roles, so the first-choice men
    // are put there; with strength right they take TE and SE.
    game.lineup[side][left ? kRoleTE2 : kRoleTE] = static_cast<int8_t>(te_first);
    game.lineup[side][left ? kRoleTE : kRoleTE2] = static_cast<int8_t>(te_other);
    game.lineup[side][left ? kRoleSE2 : kRoleSE] = static_cast<int8_t>(se_first);
    game.lineup[side][left ? kRoleSE : kRoleSE2] = static_cast<int8_t>(se_other);
}

// Gives the fake its receivers or runner. It tests for the fake codes, so it must run before the
// play is replaced by an ordinary one.
void make_assignments_for_fake_kick() {
    offcall_s* c = curr_offcall;
    if (c->play == kPlayFakeKickPass) {
        if (c->kind == kKindPunt) {
            // A punt unit sends out slots 3 and 4, a field-goal unit slots 4 and 5. A carrier
            // outside the pair is replaced, so carrier 5 on a fake punt becomes 3.
            game.roles[3] = kRoleFL;
            game.roles[4] = kRoleSE;
            if (c->carrier < 3 || c->carrier > 4) c->carrier = 3;
        } else {
            game.roles[4] = kRoleTE2;
            game.roles[5] = kRoleTE;
            if (c->carrier < 4 || c->carrier > 5) c->carrier = 5;
        }
    } else if (c->play == kPlayFakeKickRun) {
        // The kicker or punter keeps the ball and sweeps right.
        c->play = kPlaySweepRt;
        c->carrier = 0;
    }
}

// Assigns a role to each of the eleven slots and places the men. Positions start from the base
// tables on each call, so the shifts below do not add up when it runs repeatedly. It also turns a
// kicking unit's strength to the right.
void set_offense() {
    offcall_s* c = curr_offcall;
    // Slot s takes the role `first` + s, but for the men of slots 2-5 whom
    // the unit or the formation puts elsewhere. The roles are kept in
    // variables while the men are placed: the placement writes through byte
    // pointers, so roles read back from the game record would have to be
    // fetched again after every store.
    int first = 0;
    int r2 = 2, r3 = 3, r4 = 4, r5 = 5;
    // A kicking unit lines up strength right, its roles counted from its first.
    auto unit = [&](int first_role) {
        c->strength = kStrengthRight;
        first = first_role;
        r2 = first + 2;
        r3 = first + 3;
        r4 = first + 4;
        r5 = first + 5;
    };
    int f = c->formation;
    bool scrimmage = false;
    switch (c->kind) {
        case kKindKickoff:
            unit(kRoleKickoffFirst);
            break;
        case kKindFieldGoal:
            unit(kRoleFieldGoalFirst);
            r4 = kRoleTE2;
            r5 = kRoleTE;
            break;
        case kKindPunt:
            unit(kRolePuntFirst);
            r3 = kRoleFL;
            r4 = kRoleSE;
            break;
        default: {
            scrimmage = true;
            bool left = c->strength == kStrengthLeft;
            // One tight end on the strength side: strength right gives SE in slot 4 and TE in slot
            // 5, strength left gives TE2 and SE2. The formations below override this with two
            // tight ends or two split ends.
            r4 = left ? kRoleTE2 : kRoleSE;
            r5 = left ? kRoleSE2 : kRoleTE;
            if (one_back_formation(f)) r2 = kRoleFL2;
            switch (f) {
                case kFormShortYardage:
                case kFormWildcat:
                    r4 = kRoleTE2;
                    r5 = kRoleTE;
                    break;
                case kFormTwins:
                case kFormShotgun4WR:
                case kFormTrips:
                case kFormNoBack:
                    r4 = kRoleSE;
                    r5 = kRoleSE2;
                    break;
                default:
                    break;
            }
            break;
        }
    }
    uint8_t* roles = game.roles;
    int8_t* x = x_pos_on_field;
    int8_t* y = y_pos_on_field;
    int8_t* d = diagram_y;
    const int8_t* bx = base_x_pos_on_field;
    const int8_t* by = base_y_pos_on_field;
    for (int s = 0; s <= 10; ++s) {
        int r = s == 2 ? r2 : s == 3 ? r3 : s == 4 ? r4 : s == 5 ? r5 : first + s;
        roles[s] = static_cast<uint8_t>(r);
        x[r] = bx[r];
        y[r] = by[r];
        // Every scrimmage role (0-10, 22-24) has a diagram row.
        if (scrimmage) d[r] = static_cast<int8_t>(symbol[r].row);
    }
    // Kicking units stand where the base tables put them; the rest concerns scrimmage formations.
    if (!scrimmage) return;

    bool left = c->strength == kStrengthLeft;
    auto set = [](int8_t& field, int value) { field = static_cast<int8_t>(value); };
    switch (f) {
        case kFormProI:
        case kFormPowerIRt:
        case kFormPowerILt:
        case kFormShortYardage:
            // The I: both backs behind the quarterback, the halfback deepest.
            set(y[kRoleHB], y[kRoleQB]);
            set(y[kRoleFB], y[kRoleQB]);
            set(x[kRoleHB], x[kRoleHB] - 5);
            set(d[kRoleHB], d[kRoleHB] - 7);
            set(d[kRoleFB], d[kRoleFB] + 2);
            if (f == kFormShortYardage) set(y[kRoleFL], by[kRoleTE] + 2);
            break;
        case kFormFar:
            set(y[kRoleHB], left ? y[kRoleRT] : y[kRoleLT]);
            set(y[kRoleFB], y[kRoleQB]);
            break;
        case kFormNear:
            set(y[kRoleHB], left ? y[kRoleLT] : y[kRoleRT]);
            set(y[kRoleFB], y[kRoleQB]);
            break;
        // Reads the base table for the second tight end, because with strength right he is not
        // lined up and his current position has not been refreshed.
        case kFormOneBack:
            set(y[kRoleFL2], by[kRoleTE2]);
            set(y[kRoleHB], by[kRoleQB]);
            break;
        case kFormTwins:
            set(y[kRoleHB], y[kRoleQB]);
            break;
        // The second flanker stands two half-yards, one yard, inside the first on the right. The
        // mirroring further down carries both across when strength is left.
        case kFormTrips:
            set(y[kRoleFL2], y[kRoleFL] - 2);
            set(y[kRoleHB], y[kRoleQB]);
            break;
        // The quarterback must be placed first, from the halfback's old depth. If that is h, he
        // stands at h - 2 and the halfback at h + 2, four half-yards ahead of him. The diagram
        // rows work the same way: from 18 and 11 they become 11 and 15.
        case kFormShotgun:
        case kFormShotgun4WR:
            // The quarterback takes the snap deep, the halfback beside him.
            set(y[kRoleHB], left ? y[kRoleRG] : y[kRoleLG]);
            set(x[kRoleQB], x[kRoleHB] - 2);
            set(x[kRoleHB], x[kRoleHB] + 2);
            set(d[kRoleQB], d[kRoleHB]);
            set(d[kRoleHB], d[kRoleHB] + 4);
            break;
        // The quarterback takes over the halfback's depth and row before the halfback moves wide.
        // Only No Back puts the halfback on the left when strength is left; in Wildcat he stays
        // right.
        case kFormWildcat:
        case kFormNoBack:
            // The halfback lines up wide as a flanker would.
            set(x[kRoleQB], x[kRoleHB] - 2);
            set(d[kRoleQB], d[kRoleHB]);
            set(x[kRoleHB], bx[kRoleFL]);
            set(y[kRoleHB], by[kRoleTE] + 2);
            set(d[kRoleHB], d[kRoleFL]);
            if (f == kFormNoBack && left) set(y[kRoleHB], by[kRoleTE2] - 2);
            break;
        case kFormPistol: {
            // Saved because the quarterback's row is lowered before the halfback's is worked out
            // from it. A row of 18 gives 14 for the quarterback and 18 - 12 = 6 for the halfback.
            int qb_depth = d[kRoleQB];
            set(y[kRoleHB], y[kRoleQB]);
            set(x[kRoleQB], bx[kRoleQB] - 4);
            set(x[kRoleHB], bx[kRoleQB] - 10);
            set(d[kRoleQB], d[kRoleQB] - 4);
            set(d[kRoleHB], qb_depth - 12);
            break;
        }
        default:
            break;
    }
    if (f == kFormPowerIRt) set(y[kRoleFB], y[kRoleRG]);
    if (f == kFormPowerILt) set(y[kRoleFB], y[kRoleLG]);
    if (left) {
        // The flankers line up on the other side, mirrored about the centre.
        set(y[kRoleFL], 2 * y[kRoleCTR] - y[kRoleFL]);
        // The second flanker is mirrored only when he holds slot 2. Otherwise his position was not
        // refreshed above.
        if (r2 == kRoleFL2) set(y[kRoleFL2], 2 * y[kRoleCTR] - y[kRoleFL2]);
    }
    // The backs change sides in Pro Set. The swap does not undo itself on the next call, because
    // both positions are first reloaded from the base table.
    if (f == kFormProSet) std::swap(y[kRoleHB], y[kRoleFB]);
}

// Entry point of the offence's call. The previous call is saved before seeding, so later checks
// can tell what changed.
void render_oc() {
    curr_offcall = &game.offcall;
    game.forced_kick_try =
        (game.conversion_pending != 0 && game.game_type != 0 && game.long_try == 0) ? uint8_t{1}
                                                                                    : uint8_t{0};
    buttontype_selected = kOffEditAll;
    game.prev_offcall = game.offcall;
    reset_flags();
    init_oc_gads();
    set_offense();
    // Cleared only after `init_oc_gads` has read them, so a remembered kick serves for one opening
    // of the call.
    game.play_group = 0;
    game.special_play = 0;
    // Overrides whatever was seeded: when the try must be kicked, both sides get their field-goal
    // call.
    if (game.forced_kick_try != 0) {
        game.offcall.kind = kKindFieldGoal;
        game.offcall.play = kPlayFieldGoal;
        game.defcall.formation = kDefFieldGoal;
        game.defcall.focus = kRushNormal;
    }
    if (game.comp_controlled[offence_side()] == 1) {
        comp_play(OCSTATE, 0);
        exit_offcalls();
    } else {
        list_offcall();
    }
    review_due = 0;
}

// Chooses the call to start from. The order gives priority to a pending try, then the spike, then
// a remembered kick, and finally the side's last scrimmage call.
void init_oc_gads() {
    int own = yards_from_own_goal();
    // The nearer the goal, the shorter the longest pass: from 89 yards out the limit is the Medium
    // Pass, from 76 to 88 the Flea Flicker, and up to 75 the Hail Mary stays possible.
    highest_pass = own > 88 ? kPlayMediumPass : own > 75 ? kPlayFleaFlicker : kPlayHailMary;
    // The pass limit is updated in any state, but the call is seeded only while the offence's call
    // is on top of the stack.
    if (top() != OCSTATE) return;
    offcall_s* c = &game.offcall;
    if (game.conversion_pending != 0 && try_call_edited == 0) {
        c->kind = kKindFieldGoal;
        c->play = kPlayFieldGoal;
        return;
    }
    if (game.clock_option == 0) {
        // A spike: a quick Short Pass to slot 1.
        c->kind = kKindPass;
        c->play = kPlayShortPass;
        c->carrier = 1;
    } else if (game.play_group == kKindPunt || game.play_group == kKindFieldGoal) {
        c->kind = static_cast<int8_t>(game.play_group);
        c->play = game.play_group == kKindPunt ? kPlayPunt : kPlayFieldGoal;
        if (game.special_play == kPlayFakeKickRun || game.special_play == kPlayFakeKickPass)
            c->play = static_cast<int8_t>(game.special_play);
    } else {
        int side = offence_side();
        offcall_s last = game.team_offcall[side];
        // The side's last call comes from the game record, which a saved
        // game may have damaged: a call that cannot be one is the default.
        if (!valid_scrimmage_call(&last)) {
            // This repairs codes that are out of range but accepts a mismatched pair, such as a
            // run kind with a pass play. The second test catches those and falls back to the
            // default call.
            validate_offcall(&last);
            if (!valid_scrimmage_call(&last)) {
                init_offcall(&last);
                last.pass_category = kPassMedium;
            }
        }
        if (last.kind == kKindPass && last.play != kPlayScreen && last.play != kPlayHBPass &&
            last.play > highest_pass)
            last.play = highest_pass;
        // The repaired and limited call is also written back, so the record no longer holds the
        // damaged one.
        game.team_offcall[side] = last;
        *c = last;
    }
}

// Refits the call after an edit and redraws the choices. The edit type decides which parts may
// change, so callers set `buttontype_selected` before calling.
void list_offcall() {
    offcall_s* c = curr_offcall;
    try_call_edited = 1;
    if (game.conversion_pending != 0 && c->kind == kKindFieldGoal && c->play == kPlayFieldGoal)
        try_call_edited = 0;
    uint8_t edit = buttontype_selected;
    if (edit == kOffEditNone) return;
    offcall_s prev = game.prev_offcall;
    // Kind comes from the play and roles come from the kind, so these two run in this order, ahead
    // of the carrier rules that ask who is blocking.
    set_offtype();
    set_offense();
    // A carrier the user has just picked is not run through the usual carrier rules.
    if (edit != kOffEditCarrier) {
        if (c->kind == kKindRun)
            chk_oc_run(c->play);
        else if (c->kind == kKindPass)
            chk_oc_pass(c->play);
    }
    // An unknown code with the pass kind has already become a Short Pass, so this catches what
    // remains of the invalid plays.
    if (c->play < 0 || c->play >= kNumPlays) {
        c->play = kPlayPlunge;
        c->carrier = 1;
        set_offtype();
        if (c->kind != kKindRun) c->kind = kKindRun;  // a Plunge is a run whatever the kind was
    }
    // The record is mended along with the local copy, because other functions read
    // `game.prev_offcall` directly.
    if (prev.play < 0 || prev.play >= kNumPlays) {
        prev.play = kPlayPlunge;
        prev.carrier = 1;
        game.prev_offcall.play = kPlayPlunge;
        game.prev_offcall.carrier = 1;
    }
    bool play_edit = edit == kOffEditPlay || edit == kOffEditCategory;
    if (edit == kOffEditPlay) {
        // Moving between kicks and scrimmage plays, or leaving a Kneel or Hail Mary, needs the
        // full fitting; other play edits only need the formation the play itself demands.
        bool kick_group_changed = in_kick_group(c->play) != in_kick_group(prev.play);
        if (prev.play == kPlayKneel || prev.play == kPlayHailMary || kick_group_changed)
            update_formation();
        else
            formation_for_play(c);
    } else if (edit == kOffEditCategory) {
        // A play picked from the lists: a Kneel or a Hail Mary takes its own
        // formation first, then the play is fitted to the formation it is in
        // (from the shotgun a sweep goes to the strength side).
        formation_for_play(c);
        update_formation();
    } else if (edit != kOffEditCarrier && edit != kOffEditPlayAction && edit != kOffEditMotion) {
        update_formation();
    }
    bool shotgun_edit = (edit == kOffEditFormation || edit == kOffEditStrength) &&
                        (shotgun_formation(c->formation) || shotgun_formation(prev.formation));
    if ((edit == kOffEditAll || play_edit || shotgun_edit) && kick_rule(c)) set_offense();
    // The play may have been changed by each step above, so the category is derived only now.
    determine_pass_category(c);
    // A hot halfback cannot be the Long Pass target too: if he blocks he is no longer hot,
    // otherwise the ball moves from slot 1 to 2, and on to 3 if slot 2 is blocking.
    if (c->play == kPlayLongPass && c->hot_receiver != 0) {
        if (isBlocking(c, 1))
            c->hot_receiver = 0;
        else if (c->carrier < 2)
            c->carrier = 2;
        if (isBlocking(c, c->carrier)) c->carrier = 3;
    }
    // Mode 2 keeps the motion if the formation allows it; kicks, Kneels and Hail Marys have none.
    int motion_mode = 2;
    if (is_kick_kind(c->kind) || c->play == kPlayKneel || c->play == kPlayHailMary)
        motion_mode = 0;
    else if (prev.play == kPlayKneel || prev.play == kPlayHailMary)
        motion_mode = 1;
    update_motion_button(motion_mode);
    // A fake kick pass needs routes although its kind is a kick. The order matters: remembered
    // routes, then those the play imposes, then the copy into the call.
    if (!is_kick_kind(c->kind) || c->play == kPlayFakeKickPass) {
        for (int slot = 1; slot <= 5; ++slot) determine_pass_route(slot);
        routes_set_by_play(c);
        set_pass_routes(c);
    }
    display_bcs(9, c->kind, c->play, 1);
    // The settled call becomes the yardstick for the next edit.
    game.prev_offcall = *c;
}

// Makes the call final and passes control to the defence. Fakes become ordinary plays here, but
// their kind stays a kick, so they are not stored as the side's last scrimmage call.
void exit_offcalls() {
    offcall_s* c = curr_offcall;
    int side = offence_side();
    if (c->play == kPlayFakeKickRun) {
        make_assignments_for_fake_kick();
    } else if (c->play == kPlayFakeKickPass) {
        // The fake pass is thrown as a Medium Pass to one of the two men the
        // kicking unit sends out.
        make_assignments_for_fake_kick();
        // Replaced only after the assignment, which looks for the fake's code. The routes are then
        // looked up for the roles it has just given out.
        c->play = kPlayMediumPass;
        c->pass_category = kPassMedium;
        for (int slot = 1; slot <= 5; ++slot) determine_pass_route(slot);
    } else if (c->kind == kKindPass) {
        determine_pass_category(c);
    }
    set_pass_routes(c);
    if (is_kick_kind(c->kind))
        c->strength = kStrengthRight;
    else
        update_off_strength(c, side, 0);
    // Places the men for the final strength. The routes are copied again afterwards, because a
    // replacement route depends on the role, and then saved into the memory.
    set_offense();
    set_pass_routes(c);
    reset_pass_routes(&game.offcall);
    if (c->kind == kKindRun || c->kind == kKindPass) game.team_offcall[side] = *c;
    // The offence hurries when, outside last-play mode, it keeps a running
    // clock going with anything but the normal clock option.
    bool hurrying = game.last_play_mode == 0 && game.clock_running != 0 && game.clock_option != 2;
    // The flag is set only when the defence is not under computer control.
    if (game.comp_controlled[defence_side()] != 1 &&
        (game.clock_option == 3 || hurrying || game.last_play_mode != 0))
        game.offense_recalls = 1;
    try_call_edited = 0;
    pop();
    push(DCSTATE);
}

// Returns true when the call was replaced. The checks after `init_offcall` bring the category and
// routes into range whatever that function leaves in them.
bool validate_offcall(offcall_s* call) {
    if (valid_call_bytes(call)) return false;
    init_offcall(call);
    if (call->pass_category < 0 || call->pass_category > kPassLong)
        call->pass_category = kPassMedium;
    if (call->route_slot1_copy < 0 || call->route_slot1_copy >= kNumRoutes)
        call->route_slot1_copy = 0;
    for (int i = 0; i < 5; ++i)
        if (call->routes[i] < 0 || call->routes[i] >= kNumRoutes) call->routes[i] = 0;
    return true;
}

void reset_offensive_call_records() {
    highest_pass = kPlayHailMary;
    current_patterns = nullptr;
    num_in_current_patterns = 0;
    try_call_edited = 0;
    // The text is emptied and the buttons are detached as well, so no caption from an earlier game
    // can be shown.
    for (auto& caption : bc_captions) caption[0] = '\0';
    for (button_s& b : bc_buttons) b.caption = nullptr;
}

// Both spots put the goal line exactly at the distance to go: 85 + 15 and 98 + 2 are both 100.
void spotTheTry(int side, bool kick) {
    game.ball_on = static_cast<int16_t>(get_yl(side, kick ? 85 : 98));
    game.to_go = kick ? 15 : 2;
}

// A kick goes straight into the live call and is remembered as a group. A scrimmage play is stored
// as the side's last call, from which `init_oc_gads` seeds the next one.
void takeSuggestedOffcall(int side) {
    const offcall_s& s = game.comp_offcall;
    if (s.kind == kKindFieldGoal || s.kind == kKindPunt) {
        game.play_group = static_cast<uint8_t>(s.kind);
        if (s.play == kPlayFakeKickRun || s.play == kPlayFakeKickPass)
            game.special_play = static_cast<uint8_t>(s.play);
        game.offcall = s;
    } else {
        game.team_offcall[side] = s;
    }
}

// Keeps a call in the form `init_oc_gads` looks for: kicks as group and fake code, scrimmage calls
// as the side's last call.
void keepEditedOffcall(int side) {
    offcall_s& c = game.offcall;
    if (c.kind != kKindRun && c.kind != kKindPass) {
        game.play_group = static_cast<uint8_t>(c.kind);
        game.special_play = (c.play == kPlayFakeKickRun || c.play == kPlayFakeKickPass)
                                ? static_cast<uint8_t>(c.play)
                                : 0;
        if (c.play == kPlayFakeKickPass) {
            // The receivers' roles must be set first, since the route list depends on the role in
            // the carrier's slot.
            make_assignments_for_fake_kick();
            determine_pass_route(c.carrier);
        }
    } else {
        game.play_group = 0;
        game.special_play = 0;
        game.team_offcall[side] = c;
    }
}

// Offers the same two men that `make_assignments_for_fake_kick` sends out: slots 4 and 3 on a
// punt, 4 and 5 on a field goal.
void listFakeKickReceivers() {
    game.bc_choices[0] = 4;
    game.bc_choices[1] = game.offcall.kind == kKindPunt ? 3 : 5;
}

void showTurnNoticeToOffence() {
    game.notify_offense = 1;
}

void prepareKickoffCall() {
    game.offcall.kind = kKindKickoff;
    // For a kickoff the play field holds the type of kick and not a scrimmage play code.
    game.offcall.play = kKickoffDeep;
    // A full clock in an odd quarter means a half is just starting, so the old result texts are
    // removed.
    if (game.clock == quarterLength() && (game.quarter % 2) != 0) wipe_result_strings();
    reset_flags();
    game.first_and_ten = 0;
    game.clock_running = 0;
}

void stepKickoffType() {
    int next = game.offcall.play + 1;
    // Steps through the types and wraps from the deep kick to the onside kick. A value from
    // another use of the field also lands on the onside kick.
    if (next > kKickoffDeep || next < kKickoffOnside) next = kKickoffOnside;
    game.offcall.play = static_cast<int8_t>(next);
}

// The coin-toss answer is kept in the play field, as the kickoff type is.
void chooseToKick() {
    game.offcall.play = kTossKick;
}

void chooseToReceive() {
    game.offcall.play = kTossReceive;
}

// Steps through the motions the formation allows and back to none: 0, 1, 0 with two backs and 0,
// 1, 2, 3, 0 in No Back. `list_offcall` then clears it for plays without motion.
void stepMotion() {
    buttontype_selected = kOffEditMotion;
    offcall_s& c = game.offcall;
    int highest = just_one_back() ? 2 : 1;
    if (c.formation == kFormNoBack) highest = 3;
    int m = c.motion + 1;
    if (m > highest) m = 0;
    c.motion = static_cast<int8_t>(m);
    list_offcall();
}

// Choosing the motion already set turns it off; choosing another replaces it.
void toggleFlankerMotion(int which) {
    game.offcall.motion = static_cast<int8_t>(game.offcall.motion == which ? 0 : which);
}

void togglePlayAction() {
    buttontype_selected = kOffEditPlayAction;
    game.offcall.play_action = game.offcall.play_action ? 0 : 1;
}

// The halfback cannot be hot and block at once, so blocking is cleared. The refit then moves a
// Long Pass away from him if he is hot.
void toggleHalfbackHot() {
    buttontype_selected = kOffEditHotReceiver;
    game.offcall.hot_receiver = game.offcall.hot_receiver ? 0 : 1;
    game.offcall.hb_blocks = 0;
    list_offcall();
}

void makeHalfbackHot() {
    buttontype_selected = kOffEditHotReceiver;
    game.offcall.hot_receiver = 1;
    game.offcall.hb_blocks = 0;
}

// The other half of that rule: blocking wins here, and the hot flag goes.
void dropHotWhenHalfbackBlocks() {
    if (game.offcall.hb_blocks) game.offcall.hot_receiver = 0;
}

// Cycles through three duties: neither, hot, blocking, and back to neither. Both flags are never
// set together on this path.
void stepHalfbackLongPassDuty() {
    offcall_s& c = game.offcall;
    if (c.hot_receiver) {
        c.hot_receiver = 0;
        c.hb_blocks = 1;
    } else if (c.hb_blocks) {
        c.hb_blocks = 0;
    } else {
        c.hot_receiver = 1;
    }
}

// Goes by slot number, whereas `setBlocking` goes by the role in the slot. Slots without a
// blocking flag, among them the passer and slot 3, give null.
static int8_t* blocker_flag(int slot) {
    switch (slot) {
        case 1:
            return &game.offcall.hb_blocks;
        case 2:
            return &game.offcall.fb_blocks;
        case 5:
            return &game.offcall.te_blocks;
        case 4:
            return &game.offcall.te2_blocks;
        default:
            return nullptr;
    }
}

// Returns the new state, 0 or 1, or -1 for a slot that has no flag.
int switchBlocker(int slot) {
    int8_t* flag = blocker_flag(slot);
    if (!flag) return -1;
    *flag = *flag ? 0 : 1;
    return *flag;
}

void setAllBlockers(bool on) {
    offcall_s& c = game.offcall;
    c.hb_blocks = c.fb_blocks = c.te_blocks = c.te2_blocks = on ? 1 : 0;
}

// Slot 3 is the fallback because he has no blocking flag and so can always be the target.
void moveCarrierOffBlocker(int slot, bool blocking) {
    if (blocking && game.offcall.carrier == slot) game.offcall.carrier = 3;
}

// Cycles from the plain kick to the fake run, the fake pass and back; the kind decides which plain
// kick it returns to.
void stepFakeKick() {
    offcall_s& c = game.offcall;
    if (c.play == kPlayFakeKickRun)
        c.play = kPlayFakeKickPass;
    else if (c.play == kPlayFakeKickPass)
        c.play = c.kind == kKindPunt ? kPlayPunt : kPlayFieldGoal;
    else
        c.play = kPlayFakeKickRun;
}

void toggleSidelinePunt() {
    game.offcall.sideline_punt = game.offcall.sideline_punt ? 0 : 1;
}

void assignFakeKickPass() {
    make_assignments_for_fake_kick();
    game.offcall.pass_category = kPassMedium;
}

// This and the next three setters store the value as given and fit nothing else to it;
// `changeFormation` is the one that also adapts the play.
void setCallFormation(int formation) {
    game.offcall.formation = static_cast<int8_t>(formation);
}

void setCallPlay(int play) {
    game.offcall.play = static_cast<int8_t>(play);
}

void setBallCarrier(int slot) {
    game.offcall.carrier = static_cast<int8_t>(slot);
}

void setPassCategory(int category) {
    game.offcall.pass_category = static_cast<int8_t>(category);
}

void changeFormation(int formation) {
    game.offcall.formation = static_cast<int8_t>(formation);
    changeOffplayForFormationChange(&game.offcall);
}

// Giving a man a route ends his blocking, and for slot 1 his hot duty, as both would conflict with
// it.
void chooseRoute(int slot, int code, int side) {
    setBlocking(slot, 0);
    if (slot == 1) game.offcall.hot_receiver = 0;
    const int pc = std::clamp<int>(game.offcall.pass_category, 0, 2);
    // The memory holds list positions, so `code` is used as one and is wrapped by
    // `determine_pass_route`. Category 2 and slot 4 give entry 2 * 6 + 4 - 1 = 15.
    route[side][pc * 6 + std::clamp(slot < 1 ? 1 : slot, 1, 6) - 1] = static_cast<int8_t>(code);
    buttontype_selected = kOffEditRoute;
    determine_pass_route(slot);
}

// Here the chosen man stays and the play adapts to him. A Screen to anyone but a back becomes a
// Short Pass.
void giveBallTo(int slot, int role) {
    setBlocking(slot, 0);
    offcall_s& c = game.offcall;
    if (c.play == kPlayScreen && role != kRoleHB && role != kRoleFB) {
        c.kind = kKindPass;
        c.play = kPlayShortPass;
    } else if (c.kind == kKindRun) {
        // A Reverse handed to the backfield becomes a run off right tackle. For slot 0 that is not
        // a quarterback run, so the next test turns it into a Plunge.
        if (role <= kRoleFB) {
            if (c.play == kPlayReverse) c.play = kPlayOffRtTackle;
            if (slot == 0 && c.play != kPlayPlunge && c.play != kPlayTrap && c.play != kPlayDraw &&
                c.play != kPlayQBOption)
                c.play = kPlayPlunge;
        } else {
            // A flanker or end can carry the ball only on a Reverse.
            c.play = kPlayReverse;
        }
    } else if (role == kRoleHB) {
        c.hot_receiver = 0;
    }
    c.carrier = static_cast<int8_t>(slot);
    // Marks this as a carrier edit, so that `list_offcall` leaves the chosen man in place of
    // applying its usual carrier rules.
    buttontype_selected = kOffEditCarrier;
}
