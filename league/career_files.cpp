#include "league/career_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/draft_pool.h"
#include "league/extended_roster.h"
#include "league/season_record.h"
#include "records/career_record.h"

namespace {

// A file of the writable directory opened for reading as a regular file,
// closed when it goes out of scope.
struct OpenFile {
    explicit OpenFile(const std::string& name) : f(openFile(name.c_str(), "rb")) {
        struct stat st {};
        if (f && fstat(fileno(f), &st) == 0) size = static_cast<long long>(st.st_size);
    }
    ~OpenFile() {
        if (f) std::fclose(f);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // `size` bytes at `offset`, or false.
    bool read(long offset, void* into, size_t size) const {
        return std::fseek(f, offset, SEEK_SET) == 0 && std::fread(into, 1, size, f) == size;
    }
    FILE* f;
    long long size = -1;
};

// A whole record of a file that holds exactly one, read into `into`.
template <class T>
std::string read_whole(const std::string& name, T* into, size_t count = 1) {
    OpenFile file(name);
    if (!file.f) return "unreadable or not a regular file";
    const auto want = static_cast<long long>(sizeof(T) * count);
    if (file.size != want) return std::to_string(file.size) + " bytes, not " + std::to_string(want);
    if (!file.read(0, into, sizeof(T) * count)) return "unreadable";
    return {};
}

// The career league: a sound league file holding a career record.
std::string league_problem(const std::string& name, career_s& career, size_t& players) {
    const std::string path = writablePath(name.c_str());
    std::string problem = leagueFileProblem(path);
    if (!problem.empty()) return problem;
    OpenFile file(name);
    if (!file.f || !file.read(league_file::kCareer, &career, sizeof career)) return "unreadable";
    players = static_cast<size_t>((file.size - league_file::kPlayers) /
                                  static_cast<long long>(sizeof(MasterPlayer_s)));
    if (career.first_year == 0) return "no career record";
    if (career.user_team < 0 || career.user_team >= kNumTeams) return "no user team";
    if (career.phase < kPhaseOffseason || career.phase > kPhaseSeasonPlay) return "no phase";
    if (career.seasons_completed < 0) return "a negative season count";
    return {};
}

// The game slots and reviews, then the season records to the current one.
long seasons_limit(const career_s& career) {
    return season_file::kSeasons + (career.seasons_completed + 1L) * season_file::kSeasonBytes;
}

// The seasons file: the game slots and reviews, then the season records up to
// the current one (the career's count of completed seasons), each sound; the
// whole file holds no season the career has not reached.
std::string seasons_problem(const std::string& name, const career_s& career, size_t players,
                            SeasonsCheck check) {
    OpenFile file(name);
    if (!file.f) return "unreadable or not a regular file";
    const long long current = career.seasons_completed;
    const long long needed = seasons_limit(career);
    if (file.size < needed)
        return std::to_string(file.size) + " bytes, too short for season " +
               std::to_string(current);
    if (check == SeasonsCheck::kAll && file.size > needed)
        return std::to_string(file.size) + " bytes, more than the seasons to season " +
               std::to_string(current);
    if (check == SeasonsCheck::kAll &&
        (file.size - season_file::kSeasons) % season_file::kSeasonBytes != 0)
        return std::to_string(file.size) + " bytes, not whole season records";
    const long long last = check == SeasonsCheck::kAll
                               ? (file.size - season_file::kSeasons) / season_file::kSeasonBytes - 1
                               : current;
    auto record = std::make_unique<new_season_s>();
    for (long long n = check == SeasonsCheck::kAll ? 0 : current; n <= last; ++n) {
        const long at = season_file::kSeasons + static_cast<long>(n) * season_file::kSeasonBytes;
        if (!file.read(at, record.get(), sizeof *record))
            return "season " + std::to_string(n) + " unreadable";
        if (!season_record_valid(*record, players))
            return "season " + std::to_string(n) + " damaged";
    }
    return {};
}

std::string draft_info_problem(const std::string& name) {
    auto d = std::make_unique<DraftStatus_s>();
    std::string problem = read_whole(name, d.get());
    if (problem.empty() && !DraftManager::draftInfoValid(*d)) problem = "damaged";
    return problem;
}

std::string draft_pool_problem(const std::string& name) {
    auto pool = std::make_unique<Draftee[]>(kPoolSize);
    std::string problem = read_whole(name, pool.get(), kPoolSize);
    if (problem.empty() && !DraftPoolManager::poolValid(pool.get())) problem = "damaged";
    return problem;
}

std::string roster_problem(const std::string& name, size_t players) {
    auto r = std::make_unique<ExtendedRoster>();
    std::string problem = read_whole(name, r.get());
    if (problem.empty() && !ExtendedRosterManager::rosterValid(*r, players)) problem = "damaged";
    return problem;
}

// The limits for a career that counts `career`'s seasons (none when null).
CareerFileLimits limits_for(const career_s* career) {
    return {kLargestLeagueFile, career != nullptr ? seasons_limit(*career) : 0,
            sizeof(DraftStatus_s), static_cast<long>(kPoolSize * sizeof(Draftee)),
            sizeof(ExtendedRoster)};
}

}  // namespace

CareerFileLimits careerFileLimits(const std::string& league) {
    career_s career{};
    const OpenFile file(league);
    const bool counted = file.f && file.read(league_file::kCareer, &career, sizeof career) &&
                         career.first_year != 0 && career.seasons_completed >= 0;
    return limits_for(counted ? &career : nullptr);
}

// The league file may stand mid-change while a journal is judged (a new
// career counts fewer seasons than the one it replaces): the seasons file is
// held to the most seasons any career record counts.
long largestCareerFile(const std::string& name) {
    career_s most{};
    most.seasons_completed = std::numeric_limits<decltype(most.seasons_completed)>::max();
    for (int i = 0; i < kCareerFileCount; ++i)
        if (name == careerFileNames[i] || name == careerBackupFileNames[i])
            return limits_for(&most)[i];
    return -1;
}

std::string careerFilesProblem(const CareerFileSet& names, SeasonsCheck seasons) {
    if (names[0].empty()) return "no career league";
    career_s career{};
    size_t players = 0;
    std::string problem;
    for (int i = 0; i < kCareerFileCount && problem.empty(); ++i) {
        const std::string& name = names[i];
        if (name.empty()) continue;
        switch (i) {
            case 0:
                problem = league_problem(name, career, players);
                break;
            case 1:
                problem = seasons_problem(name, career, players, seasons);
                break;
            case 2:
                problem = draft_info_problem(name);
                break;
            case 3:
                problem = draft_pool_problem(name);
                break;
            default:
                problem = roster_problem(name, players);
                break;
        }
        if (!problem.empty()) problem = name + ": " + problem;
    }
    return problem;
}

int removeStaleTemporaryFiles() {
    namespace fs = std::filesystem;
    const std::string& dir = writableDirectory();
    if (dir.empty()) return 0;
    auto staged = [](const std::string& name) {
        for (int i = 0; i < kCareerFileCount; ++i)
            if (name == std::string(careerBackupFileNames[i]) + ".new" ||
                name == std::string(careerFileNames[i]) + ".rec")
                return true;
        return false;
    };
    // A recovery's copies that were checked and listed go in place first.
    CareerManager::finishInterruptedRecovery();
    int removed = 0;
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".tmp") || staged(name)) stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        if (fs::remove_all(p, ec) > 0 && !ec) ++removed;
    return removed;
}
