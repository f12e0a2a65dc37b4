// The career: the user's tenure as head coach over many seasons. A year has
// four phases (Offseason, Draft, Preseason, Season Play); the career files
// are the career league, the career seasons, the draft state, the draft pool
// and the user's extended roster, each with one backup.
#pragma once

#include <string>

#include "records/career_record.h"
#include "records/league_records.h"

struct ExtendedRoster;
struct OffLine_s;
struct DefLine_s;

/// What the writable directory holds of a career, as the home screen asks.
enum class CareerState {
    kNone,      ///< no career file and no backup: a new career may be started
    kReadable,  ///< the league and the current season read back sound
    kDamaged,   ///< career files or a backup are there, but the career cannot be read
};

/// Career phases of `career_s::phase`.
enum CareerPhase : int8_t {
    kPhaseOffseason = 0,
    kPhaseDraft = 1,
    kPhasePreseason = 2,
    kPhaseSeasonPlay = 3,
};

/// Career operations over the global career and season records.
class CareerManager {
  public:
    /// `curr_career` as the blank record: first year 2014, no names, user team 12, phase 0.
    static void initBlankCareer();
    /// Deletes the five career files and their backups.
    static void deleteCareerFiles();
    /// A fresh career league and season file, the career record written.
    static void createAndSaveNewCareer();
    /// Starts a career for the record's user team and coach's names, in Season Play.
    static void createNewCareerFrom(const career_s& career);
    /// 1 when the career league file holds a career (a nonzero first year).
    static int careerExists();
    /// Whether a career is stored and can be opened; nothing is changed.
    static CareerState careerState();
    /// Copies each career file to its backup, through copies checked as the
    /// loaders read them (a file larger than the career's records allow is
    /// refused before it is read); 1 when the whole backup is in place, 0
    /// (the career and the earlier backup untouched) otherwise, a damaged
    /// career included.
    static int backupCareer();
    /// Puts the backup's files back (removing the career files it did not
    /// hold) and reloads the career, as one file operation; the season
    /// read's result. 0 with every career file and the career in memory
    /// untouched when the backup is incomplete, damaged or cannot be copied
    /// (every copy is checked as the loaders read it before any replaces a
    /// career file) or a write fails: `lastWriteFailure` then says which.
    static int recoverCareer();
    /// Finishes a recovery cut short while it put its checked copies in place
    /// (run at start): the rest go in place, so the career is the backup's.
    /// A list of them that is damaged moves and removes nothing.
    static void finishInterruptedRecovery();
    /// Reads the whole career back from its files (the record, the league,
    /// the draft, the season shown): after a failed operation put the files
    /// back, memory is made to match them. The season read's result.
    static int reloadCareer();
    /// 1 when a complete backup exists: every file it lists is there.
    static int careerBackupExists();
    /// Deletes the backup files and their list.
    static void deleteCareerBackup();
    /// "Offseason" .. "Season Play" ("NA" otherwise); with the year "%d %s".
    static std::string phaseString(bool with_year);
    /// The year the phases are named for: the season being prepared from
    /// the Offseason on, the one being played in Season Play.
    static int phaseYear();
    /// The name of the phase before the current one.
    static std::string previousPhaseString(bool with_year);
    /// 1 when the season in memory belongs to a career.
    static int isCareerState();
    /// The season in memory is the career's: the season files read and
    /// written from here on are the career's, not the single season's.
    static void useCareerSeason();
    /// The career record's week caught up with the season's current week.
    static void catchUpCareerWeek();
    /// The week caught up and the career record written, as one operation;
    /// false when the write failed, the record then read back as the file
    /// holds it (the week is caught up again whenever the hub opens).
    static bool saveCareerWeek();
    /// The coach of a career about to start has no name yet: both names blank.
    static void clearCoachName();
    /// The league team the user coaches in the career.
    static void chooseUserTeam(int8_t team);
    /// Whether `seasonViewing` is a past season (0 outside a career).
    static int pastSeason(bool completed_only);
    /// First year + `seasonViewing`.
    static int careerSeasonYear();
    static const char* playerCareerStatus(bool retired);
    /// Every rostered player a year older (ratings changes), then the league written.
    static void agePlayersOneYear();
    /// Every player on the season's rosters played through the season just finished.
    static void updateCareerSegments();
    /// Ends a finished career season and starts the next one.
    static void wrapUpSeason();
    /// The current phase's work, then the next phase; 1 when Season Play wrapped to Offseason.
    static int advancePhase();

    // A league team's career record, as the career records list shows it.
    static int careerGames(int team);
    /// Wins plus half the ties, truncated (two ties add a win).
    static int careerWins(int team);
    static int careerLosses(int team);
    static int careerTies(int team);
    static float careerWinPct(int team);
    /// Stored counts, plus the current season's mark during Season Play.
    static int madePlayoffs(int team);
    static int wonConference(int team);
    static int wonChampionship(int team);

    // Writing an extended roster back into the team, the league and the season.
    static void updateCareerRosterFromExtendedRoster(int team, ExtendedRoster& roster);
    static void updateOffensiveCareerRoster(player_s* rows, int team, int n, int start, int keep);
    static void updateDefensiveCareerRoster(player_s* rows, int team, int n, int start, int keep);
    static void updateKretCareerRoster(player_s* rows, int team, int n, int ignored, int keep);
    static void updatePretCareerRoster(player_s* rows, int team, int n, int ignored, int keep);
    static void updateKickerCareerRoster(player_s* rows, int team, int n, int keep);
    static void updatePunterCareerRoster(player_s* rows, int team, int n, int keep);
    static void updateOfflineCareerRoster(const OffLine_s& unit, int team);
    static void updateDeflineCareerRoster(const DefLine_s& unit, int team);
};
