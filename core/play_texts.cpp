#include "core/play_texts.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/field_text.h"
#include "core/league_file.h"
#include "core/penalties.h"
#include "core/state_stack.h"
#include "core/text_line.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

const play_display_s& pd() {
    return game.play_display;
}

/// The play record as the play-display record keeps it.
result_s shown_result() {
    result_s r;
    // The copy is bytewise, so both layouts must have the same size; a field added to result_s
    // alone stops the build here.
    static_assert(sizeof r == sizeof pd().result);
    std::memcpy(&r, pd().result, sizeof r);
    return r;
}

// Folds any nonzero stored side to 1, so the value can index team[] and 1 - snap_side() gives the
// other side.
int snap_side() {
    return pd().offense_side != 0 ? 1 : 0;
}

/// Last name of team slot `slot` (0-35) of `side`; empty for a bad slot.
std::string last_name(int side, int slot) {
    // A bad slot costs only the name, and the rest of the sentence is still written. The side is
    // not checked here.
    if (slot < 0 || slot >= kRosterSize) return {};
    const player_s& p = team[side].players[slot];
    return field_text(p.c.last_name, sizeof p.c.last_name);
}

std::string team_name(int side) {
    return field_text(team[side].h.name, sizeof team[side].h.name);
}

/// The yard line a text names for a spot: counted from the nearer goal,
/// negative inside an end zone.
int yard_line(int spot) {
    // Spot 73 gives 27, spot 104 gives -4 and spot -3 stays -3.
    return spot <= 50 ? spot : 100 - spot;
}
/// The side whose half a spot lies in.
int half_of(int spot) {
    // Midfield itself counts as side 0, so get_result_str tests for spot 50 before it names a
    // team.
    return spot > 50 ? 1 : 0;
}

void write_line(int line, const TextLine& text) {
    write_descrip_str(text.c_str(), 0, line);
}
void write_line(int line, const char* text) {
    write_descrip_str(text, 0, line);
}

std::string carrier_name() {
    return last_name(snap_side(), pd().carrier_slot);
}
std::string passer_name() {
    return last_name(snap_side(), pd().passer_slot);
}

// Case counts: the kicker's name is tested for 's', a team's name for 'S'.
bool ends_with(std::string_view s, char c) {
    return !s.empty() && s.back() == c;
}

bool is_fake_kick() {
    return pd().offcall.kind == kKindFieldGoal || pd().offcall.kind == kKindPunt;
}

}  // namespace

void write_descrip_str(const char* text, int, int line) {
    if (text == nullptr || line < 0 || line > 1) return;
    char* dest = game.result_text[line];
    size_t length = std::strlen(text);
    if (length < kResultLineWidth) {
        // The longest text that fits is 79 characters plus the terminator. memmove also allows a
        // text that already lies inside the result lines.
        std::memmove(dest, text, length + 1);
    } else {
        dest[0] = '\0';
    }
}

void wipe_result_strings() {
    std::memset(game.result_text, 0, sizeof game.result_text);
}

// The first line depends on the type alone. The second is filled by precedence: a safety,
// touchdown or touchback replaces the interception's fumble text, and the spot is added only if
// the line is still empty.
void get_result_str(char lines[2][kResultLineWidth], int spot_choice, int type) {
    const result_s r = shown_result();
    TextLine l0;
    TextLine l1;
    int y = r.yards;
    switch (type) {
        case kKindRun: {
            const std::string n = carrier_name();
            // A faked kick is worded as a plain run even with the sacked flag set, unless its play
            // is kPlayFakeKickPassAs. Otherwise the flag changes the wording: -7 yards reads "is
            // sacked, 7 yard loss" and 4 yards reads "scrambles for a 4 yard gain".
            bool plain_run =
                (is_fake_kick() && pd().offcall.play != kPlayFakeKickPassAs) || r.sacked == 0;
            if (y < 0) {
                l0 << n << (plain_run ? ", " : " is sacked, ") << -y << " yard loss";
            } else if (y > 0) {
                l0 << n << (plain_run ? ", " : " scrambles for a ") << y << " yard gain";
            } else {
                l0 << n << " is hit at the line";
            }
            break;
        }
        case kKindPass:
            l0 << passer_name() << " to " << carrier_name() << " for " << y << " yard"
               << ((y == 1 || y == -1) ? "" : "s");
            break;
        case kResultInterception:
            // The interceptor is stored as an offset among the defenders, and his name comes from
            // the side that did not snap the ball.
            l0 << "Intercepted by "
               << last_name(1 - snap_side(), kSlotFirstDefender + r.interceptor) << "!";
            if (r.scoring_code == kScoringFumbleLost || r.scoring_code == kScoringFumbleKept)
                l1 << "and he fumbles the ball!";
            break;
        case kResultPuntBlocked:
        case kResultKickBlocked:
            l0 << "IT'S BLOCKED!";
            break;
        default:
            break;
    }

    int code = spot_choice == 0 ? r.result_code : r.scoring_code;
    // The result and the scoring code name a touchdown and a touchback alike.
    if (r.scoring_code == kScoringSafety) {
        // Safety is read from the scoring code whichever spot was chosen, and comes first so that
        // no other score can hide it.
        l1 = TextLine("SAFETY!");
    } else if (code == kResultTouchdown) {
        l1 = TextLine(pd().is_try != 0 ? "THE CONVERSION IS GOOD!" : "TOUCHDOWN!");
    } else if (code == kResultTouchback) {
        l1 = TextLine("TOUCHBACK");
    }
    int spot = spot_choice == 0 ? r.end_spot : r.return_spot;
    // With choice 0, a ball that ends where it started gets "No Gain" or "Out of bounds" instead
    // of a spot. With choice 1 the spot is named even then. Spot 73 becomes side 1's name followed
    // by 27.
    if (spot_choice == 1 || r.end_spot != pd().ball_spot) {
        if (l1.empty()) {
            if (spot == 50) {
                l1 << "to midfield";
            } else {
                l1 << "to the ";
                l1.capitalized(team_name(half_of(spot))) << " " << yard_line(spot);
            }
            if (r.out_of_bounds != 0) l1 << ", out of bounds";
        }
    } else if (l1.empty()) {
        l1 << (r.out_of_bounds != 0 ? "Out of bounds" : "No Gain");
    }
    l0.copy_to(lines[0]);
    l1.copy_to(lines[1]);
}

// Both lines are replaced, even by empty text, so nothing of an earlier second line survives this
// path.
void post_result(int spot_choice, int type, int) {
    char lines[2][kResultLineWidth] = {};
    get_result_str(lines, spot_choice, type);
    write_descrip_str(lines[0], 0, 0);
    write_descrip_str(lines[1], 0, 1);
}

void describe_the_return(int) {
    const result_s r = shown_result();
    TextLine text;
    if (r.return_yards != 0) {
        text << r.return_yards << " YD return";
    } else {
        text << "No Return";
    }
    if (r.scoring_code == kScoringFumbleKept || r.scoring_code == kScoringFumbleLost) {
        text << " - FUMBLE!";
    } else if (r.scoring_code == kScoringTouchdown) {
        text << " - TOUCHDOWN!";
    } else {
        text << ", " << (r.return_yards != 0 ? "to" : "on") << " the " << yard_line(r.return_spot);
    }
    write_line(1, text);
}

void describe_the_kickoff(int) {
    const result_s r = shown_result();
    // The sign carries the end zone: spot 104 gives -4, "Taken in the endzone", while 0 and 100
    // both give the goal line.
    int b = yard_line(r.end_spot);
    int kicker = snap_side();
    switch (r.result_code) {
        case kResultTouchback:
            write_line(0, "TOUCHBACK");
            return;
        case kResultOnsideKept:
            write_line(0, TextLine(team_name(kicker)) << " has it at the " << b << "!!");
            return;
        case kResultOnsideLost:
            write_line(0, TextLine(team_name(1 - kicker)) << " has it at the " << b << "!!");
            return;
        default:
            break;
    }
    if (b < 0) {
        write_line(0, "Taken in the endzone");
    } else if (b == 0) {
        write_line(0, "Taken at the goal line");
    } else {
        write_line(0, TextLine("Taken at the ") << b);
    }
    describe_the_return(0);
}

void describe_the_fieldgoal(int) {
    const result_s r = shown_result();
    if (r.result_code == kResultKickBlocked) {
        post_result(1, kResultKickBlocked, 0);
        return;
    }
    const std::string kicker = last_name(snap_side(), kSlotKicker);
    const char* verdict;
    switch (r.result_code) {
        case kResultKickGood:
            verdict = "Good!";
            break;
        case kResultWideRight:
            verdict = "Wide Right!";
            break;
        case kResultWideLeft:
            verdict = "Wide Left!";
            break;
        case kResultShort:
            verdict = "Short!";
            break;
        default:
            verdict = "No Good!";
            break;
    }
    // A name ending in s takes the apostrophe alone.
    write_line(0, TextLine(kicker)
                      << "'" << (ends_with(kicker, 's') ? "" : "s") << " Kick is " << verdict);
}

void describe_the_punt(int) {
    const result_s r = shown_result();
    if (r.result_code == kResultPuntBlocked) {
        post_result(1, kResultPuntBlocked, 0);
        return;
    }
    TextLine text(last_name(snap_side(), kSlotPunter));
    text << " " << r.yards << " yard kick";
    if (r.scoring_code == kScoringTouchback) {
        write_line(0, text << " - Touchback");
    } else if (r.out_of_bounds != 0) {
        write_line(0, text << " - Out of bounds");
    } else {
        write_line(0, text);
        describe_the_return(0);
    }
}

void describe_the_fumble(int) {
    const result_s r = shown_result();
    const std::string n = carrier_name();
    int y = r.yards;
    TextLine l0(n);
    if (y < 0) {
        l0 << " loses " << -y;
    } else if (y > 0) {
        l0 << " gets " << y;
    } else {
        l0 << " is STUFFED";
    }
    write_line(0, l0 << " - FUMBLE!");
    // The other side is named when the result code says the fumble was lost, or when the scoring
    // code is kScoringFumbleKept; in all other cases the snapping side has the ball.
    int holder = (r.result_code == kResultFumbleLost || r.scoring_code == kScoringFumbleKept)
                     ? 1 - snap_side()
                     : snap_side();
    const std::string name = team_name(holder);
    TextLine l1(name);
    l1 << "'" << (ends_with(name, 'S') ? "" : "s") << " BALL";
    if (r.scoring_code == kScoringSafety) {
        l1 << " - SAFETY!";
    } else if (r.scoring_code == kScoringTouchdown) {
        l1 << " - TOUCHDOWN!";
    } else if (r.return_spot == 50) {
        l1 << " At Midfield!";
    } else {
        l1 << " at the " << yard_line(r.return_spot) << "!";
    }
    write_line(1, l1);
}

// Also reached for sacks, so a fumble on a sack gets the same wording as one on a run.
void describe_the_run(int) {
    const result_s r = shown_result();
    if (r.result_code == kResultFumbleLost || r.result_code == kResultFumbleKept) {
        describe_the_fumble(0);
    } else {
        post_result(0, kKindRun, 0);
    }
}

void describe_the_pass(int) {
    const result_s r = shown_result();
    switch (r.result_code) {
        case kResultFumbleKept:
        case kResultFumbleLost:
            describe_the_fumble(0);
            break;
        case kResultIncomplete:
            write_line(0, "Incomplete");
            break;
        case kResultInterception:
            post_result(1, kResultInterception, 0);
            break;
        default:
            post_result(0, kKindPass, 0);
            break;
    }
}

/// Line 1 of a play the clock ran out on. The clock after the huddle is the
/// clock at the snap less the huddle's time: 120 when the warning stopped it,
/// 0 when the period ended.
static const char* time_expired_line() {
    int clock = pd().clock - game.time_used;
    // A clock of 130 with 10 used leaves 120 and gives the warning; 8 with 8 used leaves 0 and
    // falls through to the period texts.
    if (clock != 0) return (clock >= 100 && clock <= 120) ? "TWO MINUTE WARNING" : "NO PLAY";
    switch (pd().quarter) {
        case 4:
            return game.stats[0].own.points == game.stats[1].own.points ? "END OF REGULATION"
                                                                        : "END OF THE GAME!";
        case 2:
            return "END OF THE HALF";
        default:
            // Quarters 1 and 3 end here, and so does any number above 4.
            return "END OF THE QUARTER";
    }
}

void describe_the_play(int) {
    if (top() != REPLAYSTATE) wipe_result_strings();
    review_due = 1;
    const result_s r = shown_result();
    // Tested before the kind, because a dead ball foul in the first penalty entry replaces the
    // description of whatever play was stored.
    if (r.penalty[0] == kFoulDeadBall) {
        write_line(0, "DEAD BALL FOUL");
        write_line(1, "NO PLAY");
        return;
    }
    switch (pd().kind) {
        case kKindNoPlay:
            write_line(0, "TIME EXPIRED");
            write_line(1, time_expired_line());
            break;
        case kKindKickoff:
            describe_the_kickoff(0);
            break;
        case kKindFieldGoal:
            describe_the_fieldgoal(0);
            break;
        case kKindPunt:
            describe_the_punt(0);
            break;
        case kKindRun:
            describe_the_run(0);
            break;
        case kKindPass:
            // A sack is stored as a pass with the flag set, but is told as a run by the carrier.
            if (r.sacked != 0) {
                describe_the_run(0);
            } else {
                describe_the_pass(0);
            }
            break;
        default:
            break;
    }
}

int describe_previous_play() {
    return 0;
}
