// The draft: seven rounds of 32 picks between the offseason and the
// preseason, the order the reverse of last season's success; the computer's
// picks (by need in rounds 1-5, best available in 6-7) and, in the
// preseason, the computer's final rosters by grade.
#pragma once

#include <cstdint>
#include <functional>

#include "league/draft_pool.h"
#include "league/extended_roster.h"
#include "records/record_check.h"

constexpr int kDraftRounds = 7;
constexpr int kPicksPerRound = 32;

#pragma pack(push, 1)
/// One pick of the current round (56 bytes).
struct DraftChoice_s {
    int32_t position_type;  // +0  of the drafted prospect; -1 no pick yet
    char prospect[52];      // +4  the prospect's first 52 bytes: names and number text
};
static_assert(sizeof(DraftChoice_s) == 56);
KV_AT(DraftChoice_s, prospect, 4);

/// The draft's state (1928 bytes), stored byte for byte in "draftInfo".
struct DraftStatus_s {
    int32_t round;     // +0   0 before the draft, 1-7 during it
    int32_t selector;  // +4   the pick of the round on the clock, 0-31; 32 or more: round over
    int32_t order[kPicksPerRound];          // +8 team indexes in picking order
    DraftChoice_s choices[kPicksPerRound];  // +136 the round's picks by selector
};
static_assert(sizeof(DraftStatus_s) == 1928);
KV_AT(DraftStatus_s, selector, 4);
KV_AT(DraftStatus_s, order, 8);
KV_AT(DraftStatus_s, choices, 136);
#pragma pack(pop)

extern DraftStatus_s draftInfo;  ///< the draft in progress (or the last one)

/// What became of a pick the user confirmed.
enum class DraftPickResult {
    kPicked,
    kNotOnTheClock,  ///< another team (or nobody) is on the clock
    kGroupFull,      ///< the prospect's position group has no free entry
    kNotAvailable,   ///< no such prospect, or already drafted
    kNotSaved,       ///< recorded in memory, but a file could not be written
};                   ///< the draft in progress (or the last one)

/// The draft's rules over `draftInfo` and the pool.
class DraftManager {
  public:
    /// Round 0, selector 0, the order of last season's standings, no choices; saved.
    static void initializeDraft();
    /// Orders the 32 teams by the standings of the season just completed.
    static void setDraftOrder();
    /// All 32 choices empty (position type -1).
    static void clearDraftChoices();
    /// Writes the pool, then "draftInfo", as one file operation, so a pick is
    /// on file in both or in neither; false when a write failed.
    static bool save();
    /// Runs `steps` (picks, a round begun, each saved) as one file operation:
    /// their writes land together, or none does, and the draft in memory is
    /// put back as it was before them, as its files are; false then. Run
    /// inside another operation, the putting back is left to the outermost.
    static bool inOneOperation(const std::function<void()>& steps);
    /// Reads "draftInfo", then the pool. The draft restarts from round 0 with
    /// every prospect undrafted when the state is short or damaged, when
    /// there is no sound state on file or in memory, or when the pool was
    /// replaced after picks were made; a missing file otherwise leaves the
    /// state in memory as it was.
    static void load();
    /// Set by `load` when it restarted the draft or replaced its pool.
    static bool rebuiltOnLoad;
    /// Whether the group of position type `type` has a free entry on `roster`.
    static bool groupHasRoom(const ExtendedRoster& roster, int type);
    /// The user team's pick of pool entry `pool_index`, saved; refused unless
    /// the user's team is on the clock and the prospect's group has room.
    static DraftPickResult userPicks(int pool_index);
    /// The selector while a pick of the round is on the clock, else -1.
    static int currentSelector();
    /// The team on the clock, or -1.
    static int currentTeam();
    /// The team's place 0-31 in the order; 0 when it is not there.
    static int draftPositionForTeam(int team);
    /// `draftPositionForTeam` of the career's user team.
    static int myDraftSpot();
    /// The computer's pick for `team` (by need in rounds 1-5, best available
    /// later), then saved, as one operation (`inOneOperation`); false when it
    /// could not be saved. Nothing for a team outside 0-31.
    static bool computerDraftsForTeam(int team);
    /// In rounds 1-7, the computer's picks (`computerDraftsForTeam`) from the
    /// pick on the clock until `team` is on the clock or the round is over, as
    /// one operation; an order entry naming no team passes its turn. False
    /// when the picks could not be saved: the draft is then as before them.
    static bool computerPicksUntilTeam(int team);
    /// `computerDraftsForTeam` without the save: for a draft without a screen,
    /// which saves once a round.
    static void computerPicksForTeam(int team);
    /// The best prospect the team has room for; the selector moves on.
    static void draftHighestPlayerForTeam(int team);
    /// The prospect the team needs most, else the best available; the selector moves on.
    static void draftForNeedForTeam(int team);
    /// The computer's final roster of `team`: the groups by grade, written back.
    static void finalizeRosterForTeam(int team);
    /// `finalizeRosterForTeam` for every team but the user's, with the season and league written.
    static void finalizeRosters();
    /// A new pool of prospects.
    static void createDraftPool();

    // Group orderings by grade, best first; empty rows last.
    static void sortQbs(player_s* rows);
    static void sortHbs(player_s* rows);
    static void sortFbs(player_s* rows);
    static void sortTes(player_s* rows);
    static void sortWrs(player_s* rows);
    static void sortLbs(player_s* rows);
    static void sortDbs(player_s* rows);
    static void sortKickers(player_s* rows);
    static void sortPunters(player_s* rows);
    static void sortKrets(player_s* rows);
    static void sortPrets(player_s* rows);
    static void sortOffLines(OffLine_s* units);
    static void sortDefLines(DefLine_s* units);

    /// Whether a stored draft state is sound: round 0-7, a selector of 0-32,
    /// each team once in the order, known position types, names terminated.
    static bool draftInfoValid(const DraftStatus_s& d);
};

/// The draft order's comparator: negative when team `a` picks first.
int sortDraftOrder(int a, int b);
/// Ascending grade.
int sortDrafteesByLowestGrade(const Draftee* a, const Draftee* b);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_draft_records();
