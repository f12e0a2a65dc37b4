// Draft prospects: the 640 young players of a career year's draft pool, how
// they are generated at five quality levels, graded by position, converted
// to and from roster players and line units, stored in "draftPool" and
// viewed in sorted orders.
#pragma once

#include <cstdint>

#include "records/league_records.h"
#include "records/record_check.h"

constexpr int kPoolSize = 640;
constexpr int kReturnerGradeBar = 4590;  ///< the best grade a returner without a touchdown can have

/// Position types of a prospect.
enum DraftPosition : int32_t {
    kDraftQB = 0,
    kDraftHB = 1,
    kDraftFB = 2,
    kDraftTE = 3,
    kDraftWR = 4,
    kDraftLB = 5,
    kDraftDB = 6,
    kDraftKicker = 7,
    kDraftPunter = 8,
    kDraftKR = 9,
    kDraftPR = 10,
    kDraftOffLine = 11,
    kDraftDefLine = 12,
    kDraftPositionTypes = 13,
};

#pragma pack(push, 1)

/// A team's line unit as a row of the extended roster (76 bytes); the
/// defensive line's record is the same with four ratings.
struct OffLine_s {
    int32_t id;               // +0  0 the team's own line, -1 drafted and not yet applied, -2 empty
    char first_name[24];      // +4
    char last_name[24];       // +28
    uint8_t reserved_52[16];  // +52
    int16_t draft_label;      // +68 the drafted line's overall pick
    uint8_t reserved_70[2];   // +70
    int8_t run_blocking;      // +72
    int8_t pass_blocking;     // +73
    uint8_t reserved_74[2];   // +74
};
static_assert(sizeof(OffLine_s) == 76);
KV_AT(OffLine_s, first_name, 4);
KV_AT(OffLine_s, last_name, 28);
KV_AT(OffLine_s, reserved_52, 52);
KV_AT(OffLine_s, draft_label, 68);
KV_AT(OffLine_s, reserved_70, 70);
KV_AT(OffLine_s, run_blocking, 72);
KV_AT(OffLine_s, pass_blocking, 73);

struct DefLine_s {
    int32_t id;               // +0  as `OffLine_s`
    char first_name[24];      // +4
    char last_name[24];       // +28
    uint8_t reserved_52[16];  // +52
    int16_t draft_label;      // +68
    uint8_t reserved_70[2];   // +70
    int8_t run_defense;       // +72
    int8_t pass_defense;      // +73
    int8_t pass_rush;         // +74
    int8_t rating_4;          // +75 the team's byte 48; never written back
};
static_assert(sizeof(DefLine_s) == 76);
KV_AT(DefLine_s, first_name, 4);
KV_AT(DefLine_s, last_name, 28);
KV_AT(DefLine_s, draft_label, 68);
KV_AT(DefLine_s, run_defense, 72);
KV_AT(DefLine_s, pass_defense, 73);
KV_AT(DefLine_s, pass_rush, 74);
KV_AT(DefLine_s, rating_4, 75);

/// One draft prospect (168 bytes); the pool holds 640 in pool-index order.
struct Draftee {
    char first_name[24];      // +0
    char last_name[24];       // +24
    char number[4];           // +48  "14" for a generated prospect
    char position[28];        // +52  "QB" .. "PRET"
    int32_t pool_index;       // +80  0-639; a converted roster row's id (-2 empty)
    int32_t position_type;    // +84  `DraftPosition`
    int32_t age;              // +88  at the draft, 21-24
    uint8_t reserved_92[4];   // +92
    int32_t durability;       // +96  drawn 6-8; becomes the player's byte 57
    int32_t potential;        // +100 drawn 6-9; not carried into the player
    uint8_t reserved_104[4];  // +104
    int32_t round;            // +108 round drafted, -1 undrafted
    int32_t team;             // +112 drafting team, -1 none
    int8_t off_line[2];       // +116 run blocking, pass blocking
    int8_t def_line[4];       // +118 run defence, pass defence, pass rush, fourth rating
    int8_t str;               // +122
    int8_t spd;               // +123
    int8_t qck;               // +124
    int8_t fumble;            // +125 fumble percentage
    int8_t rcv;               // +126
    int8_t comp[3];           // +127 completions: short, medium, long passes
    int8_t intc[3];           // +130 interception avoidance, same ranges
    int8_t read;              // +133
    int8_t lead;              // +134
    int8_t vs_run;            // +135
    int8_t vs_pass;           // +136
    int8_t reaction;          // +137
    int8_t pat_pct;           // +138
    int8_t kickoff_avg;       // +139
    int8_t fg_pct[5];         // +140 18-19, 20-29, 30-39, 40-49, 50+ yards
    int8_t kick_extra;        // +145 the kicker's sixth rating
    int8_t punt[6];           // +146 average, inside 20, blocked, not returned, return yards, sixth
    return_ratings_s kr;      // +152 average, longest, touchdown percentage, percentage used
    return_ratings_s pr;      // +156 the same for punt returns
    int16_t grade;            // +160
    int16_t overall;          // +162 overall pick 1-224, 0 undrafted
    int16_t sort_key;         // +164 of the actual-order view
    uint8_t reserved_166[2];  // +166
};
static_assert(sizeof(Draftee) == 168);
KV_AT(Draftee, last_name, 24);
KV_AT(Draftee, number, 48);
KV_AT(Draftee, position, 52);
KV_AT(Draftee, pool_index, 80);
KV_AT(Draftee, position_type, 84);
KV_AT(Draftee, age, 88);
KV_AT(Draftee, reserved_92, 92);
KV_AT(Draftee, durability, 96);
KV_AT(Draftee, potential, 100);
KV_AT(Draftee, reserved_104, 104);
KV_AT(Draftee, round, 108);
KV_AT(Draftee, team, 112);
KV_AT(Draftee, off_line, 116);
KV_AT(Draftee, def_line, 118);
KV_AT(Draftee, str, 122);
KV_AT(Draftee, fumble, 125);
KV_AT(Draftee, rcv, 126);
KV_AT(Draftee, comp, 127);
KV_AT(Draftee, intc, 130);
KV_AT(Draftee, read, 133);
KV_AT(Draftee, lead, 134);
KV_AT(Draftee, vs_run, 135);
KV_AT(Draftee, reaction, 137);
KV_AT(Draftee, pat_pct, 138);
KV_AT(Draftee, kickoff_avg, 139);
KV_AT(Draftee, fg_pct, 140);
KV_AT(Draftee, kick_extra, 145);
KV_AT(Draftee, punt, 146);
KV_AT(Draftee, kr, 152);
KV_AT(Draftee, pr, 156);
KV_AT(Draftee, grade, 160);
KV_AT(Draftee, overall, 162);
KV_AT(Draftee, sort_key, 164);
KV_AT(Draftee, reserved_166, 166);

#pragma pack(pop)

/// Generating prospects and grading them.
class DraftBuilder {
  public:
    /// A first name and a last name of two random league players.
    static void createRandomName(Draftee& out);
    /// A new prospect: age, the two drawn ratings, undrafted, a name, number "14".
    static void initDraftee(Draftee& d);
    /// The offence's starting values: fumbles 2-4, every other rating 4.
    static void initOffensiveDraftee(Draftee& d);

    // Grades by position; each stores the grade and returns it.
    static int computeQbGrade(Draftee& d);
    static int computeHbGrade(Draftee& d);
    static int computeFbGrade(Draftee& d);
    static int computeTeGrade(Draftee& d);
    static int computeWrGrade(Draftee& d);
    static int computeDefenderGrade(Draftee& d);
    static int computeOffLineGrade(Draftee& d);
    static int computeDefLineGrade(Draftee& d);
    static int computeKickerGrade(Draftee& d);
    static int computePunterGrade(Draftee& d);
    static int computeKretGrade(Draftee& d);
    static int computePretGrade(Draftee& d);
    /// The grade of the prospect's position type.
    static int computeGrade(Draftee& d);

    // The generators by quality level; each ends by computing the grade.
    static void createGreatQB(Draftee& d);
    static void createVeryGoodQB(Draftee& d);
    static void createGoodQB(Draftee& d);
    static void createFairQB(Draftee& d);
    static void createPoorQB(Draftee& d);
    static void createGreatHB(Draftee& d);
    static void createVeryGoodHB(Draftee& d);
    static void createGoodHB(Draftee& d);
    static void createFairHB(Draftee& d);
    static void createPoorHB(Draftee& d);
    static void createGreatFB(Draftee& d);
    static void createVeryGoodFB(Draftee& d);
    static void createGoodFB(Draftee& d);
    static void createFairFB(Draftee& d);
    static void createPoorFB(Draftee& d);
    static void createGreatTE(Draftee& d);
    static void createVeryGoodTE(Draftee& d);
    static void createGoodTE(Draftee& d);
    static void createFairTE(Draftee& d);
    static void createPoorTE(Draftee& d);
    static void createGreatWR(Draftee& d);
    static void createVeryGoodWR(Draftee& d);
    static void createGoodWR(Draftee& d);
    static void createFairWR(Draftee& d);
    static void createPoorWR(Draftee& d);
    static void createGreatDefender(Draftee& d);
    static void createVeryGoodDefender(Draftee& d);
    static void createGoodDefender(Draftee& d);
    static void createFairDefender(Draftee& d);
    static void createPoorDefender(Draftee& d);
    static void createGreatOffLine(Draftee& d);
    static void createVeryGoodOffLine(Draftee& d);
    static void createGoodOffLine(Draftee& d);
    static void createFairOffLine(Draftee& d);
    static void createPoorOffLine(Draftee& d);
    static void createGreatDefLine(Draftee& d);
    static void createVeryGoodDefLine(Draftee& d);
    static void createGoodDefLine(Draftee& d);
    static void createFairDefLine(Draftee& d);
    static void createPoorDefLine(Draftee& d);
    static void createGreatKicker(Draftee& d);
    static void createVeryGoodKicker(Draftee& d);
    static void createGoodKicker(Draftee& d);
    static void createFairKicker(Draftee& d);
    static void createPoorKicker(Draftee& d);
    static void createGreatPunter(Draftee& d);
    static void createVeryGoodPunter(Draftee& d);
    static void createGoodPunter(Draftee& d);
    static void createFairPunter(Draftee& d);
    static void createPoorPunter(Draftee& d);
    static void createGreatKret(Draftee& d);
    static void createVeryGoodKret(Draftee& d);
    static void createGoodKret(Draftee& d);
    static void createFairKret(Draftee& d);
    static void createPoorKret(Draftee& d);
    static void createGreatPret(Draftee& d);
    static void createVeryGoodPret(Draftee& d);
    static void createGoodPret(Draftee& d);
    static void createFairPret(Draftee& d);
    static void createPoorPret(Draftee& d);
};

/// Conversions between prospects and roster players or line units.
class DrafteeManager {
  public:
    /// All zero.
    static void initialize(Draftee& d);
    /// "Quarterback" .. "Defensive Line"; empty for other types.
    static const char* longPositionText(int type);
    /// "QB" .. "DL"; "UNK" for other types.
    static const char* shortPositionText(int type);

    // A prospect into a player record (zeroed first) or a line unit.
    static void offensivePlayer(player_s& p, const Draftee& d);
    static void defensivePlayer(player_s& p, const Draftee& d);
    static void kicker(player_s& p, const Draftee& d);
    static void punter(player_s& p, const Draftee& d);
    static void kret(player_s& p, const Draftee& d);
    static void pret(player_s& p, const Draftee& d);
    static void offensiveLine(OffLine_s& unit, const Draftee& d);
    static void defensiveLine(DefLine_s& unit, const Draftee& d);
    /// Any prospect into a player record by its position type (not the lines).
    static void player(player_s& p, const Draftee& d);

    // A player record or line unit as a prospect of the given type, graded.
    static void drafteeFromOffensivePlayer(Draftee& d, const player_s& p, int type);
    static void drafteeFromDefensivePlayer(Draftee& d, const player_s& p, int type);
    static void drafteeFromKicker(Draftee& d, const player_s& p);
    static void drafteeFromPunter(Draftee& d, const player_s& p);
    static void drafteeFromKret(Draftee& d, const player_s& p);
    static void drafteeFromPret(Draftee& d, const player_s& p);
    static void drafteeFromOffLine(Draftee& d, const OffLine_s& unit);
    static void drafteeFromDefLine(Draftee& d, const DefLine_s& unit);
    /// A player record as a prospect of any type but the lines.
    static void drafteeFromPlayer(Draftee& d, const player_s& p, int type);
};

/// What `DraftPoolManager::load` found.
enum class PoolRead {
    kRead,       ///< a sound pool, now in memory
    kNotOpened,  ///< no file to read (missing, or no regular file): memory unchanged
    kRebuilt,    ///< a short or damaged file, replaced by a new pool
};

/// The pool of the current draft, its file and its sorted views.
class DraftPoolManager {
  public:
    static Draftee draftPool[kPoolSize];      ///< the prospects in pool-index order
    static Draftee* draftPoolPtr[kPoolSize];  ///< the sorted view the screens walk
    static int32_t specificPositionId;        ///< type the sorts put first; -1 none
    /// Set while a draft without a screen saves once a round: the pool in
    /// memory is then the newest, and `load` takes it as if read back from
    /// its file instead of reading the older file.
    static bool heldInMemory;

    /// A new pool of 640 prospects, saved.
    static void createDraftPool();
    /// Writes the pool to "draftPool"; false when it could not be written.
    static bool save();
    /// Reads "draftPool"; a short or damaged file makes a new pool. The view
    /// is back in pool order. Nothing changes when the file cannot be opened.
    /// Returns what was read.
    static PoolRead load();
    /// Set when a load replaced a damaged pool by a new one, whoever loaded
    /// it; the draft's own load takes it (the picks on file are gone).
    static bool rebuiltOnLoad;
    /// Every prospect undrafted again: round -1, no team, no overall pick.
    static void undraftAll();
    /// The prospect at pool index `n` (changes go into the pool); null outside 0-639.
    static Draftee* fetch(int n);
    /// Copies prospect `n` into `d` with `n` as its pool index; false outside 0-639.
    static bool fetch(Draftee& d, int n);
    /// Undrafted first, the type first (when 0 or more), highest grade first;
    /// the view is reset to pool order before sorting.
    static void sortPoolByGradeDesc(int type);
    /// Drafted first, the type first, lowest overall pick first; sorts the current view.
    static void sortPoolByOverallAsc(int type);
    /// By overall pick (undrafted last), ties by higher grade; the view reset first.
    static void sortPoolByActualAsc();
    /// The view in pool order.
    static void resetView();
    /// Whether a stored pool is sound: each record's index, type, round,
    /// team and overall pick in range and in its block.
    static bool poolValid(const Draftee* pool);
};

/// Comparators of the pool views over two prospects: negative when `a` comes first.
int sortByGradeDesc(const Draftee* a, const Draftee* b);
int sortByOverallAsc(const Draftee* a, const Draftee* b);
int sortByActualAsc(const Draftee* a, const Draftee* b);

/// Position type of pool index `n` by the pool's blocks; -1 outside 0-639.
int poolBlockType(int n);

/// Back to the launch state of this unit's globals; called by `reset_all_records`.
void reset_draft_pool_records();
