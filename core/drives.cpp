#include "core/drives.h"

#include <algorithm>

#include "core/game_clock.h"
#include "records/game_record.h"
#include "core/side_setup.h"
#include "core/random.h"
#include "core/state_stack.h"
#include "core/tackles.h"
#include "playcalling/offensive_call.h"

namespace {

constexpr int kLastDrive = kMaxDrives - 1;

int current_index() { return std::clamp<int>(game.drive_count, 0, kLastDrive); }
drive_s& current_drive() { return game.drives[current_index()]; }

int offence() { return game.possession != 0 ? 1 : 0; }

/// Roster slot at field position `position` of `side`'s line-up; -1 outside.
int8_t lineup_slot(int side, int position) {
    if (position < 0 || position >= kLineupPositions) return -1;
    return game.lineup[side != 0 ? 1 : 0][position];
}

/// The roster slot of the call's ball carrier or target.
int8_t carrier_slot(int side) { return lineup_slot(side, constrain_bc(game.offcall.carrier)); }

/// The passer: the halfback on an "HB Pass", else the quarterback.
int8_t passer_slot(int side) { return lineup_slot(side, game.offcall.play == 16 ? 1 : 0); }

void close_entry(drive_s& d) {
    d.end_clock = game.clock;
    d.timeouts_home = static_cast<int8_t>(game.timeouts[0]);
    d.timeouts_visitor = static_cast<int8_t>(game.timeouts[1]);
}

bool is_kickoff() { return game.offcall.kind == kKindKickoff; }
bool is_punt_play() { return game.offcall.kind == kKindPunt && game.offcall.play == 19; }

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
    if (r.result_code == 3 || r.result_code == 4) {
        d.side = static_cast<int8_t>(off);
        d.scorer_slot = carrier_slot(off);
        d.how_ended = r.result_code;
        d.scoring_kind = static_cast<int8_t>(offenseScoringPlay());
        // A field goal is kicked from 7 yards behind the line, 10 deep in the end zone.
        d.scoring_yards = static_cast<int8_t>(r.result_code == 4 ? r.yards + 17 : r.yards);
        close_entry(d);
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        int took = d.start_clock - d.end_clock;
        if (d.quarter < game.quarter || took < 0) took += quarterLength();
        d.start_clock = static_cast<int16_t>(took);
        int start_spot = d.start_spot;
        d.start_spot = static_cast<int8_t>(off == 0 ? r.end_spot - start_spot : start_spot - r.end_spot);
        d.plays = static_cast<uint8_t>(d.plays + 1);
        d.passer_slot = passer_slot(off);
    } else if (r.result_code == 21 || r.scoring_code == 21) {
        d.side = static_cast<int8_t>(1 - off);
        d.how_ended = 21;
        bool from_penalty = game.penalty_accepted != 0 && game.penalty_accepted_outcome[5] == 21;
        d.scoring_kind = is_punt_play() ? 12 : (from_penalty ? 14 : 13);
        d.scoring_yards = r.yards;
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        close_entry(d);
    } else if (r.scoring_code == 3) {
        d.side = static_cast<int8_t>(off);
        int scorer;
        if (is_kickoff()) {
            scorer = r.detail_code - 50;  // the kick returner's number, 0 or 1
        } else if (game.offcall.kind == kKindPunt && game.offcall.play == 19 && r.result_code != 15) {
            scorer = r.detail_code - 85;  // the punt returner's number
        } else {
            scorer = lineup_slot(off, r.detail_code);
        }
        d.scorer_slot = static_cast<int8_t>(scorer);
        d.how_ended = 3;
        d.scoring_kind = static_cast<int8_t>(defenseScoringPlay());
        d.scoring_yards = r.return_yards;
        d.scoring_play.quarter = static_cast<uint8_t>(game.quarter);
        close_entry(d);
    }
}

}  // namespace

void start_drive() {
    if (game.drive_count < 0) game.drive_count = 0;
    drive_s& d = current_drive();
    d.side = static_cast<int8_t>(offence());
    d.scoring_yards = 0;
    d.try_yards = 0;
    d.quarter = static_cast<int8_t>(game.quarter);
    d.start_clock = game.clock;
    d.plays = 0;
    d.points = 0;
    d.start_spot = static_cast<int8_t>(game.ball_on);
    // A drive that begins with the kickoff starts at the clock of the kick.
    if (is_kickoff() && top() != SCENARIOSTATE) d.start_clock = game.play_display.clock;
}

void change_possession() {
    bool late = late_in_half();
    resetOffcallPosition();
    game.possession_changed = 1;
    if (game.quarter >= 5 && !(is_kickoff() && game.result.result_code != 10)) {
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

    if (game.conversion_pending != 0) {
        record_try(d);
        if (top() != ENDSTATE && top() != FINAL_SUMMARY_STATE) pop();
        game.conversion_pending = 0;
        // The kickoff follows from the spot kept at the score; a try carries
        // no foul, so the penalty yards are 0.
        int toward_receiver = offence() == 0 ? 1 : -1;
        game.ball_on = static_cast<int16_t>(game.next_kickoff_spot + toward_receiver * r.penalty[2]);
        return;
    }

    if (score != 0) {
        bool try_follows = game.quarter <= 4 && (r.result_code == 3 || r.scoring_code == 3);
        record_score(d);
        pop();
        push(DRIVESUMMARYSTATE);
        push(RESULTSSTATE);
        if (try_follows) {
            game.conversion_pending = 1;
            push(OCSTATE);
            push(DRIVESUMMARYSTATE);
            push(RESULTSSTATE);
        } else {
            d.try_kind = 0;
        }
        return;
    }

    if (missed_fg_yds != 0) {
        // A missed or blocked field goal: the other side's drive reuses this entry.
        d.side = static_cast<int8_t>(offence());
        d.how_ended = r.result_code;
        d.scoring_kind = 3;
        close_entry(d);
        d.scoring_play = game.play_display;
        pop();
        push(DRIVESUMMARYSTATE);
        push(RESULTSSTATE);
        return;
    }

    int rc = r.result_code;
    if (rc == 12 || rc == 10 || rc == 14 || rc == 15 || rc == 16) {
        if (game.drive_count > 0 && game.drives[game.drive_count - 1].end_clock == game.clock) return;
        if (r.scoring_code == 3) return;
        bool blocked = rc == 15 || rc == 16;
        d.side = static_cast<int8_t>(blocked ? 1 - offence() : offence());
        d.how_ended = static_cast<int8_t>(rc);
        d.scoring_kind = 3;
        close_entry(d);
        d.scoring_play = game.play_display;
        if (rc == 12 || rc == 14) d.scorer_slot = r.interceptor;
        game.drive_count = static_cast<int16_t>(std::min(game.drive_count + 1, kLastDrive));
        return;
    }

    const play_display_s& pd = game.play_display;
    if (pd.down == 4) {
        int snap_side = pd.offense_side != 0 ? 1 : 0;
        int from_goal = 100 - get_yl(snap_side, pd.ball_spot);
        bool early = pd.quarter <= 3 || (pd.quarter == 4 && pd.clock > 299);
        if (early && from_goal >= 11) return;  // an ordinary 4th down is no entry
        if (game.drive_count >= kLastDrive) return;
        int8_t how;
        if (game.down > 4 || r.yards < pd.to_go) {
            how = 23;  // the 4th down failed
        } else if (game.offcall.kind == kKindPunt || game.offcall.kind == kKindFieldGoal) {
            return;
        } else {
            how = 22;  // the 4th down was made
        }
        d.side = static_cast<int8_t>(snap_side);
        d.how_ended = how;
        close_entry(d);
        d.scoring_play = pd;
        d.scoring_kind = 0;
        game.drive_count = static_cast<int16_t>(game.drive_count + 1);
    }
}

void computer_finishes_drive() {
    if (game.conversion_pending == 0 && missed_fg_yds == 0) {
        game.drive_count = static_cast<int16_t>(std::min(game.drive_count + 1, kLastDrive));
    }
    if (top() == RESULTSSTATE) pop();
    pop();  // the drive summary
    if (top() == RESULTSSTATE) pop();
    if (top() == ENDSTATE || top() == FINAL_SUMMARY_STATE) return;
    bool warning = top() == TWOMINSTATE;
    if (warning) pop();
    if (game.conversion_pending == 0) {
        int16_t t = top();
        bool keeps = (t >= TWOMINSTATE && t <= OTSTATE) || t == ENDSTATE || t == KOSTATE || t == OCSTATE ||
                     t == FINAL_SUMMARY_STATE;
        if (!keeps) push(missed_fg_yds != 0 ? OCSTATE : KOSTATE);
    }
    if (warning) push(TWOMINSTATE);
}

int offenseScoringPlay() {
    const offcall_s& c = game.offcall;
    if (c.kind == kKindRun || game.result.sacked != 0) return 1;
    if (c.kind == kKindPass) return 2;
    if (c.kind == kKindFieldGoal || c.kind == kKindPunt) {
        if (c.play == 9) return 1;                      // the fake-kick run
        if (c.play != 19 && c.play != 20) return 2;     // the fake-kick pass
    }
    return 3;
}

int defenseScoringPlay() {
    const result_s& r = game.result;
    switch (r.result_code) {
        case 14: return 4;                     // interception return
        case 12: return 6;                     // fumble return
        case 2: return 7;
        case 15:
        case 16: return r.ball_loose != 0 ? 9 : 8;  // the kicking side won the blocked kick back
        default: break;
    }
    if (game.offcall.kind == kKindKickoff) return 11;
    if (game.offcall.kind == kKindPunt && r.result_code == 7) return 10;
    return 6;
}
