// Saved games: a game in progress kept in one of 16 slots of its file so that
// it can be resumed. Exhibition games go to "exhibition_saves"; season and
// career games to the first 16 slots of the season file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "records/game_record.h"
#include "records/record_check.h"

constexpr int kSavedGameSlots = 16;
constexpr long kSavedGamesBytes = 755008;  ///< 16 slots of 47188 bytes

/// Saved-game file kinds.
enum SavedGamesKind : int {
    kSavesExhibition = 0,  ///< "exhibition_saves"
    kSavesSeason = 1,      ///< "singleSeason"
    kSavesCareer = 2,      ///< "careerSeasons"
};

#pragma pack(push, 1)
/// One saved-game slot (47188 bytes); slot n lies at n x 47188 of its file.
struct SavedGame_s {
    uint8_t slot;                 // +0  slot number 0-15
    uint8_t used;                 // +1  1 when the slot holds a game
    uint8_t home_team;            // +2  home league team (low byte of team_idx[0])
    uint8_t visitor_team;         // +3  visiting league team
    int32_t time_stamp;           // +4  seconds of the system clock when saved
    uint8_t reserved_8[4];        // +8
    game_s game;                  // +12
    uint8_t reserved_47044[144];  // +47044
};
#pragma pack(pop)
static_assert(sizeof(SavedGame_s) == 47188);
static_assert(sizeof(SavedGame_s) * kSavedGameSlots == kSavedGamesBytes);
KV_AT(SavedGame_s, used, 1);
KV_AT(SavedGame_s, home_team, 2);
KV_AT(SavedGame_s, visitor_team, 3);
KV_AT(SavedGame_s, time_stamp, 4);
KV_AT(SavedGame_s, reserved_8, 8);
KV_AT(SavedGame_s, game, 12);
KV_AT(SavedGame_s, reserved_47044, 47044);

/// File name of a saved-games kind (unknown kinds name the exhibition file).
const char* savedGamesFileName(int kind);

/// The clock that stamps saved games (seconds). The default reads the system
/// clock; a seeded headless run installs a fixed one so its files repeat.
extern int32_t (*saved_game_clock)();
/// The saved-games file the saved-games screen lists: 0 exhibition, 1 single season, 2 career.
extern int32_t savedGamesMode;

/// Whether every field of a game record read from a file that the game uses
/// as an index is in range: the state stack, the drive indexes, the line-up
/// slots, the teams and the sides. A record that fails is never used.
bool gameRecordIndexesValid(const game_s& g);

/// What a slot read from a file holds.
enum class SlotState { kFree, kUsed, kDamaged };
/// A used slot must carry its own number, a used byte of 1, league teams in
/// its header and a game whose indexes are in range; otherwise it is damaged
/// and treated as free.
SlotState savedGameSlotState(const SavedGame_s& s, int slot);
/// A slot marked used whose header or game names a team outside the league:
/// damaged beyond listing or loading.
bool savedGameNamesUnknownTeam(const SavedGame_s& s);

/// Deletes "exhibition_saves" and writes it anew with 16 free slots.
void createSavedGamesFile();
/// The slot to save into: the first free (or damaged) one, else the used one
/// saved longest ago before now, else 0; -1 when a slot cannot be read.
int findOpenSavedGameSlot(FILE* f, int unused);
/// Saves `game` into its slot (a new one when it has none); 1 saved, 0 failed.
int saveCurrentGame(int unused);
/// Reads slot `slot` of a kind's file; 1 read (the copy's `save_slot` is set
/// to the slot), 0 the slot is damaged (`out` becomes a free slot), -1 for a
/// bad slot, a missing file or a failed read (`out` unchanged).
int readGameInfo(SavedGame_s& out, int slot, int kind);
/// Reads slot `slot` of a kind's file as it is stored, unchecked; false for a
/// bad slot, a missing file or a failed read (`out` then holds no slot).
bool readStoredSlot(SavedGame_s& out, int slot, int kind);
/// Makes a saved game the current one; 0 (nothing changed) for a damaged record.
int loadSavedGame(const game_s* g, int unused);
/// Frees one slot of a kind's file; 1 written, 0 nothing written.
int deleteGame(int slot, int kind);
/// Writes 16 free slots over a kind's file; 0 when it cannot be written.
int deleteAllGames(int kind);

/// Whether a used slot of the season file holds a game of `week`.
int seasonGameExistsForWeek(int week);
/// Whether a used slot of the season file holds `team`'s game of `week`.
int seasonGameExistsForTeamAndWeek(int team, int week);
/// Loads `team`'s saved game of `week` from the season file; 1 when loaded.
int loadSeasonGameForTeamAndWeek(int team, int week);
/// Zeroes the 16 game slots at the start of an open season file; 1 written.
int clearSeasonSavedGames(FILE* f);
/// Zeroes the season file's 16 game slots; 1 written.
int clearSeasonGames();
/// Zeroes one slot of the season file; a slot outside 0-15 writes nothing.
int deleteSeasonGame(int slot);
/// Zeroes the first used slot holding `team`'s game of the current week.
int deleteSeasonGamesForTeam(int team);
/// Kept for callers; it has no effect.
void deleteSeasonGamesExceptForTeam(int team);
