#include "core/season_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/core_hooks.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/side_setup.h"
#include "core/state_stack.h"
#include "records/career_record.h"

review_slot_s reviewGames[kSeasonGames] = {};

const char* const careerFileNames[kCareerFileCount] = {
    "careerLeague", "careerSeasons", "draftInfo", "draftPool", "extendedRoster",
};
const char* const careerBackupFileNames[kCareerFileCount] = {
    "careerLeagueBackup", "careerSeasonsBackup",  "draftInfoBackup",
    "draftPoolBackup",    "extendedRosterBackup",
};

static constexpr const char* kSingleSeason = "singleSeason";
static constexpr const char* kCareerSeasons = "careerSeasons";

// Empties the review area in memory. Its whole pages are handed back to the
// kernel, which gives zero pages again on their next use: pages not touched
// since the last emptying cost nothing, where a memset would fault in and
// dirty all 12.5 MB. The area lies in the program's zero-initialised data,
// whose whole pages are private anonymous memory.
static void empty_review_memory() {
    auto* begin = reinterpret_cast<unsigned char*>(reviewGames);
    unsigned char* end = begin + sizeof reviewGames;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* from = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(begin) + page - 1) &
                                                  ~(page - 1));
    auto* to = reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(end) & ~(page - 1));
    if (from >= to || madvise(from, static_cast<size_t>(to - from), MADV_DONTNEED) != 0) {
        std::memset(begin, 0, sizeof reviewGames);
        return;
    }
    std::memset(begin, 0, static_cast<size_t>(from - begin));
    std::memset(to, 0, static_cast<size_t>(end - to));
}

void reset_season_files_records() {
    empty_review_memory();
}

const char* getSeasonFilename() {
    return season_is_career() ? kCareerSeasons : kSingleSeason;
}

static const roster_idx_s* season_roster_of(int team_index) {
    if (team_index < 0 || team_index >= kNumTeams) return nullptr;
    return &curr_season.roster[team_index];
}

static bool season_career_flag() {
    return season_is_career();
}

void bind_season_hooks() {
    season_roster_block = season_roster_of;
    career_state_active = season_career_flag;
}

static bool team_or_none(int8_t t) {
    return t >= -1 && t < kNumTeams;
}

// A code names a team (1-32 away at c-1, -1..-32 at home against -c-1), a
// bye (40) or no game (0); anything else is damage.
static bool opponent_code_valid(int8_t code) {
    return code == kOppNoGame || code == kOppBye || (code >= 1 && code <= kNumTeams) ||
           (code <= -1 && code >= -kNumTeams);
}

bool season_record_valid(const new_season_s& s) {
    // Roster indexes can only be judged against a loaded league.
    return season_record_valid(s, allPlayers.empty() ? 0 : allPlayers.size());
}

bool season_record_valid(const new_season_s& s, size_t players) {
    if (s.week < 0 || s.week >= kSeasonWeeks) return false;
    if (!team_or_none(s.primary_team) || !team_or_none(s.finalist_away) ||
        !team_or_none(s.finalist_home))
        return false;
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 4; ++k)
            if (!team_or_none(s.division_winners[c][k])) return false;
        for (int k = 0; k < 2; ++k)
            if (!team_or_none(s.wild_cards[c][k])) return false;
    }
    for (int w = 0; w < kSeasonWeeks; ++w) {
        for (int t = 0; t < kNumTeams; ++t) {
            const new_opp_s& slot = s.schedule[w][t];
            int8_t code = slot.opponent;
            if (slot.team >= kNumTeams || !opponent_code_valid(code)) return false;
            int32_t g = slot.game_number;
            if (opp_has_game(code) && (g < 0 || g >= kSeasonGames)) return false;
        }
    }
    // Every roster entry a player of the league, and no player on two teams
    // (a zeroed record lists player 0 everywhere).
    if (players != 0) {
        std::vector<int8_t> team_of(players, -1);
        for (int t = 0; t < kNumTeams; ++t) {
            for (int k = 0; k < kRosterSize; ++k) {
                const uint16_t idx = roster_entry(s.roster[t], k);
                if (idx >= players) return false;
                if (team_of[idx] >= 0 && team_of[idx] != t) return false;
                team_of[idx] = static_cast<int8_t>(t);
            }
        }
    }
    return true;
}

static long season_offset(int n) {
    return season_file::kSeasons + static_cast<long>(n) * season_file::kSeasonBytes;
}

static bool write_at(FILE* f, long offset, const void* data, size_t size) {
    return writeFileAt(f, offset, data, size);
}

static bool read_at(FILE* f, long offset, void* data, size_t size) {
    if (std::fseek(f, offset, SEEK_SET) != 0) return false;
    return std::fread(data, 1, size, f) == size;
}

// Flushes and closes; false when anything before or the close itself failed.
static bool finish(FILE* f, bool ok) {
    return closeWrittenFile(f, ok);
}

// Season player block b's first word is the `allPlayers` index of roster
// entry b: the season blocks follow the league's roster order.
static void set_block_player_ids(new_season_s& s, int t) {
    for (int k = 0; k < kRosterSize; ++k) {
        s.stats[t].player[k].id = roster_entry(s.roster[t], k);
    }
}

static const roster_idx_s* current_season_roster(int t) {
    return (t >= 0 && t < kNumTeams) ? &curr_season.roster[t] : nullptr;
}

static_assert(season_file::kReviews == kSavedGamesBytes);  // the game slots come first

static bool slot_empty(const review_slot_s& slot) {
    static const review_slot_s kEmpty{};
    return std::memcmp(&slot, &kEmpty, sizeof slot) == 0;
}

// A new season file is written under a temporary name and renamed over the
// old one, so a crash while writing never leaves a short file behind.
static bool write_new_season_file(const char* name) {
    FILE* f = openTemporaryFile(name);
    if (f == nullptr) return false;
    // The empty game slots and empty review slots are zeros, which a write
    // past them leaves in the file without writing them.
    bool ok = true;
    for (int g = 0; g < kSeasonGames && ok; ++g) {
        if (slot_empty(reviewGames[g])) continue;
        ok = write_at(f, season_file::kReviews + static_cast<long>(g) * sizeof(review_slot_s),
                      &reviewGames[g], sizeof reviewGames[g]);
    }
    ok = ok && write_at(f, season_file::kSeasons, &curr_season, sizeof curr_season);
    return installTemporaryFile(f, name, ok);
}

int writeNewSeasonFile() {
    for (int t = 0; t < kNumTeams; ++t) {
        curr_season.roster[t] = allTeams[t].h.roster;
        set_block_player_ids(curr_season, t);
    }
    tagRosterSlotCodes(current_season_roster);
    std::memset(reviewGames, 0, sizeof reviewGames);
    return write_new_season_file(getSeasonFilename()) ? 1 : 0;
}

// What a read puts aside before it is checked: a season record and the review
// slots that differ from memory, kept for the thread's life, since fresh pages
// for them on every read cost more than the read itself. Only the slots put
// aside are ever touched.
namespace {
struct ReadAside {
    std::unique_ptr<new_season_s> record{new new_season_s};
    std::unique_ptr<review_slot_s[]> reviews{new review_slot_s[kSeasonGames]};
};
ReadAside& read_aside() {
    thread_local ReadAside aside;
    return aside;
}

long review_offset(int g) {
    return season_file::kReviews + static_cast<long>(g) * static_cast<long>(sizeof(review_slot_s));
}

// Which review slots of a season file differ from `reviewGames`. Each slot is
// read only as far as its first differing page, and a slot in a hole (the
// empty slots of a new file) is known to be zeros without being read, so a
// comparison costs far less than reading the whole area. With `keep`, a
// differing slot's file bytes are read whole into keep[g] (a hole's are not).
// False when the file does not hold the whole area or a read fails.
struct ReviewComparison {
    std::bitset<kSeasonGames> differs;
    std::bitset<kSeasonGames> hole;
};
bool compare_reviews(int fd, ReviewComparison& out, review_slot_s* keep) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < season_file::kSeasons) return false;
    constexpr size_t kHead = 4096;
    constexpr size_t kSlot = sizeof(review_slot_s);
    auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kSlot);
    bool ok = true;
    for (int g = 0; g < kSeasonGames && ok; ++g) {
        const long at = review_offset(g);
        const auto* memory = reinterpret_cast<const unsigned char*>(&reviewGames[g]);
        if (rangeIsHole(fd, at, at + static_cast<long>(kSlot))) {
            out.hole[g] = true;
            out.differs[g] = !slot_empty(reviewGames[g]);
            continue;
        }
        unsigned char* into =
            keep != nullptr ? reinterpret_cast<unsigned char*>(&keep[g]) : buffer.get();
        ok = readDescriptorAt(fd, at, into, kHead);
        if (!ok) break;
        if (std::memcmp(into, memory, kHead) != 0) {
            out.differs[g] = true;
            if (keep != nullptr) ok = readDescriptorAt(fd, at + kHead, into + kHead, kSlot - kHead);
            continue;
        }
        ok = readDescriptorAt(fd, at + kHead, into + kHead, kSlot - kHead);
        out.differs[g] = ok && std::memcmp(into + kHead, memory + kHead, kSlot - kHead) != 0;
    }
    // The hole search moved the descriptor: back to where an opening leaves it.
    lseek(fd, 0, SEEK_SET);
    return ok;
}

// Makes `reviewGames` what the file's review area holds, changing nothing
// unless the whole area could be read.
bool read_reviews(int fd) {
    review_slot_s* aside = read_aside().reviews.get();
    ReviewComparison c;
    if (!compare_reviews(fd, c, aside)) return false;
    for (int g = 0; g < kSeasonGames; ++g) {
        if (!c.differs[g]) continue;
        if (c.hole[g]) {
            std::memset(&reviewGames[g], 0, sizeof reviewGames[g]);
        } else {
            std::memcpy(&reviewGames[g], &aside[g], sizeof reviewGames[g]);
        }
    }
    return true;
}
}  // namespace

// Season `n` of the file, with the review area when `reviews` is set.
static int read_season(int n, new_season_s& season, bool with_reviews) {
    bind_season_hooks();
    const uint8_t career = curr_season.career_flag;
    if (career != 0) {
        if (readCareer() == 0) return 0;
        if (n > curr_career.seasons_completed) n = curr_career.seasons_completed;
        if (n < 0) n = 0;
    } else {
        n = 0;
    }
    FILE* f = openFile(getSeasonFilename(), "rb");
    if (f == nullptr) return 0;
    // Everything is read aside first: a short or damaged file changes nothing.
    new_season_s* record = read_aside().record.get();
    bool ok =
        read_at(f, season_offset(n), record, sizeof(new_season_s)) && season_record_valid(*record);
    // The reviews last: they change only once the record is known sound.
    if (ok && with_reviews) ok = read_reviews(fileno(f));
    std::fclose(f);
    if (!ok) return 0;

    season = *record;
    season.career_flag = career;
    if (career != 0) {
        season.primary_team = curr_career.user_team;
        season.qtr_length_option = curr_career.qtr_length_option;
    }
    for (int t = 0; t < kNumTeams; ++t) set_block_player_ids(season, t);
    return 1;
}

int readSeasonStruct(int n, new_season_s& season) {
    return read_season(n, season, true);
}

int readSeasonRecord(int n, new_season_s& season) {
    return read_season(n, season, false);
}

int readSeasonStruct() {
    return readSeasonStruct(INT_MAX, curr_season);
}

// The review area as it stands in memory, each slot written only where the
// file holds something else (`changed`, found before anything was written):
// most writes change few of the 267 slots. A file whose review area could
// not be read is written whole.
static bool write_changed_reviews(FILE* f, const ReviewComparison* changed) {
    if (changed == nullptr)
        return write_at(f, season_file::kReviews, reviewGames, sizeof reviewGames);
    std::vector<std::pair<long, long>> ranges;
    for (int g = 0; g < kSeasonGames; ++g)
        if (changed->differs[g]) ranges.emplace_back(review_offset(g), sizeof(review_slot_s));
    if (!prepareFileWrites(f, ranges)) return false;
    for (int g = 0; g < kSeasonGames; ++g) {
        if (!changed->differs[g]) continue;
        if (!write_at(f, review_offset(g), &reviewGames[g], sizeof reviewGames[g])) return false;
    }
    return true;
}

int writeSeasonStruct() {
    int n = 0;
    if (season_is_career()) {
        // Only a season the file already holds is written: records are
        // added by `newCareerSeason` alone, so a career that counts a season
        // its file lacks (a damaged one) is refused, not given a copy of
        // the season before.
        n = curr_career.seasons_completed;
        if (n < 0 || numberOfExistingCareerSeasons() <= n) {
            reportWriteFailure(kCareerSeasons, "it holds no record of the current season");
            return 0;
        }
    }
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) return 0;
    ReviewComparison changed;
    const bool compared = compare_reviews(fileno(f), changed, nullptr);
    bool ok = write_at(f, season_offset(n), &curr_season, sizeof curr_season);
    ok = ok && write_changed_reviews(f, compared ? &changed : nullptr);
    return finish(f, ok) ? 1 : 0;
}

int numberOfExistingCareerSeasons() {
    FILE* f = openFile(kCareerSeasons, "rb");
    if (f == nullptr) return -1;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    if (size < season_file::kSeasons) return 0;
    return static_cast<int>((size - season_file::kSeasons) / season_file::kSeasonBytes);
}

int appendCareerSeason() {
    // The record goes after the last whole season. A file too short to hold
    // the game slots and reviews is not a career file: nothing is written.
    int seasons = numberOfExistingCareerSeasons();
    if (seasons < 0 || fileSize(kCareerSeasons) < season_file::kSeasons) return 0;
    FILE* f = openFile(kCareerSeasons, "rb+");
    if (f == nullptr) return 0;
    bool ok = finish(f, write_at(f, season_offset(seasons), &curr_season, sizeof curr_season));
    clearSeasonGames();
    return ok ? 1 : 0;
}

// The review slot of a team's game in a week, or -1 when the team has no game
// there or the slot names no review.
static int review_index(int week, int team_index) {
    if (week < 0 || week >= kSeasonWeeks || team_index < 0 || team_index >= kNumTeams) return -1;
    const new_opp_s& slot = curr_season.schedule[week][team_index];
    if (!opp_has_game(slot.opponent)) return -1;
    int32_t g = slot.game_number;
    return (g >= 0 && g < kSeasonGames) ? static_cast<int>(g) : -1;
}

void saveSeasonReviewInMemory() {
    int g = review_index(curr_season.week, game.team_idx[1]);
    if (g < 0 || reviewGames[g].used != 0) return;
    reviewGames[g].used = 1;
    reviewGames[g].game = game;
}

int loadSeasonReview(int week, int team_index) {
    int g = review_index(week, team_index);
    if (g < 0 || reviewGames[g].used != 1) return 1;
    if (!gameRecordIndexesValid(reviewGames[g].game)) return 0;
    game = reviewGames[g].game;
    markGameNoticesPending();
    initOffensiveClockOption();
    loadTeamsAndBindNames(static_cast<int8_t>(game.team_idx[0]),
                          static_cast<int8_t>(game.team_idx[1]));
    initStates();
    push(FINAL_SUMMARY_STATE);
    if (core_hooks.load_ui_colors != nullptr) core_hooks.load_ui_colors();
    return 1;
}

int saveSeasonReviewArray(FILE* f) {
    if (f == nullptr) return 0;
    if (!write_at(f, season_file::kReviews, reviewGames, sizeof reviewGames)) return 0;
    return flushWrittenFile(f) ? 1 : 0;
}

int saveSeasonReviewArray() {
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) return 0;
    return finish(f, saveSeasonReviewArray(f) == 1) ? 1 : 0;
}

int loadSeasonReviewArray() {
    FILE* f = openFile(getSeasonFilename(), "rb");
    if (f == nullptr) return 0;
    const bool ok = read_reviews(fileno(f));
    std::fclose(f);
    return ok ? 1 : 0;
}

// Empties the review area in memory and in an open season file. A file that
// holds the whole area has it punched into a hole, which reads as the same
// zeros with nothing written and is then compared unread; where the file
// system cannot, the zeros are written.
int clearSeasonReviews(FILE* f) {
    std::memset(reviewGames, 0, sizeof reviewGames);
    if (f == nullptr) return 0;
    struct stat st {};
    if (std::fflush(f) == 0 && fstat(fileno(f), &st) == 0 && st.st_size >= season_file::kSeasons &&
        punchFileHole(f, season_file::kReviews, season_file::kReviewBytes))
        return 1;
    if (fileOperationFailed()) return 0;
    return saveSeasonReviewArray(f);
}

int initReviews() {
    FILE* f = openFile(getSeasonFilename(), "rb+");
    if (f == nullptr) {
        std::memset(reviewGames, 0, sizeof reviewGames);
        return 0;
    }
    return finish(f, clearSeasonReviews(f) == 1) ? 1 : 0;
}

void checkSeasonReviews(int /*week*/) {}
