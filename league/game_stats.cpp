#include "league/game_stats.h"

#include <cstring>

#include "league/achievements.h"
#include "league/season_record.h"
#include "league/stat_format.h"
#include "league/streaks.h"
#include "records/call_codes.h"
#include "records/game_record.h"

namespace {

// Play-display bytes read raw, so the counting does not depend on how the
// rest of that record is laid out: +12 the side in possession at the snap,
// +15 the snap was a try.
constexpr int kDisplayOffenseSide = 12;
constexpr int kDisplayIsTry = 15;

uint8_t display_byte(int offset) {
    return reinterpret_cast<const uint8_t*>(&game.play_display)[offset];
}

int side_at_snap() {
    return display_byte(kDisplayOffenseSide) == 1 ? 1 : 0;
}

// The snap was a try. The play state marks the snap in the play-display
// record; `last_play_was_try` is honoured as well. A touchdown with no try
// pending afterwards (an overtime touchdown ends the game) is still a
// touchdown: only a try makes result 3 a two-point conversion.
bool snap_was_try() {
    return game.last_play_was_try != 0 || display_byte(kDisplayIsTry) != 0;
}

// The field position of the figure in formation slot `slot`, or the value
// itself when it names no figure (30 and above).
int figure_position(int slot) {
    if (slot >= 0 && slot < 22) return game.roles[slot];
    return slot;
}

// The offensive block of the man at line-up position `pos` of side `side`.
int offence_block_at(int side, int pos) {
    if (pos < 0 || pos >= kLineupPositions) return -1;
    int slot = game.lineup[side][pos];
    return (slot >= 0 && slot < kOffenceBlocks) ? slot : -1;
}

// The defender credited with the tackle, or null. Positions 12-14 (the
// other three linemen) are credited to position 11, and the rewrite stays
// in `tackler` for whoever reads it after the counting.
playerFullStats_s* tackler_block(int D) {
    if (tackler >= 12 && tackler <= 14) tackler = 11;
    if (tackler < 0 || tackler >= kLineupPositions) return nullptr;
    int slot = game.lineup[D][tackler];
    if (slot < 0 || slot >= kDefenceSlots) return nullptr;
    return &game.stats[D].player[kFirstDefenceBlock + slot];
}

// A longest-play word w with its count c (this play included) takes this
// play's yards, marked for a touchdown, when they are longer than w, or
// when this is the first such play (even a loss). A tie keeps w.
int32_t longest(int32_t w, int32_t c, int yards, bool touchdown) {
    if (yards > cnvt_longest(w) || c <= 1) return yards + (touchdown ? kTouchdownMark : 0);
    return w;
}

int32_t larger(int32_t a, int32_t b) {
    return a > b ? a : b;
}

// One play's view of the game record.
struct play_view {
    result_s r;
    int O;
    int D;
    bool season;
    TeamFullStats_s& go;
    TeamFullStats_s& gd;
    TeamFullStats_s* so;
    TeamFullStats_s* sd;
    bool touchdown;       // an offensive touchdown from scrimmage
    bool two_point_good;  // a successful two-point try
};

// A fumble by the team that took a kick or made the interception.
void count_return_fumble(const play_view& v) {
    if (v.r.scoring_code == kScoringFumbleKept) {
        ++v.gd.own.fumbles;
    } else if (v.r.scoring_code == kScoringFumbleLost) {
        ++v.gd.own.fumbles;
        ++v.gd.own.fumbles_lost;
    }
}

void count_kickoff(const play_view& v) {
    int code = v.r.detail_code;
    if (game.offcall.play != kKickoffOnside && v.r.result_code != kResultTouchback &&
        (code == kKickReturner1 || code == kKickReturner2)) {
        playerFullStats_s& kr = v.gd.player[kKickReturnerBlock + (code - kKickReturner1)];
        ++kr.kr;
        kr.kr_yds += v.r.return_yards;
        kr.kr_long = larger(kr.kr_long, v.r.return_yards);
        if (v.r.scoring_code == kScoringTouchdown) ++kr.kr_td;
    }
    count_return_fumble(v);
}

void count_field_goal(const play_view& v, bool is_try) {
    playerFullStats_s& k = v.go.player[kKickerBlock];
    bool good = v.r.result_code == kResultKickGood;
    if (is_try) {
        ++k.xp_att;
        if (good) ++k.xp_made;
        return;
    }
    ++v.go.own.fg_att;
    ++k.fg_att;
    ++v.gd.opp.fg_att;
    if (good) {
        ++v.go.own.fg_made;
        ++k.fg_made;
        ++v.gd.opp.fg_made;
        // The play's yards run to the goal line; the kick is 17 yards longer.
        k.fg_long = larger(k.fg_long, v.r.yards + 17);
    }
}

void count_punt(const play_view& v) {
    const result_s& r = v.r;
    ++v.go.own.punts;
    v.go.own.punt_yds += r.yards;
    ++v.gd.opp.punts;
    v.gd.opp.punt_yds += r.yards;
    playerFullStats_s& p = v.go.player[kPunterBlock];
    if (r.result_code == kResultPuntBlocked) {
        ++p.punts_blocked;
        count_return_fumble(v);
        return;
    }
    ++p.punts;
    p.punt_yds += r.yards;
    p.punt_long = larger(p.punt_long, r.yards);
    if (r.result_code == kResultTouchback || r.scoring_code == kScoringTouchback) {
        ++p.touchbacks;
    } else if ((v.D == 0 && r.return_spot < 20) || (v.D == 1 && r.return_spot > 80)) {
        ++p.punts_in20;  // within 20 yards of the receiving side's goal line
    }
    int code = r.detail_code;
    if (r.return_yards != 0 && (code == kPuntReturner1 || code == kPuntReturner2)) {
        playerFullStats_s& pr = v.gd.player[kPuntReturnerBlock + (code - kPuntReturner1)];
        ++pr.pr;
        pr.pr_yds += r.return_yards;
        pr.pr_long = larger(pr.pr_long, r.return_yards);
        if (r.scoring_code == kScoringTouchdown) ++pr.pr_td;
    }
    count_return_fumble(v);
}

// The defender who fell on a lost fumble, and his touchdown when he scored.
void credit_recovery(const play_view& v) {
    if (playerFullStats_s* t = tackler_block(v.D)) {
        ++t->fum_rec;
        if (v.r.scoring_code == kScoringTouchdown) ++t->def_td;
    }
}

void count_run(const play_view& v) {
    const result_s& r = v.r;
    int cb = carrier_block(v.O);
    playerFullStats_s* c = cb >= 0 ? &v.go.player[cb] : nullptr;
    bool fumbled = r.result_code == kResultFumbleKept || r.result_code == kResultFumbleLost;
    bool sack = r.sacked != 0 && r.yards < 0;
    if (sack) {
        int lost = -r.yards;
        ++v.go.own.sacked;
        v.go.own.sack_yds += lost;
        ++v.gd.opp.sacked;
        v.gd.opp.sack_yds += lost;
        if (c) {
            ++c->sacked;
            c->sack_yds += lost;
        }
        if (playerFullStats_s* t = tackler_block(v.D)) {
            ++t->tackles;
            ++t->sacks;
        }
    } else {
        if (c) {
            checkYardsRushingGameAchievements(v.O, cb, c->rush_yds, c->rush_yds + r.yards);
            if (v.season && v.so)
                checkYardsRushingSeasonAchievements(v.O, cb, c->rush_yds, c->rush_yds + r.yards,
                                                    *v.so);
        }
        ++v.go.own.rush_att;
        v.go.own.rush_yds += r.yards;
        if (c) {
            ++c->rush_att;
            c->rush_yds += r.yards;
        }
        if (!v.two_point_good) {
            if (playerFullStats_s* t = tackler_block(v.D)) ++t->tackles;
        }
    }
    if (v.season && v.so && c && !fumbled) updateSeasonStreakWithoutFumble(v.O, cb, *v.so);

    if (fumbled) {
        if (c) ++c->fumbles;
        ++v.go.own.fumbles;
        if (r.result_code == kResultFumbleLost) {
            ++v.go.own.fumbles_lost;
            credit_recovery(v);
        }
        if (v.season) updateSeasonAchievementsForOffensiveTurnover(v.O, cb, r.result_code);
    } else if (v.touchdown) {
        if (c) ++c->rush_td;
        ++v.go.own.rush_td;
        if (v.season && v.so && v.sd)
            updateOffensiveTouchdownAchievements(v.O, *v.so, *v.sd, kKindRun);
    }
    if (!sack) {
        if (c) c->rush_long = longest(c->rush_long, c->rush_att, r.yards, v.touchdown);
        v.go.own.rush_long = longest(v.go.own.rush_long, v.go.own.rush_att, r.yards, v.touchdown);
    }
}

void count_pass(const play_view& v) {
    const result_s& r = v.r;
    if (r.sacked != 0) {
        // Sacked or scrambling: the passer counts as the runner.
        game.offcall.carrier = game.offcall.play == kPlayHBPass ? 1 : 0;
        count_run(v);
        return;
    }
    int pb = passer_block(v.O);
    playerFullStats_s* p = pb >= 0 ? &v.go.player[pb] : nullptr;
    ++v.go.own.pass_att;
    if (p) ++p->pass_att;
    if (v.season && v.so && p && r.result_code != kResultInterception)
        updateSeasonStreakWithoutInterceptions(v.O, pb, *v.so);

    if (r.pass_thrown != 0) {
        int rb = carrier_block(v.O);
        playerFullStats_s* rc = rb >= 0 ? &v.go.player[rb] : nullptr;
        if (p) checkYardsPassingGameAchievements(v.O, pb, p->pass_yds, p->pass_yds + r.yards);
        if (rc) checkYardsReceivingGameAchievements(v.O, rb, rc->rec_yds, rc->rec_yds + r.yards);
        if (v.season && v.so) {
            if (p)
                checkYardsPassingSeasonAchievements(v.O, pb, p->pass_yds, p->pass_yds + r.yards,
                                                    *v.so);
            if (rc)
                checkYardsReceivingSeasonAchievements(v.O, rb, rc->rec_yds, rc->rec_yds + r.yards,
                                                      *v.so);
        }
        ++v.go.own.pass_comp;
        v.go.own.pass_yds += r.yards;
        if (p) {
            ++p->pass_comp;
            p->pass_yds += r.yards;
        }
        if (rc) {
            ++rc->rec;
            rc->rec_yds += r.yards;
        }
        if (!v.two_point_good) {
            if (playerFullStats_s* t = tackler_block(v.D)) ++t->tackles;
            if (r.result_code == kResultFumbleKept || r.result_code == kResultFumbleLost) {
                if (rc) ++rc->fumbles;
                ++v.go.own.fumbles;
                if (r.result_code == kResultFumbleLost) {
                    ++v.go.own.fumbles_lost;
                    credit_recovery(v);
                }
                // A catch fumbled away is a turnover like any other.
                if (v.season) updateSeasonAchievementsForOffensiveTurnover(v.O, rb, r.result_code);
            } else if (v.touchdown) {
                if (rc) ++rc->rec_td;
                if (p) ++p->pass_td;
                ++v.go.own.pass_td;
                if (v.season && v.so && v.sd)
                    updateOffensiveTouchdownAchievements(v.O, *v.so, *v.sd, kKindPass);
            }
        }
        if (p) p->pass_long = longest(p->pass_long, p->pass_comp, r.yards, v.touchdown);
        v.go.own.pass_long = longest(v.go.own.pass_long, v.go.own.pass_comp, r.yards, v.touchdown);
        if (rc) rc->rec_long = longest(rc->rec_long, rc->rec, r.yards, v.touchdown);
        return;
    }
    if (r.result_code != kResultInterception) return;  // an incompletion counts nothing more
    if (p) ++p->pass_int;
    ++v.go.own.pass_int;
    if (v.season) updateSeasonAchievementsForOffensiveTurnover(v.O, pb, kResultInterception);
    tackler_block(v.D);  // the rewrite only: nobody tackles on an interception
    int s = r.interceptor;
    if (s >= 0 && s < kDefenceSlots) {
        playerFullStats_s& i = v.gd.player[kFirstDefenceBlock + s];
        ++i.def_int;
        if (r.scoring_code == kScoringTouchdown) ++i.def_td;
    }
    count_return_fumble(v);
}

// Distance categories of the play tally: 0 short, 1 medium, 2 long, 3 very
// long, by the down (the computer coach reads its situations the same way).
int distance_category(int down, int to_go) {
    static const int kLimits[3][3] = {{5, 15, 20}, {3, 6, 13}, {2, 7, 17}};
    if (down < 1 || down > 4) return 1;
    const int* lim = kLimits[down >= 3 ? 2 : down - 1];
    if (to_go <= lim[0]) return 0;
    if (to_go <= lim[1]) return 1;
    if (to_go <= lim[2]) return 2;
    return 3;
}

// Zeroes bytes [from, to) of a packed record, addressed from its start so
// that no pointer to a packed field is ever formed.
template <class T>
void zero_range(T& rec, size_t from, size_t to) {
    std::memset(reinterpret_cast<uint8_t*>(&rec) + from, 0, to - from);
}

}  // namespace

int carrier_block(int O) {
    if (O < 0 || O > 1) return -1;
    return offence_block_at(O, figure_position(game.offcall.carrier));
}

int passer_block(int O) {
    if (O < 0 || O > 1) return -1;
    return offence_block_at(O, figure_position(game.offcall.play == kPlayHBPass ? 1 : 0));
}

TeamFullStats_s* season_record_of_side(int side) {
    if (game.season_game == 0 || side < 0 || side > 1) return nullptr;
    int t = game.team_idx[side];
    if (t < 0 || t >= kNumTeams) return nullptr;
    return &curr_season.stats[t];
}

void init_stats(int /*side*/, const team_s& team, TeamFullStats_s& stats) {
    clearAchievements(stats);
    // The points by period (own 76-96, opponents' 244-264) are the new
    // game's to clear; everything else of the totals starts at 0 here.
    constexpr size_t kPoints = offsetof(team_totals_s, qtr_points);
    constexpr size_t kAfterPoints = offsetof(team_totals_s, penalties);
    for (team_totals_s* t : {&stats.own, &stats.opp}) {
        zero_range(*t, 0, kPoints);
        zero_range(*t, kAfterPoints, sizeof(team_totals_s));
    }
    for (int i = 0; i < kOffenceBlocks; ++i) {
        playerFullStats_s& b = stats.player[i];
        b.id = team.players[i].c.list_idx;
        b.name_ref = i;
        b.roster_slot = i;
        zero_range(b, offsetof(playerFullStats_s, rush_att), offsetof(playerFullStats_s, tackles));
        b.injured_through = 0;
        b.reserved_196 = 0;
    }
    for (int i = kFirstDefenceBlock; i < kKickerBlock; ++i) {
        playerFullStats_s& b = stats.player[i];
        zero_range(b, offsetof(playerFullStats_s, tackles), offsetof(playerFullStats_s, fg_att));
        b.injured_through = 0;
        b.reserved_196 = 0;
    }
    zero_range(stats.player[kKickerBlock], offsetof(playerFullStats_s, fg_att),
               offsetof(playerFullStats_s, punts));
    zero_range(stats.player[kPunterBlock], offsetof(playerFullStats_s, punts),
               offsetof(playerFullStats_s, kr));
    for (int i = kKickReturnerBlock; i < kKickReturnerBlock + 2; ++i)
        zero_range(stats.player[i], offsetof(playerFullStats_s, kr),
                   offsetof(playerFullStats_s, pr));
    for (int i = kPuntReturnerBlock; i < kPuntReturnerBlock + 2; ++i)
        zero_range(stats.player[i], offsetof(playerFullStats_s, pr),
                   offsetof(playerFullStats_s, injured_through));

    // The call tally of both sides, but for the bytes only a new game clears.
    uint8_t keep[2];
    std::memcpy(keep, game.call_tally.new_game_only, sizeof keep);
    std::memset(game.call_tally.bytes, 0, sizeof game.call_tally.bytes);
    std::memcpy(game.call_tally.new_game_only, keep, sizeof keep);
}

void update_stats(int kind) {
    const result_s r = game.result;
    if (r.result_code == kResultNone) return;  // a foul wiped the play out
    const int O = side_at_snap();
    const int D = 1 - O;
    const bool is_try = snap_was_try();
    const bool season = game.season_game != 0;
    play_view v{r,
                O,
                D,
                season,
                game.stats[O],
                game.stats[D],
                season_record_of_side(O),
                season_record_of_side(D),
                r.result_code == kResultTouchdown && !is_try,
                r.result_code == kResultTouchdown && is_try};
    switch (kind) {
        case kKindKickoff:
            count_kickoff(v);
            break;
        case kKindFieldGoal:
            count_field_goal(v, is_try);
            break;
        case kKindPunt:
            count_punt(v);
            break;
        case kKindRun:
            count_run(v);
            break;
        case kKindPass:
            count_pass(v);
            break;
        default:
            break;
    }
    checkForNotifications(0);
}

void update_plays_called() {
    const int P = game.possession == 1 ? 1 : 0;
    const int Q = 1 - P;
    const offcall_s& oc = game.offcall;
    const defcall_s& dc = game.defcall;
    call_tally_s& t = game.call_tally;
    if (oc.kind == kKindPunt) {
        if (oc.play != kPlayPunt) ++t.fakes[0][P];
        return;
    }
    if (oc.kind == kKindFieldGoal) {
        if (oc.play != kPlayFieldGoal) ++t.fakes[1][P];
        return;
    }
    if (oc.kind != kKindRun && oc.kind != kKindPass) return;
    if (oc.play >= kPlayHailMary || oc.play < 0)
        return;  // Hail Mary and the kicks' plays are not tallied
    if (game.down < 1 || game.down > 4) return;
    const int d = (game.down < 3 ? game.down : 3) - 1;
    const int c = distance_category(game.down, game.to_go);
    ++t.off_play[P][d][c][oc.play];
    if (dc.formation >= 0 && dc.formation < kNumDefFormations)
        ++t.def_formation[Q][d][c][dc.formation];
    if (dc.focus >= 0 && dc.focus <= kFocusPass) ++t.def_focus[Q][d][c][dc.focus];
    if (dc.coverage >= 0 && dc.coverage <= kCoverThreeDeep) ++t.def_coverage[Q][d][c][dc.coverage];
    if (dc.shift >= 0 && dc.shift < kNumShifts) ++t.def_shift[Q][d][c][dc.shift];
    for (int i = 0; i < 5; ++i)
        if (dc.blitz[i] != 0) ++t.blitz[Q][d][c][i];
    if (dc.focus == kFocusRun) {
        int h = dc.keys == kKeysMan ? dc.keyed_man + 1 : dc.keys;
        if (h >= 0 && h <= 3) ++t.run_keys[Q][h];
    } else if (dc.coverage == kCoverMan) {
        int g = dc.keyed_man;
        if (g >= 0 && g <= 7) ++t.double_team[Q][g];
    }
}

void endShutout(int scoring_side) {
    if (scoring_side < 0 || scoring_side > 1) return;
    int other = 1 - scoring_side;
    TeamFullStats_s* s = season_record_of_side(other);
    endTeamQuarterlyStreak(kStreakShutoutQuarters, game.stats[other], s);
    endTeamGameStreak(kStreakShutoutGames, game.stats[other], s);
}

side_totals_s side_totals(int side) {
    const team_totals_s& t = game.stats[side == 1 ? 1 : 0].own;
    side_totals_s s{};
    s.first_downs = t.first_downs_rush + t.first_downs_pass + t.first_downs_penalty;
    s.rush_att = t.rush_att;
    s.rush_yds = t.rush_yds;
    s.pass_att = t.pass_att;
    s.pass_comp = t.pass_comp;
    s.pass_yds = t.pass_yds;
    s.sacks = t.sacked;
    s.interceptions = t.pass_int;
    s.fumbles_lost = t.fumbles_lost;
    s.penalties = t.penalties;
    s.penalty_yds = t.penalty_yds;
    s.punts = t.punts;
    s.fg_att = t.fg_att;
    s.fg_made = t.fg_made;
    s.possession_seconds = t.possession_seconds;
    return s;
}
