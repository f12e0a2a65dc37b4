// The league in memory and its file: the 32 league teams, the players, the
// colour sets and the team-name tables; building the two teams of a game.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "records/league_records.h"

constexpr int kNameRows = 101;  ///< rows of the team-name tables
constexpr int kNameRowWidth = 27;
constexpr int kAbbrRowWidth = 9;

extern uint8_t leagueHeader[league_file::kHeaderSize];  ///< not interpreted
extern TeamAttrs_s allTeams[kNumTeams];                 ///< the league teams, index order
extern std::vector<MasterPlayer_s> allPlayers;          ///< the league's players
extern UIColorSet_s colorsets[kNumColourSets];          ///< all colour sets; 0 is neutral
extern team_s team[2];                                  ///< both sides of `game`, home first
extern team_s scratch_team;                   ///< a league team shown alone (team list, scouting)
extern char names[kNameRows][kNameRowWidth];  ///< team names by league index
extern char abbrs[kNameRows][kAbbrRowWidth];  ///< abbreviations by league index
extern team_name_entry_s teamsNames[kNameRows];  ///< entries 0-31 filled
extern int16_t num_teams;                        ///< filled entries of teamsNames
extern int16_t scoutTeamIdx;                     ///< team the scouting screen starts on

/// The fixed first names of the name exchange: the first becomes the second.
extern const char kExchangedFirstName[];
extern const char kReplacementFirstName[];

/// The season record's roster block of a league team, or null when none is
/// loaded. Set by the season logic; `readTeam` uses it in a season game and
/// `readTeamAtSeason` in a career.
extern const roster_idx_s* (*season_roster_block)(int team_index);
/// Whether a career is being played (the season record's career flag).
extern bool (*career_state_active)();

/// The most players a league can hold: as many as a 16-bit roster index names.
constexpr long kMaxLeaguePlayers = 65536;
/// The largest league file: its fixed part and the most players.
constexpr long kLargestLeagueFile =
    league_file::kPlayers + kMaxLeaguePlayers * static_cast<long>(sizeof(MasterPlayer_s));

/// What is wrong with the bytes of a league file, or "" when they are sound:
/// whole player records within `kMaxLeaguePlayers`, every team named and
/// abbreviated, every roster entry a player of the file and no player on two
/// roster entries.
std::string leagueBytesProblem(const uint8_t* data, size_t size);
/// The same for a file, which must be a regular one; "missing" when there is none.
std::string leagueFileProblem(const std::string& path);

void loadLeague(const char* file_name);
void loadNonCareerLeague();
void loadCareerLeague();
void loadLeagueHeaderFromFile(FILE* f);
void loadTeamsArrayFromFile(FILE* f);
void loadColorsArrayFromFile(FILE* f);
void loadPlayersArrayFromFile(FILE* f);
bool writeCareerHeaderToFile(FILE* f);
bool writeTeamsArrayToFile(FILE* f);
bool writePlayersArrayToFile(FILE* f);
int writeCareer();
int readCareer(career_s& record);
int readCareer();
int writeCareerStats();
int saveTeamPreviousRatings(const team_s& t);
int readTeamPreviousRatings(team_s& t);
void readTeamNames();

/// Builds a team of the game from league team `index`; nothing happens for
/// an index outside 0-31 or an empty player list.
void readTeam(int16_t index, team_s& t);
/// The same by team name; with `set_scout` stores the found index (or -1) in `scoutTeamIdx`.
void readTeam(const char* name, team_s& t, bool set_scout);
/// Builds a team as rostered in the loaded season record (a career's).
void readTeamAtSeason(int16_t index, team_s& t, int16_t unused);

/// Gives every rostered player his roster slot code.
void tagRosterSlotCodes(const roster_idx_s* (*roster_of)(int team_index));
/// Swaps the names of records i and i+512 (i < 512, both present), then
/// replaces the fixed first name. Its own inverse but for that replacement.
void exchangePlayerNames(std::vector<MasterPlayer_s>& players);

/// Terminates a fixed-width text field read from a file within its width.
void terminateField(char* field, size_t width);
/// Copies a text of at most `src_width` bytes into a field of `dest_width`,
/// cut and zero-filled to fit.
void copyField(char* dest, size_t dest_width, const char* src, size_t src_width);
