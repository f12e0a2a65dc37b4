/*
 * Stores the current `game` record in one of 16 fixed-size slots at the front of a file and brings
 * it back later. A save takes the exhibition or season file, settles on a slot, fills a record and
 * writes it in place; only then does `game` take the slot's number. Each slot read for listing,
 * choosing or searching is judged by `savedGameSlotState`, so a damaged one is never taken for a
 * game. Loading replaces the global `game` first, because the teams, names and calls are then set
 * up from its fields. Writers report success only after the write, the flush and the close have
 * all gone through.
 */
#include "core/saved_games.h"

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "core/core_hooks.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/play_texts.h"
#include "core/season_files.h"
#include "core/side_setup.h"
#include "core/state_ids.h"
#include "records/call_codes.h"
#include "records/season_record.h"

static int32_t system_clock_seconds() {
    return static_cast<int32_t>(std::time(nullptr));
}

int32_t (*saved_game_clock)() = system_clock_seconds;
int32_t savedGamesMode = 0;

static constexpr const char* kExhibitionFile = "exhibition_saves";
// A `long`, so that slot offsets are computed in that type: slot 3 starts at 3 x 47188 = 141564.
static constexpr long kSlotBytes = static_cast<long>(sizeof(SavedGame_s));

const char* savedGamesFileName(int kind) {
    switch (kind) {
        case kSavesSeason:
            return "singleSeason";
        case kSavesCareer:
            return "careerSeasons";
        default:
            return kExhibitionFile;
    }
}

// A null `saved_game_clock` falls back to the system clock, so clearing the hook cannot break a
// save.
static int32_t now_seconds() {
    return saved_game_clock != nullptr ? saved_game_clock() : system_clock_seconds();
}

static bool slot_in_range(int slot) {
    return slot >= 0 && slot < kSavedGameSlots;
}

// ---------------------------------------------------------------------------
// Checking what a file gives

static bool offence_position(int p) {
    // Positions 0-10 and 22-24 hold offence slot numbers and the rest defence ones, so position 15
    // is held to `kDefenceSlots` and position 23 to `kOffenceSlots`.
    return p <= 10 || (p >= 22 && p <= 24);
}

bool gameRecordIndexesValid(const game_s& g) {
    // The top must be judged before the loop, which reads `state_stack` up to it. A top of -1 is
    // an empty stack and the loop then checks nothing.
    int16_t depth_top = g.stack_top;
    if (depth_top < -1 || depth_top >= kStateStackSize) return false;
    for (int i = 0; i <= depth_top; ++i) {
        int16_t id = g.state_stack[i];
        if (id < 0 || id >= kNumStates) return false;
    }
    // A negative drive index counts as the first drive; -1 is the only one written.
    int16_t drive_count = g.drive_count;
    int16_t drive_shown = g.drive_shown;
    if (drive_count < -1 || drive_count >= kMaxDrives) return false;
    if (drive_shown < -1 || drive_shown >= kMaxDrives) return false;
    for (int side = 0; side < 2; ++side) {
        int16_t t = g.team_idx[side];
        if (t < 0 || t >= kNumTeams) return false;
        for (int p = 0; p < kLineupPositions; ++p) {
            int slot = g.lineup[side][p];
            int limit = offence_position(p) ? kOffenceSlots : kDefenceSlots;
            if (slot < 0 || slot >= limit) return false;
        }
    }
    int16_t possession = g.possession;
    int16_t kicker = g.second_half_kicker;
    if (possession < 0 || possession > 1 || kicker < 0 || kicker > 1) return false;
    // The injury's side is judged only while an injury is set, so a leftover value there does not
    // condemn a game without one.
    if (g.injury.state != kInjuryNone && g.injury.side > 1) return false;
    return true;
}

// The used byte is tested first because a cleared season slot is zero throughout, number included.
// Slot 5 zeroed carries number 0, which would otherwise read as damage; with `used` 0 it is free.
// A used byte of 2 is damage whatever the rest holds.
SlotState savedGameSlotState(const SavedGame_s& s, int slot) {
    if (s.used == 0) return SlotState::kFree;
    if (s.used != 1 || s.slot != slot || s.home_team >= kNumTeams || s.visitor_team >= kNumTeams)
        return SlotState::kDamaged;
    return gameRecordIndexesValid(s.game) ? SlotState::kUsed : SlotState::kDamaged;
}

bool savedGameNamesUnknownTeam(const SavedGame_s& s) {
    if (s.used != 1) return false;
    // Taking an `int` lets the header's unsigned bytes and the game's signed indexes share one
    // test.
    auto unknown = [](int t) { return t < 0 || t >= kNumTeams; };
    return unknown(s.home_team) || unknown(s.visitor_team) || unknown(s.game.team_idx[0]) ||
           unknown(s.game.team_idx[1]);
}

// ---------------------------------------------------------------------------
// Slots in files

static std::unique_ptr<SavedGame_s> new_slot() {
    // `make_unique` value-initialises the record, and the season deletions rely on this to write
    // zeros. The record is kept on the heap because it takes 47188 bytes.
    return std::make_unique<SavedGame_s>();
}

// A free slot of a saved-games file: zero but for its number.
static void make_free_slot(SavedGame_s& s, int slot) {
    std::memset(&s, 0, sizeof s);
    s.slot = static_cast<uint8_t>(slot);
}

// A slot that lies only partly in the file counts as a failed read, and `out` may then hold a
// piece of it.
static bool read_slot(FILE* f, int slot, SavedGame_s& out) {
    if (std::fseek(f, slot * kSlotBytes, SEEK_SET) != 0) return false;
    return std::fread(&out, sizeof out, 1, f) == 1;
}

static bool write_slot(FILE* f, int slot, const SavedGame_s& s) {
    return writeFileAt(f, static_cast<long>(slot) * kSlotBytes, &s, sizeof s) &&
           flushWrittenFile(f);
}

static bool close_file(FILE* f, bool ok) {
    return closeWrittenFile(f, ok);
}

// The slot choice over a reader of slots (false: the slot cannot be read).
static int choose_slot(const std::function<bool(int, SavedGame_s&)>& read) {
    // Starting from the present time means that only slots stamped before now can be chosen. With
    // now at 1000 and stamps 900, 700, 700 and the rest 950, slot 1 wins: the strict comparison
    // keeps the lower slot on a tie.
    int32_t best_time = now_seconds();
    int best = -1;
    auto s = new_slot();
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        // One unreadable slot ends the whole choice, even after an older game was found, so that
        // no slot is picked on partial knowledge.
        if (!read(slot, *s)) return -1;
        if (savedGameSlotState(*s, slot) != SlotState::kUsed)
            return slot;  // free, or damaged and reused
        if (s->time_stamp < best_time) {
            best_time = s->time_stamp;
            best = slot;
        }
    }
    // When all slots are used and stamped now or later, as after the clock was set back, slot 0 is
    // given up.
    return best < 0 ? 0 : best;
}

// The file stays open and belongs to the caller, but its position has moved.
int findOpenSavedGameSlot(FILE* f, int /*unused*/) {
    if (f == nullptr) return -1;
    return choose_slot([f](int slot, SavedGame_s& s) { return read_slot(f, slot, s); });
}

// The whole exhibition file in memory; slots missing from a short file read
// as free slots.
static bool load_exhibition(std::vector<SavedGame_s>& slots) {
    slots.assign(kSavedGameSlots, SavedGame_s{});
    for (int i = 0; i < kSavedGameSlots; ++i) make_free_slot(slots[i], i);
    FILE* f = openFile(kExhibitionFile, "rb");
    // A missing file counts as 16 free slots. One that exists but cannot be opened is a failure,
    // or a later store would wipe its games.
    if (f == nullptr) return !fileExists(kExhibitionFile);
    std::vector<uint8_t> bytes(kSavedGamesBytes);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    // A short count alone is accepted; only a read error fails, which keeps a truncated file
    // usable.
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) return false;
    for (int i = 0; i < kSavedGameSlots; ++i) {
        size_t at = static_cast<size_t>(i) * sizeof(SavedGame_s);
        // Only slots wholly inside the bytes read are taken. With 100000 bytes, slots 0 and 1 end
        // at 94376 and are copied, while slot 2 would end at 141564 and stays free.
        if (at + sizeof(SavedGame_s) <= got)
            std::memcpy(&slots[i], bytes.data() + at, sizeof(SavedGame_s));
    }
    return true;
}

static bool store_exhibition(const std::vector<SavedGame_s>& slots) {
    return writeWholeFile(kExhibitionFile, slots.data(), slots.size() * sizeof(SavedGame_s));
}

void createSavedGamesFile() {
    deleteFile(kExhibitionFile);
    std::vector<SavedGame_s> slots(kSavedGameSlots);
    for (int i = 0; i < kSavedGameSlots; ++i) make_free_slot(slots[i], i);
    store_exhibition(slots);
}

static void fill_slot_record(SavedGame_s& s, int slot) {
    std::memset(&s, 0, sizeof s);
    s.game = game;  // as it stands: the stored save_slot is the one before this save
    s.home_team = static_cast<uint8_t>(game.team_idx[0] & 0xff);
    s.visitor_team = static_cast<uint8_t>(game.team_idx[1] & 0xff);
    s.slot = static_cast<uint8_t>(slot);
    s.used = 1;
    s.time_stamp = now_seconds();
}

// Saves into slot `save_slot` (a new one when it has none) of an open file,
// in place: the slot is written with checked seeks and writes and flushed.
static int save_into(FILE* f) {
    // This function owns the open file from here on and closes it on every path, so callers must
    // not close it again.
    if (std::fseek(f, 0, SEEK_SET) != 0) {
        close_file(f, false);
        return 0;
    }
    // A game that already has a slot is saved over itself; a number outside 0-15 asks for a new
    // slot.
    int slot = game.save_slot;
    if (!slot_in_range(slot)) slot = findOpenSavedGameSlot(f, 0);
    if (!slot_in_range(slot)) {
        close_file(f, false);
        return 0;  // a slot that cannot be chosen is never written
    }
    auto s = new_slot();
    fill_slot_record(*s, slot);
    // The write is evaluated before the close, and its failure is carried through the close.
    bool ok = close_file(f, write_slot(f, slot, *s));
    if (!ok) return 0;
    // Set only after a successful close, so a failed save does not tie the game to a slot it never
    // reached.
    game.save_slot = slot;
    return 1;
}

// The exhibition file is made whole first: created with free slots when
// missing, and a short one rewritten with its readable slots kept and free
// slots after them.
static int save_exhibition_game() {
    if (!fileExists(kExhibitionFile)) createSavedGamesFile();
    if (fileSize(kExhibitionFile) < kSavedGamesBytes) {
        std::vector<SavedGame_s> slots;
        // If the short file cannot be read, the save stops here and leaves it alone.
        if (!load_exhibition(slots) || !store_exhibition(slots)) return 0;
    }
    FILE* f = openFile(kExhibitionFile, "rb+");
    return f == nullptr ? 0 : save_into(f);
}

// Mode "rb+" does not create a file, so without a season file the save fails. Writing in place
// keeps the reviews and season records that follow the slots.
static int save_season_game() {
    FILE* f = openFile(getSeasonFilename(), "rb+");
    return f == nullptr ? 0 : save_into(f);
}

int saveCurrentGame(int /*unused*/) {
    return game.season_game != 0 ? save_season_game() : save_exhibition_game();
}

bool readStoredSlot(SavedGame_s& out, int slot, int kind) {
    if (!slot_in_range(slot)) return false;
    FILE* f = openFile(savedGamesFileName(kind), "rb");
    if (f == nullptr) return false;
    bool ok = read_slot(f, slot, out);
    std::fclose(f);
    return ok;
}

int readGameInfo(SavedGame_s& out, int slot, int kind) {
    // Reading into a separate record keeps `out` unchanged when the read fails.
    auto s = new_slot();
    if (!readStoredSlot(*s, slot, kind)) return -1;
    // Only damage is turned into a 0. A free slot also returns 1, so callers must look at `used`
    // before treating the result as a game.
    if (savedGameSlotState(*s, slot) == SlotState::kDamaged) {
        make_free_slot(out, slot);
        return 0;
    }
    out = *s;
    // The stored number dates from before that save; the real slot replaces it so that the next
    // save returns to the same place.
    out.game.save_slot = slot;
    return 1;
}

// A try pending in a stored game resumes with the kicked-try calls in place.
static void repair_pending_try() {
    // Works on the global `game`, so the loaded record must already be in place. Any nonzero flag
    // is brought to 1, and both sides' calls are replaced.
    if (game.conversion_pending == 0) return;
    game.conversion_pending = 1;
    game.clock_running = 0;
    game.play_group = 2;
    game.special_play = 0;
    game.offcall.kind = kKindFieldGoal;
    game.offcall.play = kPlayFieldGoal;
    game.defcall.formation = kDefFieldGoal;
    game.defcall.focus = kRushNormal;
}

static void apply_team_colours() {
    if (core_hooks.load_ui_colors != nullptr) core_hooks.load_ui_colors();
}

int loadSavedGame(const game_s* g, int /*unused*/) {
    if (g == nullptr || !gameRecordIndexesValid(*g)) return 0;
    // Copied before the hook runs, so the saved values survive even if `g` points at memory the
    // hook changes, `game` included.
    auto copy = std::make_unique<game_s>(*g);
    // The hook must come before the assignment below; anything it puts into `game` is then
    // replaced by the saved record.
    run_rules_hook(rules_hooks.new_game, "new_game");
    game = *copy;
    markGameNoticesPending();
    readTeam(game.team_idx[1], team[1]);
    readTeam(game.team_idx[0], team[0]);
    if (game.conversion_pending != 0) {
        repair_pending_try();
        debug[16] = 0;
    }
    initOffensiveClockOption();
    // The narrowing casts lose nothing, since the check at the top has held both indexes below
    // `kNumTeams`.
    loadTeamsAndBindNames(static_cast<int8_t>(game.team_idx[0]),
                          static_cast<int8_t>(game.team_idx[1]));
    curr_offcall = &game.offcall;
    curr_defcall = &game.defcall;
    apply_team_colours();
    // Both notices are switched on only when neither side's flag is 1; otherwise the stored values
    // stay.
    if (game.comp_controlled[0] != 1 && game.comp_controlled[1] != 1) {
        game.notify_offense = 1;
        game.notify_defense = 1;
    }
    game.animation_state = 1;
    describe_the_play(1);
    frames_computed = 0;
    return 1;
}

int deleteGame(int slot, int kind) {
    if (!slot_in_range(slot)) return 0;
    if (kind == kSavesExhibition && !fileExists(kExhibitionFile)) return 0;
    FILE* f = openFile(savedGamesFileName(kind), "rb+");
    if (f == nullptr) return 0;
    auto s = new_slot();
    // The freed slot keeps its number here, unlike the season deletions, which zero it too; `used`
    // at 0 makes it free either way.
    make_free_slot(*s, slot);
    return close_file(f, write_slot(f, slot, *s)) ? 1 : 0;
}

int deleteAllGames(int kind) {
    // The exhibition file holds nothing but slots, so it is written whole. The season files carry
    // more data after theirs and have only the 16 slots overwritten.
    if (kind == kSavesExhibition) {
        std::vector<SavedGame_s> slots(kSavedGameSlots);
        for (int i = 0; i < kSavedGameSlots; ++i) make_free_slot(slots[i], i);
        return store_exhibition(slots) ? 1 : 0;
    }
    FILE* f = openFile(savedGamesFileName(kind), "rb+");
    if (f == nullptr) return 0;
    auto s = new_slot();
    bool ok = true;
    // Stops at the first failed write; slots already freed stay freed.
    for (int i = 0; i < kSavedGameSlots && ok; ++i) {
        make_free_slot(*s, i);
        ok = write_slot(f, i, *s);
    }
    return close_file(f, ok) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The season file's game slots

// Visits the sound used slots of an open season file in order; stops at the
// first read that fails or when `visit` answers true. Damaged slots count as
// free. Returns the slot `visit` stopped at, or -1.
static int scan_season_slots(FILE* f, const std::function<bool(int, const SavedGame_s&)>& visit) {
    // One record is reused for all slots, so `visit` must copy whatever it wants to keep.
    auto s = new_slot();
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        // A failed read gives the same -1 as no match, so callers cannot tell the two apart.
        if (!read_slot(f, slot, *s)) return -1;
        if (savedGameSlotState(*s, slot) != SlotState::kUsed) continue;
        if (visit(slot, *s)) return slot;
    }
    return -1;
}

static bool plays_in(const game_s& g, int team_index) {
    return g.team_idx[0] == team_index || g.team_idx[1] == team_index;
}

static bool team_and_week_in_range(int team_index, int week) {
    return team_index >= 0 && team_index < kNumTeams && week >= 0 && week < kSeasonWeeks;
}

int seasonGameExistsForWeek(int week) {
    FILE* f = openFile(getSeasonFilename(), "rb");
    if (f == nullptr) return 0;
    int found =
        scan_season_slots(f, [week](int, const SavedGame_s& s) { return s.game.week == week; });
    std::fclose(f);
    return found >= 0 ? 1 : 0;
}

int seasonGameExistsForTeamAndWeek(int team_index, int week) {
    if (!team_and_week_in_range(team_index, week)) return 0;
    FILE* f = openFile(getSeasonFilename(), "rb");
    if (f == nullptr) return 0;
    // The team may be on either side: team 5 matches a game of 5 and 12 in both orders.
    int found = scan_season_slots(f, [&](int, const SavedGame_s& s) {
        return s.game.week == week && plays_in(s.game, team_index);
    });
    std::fclose(f);
    return found >= 0 ? 1 : 0;
}

int loadSeasonGameForTeamAndWeek(int team_index, int week) {
    if (!team_and_week_in_range(team_index, week)) return 0;
    FILE* f = openFile(getSeasonFilename(), "rb");
    if (f == nullptr) return 0;
    if (std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    // The match is copied here first, so `game` is untouched when no slot fits.
    auto found_game = std::make_unique<game_s>();
    int found = scan_season_slots(f, [&](int, const SavedGame_s& s) {
        if (s.game.week != week || !plays_in(s.game, team_index)) return false;
        *found_game = s.game;
        return true;
    });
    std::fclose(f);
    if (found < 0) return 0;
    // Ties the game to the slot it was found in, as its stored `save_slot` is older than the save
    // itself.
    found_game->save_slot = found;
    game = *found_game;
    markGameNoticesPending();
    readTeam(game.team_idx[1], team[1]);
    readTeam(game.team_idx[0], team[0]);
    // Needs no test here, since it returns at once when no try is pending.
    repair_pending_try();
    initOffensiveClockOption();
    loadTeamsAndBindNames(static_cast<int8_t>(game.team_idx[0]),
                          static_cast<int8_t>(game.team_idx[1]));
    apply_team_colours();
    return 1;
}

int clearSeasonSavedGames(FILE* f) {
    if (f == nullptr) return 0;
    std::vector<uint8_t> zeros(kSavedGamesBytes, 0);
    // The zeros end at byte 755008, where the review area begins, so reviews and season records
    // are kept. The file is left open for the caller.
    if (!writeFileAt(f, 0, zeros.data(), zeros.size())) return 0;
    return flushWrittenFile(f) ? 1 : 0;
}

int clearSeasonGames() {
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) return 0;
    return close_file(f, clearSeasonSavedGames(f) == 1) ? 1 : 0;
}

int deleteSeasonGame(int slot) {
    if (!slot_in_range(slot)) return 0;  // negative slots included: nothing is written
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) return 0;
    auto s = new_slot();  // a cleared season slot is all zero, number included
    return close_file(f, write_slot(f, slot, *s)) ? 1 : 0;
}

int deleteSeasonGamesForTeam(int team_index) {
    int week = curr_season.week;
    // Past week 20 nothing is deleted, and the file is not even opened.
    if (team_index < 0 || team_index >= kNumTeams || week > 20) return 0;
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) return 0;
    int found = scan_season_slots(f, [&](int, const SavedGame_s& s) {
        return s.game.week == week && plays_in(s.game, team_index);
    });
    bool ok = true;
    if (found >= 0) {
        auto s = new_slot();
        ok = write_slot(f, found, *s);
    }
    ok = close_file(f, ok);
    // Finding no game returns 0 just as a failed write does; 1 means that a slot was really
    // cleared.
    return (found >= 0 && ok) ? 1 : 0;
}

void deleteSeasonGamesExceptForTeam(int /*team*/) {}
