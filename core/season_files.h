// The season files: "singleSeason" holds the single season, "careerSeasons"
// a career's seasons. Each starts with the 16 saved-game slots of the games in
// progress and the 267 review slots of the finished games, followed by the
// season records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "records/game_record.h"
#include "records/record_check.h"
#include "records/season_record.h"

/// Where each part of a season file starts.
namespace season_file {
constexpr long kGameSlots = 0;     ///< 16 saved-game slots of 47188 bytes
constexpr long kReviews = 755008;  ///< 267 review slots of 47040 bytes
constexpr long kReviewBytes = 12559680;
constexpr long kSeasons =
    13314688;  ///< season records of 622848 bytes, season k at kSeasons + k x kSeasonBytes
constexpr long kSeasonBytes = 622848;
constexpr long kSingleSeasonBytes = kSeasons + kSeasonBytes;  ///< a whole "singleSeason"
}  // namespace season_file

#pragma pack(push, 1)
/// One finished game kept for its summary (47040 bytes), indexed by the
/// schedule's game number.
struct review_slot_s {
    uint8_t used;           // +0 1 when the slot holds the finished game
    uint8_t reserved_1[7];  // +1
    game_s game;            // +8 the game as it stood when it was recorded
};
#pragma pack(pop)
static_assert(sizeof(review_slot_s) == 47040);
KV_AT(review_slot_s, reserved_1, 1);
KV_AT(review_slot_s, game, 8);
static_assert(sizeof(review_slot_s) * kSeasonGames == season_file::kReviewBytes);
static_assert(season_file::kReviews + season_file::kReviewBytes == season_file::kSeasons);
static_assert(sizeof(new_season_s) == season_file::kSeasonBytes);
static_assert(season_file::kSingleSeasonBytes == 13937536);

extern review_slot_s reviewGames[kSeasonGames];  ///< the review area of the season in memory

/// The career's files, all in the writable directory, and their backups
/// (each name with "Backup" appended), entry by entry.
constexpr int kCareerFileCount = 5;
extern const char* const careerFileNames[kCareerFileCount];
extern const char* const careerBackupFileNames[kCareerFileCount];

/// "careerSeasons" while the season in memory belongs to a career, else "singleSeason".
const char* getSeasonFilename();
/// Points the league file's season hooks at `curr_season`: the roster blocks
/// that a season game reads its teams from, and the career flag.
void bind_season_hooks();
/// Checks what a season record read from a file holds before anything uses
/// it as an index: the week, the teams, the schedule codes, game numbers and
/// roster indexes. False for a damaged record.
bool season_record_valid(const new_season_s& season);
/// The same with the roster indexes judged against a league of `players`
/// players (a league not loaded, such as a backup's); 0 judges none.
bool season_record_valid(const new_season_s& season, size_t players);
/// Gives the season built in `curr_season` the league's rosters, empties the
/// review area and writes a whole new season file under a temporary name
/// renamed over the old one (`createSeasonFile` builds the season). 1 written.
int writeNewSeasonFile();
/// Reads season `n` (limited to the career's completed seasons; 0 outside a
/// career) and the review area. Nothing changes unless the whole read
/// succeeded and the record is sound: 1 read, 0 failed.
int readSeasonStruct(int n, new_season_s& season);
/// `readSeasonStruct` without the review area: the season record alone, for
/// screens that list many seasons.
int readSeasonRecord(int n, new_season_s& season);
/// The same into `curr_season`: the career's current season, else the single one.
int readSeasonStruct();
/// Writes `curr_season` and the review area back; 1 written, 0 not.
int writeSeasonStruct();
/// Appends `curr_season` to "careerSeasons" after its last whole season and
/// clears the game slots (`newCareerSeason` builds the season); 1 written,
/// 0 for a file too short to be a career's.
int appendCareerSeason();
/// Season records in "careerSeasons"; -1 when it cannot be opened.
int numberOfExistingCareerSeasons();
/// Copies the current game into the review slot of its game number (never over a used one).
void saveSeasonReviewInMemory();
/// Makes the review of `team`'s game of `week` the current game, with the
/// final summary on the stack. 1, or 0 when the stored review is damaged
/// (nothing changes then, as when there is no review).
int loadSeasonReview(int week, int team);
/// Writes the review area into an open season file; 1 written.
int saveSeasonReviewArray(FILE* f);
/// The same through the season file; 0 when it cannot be written.
int saveSeasonReviewArray();
/// Reads the review area of the season file; 1 read, 0 (nothing changed) on failure.
int loadSeasonReviewArray();
/// Empties the review area and writes it into an open season file; 1 written.
int clearSeasonReviews(FILE* f);
/// Empties the review area and writes it into the season file; 1 written.
int initReviews();
/// Kept for callers; it has no effect.
void checkSeasonReviews(int week);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_season_files_records();
