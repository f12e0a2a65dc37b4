// The season logic over the season record: building a season and its
// schedule, reading and writing it through its file (core/season_files.h),
// the week's next game.
#pragma once

#include "records/season_record.h"

// The season logic of the season record's own unit.

/// Builds a new season in `curr_season` (kind 1 random schedule, else fixed),
/// keeping the career flag and the stored primary team and quarter option.
int createNewSeasonOnly(int kind);
/// When the season file is missing, or with `force`: builds a new season
/// (kind 1 random schedule, else fixed) with the league's rosters and writes
/// a whole new file. 1 when a file was written.
int createSeasonFile(int kind, int force);
/// Appends the next career season (keeping the rosters) and clears the game slots; 1 written.
int newCareerSeason(int kind);
/// Erases the season's results (scores, playoff pairings, seeds, season
/// statistics, standings), back to week 0, and writes the season file.
void clearSeason();
/// Moves the current week past weeks whose games are all played, assigning
/// a playoff week's pairings when it begins; copies the week into the career
/// record in a career. 0 while the week has a game to play, 1 once the
/// championship game is recorded. The flag changes nothing.
int determineScheduleWeek(int flag);
/// Sets up in `game` the next unplayed game of week `sim_week`; 1 when one
/// was set up, 0 when none is left or it is the pair `team_idx` held before.
int find_next_scheduled_game();
/// The same, passing over the game of `team`; 1 whenever a game was set up.
int find_next_scheduled_game_skip(int team);
/// No operations: the record stays in memory; 1.
int maybeReadSeason();
int maybeSaveSeason();
/// Reads `curr_season` from its file (in a career the season
/// `seasonViewing`); 1 read, 0 failed (nothing changed).
int actuallyReadSeason();
/// Writes `curr_season` back to its file; the write's result.
int actuallySaveSeason();
/// The stored season's primary team (re-read first); -1 when the read fails.
int getSeasonPrimaryTeam();
/// Re-reads the season, stores its primary team and saves; 0 when the read fails.
int setSeasonPrimaryTeam(int team);
/// The stored season's quarter-length option (re-read first), 0-3; 0 when the read fails.
int getSeasonQtrLengthOption();
/// Re-reads the season, stores its quarter-length option and saves; false,
/// with nothing changed, for a value that is no option or a failed read.
bool setSeasonQtrLengthOption(int option);
/// Re-reads the career record and keeps the option in memory for the next
/// career write; false, with nothing read or changed, for a value that is no option.
bool setCareerQtrLengthOption(int option);
/// The season's quarter length for the game: its `level` and `clock`; the seconds.
int setSeasonGameQtrLength();
