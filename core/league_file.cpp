/*
 * Moves the league between its fixed-layout file and the global arrays, and builds game teams from
 * those arrays. Each section is read or written at its own offset, so one can be updated without
 * touching the others. Loading fills the teams and players first, then derives the name tables and
 * exchanges player names. The team builders work only from memory: they follow roster indices into
 * the player list, so a league must be loaded before they are called. Two checks judge a league
 * file or its bytes without changing the loaded league.
 */
#include "core/league_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/file_layer.h"
#include "records/game_record.h"

uint8_t leagueHeader[league_file::kHeaderSize] = {};
TeamAttrs_s allTeams[kNumTeams] = {};
std::vector<MasterPlayer_s> allPlayers;
UIColorSet_s colorsets[kNumColourSets] = {};
team_s team[2] = {};
team_s scratch_team = {};
char names[kNameRows][kNameRowWidth] = {};
char abbrs[kNameRows][kAbbrRowWidth] = {};
team_name_entry_s teamsNames[kNameRows] = {};
// Stays 0 until `readTeamNames` has run, so a lookup by team name finds nothing before then.
int16_t num_teams = 0;
int16_t scoutTeamIdx = 0;
const roster_idx_s* (*season_roster_block)(int) = nullptr;
bool (*career_state_active)() = nullptr;

const char kExchangedFirstName[] = "Tre'Vonne";
const char kReplacementFirstName[] = "Trent";

static constexpr const char* kShippedLeague = "2015_league";
static constexpr const char* kCareerLeague = "careerLeague";
// Distance between two exchange partners: record 0 pairs with 512 and record 511 with 1023.
// Records from 1024 up keep their own names.
static constexpr int kExchangeHalf = 512;

void terminateField(char* field, size_t width) {
    if (width > 0) field[width - 1] = '\0';
}

// `src` need not be terminated, because `strnlen` stops at `src_width`. At most `dest_width - 1`
// bytes are copied, so the zero fill always writes at least the terminator: a 12-letter text put
// into a 9-byte field keeps 8 letters.
void copyField(char* dest, size_t dest_width, const char* src, size_t src_width) {
    if (dest_width == 0) return;
    size_t n = strnlen(src, src_width);
    if (n > dest_width - 1) n = dest_width - 1;
    std::memcpy(dest, src, n);
    std::memset(dest + n, 0, dest_width - n);
}

// Whole records only: a partial read leaves what was read, as the file gave it.
static void read_at(FILE* f, long offset, void* into, size_t size) {
    if (std::fseek(f, offset, SEEK_SET) != 0) return;
    size_t got = std::fread(into, 1, size, f);
    (void)got;
}

static bool write_at(FILE* f, long offset, const void* from, size_t size) {
    return writeFileAt(f, offset, from, size);
}

void loadLeagueHeaderFromFile(FILE* f) {
    read_at(f, league_file::kHeader, leagueHeader, sizeof leagueHeader);
}

void loadTeamsArrayFromFile(FILE* f) {
    read_at(f, league_file::kTeams, allTeams, sizeof allTeams);
    // The file's fixed-width texts may fill their whole field, so the last byte is forced to zero
    // before anything treats them as C strings.
    for (TeamAttrs_s& t : allTeams) {
        terminateField(t.h.name, sizeof t.h.name);
        terminateField(t.h.abbr, sizeof t.h.abbr);
    }
}

void loadColorsArrayFromFile(FILE* f) {
    read_at(f, league_file::kColours, colorsets, sizeof colorsets);
}

static void terminate_player_texts(player_s& p) {
    terminateField(p.c.first_name, sizeof p.c.first_name);
    terminateField(p.c.last_name, sizeof p.c.last_name);
    terminateField(p.c.number, sizeof p.c.number);
}

void loadPlayersArrayFromFile(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return;
    long size = std::ftell(f);
    // A file shorter than the fixed part holds no players; one with more
    // players than a roster index can name is damaged and gives none either.
    long count = size > league_file::kPlayers
                     ? (size - league_file::kPlayers) / static_cast<long>(sizeof(MasterPlayer_s))
                     : 0;
    // Exactly 65536 players still pass, since 16-bit indices run from 0 to 65535. The division
    // above has already dropped an incomplete record at the end.
    if (count > kMaxLeaguePlayers) count = 0;
    // Replaces the previous league's list even when the count is 0; `readTeam` then refuses to
    // build from the empty list.
    allPlayers.assign(static_cast<size_t>(count), MasterPlayer_s{});
    if (count == 0) return;
    if (std::fseek(f, league_file::kPlayers, SEEK_SET) != 0) return;
    size_t got = std::fread(allPlayers.data(), sizeof(MasterPlayer_s), allPlayers.size(), f);
    (void)got;  // records not read stay zero
    for (MasterPlayer_s& m : allPlayers) terminate_player_texts(m.p);
}

bool writeCareerHeaderToFile(FILE* f) {
    return write_at(f, league_file::kCareer, &curr_career, sizeof curr_career);
}

bool writeTeamsArrayToFile(FILE* f) {
    return write_at(f, league_file::kTeams, allTeams, sizeof allTeams);
}

bool writePlayersArrayToFile(FILE* f) {
    // The file keeps its names exchanged, as the shipped league does, so that
    // every load (which exchanges them) restores them.
    std::vector<MasterPlayer_s> stored = allPlayers;
    // Works on the copy, so the names in `allPlayers` stay as the running game shows them.
    exchangePlayerNames(stored);
    return write_at(f, league_file::kPlayers, stored.data(),
                    stored.size() * sizeof(MasterPlayer_s));
}

// The array references accept only 24-byte fields, so changing the width of a name field stops the
// build here instead of swapping part of a name.
static void swap_field(char (&a)[24], char (&b)[24]) {
    char tmp[24];
    std::memcpy(tmp, a, sizeof tmp);
    std::memcpy(a, b, sizeof tmp);
    std::memcpy(b, tmp, sizeof tmp);
}

static void replace_fixed_first_name(player_s& p) {
    // The comparison runs up to the terminator, so only the exact name matches, not a longer one
    // that begins with it.
    if (std::strncmp(p.c.first_name, kExchangedFirstName, sizeof p.c.first_name) == 0) {
        // The field is cleared first because the new name is shorter: without this, "nne" of the
        // old name would remain behind the new terminator and be saved with the record.
        std::memset(p.c.first_name, 0, sizeof p.c.first_name);
        std::memcpy(p.c.first_name, kReplacementFirstName, sizeof kReplacementFirstName);
    }
}

void exchangePlayerNames(std::vector<MasterPlayer_s>& players) {
    // Counts only pairs whose second record exists: 600 players give 88 pairs (0-87 with 512-599),
    // 1024 or more give 512, and 512 or fewer give none. The size test keeps the unsigned
    // subtraction from wrapping around.
    size_t pairs = std::min<size_t>(
        kExchangeHalf, players.size() > kExchangeHalf ? players.size() - kExchangeHalf : 0);
    for (size_t i = 0; i < pairs; ++i) {
        player_s& a = players[i].p;
        player_s& b = players[i + kExchangeHalf].p;
        swap_field(a.c.first_name, b.c.first_name);
        swap_field(a.c.last_name, b.c.last_name);
        replace_fixed_first_name(a);
        replace_fixed_first_name(b);
    }
}

// Rebuilds the lookup tables from `allTeams`, so it must run again whenever the teams are
// reloaded. The entries of `teamsNames` point into `names` and `abbrs` and own no text; rows past
// the league teams stay zero.
void readTeamNames() {
    std::memset(names, 0, sizeof names);
    std::memset(abbrs, 0, sizeof abbrs);
    std::memset(teamsNames, 0, sizeof teamsNames);
    for (int i = 0; i < kNumTeams; ++i) {
        copyField(names[i], kNameRowWidth, allTeams[i].h.name, sizeof allTeams[i].h.name);
        copyField(abbrs[i], kAbbrRowWidth, allTeams[i].h.abbr, sizeof allTeams[i].h.abbr);
        teamsNames[i] = {i, names[i], abbrs[i]};
    }
    num_teams = kNumTeams;
}

void loadLeague(const char* file_name) {
    FILE* f = openOrCopy(kShippedLeague, file_name, "rb", "league");
    if (f != nullptr) {
        loadLeagueHeaderFromFile(f);
        loadTeamsArrayFromFile(f);
        loadColorsArrayFromFile(f);
        loadPlayersArrayFromFile(f);
        std::fclose(f);
    }
    readTeamNames();
    // Only a fresh read may be exchanged. When no file was opened, `allPlayers` still holds the
    // earlier list, and a second exchange would swap its names back.
    if (f != nullptr) exchangePlayerNames(allPlayers);
}

// Returns the first problem found. The length checks come first because the later steps rely on
// them: the subtraction must not wrap, and the team records must lie inside the data.
std::string leagueBytesProblem(const uint8_t* data, size_t size) {
    const size_t fixed = static_cast<size_t>(league_file::kPlayers);
    if (size < fixed) return "shorter than its fixed part (" + std::to_string(size) + " bytes)";
    if ((size - fixed) % sizeof(MasterPlayer_s) != 0)
        return "not whole player records (" + std::to_string(size) + " bytes)";
    const size_t players = (size - fixed) / sizeof(MasterPlayer_s);
    if (players == 0) return "no players";
    if (players > static_cast<size_t>(kMaxLeaguePlayers))
        return std::to_string(players) + " players, more than a roster can reach";
    // Holds the team that already lists each player, or -1 while none does. This catches a repeat
    // within one team as well as across two.
    std::vector<int> team_of(players, -1);
    for (int t = 0; t < kNumTeams; ++t) {
        TeamAttrs_s a;
        // Copied out instead of read through a cast pointer, as `data` may not be aligned for the
        // record type.
        std::memcpy(&a, data + league_file::kTeams + sizeof(TeamAttrs_s) * t, sizeof a);
        const std::string team = "team " + std::to_string(t);
        if (strnlen(a.h.name, sizeof a.h.name) == 0) return team + " has no name";
        if (strnlen(a.h.abbr, sizeof a.h.abbr) == 0) return team + " has no abbreviation";
        for (int k = 0; k < kRosterSize; ++k) {
            const uint16_t idx = roster_entry(a.h.roster, k);
            // Must precede the `team_of` lookup, which this index would otherwise overrun. With 10
            // players, 9 is the last valid index and 10 is refused.
            if (idx >= players)
                return team + " lists player " + std::to_string(idx) + " of " +
                       std::to_string(players);
            if (team_of[idx] >= 0)
                return team + " lists player " + std::to_string(idx) + " again (team " +
                       std::to_string(team_of[idx]) + " has him)";
            team_of[idx] = t;
        }
    }
    return {};
}

std::string leagueFileProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "missing";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    // The size is checked before anything is read, so a huge (sparse) file
    // is refused without reading it.
    const auto size = static_cast<unsigned long long>(st.st_size);
    if (size > static_cast<unsigned long long>(kLargestLeagueFile))
        return std::to_string(size) + " bytes, more players than a roster can reach";
    FILE* f = openRegularFile(path, "rb");
    if (f == nullptr) return "unreadable";
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    // Tries for one byte beyond the size `stat` gave: getting one means the file has grown since,
    // while a short `got` means it has shrunk.
    const bool more = std::fgetc(f) != EOF;
    std::fclose(f);
    if (got != bytes.size() || more) return "changed while it was read";
    return leagueBytesProblem(bytes.data(), bytes.size());
}

static const roster_idx_s* league_roster(int team_index) {
    return &allTeams[team_index].h.roster;
}

// Tags run in a fixed order and a later one overwrites an earlier one, so a player listed both as
// `offence[4]` and as first kick returner ends with 30, not 4. Players on no roster keep the code
// they had.
void tagRosterSlotCodes(const roster_idx_s* (*roster_of)(int)) {
    auto tag = [](uint16_t idx, int code) {
        if (idx < allPlayers.size()) allPlayers[idx].slot_code = code;
    };
    for (int t = 0; t < kNumTeams; ++t) {
        const roster_idx_s* r = roster_of(t);
        if (r == nullptr) continue;
        roster_idx_s roster = *r;
        for (int i = 0; i < kOffenceSlots; ++i) tag(roster.offence[i], i);
        // Defenders are numbered on from 13, so `defence[2]` gets 15.
        for (int i = 0; i < kDefenceSlots; ++i) tag(roster.defence[i], 13 + i);
        tag(roster.kicker, 29);
        tag(roster.punter, 32);
        tag(roster.kick_returner[0], 30);
        tag(roster.kick_returner[1], 31);
        tag(roster.punt_returner[0], 33);
        tag(roster.punt_returner[1], 34);
    }
}

void loadNonCareerLeague() {
    loadLeague(kShippedLeague);
    tagRosterSlotCodes(league_roster);
}

void loadCareerLeague() {
    loadLeague(kCareerLeague);
}

int writeCareer() {
    // "rb+" needs an existing file and does not truncate it, so the sections not written here
    // survive; "wb" would empty the file first.
    FILE* f = openFile(kCareerLeague, "rb+");
    if (f == nullptr) return 0;
    return closeWrittenFile(f, writeCareerHeaderToFile(f)) ? 1 : 0;
}

int readCareer(career_s& record) {
    FILE* f = openFile(kCareerLeague, "rb");
    if (f == nullptr) return 0;
    read_at(f, league_file::kCareer, &record, sizeof record);
    std::fclose(f);
    terminateField(record.first_name, sizeof record.first_name);
    terminateField(record.last_name, sizeof record.last_name);
    terminateField(record.placeholder, sizeof record.placeholder);
    return 1;
}

int readCareer() {
    return readCareer(curr_career);
}

int writeCareerStats() {
    FILE* f = openFile(kCareerLeague, "rb+");
    if (f == nullptr) return 0;
    // The players are written only if the teams were, and either failure reaches
    // `closeWrittenFile` as false.
    const bool ok = writeTeamsArrayToFile(f) && writePlayersArrayToFile(f);
    return closeWrittenFile(f, ok) ? 1 : 0;
}

int saveTeamPreviousRatings(const team_s& t) {
    FILE* f = openFile(kCareerLeague, "rb+");
    if (f == nullptr) return 0;
    bool ok = write_at(f, league_file::kPrevRatings, &t, sizeof t);
    return closeWrittenFile(f, ok) ? 1 : 0;
}

int readTeamPreviousRatings(team_s& t) {
    FILE* f = openFile(kCareerLeague, "rb");
    if (f == nullptr) return 0;
    read_at(f, league_file::kPrevRatings, &t, sizeof t);
    std::fclose(f);
    return 1;
}

// Copies the league player of roster entry `idx` into a team slot; an index
// outside the player list (a damaged file) gives a blank player.
static void fill_slot(player_s& slot, uint16_t idx) {
    if (idx < allPlayers.size()) {
        slot = allPlayers[idx].p;
    } else {
        slot = player_s{};
        slot.c.list_idx = -1;
    }
}

static void build_team(int index, team_s& t, const roster_idx_s* season_block) {
    t.h = allTeams[index].h;
    // The season block replaces only the roster; name, abbreviation and the rest of the header
    // still come from the league team.
    if (season_block != nullptr) t.h.roster = *season_block;
    roster_idx_s r = t.h.roster;
    for (int i = 0; i < kOffenceSlots; ++i) fill_slot(t.players[i], r.offence[i]);
    for (int i = 0; i < kDefenceSlots; ++i)
        fill_slot(t.players[kSlotFirstDefender + i], r.defence[i]);
    fill_slot(t.players[kSlotKicker], r.kicker);
    fill_slot(t.players[kSlotPunter], r.punter);
    fill_slot(t.players[kSlotKickReturner1], r.kick_returner[0]);
    fill_slot(t.players[kSlotKickReturner2], r.kick_returner[1]);
    fill_slot(t.players[kSlotPuntReturner1], r.punt_returner[0]);
    fill_slot(t.players[kSlotPuntReturner2], r.punt_returner[1]);
}

void readTeam(int16_t index, team_s& t) {
    // As unsigned, a negative index becomes large (-1 turns into 65535), so the single upper check
    // refuses it too.
    uint16_t u = static_cast<uint16_t>(index);
    if (allPlayers.empty() || u >= kNumTeams) return;
    const roster_idx_s* block = nullptr;
    if (game.season_game != 0 && season_roster_block != nullptr) block = season_roster_block(u);
    build_team(u, t, block);
    // Set after `build_team`, which overwrites the whole header with the league's copy.
    t.h.loaded = 1;
}

void readTeam(const char* name, team_s& t, bool set_scout) {
    int found = -1;
    for (int i = 0; i < num_teams && i < kNameRows; ++i) {
        if (std::strncmp(names[i], name, kNameRowWidth) == 0) {
            found = i;
            break;
        }
    }
    // Stored even when the search fails, so -1 replaces the previous scouting team, while `t` is
    // left untouched.
    if (set_scout) scoutTeamIdx = static_cast<int16_t>(found);
    if (found >= 0) readTeam(static_cast<int16_t>(found), t);
}

void readTeamAtSeason(int16_t index, team_s& t, int16_t /*unused*/) {
    // The caller's index must name a league team; a damaged one reads nothing.
    if (index < 0 || index >= kNumTeams) return;
    const roster_idx_s* block = nullptr;
    // Depends on the career state, not on `game.season_game` as `readTeam` does. If either hook is
    // unset or no career is active, the league's own roster is used.
    if (career_state_active != nullptr && career_state_active() && season_roster_block != nullptr)
        block = season_roster_block(index);
    build_team(index, t, block);
}
