/*
 * Moves the streak and milestone records of a game's team and player blocks and words them as
 * lines of text. The extend, end and check functions test the kind, then mostly hand the game
 * record and the matching season record to a small helper, which counts and raises the notice
 * marks when a threshold is met. The season record is only read here; a length shown is its count
 * plus this game's share. clearAchievements has to run before a game's first event, because a
 * carry of -1 is what tells the helpers that a streak from earlier games is still unbroken.
 */
#include "league/streaks.h"

#include <cstdio>
#include <functional>

#include "core/field_text.h"
#include "core/league_file.h"
#include "core/positions.h"
#include "records/game_record.h"

int32_t gameOver = 0;

namespace {

// Thresholds by kind: an achievement is worth a line only past these.
constexpr int16_t kTeamStreakThreshold[kTeamStreaks] = {8, 5, 4, 2, 5, 2, 2, 2};
// These are compared with the season's count before this game, so the 2 for shutouts makes the
// third such game the first one reported.
constexpr int16_t kTeamMilestoneThreshold[kTeamMilestones] = {2, 6, 2, 2, 2, 1, 1, 1, 1, 1, 1};
// The two play streaks use 99, so 100 is the shortest length that can be reported.
constexpr int16_t kPlayerStreakThreshold[kPlayerStreaks] = {3, 3, 3, 99, 99, 2, 2, 2};

// Kinds 0 to 15 get -1, which even a season count of 0 satisfies, so a yardage mark is reported as
// soon as it is crossed. Games of 100 or 300 yards need 3 earlier ones and are reported from the
// fourth, touchdown games need 4 and are reported from the fifth.
int16_t player_milestone_threshold(int kind) {
    if (kind >= kMilestone4TdPassGames) return 4;
    if (kind >= kMilestone100RushGames) return 3;
    return -1;
}

// Indexed by kind and used as snprintf formats by format_count, so an entry needs exactly one %d,
// for the length.
const char* const kTeamStreakRunning[kTeamStreaks] = {
    "Offense has scored a touchdown in %d straight quarters",
    "Offense has gone %d straight quarters without a touchdown",
    "Offense has scored a touchdown in %d straight games",
    "Offense has gone %d straight games without a turnover",
    "Defense has shutout opponents %d straight quarters",
    "Defense has shutout opponents %d straight games",
    "Defense has caused a turnover in %d straight games",
    "Defense has scored in %d straight games",
};
const char* const kTeamStreakEnded[kTeamStreaks] = {
    "Streak of quarters with offensive touchdown ended at %d",
    "Streak of quarters without an offensive touchdown ended at %d",
    "Streak of games with an offensive touchdown ended at %d",
    "Streak of games without a turnover ended at %d",
    "Streak of quarters shutting out opponents ended at %d",
    "Streak of games shutting out opponents ended at %d",
    "Streak of games with a defensive turnover ended at %d",
    "Streak of games with a defensive score ended at %d",
};
// Kinds 5-10 count (or stay empty) without a line of their own.
const char* const kTeamMilestoneText[kTeamMilestones] = {
    "Defense has shutout opponents in %d games",
    "Defense has caused a turnover in %d games",
    "Defense has scored in %d games",
    "Special teams have scored in %d games",
    "Has won %d games in the fourth quarter or OT",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
// format_named passes the name first and the number second, so %s has to stand before %d.
const char* const kPlayerStreakRunning[kPlayerStreaks] = {
    "%s has a rushing TD in %d straight games",
    "%s has thrown a TD pass in %d straight games",
    "%s has caught a TD pass in %d straight games",
    "%s has thrown %d passes without an interception",
    "%s has %d carries without a fumble",
    "%s has 100 yards rushing in %d straight games",
    "%s has 100 yards receiving in %d straight games",
    "%s has 300 yards passing in %d straight games",
};
const char* const kPlayerStreakEnded[kPlayerStreaks] = {
    "%s TD-rushing streak ended at %d games",
    "%s TD-passing streak ended at %d games",
    "%s TD-catch streak ended at %d games",
    "%s streak of passes without an INT ended at %d",
    "%s streak of carries without a fumble ended at %d",
    "%s streak of 100-yards rushing ended at %d games",
    "%s streak of 100-yards receiving ended at %d games",
    "%s streak of 300-yards passing ended at %d games",
};
// The "broke" lines (kinds 0-15) carry no count.
const char* const kPlayerMilestoneText[kPlayerMilestones] = {
    "%s broke 500 yards rushing for the season",
    "%s broke 1000 yards rushing for the season",
    "%s broke 1500 yards rushing for the season",
    "%s broke 2000 yards rushing for the season",
    "%s broke 2500 yards rushing for the season",
    "%s broke 500 yards receiving for the season",
    "%s broke 1000 yards receiving for the season",
    "%s broke 1500 yards receiving for the season",
    "%s broke 2000 yards receiving for the season",
    "%s broke 2500 yards receiving for the season",
    "%s broke 1000 yards passing for the season",
    "%s broke 2000 yards passing for the season",
    "%s broke 3000 yards passing for the season",
    "%s broke 4000 yards passing for the season",
    "%s broke 5000 yards passing for the season",
    "%s broke 6000 yards passing for the season",
    "%s has %d 100-yard rushing games for the season",
    "%s has %d 100-yard receiving games for the season",
    "%s has %d 300-yard passing games for the season",
    "%s has %d games with at least four TD passes",
    "%s has %d games with at least three rushing TDs",
    "%s has %d games with at least three TD catches",
};
// The arguments are name, verb and figure, in that order; playerGameMilestone chooses the verb.
const char* const kPlayerGameMilestoneText[kPlayerGameMilestones] = {
    "%s %s %d touchdown passes in the game",  "%s %s %d rushing touchdowns in the game",
    "%s %s %d touchdown catches in the game", "%s %s %d yards rushing in the game",
    "%s %s %d yards receiving in the game",   "%s %s %d passing yards in the game",
    "%s %s %d total yards in the game",
};

bool valid(int kind, int count) {
    return kind >= 0 && kind < count;
}

// State 1 stands for a streak that runs on, 2 for one that ended. The text functions choose their
// wording by it, and streak_total chooses which counter to add.
void report(streak_s& r, uint8_t state) {
    r.state = state;
    r.notice = state;
    r.notice2 = state;
    markGameNoticesPending();
}

// A missing season record counts as 0, so the helpers can add and compare without a null test of
// their own.
int season_count(const streak_s* s) {
    return s ? s->count : 0;
}
int season_count(const milestone_s* s) {
    return s ? s->count : 0;
}

// A game streak (games in a row) extended by this game.
void game_streak_extend(streak_s& g, const streak_s* s) {
    // A count of 1 means that this game is already included, so further events of the same kind
    // change nothing. With threshold 4, a season count of 4 is reported, as the fifth game in a
    // row.
    if (g.count != 0) return;
    g.count = 1;
    if (season_count(s) >= g.threshold) report(g, 1);
}

// The ended length is the season's count alone, so carry becomes 0 and adds nothing in
// streak_total. Testing for a negative carry lets only the first end in a game report. With
// threshold 4, a season streak of 5 is reported and one of 4 is not.
void game_streak_end(streak_s& g, const streak_s* s) {
    if (g.carry < 0 && season_count(s) > g.threshold) report(g, 2);
    g.carry = 0;
    g.count = 0;
}

// The quarter the quarterly streaks count by (overtime periods go on from 5).
int current_quarter() {
    return game.quarter < 1 ? 1 : game.quarter;
}

// While carry is negative the streak has held through the whole game, so count is set to the
// quarter number instead of being stepped, and repeated calls in one quarter change nothing. With
// threshold 8 and 6 quarters from the season, quarter 2 gives 8 and stays silent, quarter 3 gives
// 9 and is reported.
void quarterly_extend(streak_s& g, const streak_s* s, int q) {
    if (g.carry >= 0) {
        // Broken earlier in this game: count on from the quarter it restarted in.
        if (g.qtr_mark >= 0) {
            // After a restart in quarter 2 the mark is 2 and the count 1. Another call in quarter
            // 2 fails the test 2 >= 3; the first call in quarter 3 passes and makes the count 2.
            if (q >= g.qtr_mark + g.count) ++g.count;
        } else {
            // A mark of -1 says that no quarter has counted since the break, so this one starts
            // the new run.
            g.qtr_mark = static_cast<int8_t>(q);
            g.count = 1;
        }
        // A run restarted within the game is counted but not reported.
        return;
    }
    if (g.count < q) {
        g.count = static_cast<int16_t>(q);
        if (season_count(s) + q > g.threshold) report(g, 1);
    }
}

// The first break of a game stores the count in carry. That marks the season's streak as broken
// and also keeps this game's share of its final length: 7 from the season and 3 from this game end
// at 10. Later breaks leave carry alone and only clear the run since the last one.
void quarterly_or_play_end(streak_s& g, const streak_s* s) {
    if (g.carry < 0) {
        g.carry = g.count;
        if (season_count(s) + g.count > g.threshold) report(g, 2);
    }
    g.qtr_mark = -1;
    g.count = 0;
}

// The season's count belongs to the length only until the first break of the game. With threshold
// 99, step 10 and 95 passes from the season, the fifth pass makes 100 and is reported, and the
// next report comes at 110. A step of 0 or less reports nothing, and testing it first keeps the
// remainder from dividing by zero.
void play_extend(streak_s& g, const streak_s* s, int step) {
    ++g.count;
    int length = g.carry < 0 ? g.count + season_count(s) : g.count;
    if (length > g.threshold && step > 0 && length % step == 0) report(g, 1);
}

// The count rises even when the season's total is too low for a notice, so milestone_total
// includes this game either way.
void milestone_reach(milestone_s& g, const milestone_s* s) {
    if (g.count != 0) return;
    g.count = 1;
    if (season_count(s) >= g.threshold) {
        g.notice = 1;
        g.notice2 = 1;
        g.state = 1;
        markGameNoticesPending();
    }
}

const streak_s* team_streak(const TeamFullStats_s* S, int kind) {
    return S ? &S->streaks[kind] : nullptr;
}
const streak_s* player_streak(const playerFullStats_s* S, int kind) {
    return S ? &S->streaks[kind] : nullptr;
}

// For a streak that is not running, carry holds the length reached in this game up to the break,
// while count may already belong to a new run.
int streak_total(const streak_s* g, const streak_s* s) {
    if (g == nullptr) return 0;
    if (s == nullptr) return g->count;
    return (g->state == 1 ? g->count : g->carry) + s->count;
}

int milestone_total(const milestone_s* g, const milestone_s* s) {
    if (g == nullptr) return 0;
    if (s == nullptr) return g->count;
    return g->count + s->count;
}

std::string format_count(const char* pattern, int value) {
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

// The value is passed even to patterns without a %d. The printf functions ignore surplus
// arguments, so the "broke" lines need no case of their own.
std::string format_named(const char* pattern, const std::string& name, int value) {
    char buf[200];
    std::snprintf(buf, sizeof buf, pattern, name.c_str(), value);
    return buf;
}

// std::less gives a consistent order even for pointers into different objects, which the plain <
// operator does not promise; the block need not belong to this array.
bool in_block_array(const playerFullStats_s& b, const playerFullStats_s* first) {
    std::less<const playerFullStats_s*> before;
    return !before(&b, first) && before(&b, first + kStatBlocks);
}

}  // namespace

void clearAchievements(TeamFullStats_s& stats) {
    for (int k = 0; k < kTeamStreaks; ++k) {
        stats.streaks[k] = streak_s{};
        // A carry of 0 would already mean broken in this game, so the zeroed record needs -1 here.
        stats.streaks[k].carry = -1;
        stats.streaks[k].qtr_mark = -1;
        stats.streaks[k].threshold = kTeamStreakThreshold[k];
    }
    for (int k = 0; k < kTeamMilestones; ++k) {
        stats.milestones[k] = milestone_s{};
        stats.milestones[k].threshold = kTeamMilestoneThreshold[k];
    }
    for (int b = 0; b < kOffenceBlocks; ++b) {
        playerFullStats_s& p = stats.player[b];
        for (int k = 0; k < kPlayerStreaks; ++k) {
            p.streaks[k] = streak_s{};
            p.streaks[k].carry = -1;
            p.streaks[k].qtr_mark = -1;
            p.streaks[k].threshold = kPlayerStreakThreshold[k];
        }
        for (int k = 0; k < kPlayerMilestones; ++k) {
            p.milestones[k] = milestone_s{};
            p.milestones[k].threshold = player_milestone_threshold(k);
        }
        for (int k = 0; k < kPlayerGameMilestones; ++k) {
            p.game_milestones[k] = milestone_s{};
            // checkPlayerCrossingGameMilestone does not consult this threshold; the mark passed by
            // its caller decides.
            p.game_milestones[k].threshold = -1;
        }
    }
}

// Here and in the functions below, a kind outside the array is turned away before it can index a
// record.
void extendTeamGameStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S) {
    if (valid(kind, kTeamStreaks)) game_streak_extend(G.streaks[kind], team_streak(S, kind));
}
void extendPlayerGameStreak(int kind, playerFullStats_s& G, playerFullStats_s* S) {
    if (valid(kind, kPlayerStreaks)) game_streak_extend(G.streaks[kind], player_streak(S, kind));
}
void endTeamGameStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S) {
    if (valid(kind, kTeamStreaks)) game_streak_end(G.streaks[kind], team_streak(S, kind));
}
void endPlayerGameStreak(int kind, playerFullStats_s& G, playerFullStats_s* S) {
    if (valid(kind, kPlayerStreaks)) game_streak_end(G.streaks[kind], player_streak(S, kind));
}
void extendTeamQuarterlyStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S) {
    if (valid(kind, kTeamStreaks))
        quarterly_extend(G.streaks[kind], team_streak(S, kind), current_quarter());
}
void endTeamQuarterlyStreak(int kind, TeamFullStats_s& G, TeamFullStats_s* S) {
    if (valid(kind, kTeamStreaks)) quarterly_or_play_end(G.streaks[kind], team_streak(S, kind));
}
void extendPlayerPlaysStreak(int kind, playerFullStats_s& G, playerFullStats_s* S, int step) {
    if (valid(kind, kPlayerStreaks)) play_extend(G.streaks[kind], player_streak(S, kind), step);
}
// Unlike endPlayerGameStreak, this keeps the plays of this game in carry, since they are part of
// the length that ended.
void endPlayerPlaysStreak(int kind, playerFullStats_s& G, playerFullStats_s* S) {
    if (valid(kind, kPlayerStreaks)) quarterly_or_play_end(G.streaks[kind], player_streak(S, kind));
}

void extendTeamMilestone(int kind, TeamFullStats_s& G, TeamFullStats_s* S) {
    if (valid(kind, kTeamMilestones))
        milestone_reach(G.milestones[kind], S ? &S->milestones[kind] : nullptr);
}
void extendPlayerSeasonMilestone(int kind, playerFullStats_s& G, playerFullStats_s* S) {
    if (valid(kind, kPlayerMilestones))
        milestone_reach(G.milestones[kind], S ? &S->milestones[kind] : nullptr);
}

void checkPlayerCrossingSeasonMilestone(int kind, int mark, int before, int after,
                                        playerFullStats_s& G, playerFullStats_s* S) {
    if (!valid(kind, kPlayerMilestones)) return;
    // Compares the figure before and after one change. With mark 500, going from 495 to 503
    // reaches the milestone, 503 to 510 does nothing and 503 to 498 withdraws it, after which a
    // new crossing can count again.
    if (after >= mark && mark > before) {
        extendPlayerSeasonMilestone(kind, G, S);
    } else if (after < mark && mark <= before) {
        // Yards lost back below the mark withdraw the milestone of this game.
        G.milestones[kind].count = 0;
        G.milestones[kind].state = 0;
    }
}

void checkPlayerCrossingGameMilestone(int kind, int mark, int before, int after,
                                      playerFullStats_s& G) {
    if (!valid(kind, kPlayerGameMilestones)) return;
    // There is no season total to weigh for these, so the crossing itself raises the notice.
    milestone_s& m = G.game_milestones[kind];
    if (after >= mark && mark > before && m.count == 0) {
        m.count = 1;
        m.notice = 1;
        m.notice2 = 1;
        m.state = 1;
        markGameNoticesPending();
    } else if (after < mark && mark <= before) {
        m.count = 0;
        m.state = 0;
    }
}

// With mark 100, going from 96 to 104 extends the streak and 104 to 99 takes that back. The count
// is cleared on every call that leaves the figure below the mark, but carry is not touched, so
// this does not mark the season's streak as ended.
void checkPlayerExtendingSeasonMilestoneStreak(int kind, int mark, int before, int after,
                                               playerFullStats_s& G, playerFullStats_s* S) {
    if (!valid(kind, kPlayerStreaks)) return;
    if (after < mark) {
        // A game that drops back below the mark no longer extends the streak.
        G.streaks[kind].count = 0;
        G.streaks[kind].state = 0;
    } else if (before < mark) {
        extendPlayerGameStreak(kind, G, S);
    }
}

int teamSeasonStreakTotal(int kind, const TeamFullStats_s* G, const TeamFullStats_s* S) {
    if (!valid(kind, kTeamStreaks) || G == nullptr) return 0;
    return streak_total(&G->streaks[kind], team_streak(S, kind));
}
int playerSeasonStreakTotal(int kind, const playerFullStats_s* G, const playerFullStats_s* S) {
    if (!valid(kind, kPlayerStreaks) || G == nullptr) return 0;
    return streak_total(&G->streaks[kind], player_streak(S, kind));
}
int teamSeasonMilestoneTotal(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S) {
    if (!valid(kind, kTeamMilestones) || G == nullptr) return 0;
    return milestone_total(&G->milestones[kind], S ? &S->milestones[kind] : nullptr);
}
int playerSeasonMilestoneTotal(const playerFullStats_s* G, int kind, const playerFullStats_s* S) {
    if (!valid(kind, kPlayerMilestones) || G == nullptr) return 0;
    return milestone_total(&G->milestones[kind], S ? &S->milestones[kind] : nullptr);
}

std::string teamSeasonStreak(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S) {
    if (!valid(kind, kTeamStreaks) || G == nullptr) return {};
    // Any state other than 1 takes the wording of an ended streak, so a caller should first see
    // that a state has been set.
    const char* pattern =
        G->streaks[kind].state == 1 ? kTeamStreakRunning[kind] : kTeamStreakEnded[kind];
    return format_count(pattern, teamSeasonStreakTotal(kind, G, S));
}

std::string teamSeasonMilestone(const TeamFullStats_s* G, int kind, const TeamFullStats_s* S) {
    // The null test covers kinds 5 to 10, for which teamSeasonMilestoneTotal still returns a
    // number.
    if (!valid(kind, kTeamMilestones) || G == nullptr || kTeamMilestoneText[kind] == nullptr)
        return {};
    return format_count(kTeamMilestoneText[kind], teamSeasonMilestoneTotal(G, kind, S));
}

std::string playerSeasonStreak(const playerFullStats_s* G, int kind, const playerFullStats_s* S) {
    if (!valid(kind, kPlayerStreaks) || G == nullptr) return {};
    const char* pattern =
        G->streaks[kind].state == 1 ? kPlayerStreakRunning[kind] : kPlayerStreakEnded[kind];
    return format_named(pattern, achievement_player_name(*G), playerSeasonStreakTotal(kind, G, S));
}

std::string playerSeasonMilestone(const playerFullStats_s* G, int kind,
                                  const playerFullStats_s* S) {
    if (!valid(kind, kPlayerMilestones) || G == nullptr) return {};
    return format_named(kPlayerMilestoneText[kind], achievement_player_name(*G),
                        playerSeasonMilestoneTotal(G, kind, S));
}

std::string playerGameMilestone(const playerFullStats_s* G, int kind) {
    if (!valid(kind, kPlayerGameMilestones) || G == nullptr) return {};
    int figure = 0;
    // The figure is read from the block as it stands now, not as it was at the crossing, so a
    // 100-yard milestone may well read 127 yards.
    switch (kind) {
        case kGameMilestone4TdPasses:
            figure = G->pass_td;
            break;
        case kGameMilestone3RushTds:
            figure = G->rush_td;
            break;
        case kGameMilestone3CatchTds:
            figure = G->rec_td;
            break;
        case kGameMilestone100Rush:
            figure = G->rush_yds;
            break;
        case kGameMilestone100Rec:
            figure = G->rec_yds;
            break;
        case kGameMilestone300Pass:
            figure = G->pass_yds;
            break;
        default:
            figure = G->rush_yds + G->pass_yds + G->rec_yds;
            break;
    }
    // "has" while the game is still on; afterwards the past tense.
    bool top_is_in_game = game.stack_top >= 0 && game.stack_top < kStateStackSize &&
                          game.state_stack[game.stack_top] == kInGameAchievementsState;
    // After the game a line reads, for example, "J Smith (QB), #12 threw 4 touchdown passes in the
    // game".
    const char* verb = (top_is_in_game && gameOver == 0)
                           ? "has"
                           : (kind == kGameMilestone4TdPasses ? "threw" : "had");
    char buf[200];
    std::snprintf(buf, sizeof buf, kPlayerGameMilestoneText[kind],
                  achievement_player_name(*G).c_str(), verb, figure);
    return buf;
}

// A block of the current game is recognised by its address, which also tells whose roster name_ref
// points into. A name_ref outside the roster leaves the loop and falls back on the league id.
const player_s* stats_block_player(const playerFullStats_s& block) {
    for (int side = 0; side < 2; ++side) {
        if (in_block_array(block, game.stats[side].player)) {
            if (block.name_ref >= 0 && block.name_ref < kRosterSize)
                return &team[side].players[block.name_ref];
            break;
        }
    }
    if (block.id >= 0 && static_cast<size_t>(block.id) < allPlayers.size())
        return &allPlayers[block.id].p;
    return nullptr;
}

std::string achievement_player_name(const playerFullStats_s& block) {
    const player_s* p = stats_block_player(block);
    if (p == nullptr) return {};
    std::string first = field_text(p->c.first_name, sizeof p->c.first_name);
    std::string last = field_text(p->c.last_name, sizeof p->c.last_name);
    std::string number = field_text(p->c.number, sizeof p->c.number);
    // Without a first name there is no initial, and the text starts with the space.
    std::string text = first.substr(0, first.empty() ? 0 : 1) + " " + last;
    text += " (";
    text += getShortOffensiveRosterPosition2(block.roster_slot);
    text += "), #" + number;
    return text;
}
