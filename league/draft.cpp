#include "league/draft.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "league/career_manager.h"
#include "league/divisions.h"
#include "league/season_record.h"

DraftStatus_s draftInfo{};
bool DraftManager::rebuiltOnLoad = false;

static constexpr const char* kDraftFile = "draftInfo";

namespace {

using namespace roster_group;

// Each team's coin for the draft order's last tie-break, drawn once per
// team in team order before the order is sorted.
int8_t g_order_coin[kNumTeams] = {};

bool team_ok(int t) {
    return t >= 0 && t < kNumTeams;
}

bool row_empty(const player_s& row) {
    return row.c.list_idx == kRowEmpty;
}

// A prospect record of a roster row, for its grade.
Draftee graded(const player_s& row, int type) {
    Draftee d;
    DrafteeManager::drafteeFromPlayer(d, row, type);
    return d;
}
Draftee graded(const OffLine_s& unit) {
    Draftee d;
    DrafteeManager::drafteeFromOffLine(d, unit);
    return d;
}
Draftee graded(const DefLine_s& unit) {
    Draftee d;
    DrafteeManager::drafteeFromDefLine(d, unit);
    return d;
}

// Row j moves above row i when it holds a player and row i is empty or
// graded lower; an empty row is never brought up.
template <class Row>
bool better(const Row& j, const Row& i, int type, bool j_empty, bool i_empty) {
    if (j_empty) return false;
    if (i_empty) return true;
    return graded(j, type).grade > graded(i, type).grade;
}

void exchange_sort(player_s* rows, int n, int type) {
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (better(rows[j], rows[i], type, row_empty(rows[j]), row_empty(rows[i])))
                std::swap(rows[i], rows[j]);
}

// Linebackers and defensive backs: each kept row against the spares only, so
// the kept rows end up with the best players (in no particular order).
void kept_against_spares(player_s* rows, int n, int keep, int type) {
    for (int i = 0; i < keep; ++i)
        for (int j = keep; j < n; ++j)
            if (better(rows[j], rows[i], type, row_empty(rows[j]), row_empty(rows[i])))
                std::swap(rows[i], rows[j]);
}

int unit_grade(const OffLine_s& u) {
    return graded(u).grade;
}
int unit_grade(const DefLine_s& u) {
    return graded(u).grade;
}

template <class Unit>
void sort_units(Unit* units) {
    const bool first_empty = units[0].id == kRowEmpty;
    const bool second_empty = units[1].id == kRowEmpty;
    if (!second_empty && (first_empty || unit_grade(units[0]) < unit_grade(units[1])))
        std::swap(units[0], units[1]);
}

// The standings record of a team in the season just completed.
const season_standing_s& standing(int t) {
    return curr_season.standings[t];
}

int playoff_result(int t) {
    return standing(t).playoff_result & 0xff;
}

// A stable insertion sort: the order's division and conference criteria
// apply only to rivals, so the comparator need not be transitive over the
// whole league; this sort gives the same order from the same records on
// every library.
void sort_order(int32_t* order) {
    for (int i = 1; i < kPicksPerRound; ++i) {
        int32_t t = order[i];
        int j = i;
        while (j > 0 && sortDraftOrder(t, order[j - 1]) < 0) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = t;
    }
}

// A pick: the choice of the selector, the prospect stamped with the round,
// the team and the overall pick number.
void make_pick(Draftee& d, int t) {
    const int sel = draftInfo.selector;
    if (sel >= 0 && sel < kPicksPerRound) {
        DraftChoice_s& c = draftInfo.choices[sel];
        c.position_type = d.position_type;
        std::memcpy(c.prospect, &d, sizeof c.prospect);
    }
    d.round = draftInfo.round;
    d.team = t;
    d.overall = static_cast<int16_t>((draftInfo.round - 1) * kPicksPerRound +
                                     DraftManager::draftPositionForTeam(t) + 1);
}

// Whether the group of a prospect's type has room on the team, for the best
// available pick.
bool has_room(const ExtendedRoster& r, const Draftee& d, int round) {
    switch (d.position_type) {
        case kDraftQB:
            return row_empty(r.qb[kQbRows - 1]);
        case kDraftHB:
            return row_empty(r.hb[kHbRows - 1]);
        case kDraftFB:
            return row_empty(r.fb[kFbRows - 1]);
        case kDraftTE:
            return row_empty(r.te[kTeRows - 1]);
        case kDraftKicker:
            return row_empty(r.kicker[kKickerRows - 1]);
        case kDraftPunter:
            return row_empty(r.punter[kPunterRows - 1]);
        case kDraftWR:
            return row_empty(r.wr[5]) || row_empty(r.wr[6]);
        case kDraftLB:
            return row_empty(r.lb[5]) || row_empty(r.lb[6]);
        case kDraftDB:
            return row_empty(r.db[7]);
        case kDraftKR:
        case kDraftPR: {
            const player_s* rows = d.position_type == kDraftKR ? r.kr : r.pr;
            if (!row_empty(rows[2])) return false;
            if (round != 1) return true;
            // A first-round returner must be a touchdown threat, and only
            // for a team whose returners are not.
            const bool weak = graded(rows[0], d.position_type).grade < kReturnerGradeBar ||
                              graded(rows[1], d.position_type).grade < kReturnerGradeBar;
            return d.grade >= kReturnerGradeBar && weak;
        }
        case kDraftOffLine:
            if (r.off_line[1].id != kRowEmpty) return false;
            return round != 1 || d.grade > unit_grade(r.off_line[0]);
        case kDraftDefLine:
            if (r.def_line[1].id != kRowEmpty) return false;
            return round != 1 || d.grade > unit_grade(r.def_line[0]);
        default:
            return false;
    }
}

// Whether the group's first spare row is empty, for a pick by need.
bool first_spare_empty(const ExtendedRoster& r, int type) {
    switch (type) {
        case kDraftQB:
            return row_empty(r.qb[2]);
        case kDraftHB:
            return row_empty(r.hb[2]);
        case kDraftFB:
            return row_empty(r.fb[2]);
        case kDraftTE:
            return row_empty(r.te[3]);
        case kDraftWR:
            return row_empty(r.wr[5]);
        case kDraftLB:
            return row_empty(r.lb[5]);
        case kDraftDB:
            return row_empty(r.db[7]);
        case kDraftKicker:
            return row_empty(r.kicker[1]);
        case kDraftPunter:
            return row_empty(r.punter[1]);
        case kDraftKR:
            return row_empty(r.kr[2]);
        case kDraftPR:
            return row_empty(r.pr[2]);
        case kDraftOffLine:
            return r.off_line[1].id == kRowEmpty;
        case kDraftDefLine:
            return r.def_line[1].id == kRowEmpty;
        default:
            return false;
    }
}

// The lowest grade among rows 0..n-1 of a group.
Draftee lowest_of(const player_s* rows, int n, int type) {
    Draftee low = graded(rows[0], type);
    for (int i = 1; i < n; ++i) {
        Draftee d = graded(rows[i], type);
        if (d.grade < low.grade) low = d;
    }
    return low;
}

// The team's reference player of each position type: the one a prospect
// must beat to be picked by need.
void reference_players(const ExtendedRoster& r, int round, Draftee (&ref)[kDraftPositionTypes]) {
    ref[kDraftQB] = graded(r.qb[0], kDraftQB);
    ref[kDraftHB] = graded(r.hb[0], kDraftHB);
    ref[kDraftFB] = graded(r.fb[0], kDraftFB);
    ref[kDraftTE] = graded(r.te[0], kDraftTE);
    ref[kDraftKicker] = graded(r.kicker[0], kDraftKicker);
    ref[kDraftPunter] = graded(r.punter[0], kDraftPunter);
    ref[kDraftWR] = lowest_of(r.wr, round <= 2 ? 2 : 4, kDraftWR);
    ref[kDraftLB] = lowest_of(r.lb, 4, kDraftLB);
    ref[kDraftDB] = lowest_of(r.db, round <= 2 ? 4 : 5, kDraftDB);
    ref[kDraftKR] = lowest_of(r.kr, round >= 5 ? 2 : 1, kDraftKR);
    ref[kDraftPR] = lowest_of(r.pr, round >= 5 ? 2 : 1, kDraftPR);
    ref[kDraftOffLine] = graded(r.off_line[0]);
    ref[kDraftDefLine] = graded(r.def_line[0]);
}

// Types not drafted by need in a round: the backups' positions early on.
bool skipped_by_need(int type, int round) {
    if (round <= 3)
        return type == kDraftFB || type == kDraftKicker || type == kDraftPunter ||
               type == kDraftKR || type == kDraftPR || type == kDraftOffLine ||
               type == kDraftDefLine;
    if (round == 4) return type == kDraftKR || type == kDraftPR;
    return false;
}

}  // namespace

void reset_draft_records() {
    draftInfo = DraftStatus_s{};
    std::memset(g_order_coin, 0, sizeof g_order_coin);
    reset_draft_pool_records();
}

int sortDraftOrder(int a, int b) {
    if (!team_ok(a) || !team_ok(b)) return 0;
    // Positive: `a` picks after `b`.
    auto later = [](bool a_more, bool b_more) { return a_more ? 1 : (b_more ? -1 : 0); };
    const season_standing_s& sa = standing(a);
    const season_standing_s& sb = standing(b);
    if (int c = later(playoff_result(a) > playoff_result(b), playoff_result(b) > playoff_result(a)))
        return c;
    if (int c = later(sa.wins > sb.wins, sb.wins > sa.wins)) return c;
    const int wt_a = sa.wins + sa.ties, wt_b = sb.wins + sb.ties;
    if (int c = later(wt_a > wt_b, wt_b > wt_a)) return c;
    const int da = findDivisionForTeam(a), db = findDivisionForTeam(b);
    if (da >= 0 && da == db) {
        if (int c = later(sa.division_wlt[0] > sb.division_wlt[0],
                          sb.division_wlt[0] > sa.division_wlt[0]))
            return c;
        const int xa = sa.division_wlt[0] + sa.division_wlt[2],
                  xb = sb.division_wlt[0] + sb.division_wlt[2];
        if (int c = later(xa > xb, xb > xa)) return c;
    }
    if (da >= 0 && db >= 0 && (da < 4) == (db < 4)) {
        if (int c = later(sa.conference_wlt[0] > sb.conference_wlt[0],
                          sb.conference_wlt[0] > sa.conference_wlt[0]))
            return c;
        const int xa = sa.conference_wlt[0] + sa.conference_wlt[2],
                  xb = sb.conference_wlt[0] + sb.conference_wlt[2];
        if (int c = later(xa > xb, xb > xa)) return c;
    }
    if (int c = later(sa.point_diff > sb.point_diff, sb.point_diff > sa.point_diff)) return c;
    // The coin: the lower draw picks later.
    return later(g_order_coin[a] < g_order_coin[b], g_order_coin[b] < g_order_coin[a]);
}

int sortDrafteesByLowestGrade(const Draftee* a, const Draftee* b) {
    return a->grade - b->grade;
}

void DraftManager::setDraftOrder() {
    seasonViewing = curr_career.seasons_completed - 1;
    actuallyReadSeason();
    for (int t = 0; t < kNumTeams; ++t) g_order_coin[t] = static_cast<int8_t>(Random(100));
    sort_order(draftInfo.order);
}

void DraftManager::clearDraftChoices() {
    for (DraftChoice_s& c : draftInfo.choices) {
        c = DraftChoice_s{};
        c.position_type = -1;
    }
}

void DraftManager::initializeDraft() {
    // A new draft: a pool replaced before it has no picks to lose.
    DraftPoolManager::rebuiltOnLoad = false;
    draftInfo.round = 0;
    draftInfo.selector = 0;
    for (int i = 0; i < kPicksPerRound; ++i) draftInfo.order[i] = i;
    setDraftOrder();
    clearDraftChoices();
    save();
}

// One operation: a failure or a stop between the two writes puts the pool
// back, so no pick is on file in one of them alone.
bool DraftManager::save() {
    beginFileOperation();
    const bool written =
        DraftPoolManager::save() && writeWholeFile(kDraftFile, &draftInfo, sizeof draftInfo);
    return endFileOperation() && written;
}

bool DraftManager::inOneOperation(const std::function<void()>& steps) {
    const DraftStatus_s info = draftInfo;
    const auto pool = std::make_unique<Draftee[]>(kPoolSize);
    Draftee* const held = DraftPoolManager::draftPool;
    std::copy(held, held + kPoolSize, pool.get());
    beginFileOperation();
    steps();
    if (endFileOperation()) return true;
    // Still failing inside an outer operation: its files are put back only
    // when that one ends, and it puts its draft back then.
    if (!fileOperationFailed()) {
        draftInfo = info;
        std::copy(pool.get(), pool.get() + kPoolSize, held);
        DraftPoolManager::resetView();
    }
    return false;
}

bool DraftManager::draftInfoValid(const DraftStatus_s& d) {
    if (d.round < 0 || d.round > kDraftRounds || d.selector < 0 || d.selector > kPicksPerRound)
        return false;
    bool seen[kNumTeams] = {};
    for (int32_t t : d.order) {
        if (!team_ok(t) || seen[t]) return false;
        seen[t] = true;
    }
    auto terminated = [](const char* field, size_t n) {
        return std::memchr(field, 0, n) != nullptr;
    };
    for (const DraftChoice_s& c : d.choices) {
        if (c.position_type < -1 || c.position_type >= kDraftPositionTypes) return false;
        // First name, last name (24 bytes each) and the number text (4).
        if (!terminated(c.prospect, 24) || !terminated(c.prospect + 24, 24) ||
            !terminated(c.prospect + 48, 4))
            return false;
    }
    return true;
}

// Whether any pick of the draft has been made: the pool then holds picks
// that the state's round and selector count.
static bool picks_made(const DraftStatus_s& d) {
    return d.round > 1 || (d.round == 1 && d.selector > 0);
}

void DraftManager::load() {
    // The state on file: sound, damaged, or nothing to read (missing, or a
    // directory in its place), which leaves the state in memory as it was.
    bool damaged = false;
    if (FILE* f = openFile(kDraftFile, "rb")) {
        DraftStatus_s stored{};
        const size_t got = std::fread(&stored, 1, sizeof stored, f);
        std::fclose(f);
        damaged = got != sizeof stored || !draftInfoValid(stored);
        if (!damaged) draftInfo = stored;
    }
    // The pool is lost when a load (this one or an earlier one of the
    // rosters) replaced a damaged file, or when there is none to read and
    // none sound in memory.
    const PoolRead pool = DraftPoolManager::load();
    bool pool_lost = DraftPoolManager::rebuiltOnLoad;
    if (pool == PoolRead::kNotOpened && !DraftPoolManager::poolValid(DraftPoolManager::draftPool)) {
        DraftPoolManager::createDraftPool();
        pool_lost = true;
    }
    // A damaged state, no sound state at all (a fresh launch without the
    // file: every order entry 0), or a pool without the picks the state
    // counts restarts the draft: every prospect undrafted, the order drawn
    // again, no choices, both files written, so the state and the pool agree.
    // A pool replaced before the first pick needs no restart, but its new
    // prospects are a restarted draft all the same.
    const bool restart =
        damaged || !draftInfoValid(draftInfo) || (pool_lost && picks_made(draftInfo));
    rebuiltOnLoad = restart || pool_lost;
    if (restart) {
        DraftPoolManager::undraftAll();
        initializeDraft();
    }
    DraftPoolManager::rebuiltOnLoad = false;
}

int DraftManager::currentSelector() {
    const int s = draftInfo.selector;
    return s >= 0 && s < kPicksPerRound ? s : -1;
}

int DraftManager::currentTeam() {
    const int s = currentSelector();
    if (s < 0) return -1;
    const int t = draftInfo.order[s];
    return team_ok(t) ? t : -1;
}

int DraftManager::draftPositionForTeam(int t) {
    for (int i = 0; i < kPicksPerRound; ++i)
        if (draftInfo.order[i] == t) return i;
    return 0;
}

int DraftManager::myDraftSpot() {
    return draftPositionForTeam(curr_career.user_team);
}

bool DraftManager::groupHasRoom(const ExtendedRoster& r, int type) {
    auto any_empty = [](const player_s* rows, int n) {
        for (int i = 0; i < n; ++i)
            if (row_empty(rows[i])) return true;
        return false;
    };
    switch (type) {
        case kDraftQB:
            return any_empty(r.qb, kQbRows);
        case kDraftHB:
            return any_empty(r.hb, kHbRows);
        case kDraftFB:
            return any_empty(r.fb, kFbRows);
        case kDraftTE:
            return any_empty(r.te, kTeRows);
        case kDraftWR:
            return any_empty(r.wr, kWrRows);
        case kDraftLB:
            return any_empty(r.lb, kLbRows);
        case kDraftDB:
            return any_empty(r.db, kDbRows);
        case kDraftKicker:
            return any_empty(r.kicker, kKickerRows);
        case kDraftPunter:
            return any_empty(r.punter, kPunterRows);
        case kDraftKR:
            return any_empty(r.kr, kKrRows);
        case kDraftPR:
            return any_empty(r.pr, kPrRows);
        case kDraftOffLine:
            return r.off_line[1].id == kRowEmpty;
        case kDraftDefLine:
            return r.def_line[1].id == kRowEmpty;
        default:
            return false;
    }
}

DraftPickResult DraftManager::userPicks(int pool_index) {
    const int user = curr_career.user_team;
    if (!team_ok(user) || currentTeam() != user) return DraftPickResult::kNotOnTheClock;
    Draftee* d = DraftPoolManager::fetch(pool_index);
    if (d == nullptr || d->round != -1) return DraftPickResult::kNotAvailable;
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, user, true);
    if (!groupHasRoom(r, d->position_type)) return DraftPickResult::kGroupFull;
    // The pool and the draft's state land together: a pick whose writes
    // fail leaves the files and the draft in memory as before it.
    const bool saved = inOneOperation([d, user] {
        make_pick(*d, user);
        ++draftInfo.selector;
        save();
    });
    return saved ? DraftPickResult::kPicked : DraftPickResult::kNotSaved;
}

void DraftManager::createDraftPool() {
    DraftPoolManager::createDraftPool();
}

bool DraftManager::computerDraftsForTeam(int t) {
    if (!team_ok(t)) return true;
    return inOneOperation([t] {
        computerPicksForTeam(t);
        save();
    });
}

bool DraftManager::computerPicksUntilTeam(int team) {
    if (draftInfo.round < 1 || draftInfo.round > kDraftRounds) return true;
    // Each pick reads the pool from its file (the team's draftees so far):
    // the run stops at the first pick that could not be written.
    return inOneOperation([team] {
        while (currentSelector() != -1 && !fileOperationFailed()) {
            const int t = currentTeam();
            if (t == team) break;
            if (t < 0) {
                ++draftInfo.selector;  // an order entry naming no team passes its turn
                continue;
            }
            computerDraftsForTeam(t);
        }
    });
}

void DraftManager::computerPicksForTeam(int t) {
    if (!team_ok(t)) return;
    if (draftInfo.round > 5) {
        draftHighestPlayerForTeam(t);
    } else {
        draftForNeedForTeam(t);
    }
}

void DraftManager::draftHighestPlayerForTeam(int t) {
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, t, true);
    DraftPoolManager::sortPoolByGradeDesc(-1);
    for (Draftee* d : DraftPoolManager::draftPoolPtr) {
        if (d->round != -1) break;  // the undrafted come first: none is left
        if (!has_room(r, *d, draftInfo.round)) continue;
        make_pick(*d, t);
        break;
    }
    ++draftInfo.selector;
}

void DraftManager::draftForNeedForTeam(int t) {
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, t, true);
    const int round = draftInfo.round;
    Draftee ref[kDraftPositionTypes];
    reference_players(r, round, ref);
    int by_grade[kDraftPositionTypes];
    for (int k = 0; k < kDraftPositionTypes; ++k) by_grade[k] = k;
    std::stable_sort(std::begin(by_grade), std::end(by_grade), [&ref](int a, int b) {
        return sortDrafteesByLowestGrade(&ref[a], &ref[b]) < 0;
    });
    DraftPoolManager::sortPoolByGradeDesc(-1);

    for (int type : by_grade) {
        if (skipped_by_need(type, round) || !first_spare_empty(r, type)) continue;
        Draftee* best = nullptr;
        for (Draftee* d : DraftPoolManager::draftPoolPtr) {
            if (d->round != -1) break;
            if (d->position_type == type) {
                best = d;
                break;
            }
        }
        if (best == nullptr || best->grade <= ref[type].grade) continue;
        make_pick(*best, t);
        ++draftInfo.selector;
        return;
    }
    draftHighestPlayerForTeam(t);
}

// ---------------------------------------------------------------------------
// Group orderings and the computer's final rosters.

void DraftManager::sortQbs(player_s* rows) {
    exchange_sort(rows, kQbRows, kDraftQB);
}
void DraftManager::sortHbs(player_s* rows) {
    exchange_sort(rows, kHbRows, kDraftHB);
}
void DraftManager::sortFbs(player_s* rows) {
    exchange_sort(rows, kFbRows, kDraftFB);
}
void DraftManager::sortTes(player_s* rows) {
    exchange_sort(rows, kTeRows, kDraftTE);
}
void DraftManager::sortWrs(player_s* rows) {
    exchange_sort(rows, kWrRows, kDraftWR);
}
void DraftManager::sortLbs(player_s* rows) {
    kept_against_spares(rows, kLbRows, kLbKept, kDraftLB);
}
void DraftManager::sortDbs(player_s* rows) {
    kept_against_spares(rows, kDbRows, kDbKept, kDraftDB);
}
void DraftManager::sortKickers(player_s* rows) {
    exchange_sort(rows, kKickerRows, kDraftKicker);
}
void DraftManager::sortPunters(player_s* rows) {
    exchange_sort(rows, kPunterRows, kDraftPunter);
}
void DraftManager::sortKrets(player_s* rows) {
    exchange_sort(rows, kKrRows, kDraftKR);
}
void DraftManager::sortPrets(player_s* rows) {
    exchange_sort(rows, kPrRows, kDraftPR);
}
void DraftManager::sortOffLines(OffLine_s* units) {
    sort_units(units);
}
void DraftManager::sortDefLines(DefLine_s* units) {
    sort_units(units);
}

void DraftManager::finalizeRosterForTeam(int t) {
    if (!team_ok(t)) return;
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, t, true);
    // A group is ordered only when a spare row holds someone.
    if (!row_empty(r.qb[2])) sortQbs(r.qb);
    if (!row_empty(r.hb[2])) sortHbs(r.hb);
    if (!row_empty(r.fb[2])) sortFbs(r.fb);
    if (!row_empty(r.te[3])) sortTes(r.te);
    if (!row_empty(r.wr[5]) || !row_empty(r.wr[6])) sortWrs(r.wr);
    if (!row_empty(r.lb[5]) || !row_empty(r.lb[6])) sortLbs(r.lb);
    if (!row_empty(r.db[7]) || !row_empty(r.db[8])) sortDbs(r.db);
    if (!row_empty(r.kicker[1])) sortKickers(r.kicker);
    if (!row_empty(r.punter[1])) sortPunters(r.punter);
    if (!row_empty(r.kr[2])) sortKrets(r.kr);
    if (!row_empty(r.pr[2])) sortPrets(r.pr);
    if (r.off_line[1].id != kRowEmpty) sortOffLines(r.off_line);
    if (r.def_line[1].id != kRowEmpty) sortDefLines(r.def_line);
    CareerManager::updateCareerRosterFromExtendedRoster(t, r);
}

void DraftManager::finalizeRosters() {
    readSeasonStruct();
    for (int t = 0; t < kNumTeams; ++t)
        if (t != curr_career.user_team) finalizeRosterForTeam(t);
    writeCareerStats();
    writeSeasonStruct();
}
