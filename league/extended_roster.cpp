#include "league/extended_roster.h"

#include <cstdio>
#include <cstring>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "league/career_manager.h"
#include "league/season_record.h"

const uint8_t wideReceiversOrdered[5] = {11, 9, 12, 10, 13};
uint8_t showOverallRatherThanRound = 1;

static constexpr const char* kRosterFile = "extendedRoster";

namespace {

using namespace roster_group;

void empty_row(player_s& row) {
    row = player_s{};
    row.c.list_idx = kRowEmpty;
}

template <class Unit>
void empty_unit(Unit& unit) {
    unit = Unit{};
    unit.id = kRowEmpty;
}

bool row_empty(const player_s& row) {
    return row.c.list_idx == kRowEmpty;
}

// Row `row` takes the player of team slot `slot`, whose league index is roster
// entry `entry` of the roster the team was read with. An index the league
// does not hold leaves the row empty.
void fill_row(player_s& row, const team_s& t, int slot, int entry) {
    uint16_t idx = roster_entry(t.h.roster, entry);
    if (idx >= allPlayers.size()) {
        empty_row(row);
        return;
    }
    row = t.players[slot];
    row.c.list_idx = idx;
}

// Team slots of a `team_s` by roster entry (league order): offence 0-13,
// defence 14-29, kicker 30, punter 33, kick returners 31-32, punt returners 34-35.
int team_slot_of_entry(int entry) {
    if (entry < 30) return entry;
    switch (entry) {
        case 30:
            return kSlotKicker;
        case 31:
            return kSlotPunter;
        case 32:
            return kSlotKickReturner1;
        case 33:
            return kSlotKickReturner2;
        case 34:
            return kSlotPuntReturner1;
        default:
            return kSlotPuntReturner2;
    }
}

void fill_group(player_s* rows, int rows_n, const team_s& t, const int* entries, int filled) {
    for (int i = 0; i < rows_n; ++i) {
        if (i < filled) {
            fill_row(rows[i], t, team_slot_of_entry(entries[i]), entries[i]);
        } else {
            empty_row(rows[i]);
        }
    }
}

// The draftee goes into the group's one spare row (a second replaces the first).
// The spare entry, or the first empty one when the spare is taken (a second
// draftee of the group); a full group keeps the players it has.
void to_spare(player_s* rows, int n, const player_s& p) {
    if (row_empty(rows[n - 1])) {
        rows[n - 1] = p;
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (row_empty(rows[i])) {
            rows[i] = p;
            return;
        }
    }
}

// Wide receivers and linebackers: spare row 5, else 6, else 5 again.
void to_two_spares(player_s* rows, const player_s& p) {
    if (row_empty(rows[5])) {
        rows[5] = p;
    } else if (row_empty(rows[6])) {
        rows[6] = p;
    } else {
        rows[5] = p;
    }
}

// Defensive backs: the first empty row from 5 on. With both spares taken a
// further draftee replaces the one in the first spare (row 7): rows 5 and 6
// hold rostered veterans, who must not drop off the roster unreleased.
void to_db_spares(player_s* rows, const player_s& p) {
    for (int i = 5; i < kDbRows; ++i) {
        if (row_empty(rows[i])) {
            rows[i] = p;
            return;
        }
    }
    rows[kDbKept] = p;
}

bool id_valid(int32_t id, size_t players) {
    return id == kRowEmpty || id == kRowDraftee || (id >= 0 && static_cast<size_t>(id) < players);
}

template <class Unit>
bool unit_valid(const Unit& u) {
    return u.id == 0 || u.id == kRowDraftee || u.id == kRowEmpty;
}

// Calls `f(rows, n)` for every player group of a roster.
template <class Roster, class F>
void for_each_group(Roster& r, F f) {
    f(r.qb, kQbRows);
    f(r.hb, kHbRows);
    f(r.fb, kFbRows);
    f(r.te, kTeRows);
    f(r.wr, kWrRows);
    f(r.lb, kLbRows);
    f(r.db, kDbRows);
    f(r.kicker, kKickerRows);
    f(r.punter, kPunterRows);
    f(r.kr, kKrRows);
    f(r.pr, kPrRows);
}

// A draftee row's label (player byte 68): his overall pick, or the round.
constexpr size_t kDraftLabelOffset = 68;

}  // namespace

void ExtendedRosterManager::initializeForTeam(ExtendedRoster& r, int t, bool with_draftees) {
    std::memset(&r, 0, sizeof r);
    team_s local{};
    const bool known = t >= 0 && t < kNumTeams && !allPlayers.empty();
    if (known) readTeam(static_cast<int16_t>(t), local);

    // The lines: the team's unit in row 0, a spare in row 1.
    empty_unit(r.off_line[1]);
    empty_unit(r.def_line[1]);
    if (known) {
        r.off_line[0].id = 0;
        r.off_line[0].run_blocking = local.h.run_blocking;
        r.off_line[0].pass_blocking = local.h.pass_blocking;
        r.def_line[0].id = 0;
        r.def_line[0].run_defense = local.h.run_defense;
        r.def_line[0].pass_defense = local.h.pass_defense;
        r.def_line[0].pass_rush = local.h.pass_rush;
        r.def_line[0].rating_4 = local.h.line_rating_48;
    } else {
        empty_unit(r.off_line[0]);
        empty_unit(r.def_line[0]);
    }

    static const int kQb[] = {0, 1}, kHb[] = {2, 3}, kFb[] = {4, 5}, kTe[] = {6, 7, 8};
    static const int kWr[] = {11, 9, 12, 10, 13};
    static const int kLb[] = {14 + 4, 14 + 5, 14 + 6, 14 + 7, 14 + 8};
    static const int kDb[] = {14 + 9, 14 + 10, 14 + 11, 14 + 12, 14 + 13, 14 + 14, 14 + 15};
    static const int kK[] = {30}, kP[] = {31}, kKr[] = {32, 33}, kPr[] = {34, 35};
    const int filled = known ? 1 : 0;
    fill_group(r.qb, kQbRows, local, kQb, filled * kQbKept);
    fill_group(r.hb, kHbRows, local, kHb, filled * kHbKept);
    fill_group(r.fb, kFbRows, local, kFb, filled * kFbKept);
    fill_group(r.te, kTeRows, local, kTe, filled * kTeKept);
    fill_group(r.wr, kWrRows, local, kWr, filled * kWrKept);
    fill_group(r.lb, kLbRows, local, kLb, filled * kLbKept);
    fill_group(r.db, kDbRows, local, kDb, filled * kDbKept);
    fill_group(r.kicker, kKickerRows, local, kK, filled * kKickerKept);
    fill_group(r.punter, kPunterRows, local, kP, filled * kPunterKept);
    fill_group(r.kr, kKrRows, local, kKr, filled * kKrKept);
    fill_group(r.pr, kPrRows, local, kPr, filled * kPrKept);

    if (with_draftees && known) addDraftees(r, t);
}

void ExtendedRosterManager::addDraftees(ExtendedRoster& r, int t) {
    DraftPoolManager::load();
    for (const Draftee& d : DraftPoolManager::draftPool) {
        if (d.team != t || d.round == -1) continue;
        const int16_t label =
            static_cast<int16_t>(showOverallRatherThanRound != 0 ? d.overall : d.round);
        if (d.position_type == kDraftOffLine) {
            DrafteeManager::offensiveLine(r.off_line[1], d);
            r.off_line[1].id = kRowDraftee;
            r.off_line[1].draft_label = label;
            continue;
        }
        if (d.position_type == kDraftDefLine) {
            DrafteeManager::defensiveLine(r.def_line[1], d);
            r.def_line[1].id = kRowDraftee;
            r.def_line[1].draft_label = label;
            continue;
        }
        player_s p{};
        DrafteeManager::player(p, d);
        p.c.list_idx = kRowDraftee;
        std::memcpy(reinterpret_cast<uint8_t*>(&p) + kDraftLabelOffset, &label, sizeof label);
        switch (d.position_type) {
            case kDraftQB:
                to_spare(r.qb, kQbRows, p);
                break;
            case kDraftHB:
                to_spare(r.hb, kHbRows, p);
                break;
            case kDraftFB:
                to_spare(r.fb, kFbRows, p);
                break;
            case kDraftTE:
                to_spare(r.te, kTeRows, p);
                break;
            case kDraftWR:
                to_two_spares(r.wr, p);
                break;
            case kDraftLB:
                to_two_spares(r.lb, p);
                break;
            case kDraftDB:
                to_db_spares(r.db, p);
                break;
            case kDraftKicker:
                to_spare(r.kicker, kKickerRows, p);
                break;
            case kDraftPunter:
                to_spare(r.punter, kPunterRows, p);
                break;
            case kDraftKR:
                to_spare(r.kr, kKrRows, p);
                break;
            case kDraftPR:
                to_spare(r.pr, kPrRows, p);
                break;
            default:
                break;
        }
    }
}

bool ExtendedRosterManager::save(const ExtendedRoster& r) {
    return writeWholeFile(kRosterFile, &r, sizeof r);
}

bool ExtendedRosterManager::loadOrRebuild(ExtendedRoster& r, bool write) {
    bool sound = false;
    if (FILE* f = openFile(kRosterFile, "rb")) {
        ExtendedRoster stored{};
        const size_t got = std::fread(&stored, 1, sizeof stored, f);
        std::fclose(f);
        sound = got == sizeof stored && rosterValid(stored);
    }
    if (!sound) {
        if (write)
            createRosterFile(r);
        else
            initializeForTeam(r, curr_career.user_team, true);
        return true;
    }
    load(r);
    return false;
}

bool ExtendedRosterManager::rosterValid(const ExtendedRoster& r) {
    return rosterValid(r, allPlayers.size());
}

bool ExtendedRosterManager::rosterValid(const ExtendedRoster& r, size_t players) {
    for (const OffLine_s& u : r.off_line)
        if (!unit_valid(u)) return false;
    for (const DefLine_s& u : r.def_line)
        if (!unit_valid(u)) return false;
    bool ok = true;
    // A player fills one row of a group (a zeroed file lists player 0 in all).
    for_each_group(r, [&ok, players](const player_s* rows, int n) {
        for (int i = 0; i < n; ++i) {
            const int32_t id = rows[i].c.list_idx;
            ok = ok && id_valid(id, players);
            for (int j = 0; j < i && ok && id >= 0; ++j) ok = rows[j].c.list_idx != id;
        }
    });
    return ok;
}

int ExtendedRosterManager::load(ExtendedRoster& r) {
    FILE* f = openFile(kRosterFile, "rb");
    if (f == nullptr) return 0;
    ExtendedRoster stored{};
    size_t got = std::fread(&stored, 1, sizeof stored, f);
    std::fclose(f);
    if (got != sizeof stored || !rosterValid(stored)) {
        // A short or damaged roster is built afresh from the team.
        createRosterFile(r);
        return 0;
    }
    r = stored;
    for_each_group(r, [](player_s* rows, int n) {
        for (int i = 0; i < n; ++i) {
            terminateField(rows[i].c.first_name, sizeof rows[i].c.first_name);
            terminateField(rows[i].c.last_name, sizeof rows[i].c.last_name);
            terminateField(rows[i].c.number, sizeof rows[i].c.number);
        }
    });
    for (OffLine_s& u : r.off_line) {
        terminateField(u.first_name, sizeof u.first_name);
        terminateField(u.last_name, sizeof u.last_name);
    }
    for (DefLine_s& u : r.def_line) {
        terminateField(u.first_name, sizeof u.first_name);
        terminateField(u.last_name, sizeof u.last_name);
    }
    return 0;
}

void ExtendedRosterManager::createRosterFile(ExtendedRoster& r) {
    initializeForTeam(r, curr_career.user_team, true);
    save(r);
}

// ---------------------------------------------------------------------------
// Writing a roster back.

namespace {

void set_roster_entry(roster_idx_s& roster, int e, uint16_t id) {
    if (e < 0 || e >= kRosterSize) return;
    std::memcpy(reinterpret_cast<uint8_t*>(&roster) + 2 * e, &id, sizeof id);
}

bool on_roster(int t, int32_t id) {
    for (int k = 0; k < kRosterSize; ++k)
        if (roster_entry(allTeams[t].h.roster, k) == id) return true;
    return false;
}

/// Where row i of a group goes: its roster slot code and roster entry.
struct RowPlace {
    int slot_code;
    int entry;
};

// A draftee kept on the roster joins the league's player list.
int32_t sign_draftee(player_s& row, int t, int slot_code, bool offence) {
    const int32_t id = static_cast<int32_t>(allPlayers.size());
    const int8_t season = curr_career.seasons_completed;
    row.c.list_idx = id;
    row.c.entry_season = season;
    row.c.career_rating = 8;
    row.c.roster_status = 0;
    row.c.career_rostered = static_cast<int8_t>(t);
    MasterPlayer_s m{};
    m.p = row;
    m.list_idx = id;
    m.first_season = season;
    m.slot_code = slot_code;
    if (offence) m.career_added = slot_code;
    allPlayers.push_back(m);
    return id;
}

template <class Place>
void keep_rows(player_s* rows, int t, int keep, bool offence, Place place) {
    for (int i = 0; i < keep; ++i) {
        player_s& row = rows[i];
        const RowPlace at = place(i);
        int32_t id = row.c.list_idx;
        if (id == kRowDraftee) id = sign_draftee(row, t, at.slot_code, offence);
        // An empty row among the kept ones (the roster screens and the
        // computer keep them last) changes nothing.
        if (id < 0 || static_cast<size_t>(id) >= allPlayers.size()) continue;
        allPlayers[id].slot_code = at.slot_code;
        const uint16_t idx = static_cast<uint16_t>(id);
        set_roster_entry(allTeams[t].h.roster, at.entry, idx);
        set_roster_entry(curr_season.roster[t], at.entry, idx);
        curr_season.stats[t].player[at.entry].id = id;
    }
}

// Rows past the kept ones leave the team, unless the player is still on it
// in another group (a receiver who returns kicks, say).
void release_rows(player_s* rows, int t, int n, int keep) {
    for (int i = keep; i < n; ++i) {
        player_s& row = rows[i];
        const int32_t id = row.c.list_idx;
        if (id < 0 || static_cast<size_t>(id) >= allPlayers.size()) continue;
        if (on_roster(t, id)) continue;
        row.c.roster_status = 1;
        allPlayers[id].p.c.roster_status = 1;
        allPlayers[id].last_season = curr_career.seasons_completed - 1;
    }
}

bool team_ok(int t) {
    return t >= 0 && t < kNumTeams;
}

// Offence rows start at entry `start`; a negative start stands for the wide
// receivers, whose rows follow `wideReceiversOrdered`.
RowPlace offence_place(int start, int i) {
    int e = start >= 0 ? start + i : (i < 5 ? wideReceiversOrdered[i] : -1);
    return {e, e};
}

}  // namespace

void CareerManager::updateOffensiveCareerRoster(player_s* rows, int t, int n, int start, int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, true, [start](int i) { return offence_place(start, i); });
    release_rows(rows, t, n, keep);
}

void CareerManager::updateDefensiveCareerRoster(player_s* rows, int t, int n, int start, int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, false, [start](int i) {
        return RowPlace{13 + start + i, 14 + start + i};
    });
    release_rows(rows, t, n, keep);
}

void CareerManager::updateKretCareerRoster(player_s* rows, int t, int n, int /*ignored*/,
                                           int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, false, [](int i) { return RowPlace{30 + i, 32 + i}; });
    release_rows(rows, t, n, keep);
}

void CareerManager::updatePretCareerRoster(player_s* rows, int t, int n, int /*ignored*/,
                                           int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, false, [](int i) { return RowPlace{33 + i, 34 + i}; });
    release_rows(rows, t, n, keep);
}

void CareerManager::updateKickerCareerRoster(player_s* rows, int t, int n, int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, false, [](int) { return RowPlace{29, 30}; });
    release_rows(rows, t, n, keep);
}

void CareerManager::updatePunterCareerRoster(player_s* rows, int t, int n, int keep) {
    if (!team_ok(t)) return;
    keep_rows(rows, t, keep, false, [](int) { return RowPlace{32, 31}; });
    release_rows(rows, t, n, keep);
}

void CareerManager::updateOfflineCareerRoster(const OffLine_s& unit, int t) {
    if (!team_ok(t) || unit.id == kRowEmpty) return;
    allTeams[t].h.run_blocking = unit.run_blocking;
    allTeams[t].h.pass_blocking = unit.pass_blocking;
}

void CareerManager::updateDeflineCareerRoster(const DefLine_s& unit, int t) {
    if (!team_ok(t) || unit.id == kRowEmpty) return;
    // The line's fourth rating stays the team's own.
    allTeams[t].h.run_defense = unit.run_defense;
    allTeams[t].h.pass_defense = unit.pass_defense;
    allTeams[t].h.pass_rush = unit.pass_rush;
}

void CareerManager::updateCareerRosterFromExtendedRoster(int t, ExtendedRoster& r) {
    if (!team_ok(t)) return;
    // Every group's kept rows first, then the releases: a player kept in one
    // group and past the kept rows of another stays on the roster.
    keep_rows(r.qb, t, kQbKept, true, [](int i) { return offence_place(0, i); });
    keep_rows(r.hb, t, kHbKept, true, [](int i) { return offence_place(2, i); });
    keep_rows(r.fb, t, kFbKept, true, [](int i) { return offence_place(4, i); });
    keep_rows(r.te, t, kTeKept, true, [](int i) { return offence_place(6, i); });
    keep_rows(r.wr, t, kWrKept, true, [](int i) { return offence_place(-1, i); });
    keep_rows(r.lb, t, kLbKept, false, [](int i) { return RowPlace{13 + 4 + i, 14 + 4 + i}; });
    keep_rows(r.db, t, kDbKept, false, [](int i) { return RowPlace{13 + 9 + i, 14 + 9 + i}; });
    keep_rows(r.kr, t, kKrKept, false, [](int i) { return RowPlace{30 + i, 32 + i}; });
    keep_rows(r.pr, t, kPrKept, false, [](int i) { return RowPlace{33 + i, 34 + i}; });
    keep_rows(r.kicker, t, kKickerKept, false, [](int) { return RowPlace{29, 30}; });
    keep_rows(r.punter, t, kPunterKept, false, [](int) { return RowPlace{32, 31}; });
    release_rows(r.qb, t, kQbRows, kQbKept);
    release_rows(r.hb, t, kHbRows, kHbKept);
    release_rows(r.fb, t, kFbRows, kFbKept);
    release_rows(r.te, t, kTeRows, kTeKept);
    release_rows(r.wr, t, kWrRows, kWrKept);
    release_rows(r.lb, t, kLbRows, kLbKept);
    release_rows(r.db, t, kDbRows, kDbKept);
    release_rows(r.kr, t, kKrRows, kKrKept);
    release_rows(r.pr, t, kPrRows, kPrKept);
    release_rows(r.kicker, t, kKickerRows, kKickerKept);
    release_rows(r.punter, t, kPunterRows, kPunterKept);
    updateOfflineCareerRoster(r.off_line[0], t);
    updateDeflineCareerRoster(r.def_line[0], t);
}
