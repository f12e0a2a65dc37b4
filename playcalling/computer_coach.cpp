/*
 * Makes the computer coach's decision for one game state. comp_play resets the clock choice, works
 * out the score and down values that the coach units share, then branches to the offence, the
 * defence, the kickoff, its return or a penalty. Offensive and defensive choices are built in
 * comp_offcall or comp_defcall and copied to the live call when no advice is asked for; the
 * kickoff and return routines write to the live call themselves. The clock decision is passed on
 * last, after the call it depends on.
 */
#include "playcalling/computer_coach.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_clock.h"
#include "core/kicks.h"
#include "core/penalties.h"
#include "core/side_setup.h"
#include "core/state_ids.h"
#include "playcalling/casual_calls.h"
#include "playcalling/coach_common.h"
#include "playcalling/computer_defense.h"
#include "playcalling/computer_offense.h"
#include "playcalling/defensive_call.h"
#include "playcalling/offensive_call.h"

// comp_play sets urgency, score_needed, lead, rem, less_than_3, compDown and kvog_dist anew on
// each entry and does not itself touch the others. The starting values are repeated in
// reset_computer_coach_records, so a change here is needed there too.
int playcallPct[5] = {};
int offCategoryPct[5] = {};
int pct_runs = 0;
int total_pct = 1;
int pct_runs_100 = 0;
int urgency = kUrgencyNormal;
int score_needed = kNeedTouchdown;
int lead = 0;
uint8_t rem = 0;
uint8_t less_than_3 = 0;
int compDown = 1;
int kvog_dist = 1;
int field_position = 1;
int runstr_modifier = 0;
int dc_pct[12] = {};

using coach::computer;
using coach::defence;
using coach::offence;

int score_diff(int side) {
    side = side != 0 ? 1 : 0;
    return play::score_of(side) - play::score_of(1 - side);
}

bool in_fg_range(int yard_line) {
    // The kick's chance is read for the given spot of the side in possession.
    const int16_t kept = game.ball_on;
    // fg_chance takes no spot, so the game's ball position is changed for this one call. Returning
    // before it is restored would leave the ball moved.
    game.ball_on = static_cast<int16_t>(get_yl(offence(), yard_line));
    const bool in_range = fg_chance() > 1;
    game.ball_on = kept;
    return in_range;
}

void comp_hurry(int side, int mode) {
    if (!computer(side) || game.clock_running == 0) return;
    // Without a timeout, mode 3 falls through to the second test: the offence hurries instead,
    // while the defence leaves the choice as it was.
    if (mode == 3 && coach::timeouts(side) > 0)
        game.comp_clock_choice = kClockTimeout;
    else if (side == offence())
        game.comp_clock_choice = kClockHurry;
}

void comp_clock_handler(int side) {
    if (!computer(side)) return;
    if (side == offence()) {
        // A punt gives up the ball: no reason to hurry or stop the clock.
        if (game.offcall.kind == kKindPunt && game.offcall.play == kPlayPunt)
            game.comp_clock_choice = kClockNormal;
        game.last_play_mode = 0;
    }
    int choice = game.comp_clock_choice;
    enforce_clock_option(side, choice == kClockTimeout ? 3 : (choice == kClockHurry ? 1 : 2));
}

// ---------------------------------------------------------------------------
// Kickoffs and returns

namespace {

// A kick returner who can hurt a squib kick: a return rating above 1 or an
// average return above 28 yards.
bool dangerous_returner(const player_s& p) {
    return p.kr.pct_a > 1 || p.kr.avg_return > 28;
}

// L is the kicking side's margin. The further behind it is, the earlier the window opens: 10
// points down it is open at a clock of 200, 5 points down not until 134.
bool onside_window(int L, int t) {
    return (L <= -15 && t <= 359) || (L >= -14 && L <= -8 && t <= 249) ||
           (L >= -7 && L <= -1 && t < 135);
}

bool squib_window(int L, int t) {
    return (L >= 1 && L <= 7 && t <= 119) || (L >= 8 && L <= 14 && t < 240) ||
           (L >= 15 && t <= 359);
}

}  // namespace

void comp_ko() {
    const int L = lead, t = game.clock;
    int8_t type = kKickoffDeep;
    if (game.quarter == 4) {
        if (onside_window(L, t)) {
            type = kKickoffOnside;
        } else if (squib_window(L, t)) {
            // The squib's chance is 15 with no dangerous returner, 50 with one in either slot and
            // 85 with two.
            const int receiving = defence();
            int chance =
                dangerous_returner(play::team_player(receiving, kSlotKickReturner1)) ? 50 : 15;
            if (dangerous_returner(play::team_player(receiving, kSlotKickReturner2))) chance += 35;
            if (Random(100) < chance) type = kKickoffSquib;
        }
    }
    game.comp_offcall.kind = kKindKickoff;
    game.comp_offcall.play = type;
    // comp_play does not copy comp_offcall in the kickoff state, so the live call gets the kick
    // type here.
    game.offcall.play = type;
}

void comp_kr() {
    if (game.quarter != 4) return;
    // The kicking side has the ball at a kickoff: `lead` is its margin.
    const int L = lead, t = game.clock;
    // The onside limits are tighter than the kicker's: 10 points down at a clock of 245, comp_ko
    // kicks onside, but the focus here stays as it was. The squib limits agree with squib_window.
    if ((L <= -15 && t <= 359) || (L >= -14 && L <= -8 && t <= 239) ||
        (L >= -7 && L <= -1 && t <= 119))
        game.defcall.focus = kLineupExpectOnside;
    else if ((L >= 1 && L <= 7 && t <= 119) || (L >= 8 && L <= 14 && t <= 239) ||
             (L >= 15 && t <= 359))
        game.defcall.focus = kLineupSquib;
}

void comp_pret() {
    const int receiving = defence();
    // `lead` is the punting side's margin, so the receivers' own is worked out. As they are the
    // defence, comp_hurry can do no more for them than choose a timeout.
    if ((game.quarter == 2 || game.quarter == 4) && game.clock < 100 && score_diff(receiving) <= 0)
        comp_hurry(receiving, 3);
    defcall_s& d = game.comp_defcall;
    d.formation = kDefPuntReturn;
    d.focus = Random(100) < 40 ? kRushHeavy : kRushNormal;
    d.coverage = 0;
    d.carried = 0;
}

void comp_fg() {
    defcall_s& d = game.comp_defcall;
    d.formation = kDefFieldGoal;
    d.focus = Random(100) < 40 ? kRushHeavy : kRushNormal;
    d.coverage = 0;
}

// ---------------------------------------------------------------------------
// The try

void comp_PAT(int advice) {
    const int S = offence();
    const int L = score_diff(S);
    const int y = coach::yard_line(), t = game.clock, q = game.quarter;
    const int A = coach::aggression(S);
    offcall_s& c = game.comp_offcall;
    // The kick is set first, so it stands after either early return and whenever the draw at the
    // end fails.
    c.kind = kKindFieldGoal;
    c.play = kPlayFieldGoal;
    lead = L;
    if (L > 20) return;
    if (game.game_type != 0 && game.long_try == 0) return;
    // The chart: go for two when the two points leave a margin that counts.
    const int F = std::abs(L);
    // The margin is the one before the try. Behind by 2, two points tie; ahead by 5 they make it
    // 7, and ahead by 8 they make it 10.
    const bool chart =
        (L < 0 && (F % 7 == 2 || F % 10 == 2)) || (L > 0 && (F % 7 == 5 || F % 10 == 8));
    int go;
    if (!chart) {
        go = 0;
        // With aggression 1 and game_type 0 the chance is 75 from yard 97 on and 10 from 85 to 96;
        // with another game_type it is 10 and 0.
        if (q == 4 && t <= 119 && L == -1 && y > 84) {
            if (game.game_type != 0)
                go = y < 97 ? 0 : 10 * A;
            else
                go = y < 97 ? 10 * A * A : 50 * A + 25;
        }
    } else {
        const bool E = q == 4 && t < 240;
        // With aggression 1 the first case gives 58. Behind by 2 in the 4th quarter the chance is
        // 80 at a clock of 300 and 100 at 200; in other quarters it is 58.
        if ((E && L > 5) || (!E && !(L <= 5 && q == 4)))
            go = 43 * A + 15;
        else
            go = E ? 100 : 80;
    }
    if (Random(100) < go) comp_offense(9, advice);
}

// ---------------------------------------------------------------------------
// Penalties

void comp_penalty() {
    const result_s& r = game.result;
    const int status = r.penalty[0];
    if (status == kFoulDeadBall || status == kFoulOffsetting || status == kFoulWithThePlay) return;
    // X, the side that did not commit the foul, decides.
    const int X = r.penalized_side != 0 ? 0 : 1;
    const bool x_has_ball = offence() == X;
    // One array holds the situation if the penalty is declined, the other if it is accepted.
    // Possession is compared first, then scores, then down and distance, and the first test that
    // applies decides.
    const int16_t* dcl = game.penalty_declined;
    const int16_t* acc = game.penalty_accepted_outcome;
    enum { kSide = 0, kSpot = 1, kToGo = 2, kDown = 3, kResult = 4, kScoring = 5 };
    bool accept;
    if (dcl[kSide] == X && acc[kSide] != X) {
        accept = false;
    } else if (dcl[kSide] != X && acc[kSide] == X) {
        accept = true;
    } else if (dcl[kResult] == 3 || dcl[kResult] == 4) {
        accept = !x_has_ball;  // the offence keeps its score, the defence takes it away
    } else if (dcl[kScoring] == 3 || dcl[kScoring] == 21) {
        accept = x_has_ball;
    } else {
        const int Dd = dcl[kDown], Da = acc[kDown];
        const int Td = dcl[kToGo], Ta = acc[kToGo];
        // The better spot for X is the one farther from X's own goal line.
        const bool better_spot = get_yl(X, acc[kSpot]) > get_yl(X, dcl[kSpot]);
        // On 2nd or 3rd down a replayed down is weighed against 4 yards. If declining leaves 3rd
        // and 6 and accepting 2nd and 9, the offence accepts, as 9 is below 10; at 2nd and 10 it
        // declines and a defence would accept.
        if (Da == 1 && Dd != 1 && x_has_ball)
            accept = true;
        else if (Dd == 4)
            accept = Da == 4 ? better_spot : x_has_ball;
        else if (Dd == 1)
            accept = Da != 1 ? !x_has_ball : better_spot;
        else if (Dd == 2 || Dd == 3)
            accept = Da == Dd ? better_spot : (x_has_ball ? Ta < Td + 4 : Ta >= Td + 4);
        else
            accept = better_spot;
    }
    game.penalty_accepted = accept ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The entry

void comp_play(int state, int advice) {
    const int P = offence();
    game.comp_clock_choice = kClockNormal;
    urgency = kUrgencyNormal;
    score_needed = kNeedTouchdown;
    compDown = game.down == 4 ? 3 : game.down;
    kvog_dist = 1;
    lead = score_diff(P);
    rem = static_cast<uint8_t>(std::abs(lead) % 7);
    // Ahead by 9, rem is 2 and the flag is set; ahead by 5 it is not. A side behind needs a
    // deficit above 7: 11 down gives rem 4 and sets it, 4 down does not.
    less_than_3 = static_cast<uint8_t>(lead >= 1 ? rem < 4 : (lead < -7 && rem > 3));
    switch (state) {
        case OCSTATE:
            if (game.conversion_pending != 0)
                comp_PAT(advice);
            else
                comp_offense(OCSTATE, advice);
            // With advice the choice stays in comp_offcall; the live call and the clock handling
            // below are left alone.
            if (advice != 0) return;
            buttontype_selected = 1;
            game.offcall = game.comp_offcall;
            finalizeLiteOffense(0);
            // finalizeLiteOffense returns early in hard-core games without calling set_offense, so
            // this call is still needed.
            set_offense();
            // The handler reads game.offcall to spot a punt, so it has to follow the copy above.
            comp_clock_handler(P);
            break;
        case DCSTATE: {
            const int kind = game.offcall.kind;
            if (kind == kKindPunt)
                comp_pret();
            else if (kind == kKindFieldGoal)
                comp_fg();
            else
                comp_defense(advice);
            if (advice != 0) return;
            buttontype_selected = 1;
            game.defcall = game.comp_defcall;
            if (kind == kKindRun || kind == kKindPass) finalizeLiteDefense();
            set_defense();
            comp_clock_handler(defence());
            break;
        }
        case KOSTATE:
            comp_ko();
            break;
        case KRSTATE:
            comp_kr();
            break;
        case PENSTATE:
            comp_penalty();
            break;
        default:
            break;
    }
}

void reset_computer_coach_records() {
    std::fill(std::begin(playcallPct), std::end(playcallPct), 0);
    std::fill(std::begin(offCategoryPct), std::end(offCategoryPct), 0);
    pct_runs = 0;
    total_pct = 1;
    pct_runs_100 = 0;
    urgency = kUrgencyNormal;
    score_needed = kNeedTouchdown;
    lead = 0;
    rem = 0;
    less_than_3 = 0;
    compDown = 1;
    kvog_dist = 1;
    field_position = 1;
    runstr_modifier = 0;
    std::fill(std::begin(dc_pct), std::end(dc_pct), 0);
    // This array is not defined in this unit but is cleared with the rest.
    std::fill(std::begin(observed_play_pct), std::end(observed_play_pct), int8_t{0});
}
