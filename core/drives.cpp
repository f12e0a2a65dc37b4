/*
 * Keeps the game's table of drives and the state-stack moves that go with them. An entry is opened
 * at drive_count when the ball changes hands, and finish_drive closes it with the way it ended.
 * Turnovers and recorded fourth downs advance the count there, while after a score the count waits
 * for computer_finishes_drive. All of it works on the shared game record, so result and
 * play_display must still describe the play just finished when finish_drive runs.
 */
#include "core/drives.h"

#include <algorithm>

#include "core/field_positions.h"
#include "core/game_clock.h"
#include "core/game_options.h"
#include "core/random.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "core/tackles.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

constexpr int kLastDrive = kMaxDrives - 1;

int current_index() {
    return std::clamp<int>(game.drive_count, 0, kLastDrive);
}
drive_s& current_drive() {
    return game.drives[current_index()];
}

int offence() {
    return game.possession != 0 ? 1 : 0;
}

/// Roster slot at field position `position` of `side`'s line-up; -1 outside.
int8_t lineup_slot(int side, int position) {
    if (position < 0 || position >= kLineupPositions) return -1;
    return game.lineup[side != 0 ? 1 : 0][position];
}

/// The roster slot of the call's ball carrier or target.
int8_t carrier_slot(int side) {
    return lineup_slot(side, constrain_bc(game.offcall.carrier));
}

/// The passer: the halfback on an "HB Pass", else the quarterback.
int8_t passer_slot(int side) {
    return lineup_slot(side, game.offcall.play == kPlayHBPass ? 1 : 0);
}

void close_entry(drive_s& d) {
    d.end_clock = game.clock;
    d.timeouts_home = static_cast<int8_t>(game.timeouts[0]);
    d.timeouts_visitor = static_cast<int8_t>(game.timeouts[1]);
}

bool is_kickoff() {
    return game.offcall.kind == kKindKickoff;
}
bool is_punt_play() {
    return game.offcall.kind == kKindPunt && game.offcall.play == kPlayPunt;
}

// The side comes from the entry, set when the touchdown was recorded, so the try is credited to
// the scorers even after a return.
void record_try(drive_s& d) {
    int side = d.side > 0 ? 1 : 0;
    d.try_result = game.result.result_code;
    d.try_carrier_slot = carrier_slot(side);
    d.try_kind = static_cast<int8_t>(offenseScoringPlay());
    d.try_yards = game.result.yards;
    d.try_passer_slot = passer_slot(side);
}

/// The drive ends on a score: who scored, how, and the drive's totals.
void record_score(drive_s& d) {
    const result_s& r = game.result;
    int off = offence();
    if (r.result_code == kResultTouchdown || r.result_code == kResultKickGood) {
        d.side = static_cast<int8_t>(off);
        d.scorer_slot = carrier_slot(off);
        d.how_ended = r.result_code;
        d.scoring_kind = static_cast<int8_t>(offenseScoringPlay());
        // A field goal is kicked from 7 yards behind the line, 10 deep in the end zone.
        d.scoring_yards =
            static_cast<int8_t>(r.result_code == kResultKickGood ? r.yards + 17 : r.yards);
        close_entry(d);
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        // The clock runs down, so the time used is start minus end, with one quarter added when
        // the drive crossed into a later one. With a quarter length of 900, a start at 120 and an
        // end at 800 give -680, then 220.
        int took = d.start_clock - d.end_clock;
        if (d.quarter < game.quarter || took < 0) took += quarterLength();
        // From here start_clock holds the time used, and below start_spot becomes the yards
        // gained. Neither says any longer where the drive began, so a second pass over the same
        // entry would compute from the wrong values.
        d.start_clock = static_cast<int16_t>(took);
        int start_spot = d.start_spot;
        // Side 0 gains toward higher spots and side 1 toward lower ones: 30 to 70 and 70 to 30 are
        // both 40 yards.
        d.start_spot =
            static_cast<int8_t>(off == 0 ? r.end_spot - start_spot : start_spot - r.end_spot);
        d.plays = static_cast<uint8_t>(d.plays + 1);
        d.passer_slot = passer_slot(off);
    } else if (r.result_code == kResultSafety || r.scoring_code == kScoringSafety) {
        d.side = static_cast<int8_t>(1 - off);
        d.how_ended = kResultSafety;
        bool from_penalty =
            game.penalty_accepted != 0 && game.penalty_accepted_outcome[5] == kScoringSafety;
        d.scoring_kind = is_punt_play() ? kScoredSafetyOnPunt
                                        : (from_penalty ? kScoredSafetyFromPenalty : kScoredSafety);
        d.scoring_yards = r.yards;
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        close_entry(d);
    } else if (r.scoring_code == kScoringTouchdown) {
        // Possession is taken to be with the scorers already, so the side and the line-up are both
        // read from offence().
        d.side = static_cast<int8_t>(off);
        int scorer;
        if (is_kickoff()) {
            scorer = r.detail_code - kKickReturner1;  // the kick returner's number, 0 or 1
        } else if (is_punt_play() && r.result_code != kResultPuntBlocked) {
            scorer = r.detail_code - kPuntReturner1;  // the punt returner's number
        } else {
            scorer = lineup_slot(off, r.detail_code);
        }
        d.scorer_slot = static_cast<int8_t>(scorer);
        d.how_ended = kResultTouchdown;
        d.scoring_kind = static_cast<int8_t>(defenseScoringPlay());
        d.scoring_yards = r.return_yards;
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        close_entry(d);
    }
}

/// Opens `d` for a drive of `side` that began in `quarter` at `clock` and
/// `spot` and has run `plays` plays so far.
void open_entry(drive_s& d, int side, int quarter, int clock, int spot, int plays) {
    d.side = static_cast<int8_t>(side);
    d.scoring_yards = 0;
    d.try_yards = 0;
    d.quarter = static_cast<int8_t>(quarter);
    d.start_clock = static_cast<int16_t>(clock);
    d.plays = static_cast<uint8_t>(plays);
    d.points = 0;
    d.start_spot = static_cast<int8_t>(spot);
}

}  // namespace

void start_drive() {
    if (game.drive_count < 0) game.drive_count = 0;
    // A drive that begins with the kickoff starts at the clock of the kick.
    const bool kick = is_kickoff() && top() != SCENARIOSTATE;
    open_entry(current_drive(), offence(), game.quarter,
               kick ? game.play_display.clock : game.clock, game.ball_on, 0);
}

void change_possession() {
    bool late = late_in_half();
    resetOffcallPosition();
    game.possession_changed = 1;
    // In overtime, quarter 5 on, a change of possession clears both flags. An ordinary kickoff
    // leaves them alone, but one with the result kResultOnsideKept clears them too.
    if (game.quarter >= 5 && !(is_kickoff() && game.result.result_code != kResultOnsideKept)) {
        game.overtime_first_possession = 0;
        game.overtime_sudden_death = 0;
    }
    game.possession = static_cast<int16_t>(offence() != 0 ? 0 : 1);
    game.clock_option = 2;
    if (is_kickoff() && game.long_try != 0 && game.game_type != 0) {
        game.clock_running = late ? 0 : 1;
    } else {
        game.clock_running = 0;
    }
    game.down = 1;
    // Measured for the new side, so it must follow the flip above. With get_yl at 94 there are 6
    // yards left, giving to_go 6 and first_and_ten 0; at 50 they are 10 and 1.
    int to_goal = 100 - get_yl(offence(), game.ball_on);
    game.to_go = static_cast<int16_t>(std::min(to_goal, 10));
    game.first_and_ten = game.to_go == 10 ? 1 : 0;
    initOffensiveClockOption();
    start_drive();
}

void finish_drive(int score) {
    if (game.drive_count < 0) game.drive_count = 0;
    drive_s& d = current_drive();
    const result_s& r = game.result;

    // Comes ahead of the score branch, which would otherwise run record_score on the touchdown's
    // entry again and spoil its totals.
    if (game.conversion_pending != 0) {
        record_try(d);
        if (top() != ENDSTATE && top() != FINAL_SUMMARY_STATE) pop();
        game.conversion_pending = 0;
        // A good try has already set 1st and 10 with its points; a failed one
        // leaves the try's own down, so the kickoff starts afresh either way.
        game.down = 1;
        game.to_go = 10;
        // The kickoff follows from the spot kept at the score; a try carries
        // no foul, so the penalty yards are 0.
        int toward_receiver = offence() == 0 ? 1 : -1;
        game.ball_on =
            static_cast<int16_t>(game.next_kickoff_spot + toward_receiver * r.penalty[2]);
        return;
    }

    if (score != 0) {
        bool try_follows = game.quarter <= 4 && (r.result_code == kResultTouchdown ||
                                                 r.scoring_code == kScoringTouchdown);
        record_score(d);
        // The top of the stack comes first, so states are pushed in reverse. For a touchdown the
        // order met is results, summary, the call for the try, then the lower results and summary
        // for the try itself.
        pop();
        push(DRIVESUMMARYSTATE);
        push(RESULTSSTATE);
        if (try_follows) {
            game.conversion_pending = 1;
            push(OCSTATE);
            push(DRIVESUMMARYSTATE);
            push(RESULTSSTATE);
        } else {
            d.try_kind = kScoredNone;
        }
        return;
    }

    if (missed_fg_yds != 0) {
        // A missed or blocked field goal: the other side's drive reuses this entry.
        d.side = static_cast<int8_t>(offence());
        d.how_ended = r.result_code;
        d.scoring_kind = kScoredKick;
        close_entry(d);
        d.scoring_play = game.play_display;
        pop();
        push(DRIVESUMMARYSTATE);
        push(RESULTSSTATE);
        return;
    }

    int rc = r.result_code;
    if (rc == kResultFumbleLost || rc == kResultOnsideKept || rc == kResultInterception ||
        fieldgoalOrPuntBlocked(rc)) {
        // Closing a turnover advances the count, so a repeated call finds it in the entry before:
        // if that one ended at 412 and the clock is still 412, nothing is added.
        if (game.drive_count > 0 && game.drives[game.drive_count - 1].end_clock == game.clock)
            return;
        // A return touchdown leaves the entry open for the call with score set, where record_score
        // fills it.
        if (r.scoring_code == kScoringTouchdown) return;
        bool blocked = fieldgoalOrPuntBlocked(rc);
        d.side = static_cast<int8_t>(blocked ? 1 - offence() : offence());
        d.how_ended = static_cast<int8_t>(rc);
        d.scoring_kind = kScoredKick;
        close_entry(d);
        d.scoring_play = game.play_display;
        if (rc == kResultFumbleLost || rc == kResultInterception) d.scorer_slot = r.interceptor;
        // Once the table is full the count stays at its last index, so later drives overwrite that
        // entry.
        game.drive_count = static_cast<int16_t>(std::min(game.drive_count + 1, kLastDrive));
        return;
    }

    const play_display_s& pd = game.play_display;
    if (pd.down == 4) {
        int snap_side = pd.offense_side != 0 ? 1 : 0;
        int from_goal = 100 - get_yl(snap_side, pd.ball_spot);
        // Early in the game only fourth downs near the goal are kept: in quarter 1 a snap 11 yards
        // out is skipped and one 10 yards out goes on. In quarter 4 with the clock at 299 or less,
        // distance no longer matters.
        bool early = pd.quarter <= 3 || (pd.quarter == 4 && pd.clock > 299);
        if (early && from_goal >= 11) return;  // an ordinary 4th down is no entry
        // A conversion needs a free entry after this one, and the increment below relies on this
        // check to stay in range.
        if (game.drive_count >= kLastDrive) return;
        int8_t how;
        if (game.down > 4 || r.yards < pd.to_go) {
            how = kDriveFourthDownFailed;
        } else if (game.offcall.kind == kKindPunt || game.offcall.kind == kKindFieldGoal) {
            return;
        } else {
            how = kDriveFourthDownMade;
        }
        d.side = static_cast<int8_t>(snap_side);
        d.how_ended = how;
        close_entry(d);
        d.scoring_play = pd;
        d.scoring_kind = kScoredNone;
        // After this d still refers to the closed entry, while current_drive() yields the next
        // one. The start values copied below are still the original ones, because only
        // record_score converts them.
        game.drive_count = static_cast<int16_t>(game.drive_count + 1);
        // A converted fourth down keeps the ball: the drive goes on in the
        // next entry from where it began, its plays counted so far.
        if (how == kDriveFourthDownMade)
            open_entry(current_drive(), d.side, d.quarter, d.start_clock, d.start_spot, d.plays);
    }
}

void computer_finishes_drive() {
    // The count must hold while a try is due, so that record_try finds the touchdown's entry.
    if (game.conversion_pending == 0 && missed_fg_yds == 0) {
        game.drive_count = static_cast<int16_t>(std::min(game.drive_count + 1, kLastDrive));
    }
    if (top() == RESULTSSTATE) pop();
    pop();  // the drive summary
    if (top() == RESULTSSTATE) pop();
    if (top() == ENDSTATE || top() == FINAL_SUMMARY_STATE) return;
    bool warning = top() == TWOMINSTATE;
    // Lifted off so that the kickoff or call state goes beneath it, then put back on top.
    if (warning) pop();
    if (game.conversion_pending == 0) {
        int16_t t = top();
        bool keeps = (t >= TWOMINSTATE && t <= OTSTATE) || t == ENDSTATE || t == KOSTATE ||
                     t == OCSTATE || t == FINAL_SUMMARY_STATE;
        if (!keeps) push(missed_fg_yds != 0 ? OCSTATE : KOSTATE);
    }
    if (warning) push(TWOMINSTATE);
}

int offenseScoringPlay() {
    const offcall_s& c = game.offcall;
    // A sack counts as a run even on a pass call, so it is tested before the kind.
    if (c.kind == kKindRun || game.result.sacked != 0) return kScoredRun;
    if (c.kind == kKindPass) return kScoredPass;
    if (c.kind == kKindFieldGoal || c.kind == kKindPunt) {
        if (c.play == kPlayFakeKickRunAs) return kScoredRun;
        if (c.play != kPlayPunt && c.play != kPlayFieldGoal)
            return kScoredPass;  // the fake-kick pass
    }
    return kScoredKick;
}

int defenseScoringPlay() {
    const result_s& r = game.result;
    // The result code outranks the call: a lost fumble on a kickoff is a fumble return, not a
    // kickoff return.
    switch (r.result_code) {
        case kResultInterception:
            return kScoredInterceptionReturn;
        case kResultFumbleLost:
            return kScoredFumbleReturn;
        case kResultFumbleKept:
            return kScoredAfterFumbleKept;
        case kResultPuntBlocked:
        case kResultKickBlocked:
            return r.ball_loose != 0 ? kScoredBlockedKickRecovered : kScoredBlockedKickReturn;
        default:
            break;
    }
    if (game.offcall.kind == kKindKickoff) return kScoredKickoffReturn;
    if (game.offcall.kind == kKindPunt && r.result_code == kResultPunt) return kScoredPuntReturn;
    return kScoredFumbleReturn;
}

void showLatestDrive() {
    if (game.drive_count < 0) game.drive_count = 0;
    game.drive_shown = game.drive_count;
}

void leaveDriveSummary() {
    game.drive_shown = 0;
    computer_finishes_drive();
}

bool loadScoringPlay(int n) {
    // The bound is the table's size, not drive_count, so an entry not yet closed is accepted too.
    if (n < 0 || n >= kMaxDrives) return false;
    game.animation_state = 1;
    // Overwrites the live play, so the caller must have copied it beforehand for
    // restoreLivePlayDisplay.
    game.play_display = game.drives[n].scoring_play;
    return true;
}

void restoreLivePlayDisplay(const play_display_s& live) {
    game.play_display = live;
}
