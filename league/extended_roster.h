// The extended roster: one career team's roster by position group with
// spare rows for this year's draftees and the players it may release; built
// from the team's roster, ordered by the user or the computer, and written
// back into the team, the league's players and the current season.
#pragma once

#include <cstdint>

#include "league/draft_pool.h"
#include "records/league_records.h"
#include "records/record_check.h"

/// Row counts of the groups and how many of them stay on the roster.
namespace roster_group {
constexpr int kQbRows = 3, kQbKept = 2;
constexpr int kHbRows = 3, kHbKept = 2;
constexpr int kFbRows = 3, kFbKept = 2;
constexpr int kTeRows = 4, kTeKept = 3;
constexpr int kWrRows = 7, kWrKept = 5;
constexpr int kLbRows = 7, kLbKept = 5;
constexpr int kDbRows = 9, kDbKept = 7;
constexpr int kKickerRows = 2, kKickerKept = 1;
constexpr int kPunterRows = 2, kPunterKept = 1;
constexpr int kKrRows = 3, kKrKept = 2;
constexpr int kPrRows = 3, kPrKept = 2;
}  // namespace roster_group

/// A row id: the league player index, or one of these.
constexpr int32_t kRowDraftee = -1;  ///< a draftee not yet in the league's list
constexpr int32_t kRowEmpty = -2;

#pragma pack(push, 1)
/// One team's extended roster (5456 bytes), stored byte for byte in "extendedRoster".
struct ExtendedRoster {
    OffLine_s off_line[2];  // +0    the team's unit, a spare
    DefLine_s def_line[2];  // +152
    player_s qb[3];         // +304  offence entries 0, 1; a spare
    player_s hb[3];         // +640  entries 2, 3
    player_s fb[3];         // +976  entries 4, 5
    player_s te[4];         // +1312 entries 6, 7, 8
    player_s wr[7];         // +1760 entries 11, 9, 12, 10, 13; two spares
    player_s lb[7];         // +2544 defence entries 4-8; two spares
    player_s db[9];         // +3328 defence entries 9-15; two spares
    player_s kicker[2];     // +4336
    player_s punter[2];     // +4560
    player_s kr[3];         // +4784 the two kick returners; a spare
    player_s pr[3];         // +5120 the two punt returners; a spare
};
#pragma pack(pop)
static_assert(sizeof(ExtendedRoster) == 5456);
KV_AT(ExtendedRoster, def_line, 152);
KV_AT(ExtendedRoster, qb, 304);
KV_AT(ExtendedRoster, hb, 640);
KV_AT(ExtendedRoster, fb, 976);
KV_AT(ExtendedRoster, te, 1312);
KV_AT(ExtendedRoster, wr, 1760);
KV_AT(ExtendedRoster, lb, 2544);
KV_AT(ExtendedRoster, db, 3328);
KV_AT(ExtendedRoster, kicker, 4336);
KV_AT(ExtendedRoster, punter, 4560);
KV_AT(ExtendedRoster, kr, 4784);
KV_AT(ExtendedRoster, pr, 5120);

/// The offence roster entries that wide-receiver rows 0-4 stand for (FL1, SE1, FL2, SE2, WR).
extern const uint8_t wideReceiversOrdered[5];
/// 1: a drafted row's label is its overall pick (0 would show the round). Never changed.
extern uint8_t showOverallRatherThanRound;

/// Building, storing and loading extended rosters.
class ExtendedRosterManager {
  public:
    /// The team's extended roster from its roster; with `with_draftees` its
    /// draftees of this year in the spare rows.
    static void initializeForTeam(ExtendedRoster& roster, int team, bool with_draftees);
    /// The team's drafted prospects (from the stored pool) into spare rows.
    static void addDraftees(ExtendedRoster& roster, int team);
    /// Writes "extendedRoster" through a temporary file; false when it could not be written.
    static bool save(const ExtendedRoster& roster);
    /// Reads "extendedRoster": unchanged when the file cannot be opened; a
    /// short or damaged file is rebuilt (`createRosterFile`). 0.
    static int load(ExtendedRoster& roster);
    /// Reads "extendedRoster"; a missing, short or damaged file is rebuilt
    /// from the user's team (`createRosterFile`) first, written only when
    /// `write` is set. True when rebuilt.
    static bool loadOrRebuild(ExtendedRoster& roster, bool write = true);
    /// The career's user team with its draftees, saved.
    static void createRosterFile(ExtendedRoster& roster);
    /// Whether a stored roster is sound: every row id empty, a draftee or a
    /// league player; line ids the team's, drafted or empty.
    static bool rosterValid(const ExtendedRoster& roster);
    /// The same against a league of `players` players (a backup's, not loaded).
    static bool rosterValid(const ExtendedRoster& roster, size_t players);
};
