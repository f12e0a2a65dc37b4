/*
 * Works out how many seconds a huddle and a play cost, takes them off the game clock and decides
 * which states follow when a period ends. The shared game record carries the data:
 * compute_time_for_play leaves its answer in time_used, move_clock spends it and may flag the
 * two-minute warning, and check_clock reads that flag and the clock to rebuild the state stack.
 * That order matters, because move_clock and check_clock read what the step before them stored.
 * The rest serves the clock dialog, whose offensive render function also corrects the chosen
 * option when the time left rules it out.
 */
#include "core/game_clock.h"

#include <cstdio>
#include <cstring>

#include "core/choice_buttons.h"
#include "core/core_hooks.h"
#include "core/game_options.h"
#include "core/random.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "records/call_codes.h"
#include "records/game_record.h"

// Slots 0 to 3 match the clock option numbers that enforce_clock_option takes; 4, 5 and 6 are the
// out-of-bounds, watch-the-clock and last-play switches. Slot 2 is empty because updateClockLabels
// writes its text from the projected clock.
static const char* const kInitialCaptions[7] = {
    "Hurry to the line and Spike the ball, uses about 10 secs",
    "No Huddle (Quick Offense, uses about 10 secs)",
    "",
    "Call Time Out Immediately",
    "Tell your players to try to get out of bounds",
    "Watch the clock (bring this screen up when clock's running)",
    "Run one last play (run the clock down, but don't let time expire)",
};

// Starts with the same texts as kInitialCaptions, so the captions are there even before
// reset_clock_captions runs. A change of wording has to be made in both tables.
char clockButtonCaption[7][kClockCaptionWidth] = {
    "Hurry to the line and Spike the ball, uses about 10 secs",
    "No Huddle (Quick Offense, uses about 10 secs)",
    "",
    "Call Time Out Immediately",
    "Tell your players to try to get out of bounds",
    "Watch the clock (bring this screen up when clock's running)",
    "Run one last play (run the clock down, but don't let time expire)",
};

void reset_clock_captions() {
    for (int k = 0; k < 7; ++k) {
        std::snprintf(clockButtonCaption[k], kClockCaptionWidth, "%s", kInitialCaptions[k]);
    }
}

static int offence() {
    // Folds possession to 0 or 1, so the result can index two-sided arrays such as timeouts and
    // stats.
    return game.possession != 0 ? 1 : 0;
}

static void refresh_scoreboard() {
    if (core_hooks.refresh_scoreboard != nullptr) core_hooks.refresh_scoreboard();
}

/// The teams' colours are set again for the new period.
static void set_jersey_colors() {
    if (core_hooks.load_ui_colors != nullptr) core_hooks.load_ui_colors();
}

/// The 2nd and 4th quarters and every overtime period end a half: the
/// two-minute warning falls in them.
static bool warning_period() {
    // Quarters above 4 count without a limit, since a playoff game can go on past period 8.
    return game.quarter == 2 || game.quarter >= 4;
}

bool late_in_half() {
    // The limits are strict: exactly 300 or 120 seconds left is not yet late. The warning in
    // move_clock and the late test in kickoff_time do include 120.
    if (game.quarter == 4) return game.clock < 300;
    if (game.quarter == 2 || game.quarter >= 5) return game.clock < 120;
    return false;
}

int lastPlayNumberSeconds() {
    // In this file only the captions read this value. render_clock writes its own 4 for the same
    // projection, so the two have to change together.
    return 4;
}

int offenseIsHurrying() {
    // Any option but 2 counts as hurrying, a timeout (3) included. Last-play mode is left out
    // because there the offence wants the clock to run down.
    return game.last_play_mode == 0 && game.clock_running != 0 && game.clock_option != 2 ? 1 : 0;
}

int offenseCalledImmediateTimeout() {
    return game.clock_option == 3 && game.last_play_mode == 0 ? 1 : 0;
}

int compute_huddle_time(int hurrying) {
    // A stopped clock costs nothing between plays, whatever the offence chose, so this test comes
    // before the others.
    if (game.clock_running == 0) return 0;
    if (hurrying != 0) {
        // After a sack or a loose ball, or when the clock waits for the
        // referee's signal, a hurried offence is at the line at once.
        if (game.result.sacked != 0 || game.result.ball_loose != 0 || game.clock_running == 1)
            return 4;
        // The clock is already running here (clock_running is neither 0 nor 1), so getting to the
        // line costs more than the 4 seconds above.
        return 10;
    }
    return game.clock_running == 1 ? 27 : 34;
}

// Spends time_used, so that field must be set first. During a conversion try it returns before
// touching anything, which also keeps a warning flag raised by the touchdown for check_clock to
// find.
int move_clock(int before_snap) {
    if (game.conversion_pending != 0) return top();
    game.two_minute_warning = 0;
    bool warning = false;
    // Needs the clock to cross from above 120 to 120 or less, so the warning cannot come twice in
    // a period: once the clock stands at 120 the first test fails.
    if (game.clock > 120 && game.clock - game.time_used <= 120 && warning_period()) {
        // Before the snap the clock halts at exactly 2:00: with 130 left and a 34-second huddle,
        // time_used is cut to 10. A play already under way runs to its end, so 125 less 8 leaves
        // 117.
        if (before_snap != 0) game.time_used = static_cast<int16_t>(game.clock - 120);
        game.clock_running = 0;
        game.two_minute_warning = 1;
        warning = true;
    } else if (game.time_used >= game.clock) {
        // Cutting time_used to what is left makes the clock land on 0 and never below it, and
        // keeps the possession time credited below correct.
        game.time_used = game.clock;
        game.clock_running = 0;
    }
    game.clock = static_cast<int16_t>(game.clock - game.time_used);
    game.stats[offence()].own.possession_seconds += game.time_used;
    return warning ? static_cast<int>(TWOMINSTATE) : top();
}

// Divisions by 8 and 16 shift the signed value: a negative return rounds down.
static int eighths(int v) {
    // For example 20 gives 2, 7 gives 0 and -1 gives -1. compute_time_for_play raises a negative
    // total to 0.
    return v >> 3;
}
static int sixteenths(int v) {
    return v >> 4;
}

static int kickoff_time() {
    const result_s& r = game.result;
    // Reads the clock as it stands before this play's time is taken off.
    bool late_half = game.clock <= 120 && warning_period();
    if (r.result_code == kResultTouchback && late_half) return 0;
    // Anything but an onside or squib kick is a deep kick, as the kickoff
    // resolution reads it.
    int type = game.offcall.play;
    int t;
    if (type == kKickoffOnside) {
        t = 1 + Random(2);
    } else if (type == kKickoffSquib) {
        t = 3 + Random(2);
    } else {
        type = kKickoffDeep;
        t = 4 + Random(2);
    }
    // Outside the last two minutes the kick costs twice its play number in extra seconds, so type
    // must already hold the deep value for any unrecognised play; that is why the branch above
    // overwrites it.
    if (!late_half) t += 2 * type;
    return t + eighths(r.return_yards);
}

// Adds a base time for the kind of run, a random part, an eighth of the return yards and, for
// longer gains, a share of the yards. A 20-yard gain adds 1 + 2 = 3 seconds, while a gain of 5 or
// less adds nothing.
static int run_time() {
    const result_s& r = game.result;
    int t;
    switch (game.offcall.play) {
        case 2:
        case 8:
        case 9:
        case 11:
            t = 7;
            break;  // Draw, sweeps, QB Option
        case 3:
            t = 2;
            break;  // Kneel
        case 10:
            t = 8;
            break;  // Reverse
        default:
            t = 4;
            break;
    }
    t += Random(3) + eighths(r.return_yards);
    if (r.yards > 5) t += sixteenths(r.yards) + 2;
    return t;
}

static int pass_time() {
    const result_s& r = game.result;
    // Leaves before the random part, so a spike costs the same every time. It looks at the clock
    // option and not at the play, since enforce_clock_option turns a spike into an ordinary play
    // 12.
    if (game.clock_option == 0) return 3;  // a spike
    int y = r.yards;
    int t;
    if (r.sacked != 0) {
        // A sacked passer who still gains ground takes longer: no gain costs 4, 5 yards cost 6,
        // and 20 yards cost 1 + 8 = 9, before the extras.
        t = y <= 0 ? 4 : (y <= 5 ? 6 : sixteenths(y) + 8);
        if (r.out_of_bounds != 0) t += 2;
    } else {
        switch (game.offcall.play) {
            case 12:
                // A completion of 20 yards costs 2 + 4 = 6 seconds.
                t = y > 4 ? eighths(y) + 4 : 4;
                break;  // Short Pass
            case 13:
                t = y > 12 ? eighths(y - 15) + 6 : 6;
                break;  // Medium Pass
            case 14:
                t = 6;
                break;  // Long Pass
            case 18:
                t = 7;
                break;  // Hail Mary
            default:
                t = y >= 20 ? 10 : 7;
                break;
        }
        // Return yards count only when there was no sack, and only from 4 up; since the division
        // rounds down, the first extra second comes at 8.
        if (r.return_yards > 3) t += eighths(r.return_yards);
    }
    return t + Random(3);
}

// Picks the estimate by the kind of the offence's call and stores it in time_used for move_clock.
// A conversion try, or a kind not listed, costs 0 seconds.
void compute_time_for_play() {
    int t = 0;
    if (game.conversion_pending == 0) {
        switch (game.offcall.kind) {
            case kKindKickoff:
                t = kickoff_time();
                break;
            case kKindRun:
                t = run_time();
                break;
            case kKindPass:
                t = pass_time();
                break;
            case kKindFieldGoal:
            case kKindPunt:
                // A return of 24 yards makes 3 + 6 = 9 seconds; one of 3 or less leaves the flat
                // 6.
                t = game.result.return_yards > 3 ? eighths(game.result.return_yards) + 6 : 6;
                break;
            default:
                break;
        }
    }
    if (t < 0) t = 0;
    // The cap holds long returns and runs to 13 seconds, whatever the sums above gave.
    if (t > 13) t = 13;
    game.time_used = static_cast<int16_t>(t);
}

// ---------------------------------------------------------------------------
// Ends of periods

/// States taken off the stack, bottom first.
namespace {
// A copy of the stack with the bottom state at index 0. Only the first count entries are set, so
// front() may be read only when empty() is false.
struct kept_states {
    int16_t ids[kStateStackSize];
    int count = 0;

    const int16_t* begin() const { return ids; }
    const int16_t* end() const { return ids + count; }
    bool empty() const { return count == 0; }
    int16_t front() const { return ids[0]; }
};
}  // namespace

/// Takes every state off the stack, bottom first.
static kept_states take_all_states() {
    kept_states kept;
    // stack_top is the index of the top state and is below 0 when the stack is empty, so the loop
    // then copies nothing. The second test keeps the copy inside ids.
    for (int i = 0; i <= game.stack_top && i < kStateStackSize; ++i)
        kept.ids[kept.count++] = game.state_stack[i];
    initStates();
    return kept;
}

static void push_all(const kept_states& states) {
    // Pushing bottom first restores the old order, so the state that was on top ends up on top
    // again.
    for (int16_t s : states) push(s);
}

static void first_and_ten() {
    game.down = 1;
    game.to_go = 10;
}

static void next_period() {
    // The quarter goes on counting through overtime, to 9 and beyond in a playoff game;
    // check_clock folds a local copy and leaves this field alone.
    game.quarter = static_cast<int16_t>(game.quarter + 1);
    game.clock = static_cast<int16_t>(quarterLength());
}

static bool playoff_rules() {
    return game.game_type == 2;
}

/// A new quarter within a half: the teams change ends.
static void change_ends(int16_t next_state, const kept_states& kept) {
    // The next play's state lies lowest, the quarter break above it and the kept states on top, so
    // the last play's screens come before the break. Possession, down and ball position are left
    // alone, since the drive goes on.
    push(next_state);
    push(QTRSTATE);
    game.field_direction = game.field_direction != 0 ? 0 : 1;
    set_jersey_colors();
    next_period();
    initOffensiveClockOption();
    push_all(kept);
}

/// Halftime, and the break after the second overtime period: the side that
/// kicks off the second half kicks.
static void halftime() {
    // The kickoff goes beneath the halftime state, so it comes up after it.
    push(KOSTATE);
    push(HALFSTATE);
    first_and_ten();
    game.possession = game.second_half_kicker;
    game.timeouts[0] = 3;
    game.timeouts[1] = 3;
    // The spot is worked out from the kicking side, so possession has to be set before this line.
    game.ball_on = static_cast<int16_t>(get_yl(game.possession != 0 ? 1 : 0, game.kickoff_spot));
    next_period();
    reset_clock_options();
}

static void overtime() {
    game.overtime_first_possession = 1;
    game.overtime_sudden_death = 0;
    push(KOSTATE);
    if (both_sides_computer(game)) {
        // With two computer sides nobody is asked, so the direction is derived from the wind and
        // then turned round if the random draw is 0.
        game.field_direction = game.wind_direction == 0 ? 1 : 0;
        if (Random(2) == 0) game.field_direction = game.field_direction != 0 ? 0 : 1;
    } else {
        game.coin_toss = static_cast<uint8_t>(Random(1000) / 500);
    }
    // The toss is noted in the kickoff call's play byte in either case; the
    // kick-or-receive screen reads it when a human side plays.
    game.offcall.play =
        static_cast<int8_t>(Random(100) > 49 ? (game.coin_toss != 0 ? 0 : 1) : game.coin_toss);
    // Pushed between the kickoff and the overtime state: the overtime screen comes first, then the
    // human choice, then the kick.
    if (!both_sides_computer(game)) push(KorRSTATE);
    push(OTSTATE);
    first_and_ten();
    // The side that did not kick off the second half kicks here.
    game.possession = static_cast<int16_t>(game.second_half_kicker != 0 ? 0 : 1);
    int16_t timeouts = playoff_rules() ? 3 : 2;
    game.timeouts[0] = timeouts;
    game.timeouts[1] = timeouts;
    game.ball_on = static_cast<int16_t>(get_yl(game.possession != 0 ? 1 : 0, game.kickoff_spot));
    next_period();
    reset_clock_options();
}

static void end_of_game() {
    run_rules_hook(rules_hooks.end_of_game, "end_of_game");
    push(ENDSTATE);
}

// Takes the stack apart and rebuilds it for what comes next: a conversion try, the warning, a
// decided overtime, play going on, or the end of a period. The cases are tested in that order and
// the first that fits wins.
int check_clock(int before_snap, int score) {
    cleanStack();
    // A kickoff that was called but not yet kicked when the huddle time ran is still to come, so
    // it is stacked again in place of the call screen.
    int16_t next_state =
        (score != 0 || (game.offcall.kind == kKindKickoff && before_snap != 0)) ? KOSTATE : OCSTATE;

    if (game.conversion_pending != 0) {
        // The try is played first; a warning that fell on the touchdown is
        // shown once the try and its summaries are done.
        if (game.two_minute_warning != 0) {
            // The warning goes to the very bottom, so it shows last. Any copy already on the stack
            // is dropped on the way back, so it appears once.
            kept_states kept = take_all_states();
            push(TWOMINSTATE);
            for (int16_t s : kept) {
                if (s != TWOMINSTATE) push(s);
            }
        }
        return 0;
    }

    kept_states kept = take_all_states();
    int result = 0;
    bool period_over = false;  // the kept states give way to the period's states
    bool init_option = true;

    if (game.two_minute_warning != 0) {
        // States run from the top down: the kept ones first, then the warning, then the next call
        // or kickoff. The check on the bottom kept state avoids stacking the warning twice.
        push(next_state);
        if (kept.empty() || kept.front() != TWOMINSTATE) push(TWOMINSTATE);
        push_all(kept);
    } else if (game.quarter >= 5 && game.stats[0].own.points != game.stats[1].own.points &&
               game.overtime_sudden_death == 0) {
        // Overtime decided by a score.
        run_rules_hook(rules_hooks.end_of_quarter, "end_of_quarter");
        // This can come with time still on the clock, so the end-of-quarter rules run here too
        // before the game is closed.
        run_rules_hook(rules_hooks.end_of_game, "end_of_game");
        push(ENDSTATE);
        period_over = true;
        init_option = false;
    } else if (game.clock > 0) {
        push_all(kept);
        result = 1;
    } else {
        run_rules_hook(rules_hooks.end_of_quarter, "end_of_quarter");
        // A playoff game is played until it has a winner: its overtime goes
        // on in rounds of four periods.
        int period = game.quarter;
        // Maps 9 to 5, 10 to 6, 12 to 8 and 13 to 5 again, so each extra round reuses the cases
        // for periods 5 to 8.
        if (playoff_rules() && period > 8) period = 5 + (period - 5) % 4;
        switch (period) {
            case 1:
            case 3:
            case 7:
                change_ends(next_state, kept);
                break;
            case 2:
            case 6:
                // The kept states are dropped here, unlike in change_ends, because the second half
                // opens with a kickoff and not with the same drive.
                halftime();
                period_over = true;
                break;
            case 4:
                if (game.stats[0].own.points != game.stats[1].own.points) {
                    end_of_game();
                } else {
                    overtime();
                }
                period_over = true;
                break;
            case 5:
                if (playoff_rules()) {
                    change_ends(next_state, kept);
                } else {
                    end_of_game();  // a tie stands in the regular season
                    period_over = true;
                }
                break;
            case 8:
                // Still tied after four overtime periods: a playoff game
                // starts another round with a new kickoff.
                if (playoff_rules())
                    overtime();
                else
                    end_of_game();
                period_over = true;
                break;
            default:
                end_of_game();
                period_over = true;
                break;
        }
    }

    if (period_over) {
        if (init_option) initOffensiveClockOption();
        // The kept states are gone, so the summaries of a score on the period's last play are
        // stacked afresh, on top, to show before the break.
        if (score != 0) {
            push(DRIVESUMMARYSTATE);
            push(RESULTSSTATE);
        }
    }

    if (game.stack_top < 0) push_all(kept);
    if (top() == PLAYSTATE) {
        pop();
    } else if (top() == OCSTATE && game.stack_top >= 1 && prevState() != MAINSTATE) {
        pop();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Clock options

void reset_clock_options() {
    game.clock_option = 2;
    game.last_play_mode = 0;
    game.offcall.out_of_bounds = 0;
    // The out-of-bounds flag lives in the live call and in each side's remembered call, so all
    // three are cleared; otherwise an old try could come back with a remembered call.
    game.team_offcall[0].out_of_bounds = 0;
    game.team_offcall[1].out_of_bounds = 0;
    game.watch_clock[0] = 0;
    game.watch_clock[1] = 0;
}

static void take_timeout(int side) {
    // The count stops at 0, so a call with none left does not make it negative.
    if (game.timeouts[side] > 0)
        game.timeouts[side] = static_cast<int16_t>(game.timeouts[side] - 1);
    game.clock_running = 0;
    refresh_scoreboard();
}

void enforce_clock_option(int side, int option) {
    side = side != 0 ? 1 : 0;
    // The defence's choice must not overwrite clock_option, which belongs to the offence, so this
    // path returns before the option is stored.
    if (side != offence()) {
        if (option == 3) take_timeout(side);
        return;
    }
    game.clock_option = static_cast<uint8_t>(option);
    switch (option) {
        case 0:
            // The spike: a Short Pass thrown at the ground, to slot 5.
            for (offcall_s* c : {&game.offcall, &game.team_offcall[side]}) {
                // Both the live call and the side's remembered call are changed, so they agree on
                // the spike.
                c->kind = kKindPass;
                c->play = 12;
                c->carrier = 5;
            }
            break;
        case 1:
            game.no_huddle[side] = 1;
            break;
        case 2:
            // Option 2 brings the huddle back, but not in last-play mode, where choosing to let
            // the clock run leaves the no-huddle flag as it was.
            if (game.last_play_mode == 0) game.no_huddle[side] = 0;
            break;
        case 3:
            // In last-play mode the play state takes the timeout once it has
            // run the clock down.
            if (game.last_play_mode == 0) take_timeout(side);
            break;
        default:
            break;
    }
}

static int normal_huddle() {
    return compute_huddle_time(0);
}
static int hurried_huddle() {
    return compute_huddle_time(1);
}

/// The warning will stop the clock at 2:00 whatever the huddle takes.
static int held_by_warning(int seconds) {
    // With 140 seconds left and a huddle of 34 + 4, the projection of 102 becomes 120, which the
    // caption shows as 2:00.
    if (seconds < 120 && game.clock > 120 && warning_period()) return 120;
    return seconds;
}

// Rewrites captions 2 and 3 for the viewing side. A stopped clock is tested first because the
// projection means nothing then, and last-play mode comes before the projected time because it
// replaces it.
void updateClockLabels(int side, int seconds) {
    char* c2 = clockButtonCaption[2];
    char* c3 = clockButtonCaption[3];
    bool offence_decides = side == offence();
    if (game.clock_running == 0) {
        std::snprintf(c2, kClockCaptionWidth, "The clock is stopped.");
    } else if (game.last_play_mode != 0) {
        if (offence_decides) {
            std::snprintf(c2, kClockCaptionWidth,
                          "*Run the clock down to about %d seconds, then run one last play",
                          lastPlayNumberSeconds());
        } else {
            std::snprintf(c2, kClockCaptionWidth, "Let it run.  Offense will run one last play");
        }
    } else if (seconds <= 0) {
        std::snprintf(c2, kClockCaptionWidth, "Let time expire.");
    } else if (seconds > 4) {
        // 95 seconds is shown as 1:35; the two-digit format turns 65 into 1:05.
        std::snprintf(c2, kClockCaptionWidth, "Let the clock run (to about %d:%02d)", seconds / 60,
                      seconds % 60);
    } else {
        std::snprintf(c2, kClockCaptionWidth, "Let the clock run, it could expire.");
    }
    if (offence_decides && game.last_play_mode != 0) {
        std::snprintf(c3, kClockCaptionWidth,
                      "*Call timeout at about %d seconds, then run the play",
                      lastPlayNumberSeconds());
    } else {
        std::snprintf(c3, kClockCaptionWidth, "Call Time Out Immediately");
    }
}

static void timeout_button(int side) {
    // With the clock already stopped a timeout would gain nothing, so the button is greyed even
    // when some are left.
    clock_buttons[3].state =
        (game.clock_running != 0 && game.timeouts[side] > 0) ? kButtonSelectable : kButtonGreyed;
}

void renderDefensiveClockOptions(int seconds) {
    int side = 1 - offence();
    // These four belong to the offence: spike, no huddle, out of bounds and last play. Button 2 is
    // shown as chosen because letting the clock run is what the defence does unless it calls time.
    for (int k : {0, 1, 4, 6}) clock_buttons[k].state = kButtonHidden;
    clock_buttons[2].state = kButtonSelected;
    clock_buttons[5].state = game.watch_clock[side] != 0 ? kButtonSelected : kButtonSelectable;
    timeout_button(side);
    updateClockLabels(side, seconds);
}

// Sets the buttons in layers: all selectable, then greyed where the situation rules them out, and
// the chosen option marked last. It also changes clock_option and last_play_mode, so drawing the
// dialog can alter the call.
void renderOffensiveClockOptions(int seconds) {
    int side = offence();
    for (button_s& b : clock_buttons) b.state = kButtonSelectable;
    if (game.clock_running == 0) {
        game.clock_option = 2;
        for (int k : {1, 0, 6}) clock_buttons[k].state = kButtonGreyed;
    }
    timeout_button(side);
    if (game.offcall.out_of_bounds != 0) clock_buttons[4].state = kButtonSelected;
    if (game.watch_clock[side] != 0) clock_buttons[5].state = kButtonSelected;
    if (game.clock_running != 0) {
        int hurried = hurried_huddle();
        // With a normal huddle of 34, last-play mode is offered at 38 seconds or less. Below the
        // hurried time it needs a timeout in hand.
        if (normal_huddle() + 4 < game.clock ||
            (game.clock < hurried && game.timeouts[side] <= 0)) {
            // Too much time left for a last play, or too little to get one off.
            game.last_play_mode = 0;
            clock_buttons[6].state = kButtonGreyed;
        } else if (game.last_play_mode != 0) {
            clock_buttons[0].state = kButtonGreyed;
            // The spike button is greyed in last-play mode, so a spike chosen earlier becomes no
            // huddle.
            if (game.clock_option == 0) game.clock_option = 1;
            // With a hurried huddle of 10, less than 10 seconds forces the timeout, 10 to 15 means
            // no huddle, and 16 or more lets the clock run. The test above has already made sure a
            // timeout is left for the first case.
            if (game.clock < hurried) {
                game.clock_option = 3;
                clock_buttons[2].state = kButtonGreyed;
                clock_buttons[1].state = kButtonGreyed;
            } else if (game.clock < hurried + 6) {
                if (game.clock_option == 2) game.clock_option = 1;
                clock_buttons[2].state = kButtonGreyed;
            } else {
                if (game.clock_option == 1) game.clock_option = 2;
                clock_buttons[1].state = kButtonGreyed;
            }
        }
    }
    // Done after the greying, so the option in force shows as selected whatever was set before.
    // The bound keeps the index inside the seven buttons.
    if (game.clock_option < 7) clock_buttons[game.clock_option].state = kButtonSelected;
    updateClockLabels(side, seconds);
}

int render_clock() {
    // The offence counts as deciding when either of the top two states is an offensive one.
    bool offence_decides = isOffensiveState(top()) || isOffensiveState(prevState());
    int seconds;
    if (offence_decides) {
        // Projects the clock after the huddle and 4 more seconds: 300 left with a huddle of 34
        // gives 262, or 4:22.
        seconds = game.clock - (normal_huddle() + 4);
    } else if (game.last_play_mode != 0) {
        seconds = 4;
    } else if (offenseIsHurrying() != 0) {
        seconds = game.clock - hurried_huddle();
    } else {
        seconds = game.clock - (normal_huddle() + 4);
    }
    seconds = held_by_warning(seconds);
    for (int k = 0; k < 7; ++k) clock_buttons[k].caption = clockButtonCaption[k];
    if (offence_decides) {
        renderOffensiveClockOptions(seconds);
    } else {
        renderDefensiveClockOptions(seconds);
    }
    return top();
}

void toggleOutOfBoundsTry(int side) {
    // The new value comes from the live call alone and is written to both, so the two agree
    // afterwards even if they differed before.
    const int8_t on = game.offcall.out_of_bounds != 0 ? 0 : 1;
    game.offcall.out_of_bounds = on;
    game.team_offcall[side].out_of_bounds = on;
}

void toggleWatchClock(int side) {
    game.watch_clock[side] = game.watch_clock[side] != 0 ? 0 : 1;
}

void toggleLastPlayMode() {
    // Only flips the switch; renderOffensiveClockOptions turns it off again when too much or too
    // little time is left.
    game.last_play_mode = game.last_play_mode != 0 ? 0 : 1;
}

void setClockOption(int option) {
    game.clock_option = static_cast<uint8_t>(option);
}

// The offence's own timeout is announced to a human defence when the call
// is made (`exit_offcalls`): the recall byte is left for the defence's
// timeout, the only one the offence's screen announces.
void chooseOffensiveClockOption(int side, int option) {
    enforce_clock_option(side, option);
    // enforce_clock_option stores the option only for the side in possession; this line stores it
    // in either case.
    game.clock_option = static_cast<uint8_t>(option);
}

void chooseDefensiveClockOption(int side, int option) {
    enforce_clock_option(side, option);
    // Set for whatever the defence chose, while the recall below happens only for a timeout.
    game.notify_offense = 1;
    recallOffenceOnTimeout(option);
}

void recallOffenceOnTimeout(int option) {
    if (option == 3) game.offense_recalls = 1;
}

bool takeTimeoutRecall() {
    if (game.offense_recalls == 0) return false;
    // Clearing the flag as it is read makes the notice appear once for each recall.
    game.offense_recalls = 0;
    return true;
}
