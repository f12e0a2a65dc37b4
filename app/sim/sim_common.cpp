/*
 * Holds the steps that the simulator's commands share before they can play anything. A command
 * parses its line into SimOptions, calls setUpDirectories, and then loads the league with
 * loadCheckedLeague; the order matters, since files are looked up in the directories set before.
 * Commands that save play call refuseToReplaceSavedPlay in between. Trouble is thrown as
 * UsageError for a bad line and DataError for files, while SimWrites groups writes and reports
 * their failure.
 */
#include "sim/sim_common.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "core/temp_directory.h"
#include "league/career_files.h"

namespace fs = std::filesystem;

SimWrites::SimWrites() {
    beginFileOperation();
}

// Reached with the operation still open when an exception skipped finish(). The result is dropped,
// because throwing from a destructor would end the program.
SimWrites::~SimWrites() {
    if (open_) endFileOperation();
}

void SimWrites::finish() {
    // Cleared before the throw below, so the destructor does not end the operation a second time.
    open_ = false;
    if (!endFileOperation()) throw DataError(lastWriteFailure());
}

// Reads the arguments from index first on. A flag stands alone and a valued option takes the next
// argument, so "--seed 7 --log" stores seed as "7" and log as "1". Names in neither list are
// refused, except the common ones tested here.
SimOptions::SimOptions(int argc, char** argv, int first, const std::vector<std::string>& valued,
                       const std::vector<std::string>& flags) {
    auto known = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) throw UsageError("unexpected argument '" + arg + "'");
        std::string name = arg.substr(2);
        if (values_.count(name) != 0) throw UsageError("'" + arg + "' is given twice");
        if (known(flags, name) || name == "help" || name == "version") {
            values_[name] = "1";
        } else if (known(valued, name) || name == "dir" || name == "share") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                throw UsageError("--" + name + " needs a value");
            // The increment steps over the value, so the loop does not read it as an option.
            values_[name] = argv[++i];
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    if (has("replace") && !has("dir")) throw UsageError("--replace needs --dir DIR");
    // A sound line that asks for the usage or the release gets only that.
    if (has("help")) throw HelpRequest(HelpRequest::kUsage);
    if (has("version")) throw HelpRequest(HelpRequest::kVersion);
}

std::string SimOptions::text(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

int64_t SimOptions::integer(const std::string& name, int64_t lo, int64_t hi,
                            std::optional<int64_t> fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        // The fallback is returned as it is, without the range check.
        if (fallback) return *fallback;
        throw UsageError("--" + name + " is required");
    }
    // Digits alone: no sign (not even "-0"), no space.
    const std::string& s = it->second;
    int64_t v = 0;
    // from_chars stops at the first character that is no digit, so for "12x" the end pointer is
    // not at the end of the text and the value is refused. A number too large for 64 bits sets the
    // error code. A minus sign would be accepted, hence the separate test.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || s[0] == '-' || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo ||
        v > hi)
        throw UsageError("--" + name + " must be a whole number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
    return v;
}

computer_game_options_s computerGameOptions(const SimOptions& options) {
    computer_game_options_s o;
    // Without --seed the current time is used, cut to 32 bits so that it lies within the allowed
    // range.
    o.seed = static_cast<uint32_t>(options.integer(
        "seed", 0, UINT32_MAX, static_cast<int64_t>(static_cast<uint32_t>(std::time(nullptr)))));
    o.home = static_cast<int>(options.integer("home", 0, kNumTeams - 1));
    o.visitor = static_cast<int>(options.integer("visitor", 0, kNumTeams - 1));
    if (o.home == o.visitor) throw UsageError("--home and --visitor must name two different teams");
    o.quarter_length = static_cast<int>(options.integer("quarter-length", 0, 3, 0));
    o.casual = options.has("casual");
    return o;
}

static std::string g_share_dir;
static std::string g_temp_dir;

// g_temp_dir is empty unless this program made the directory itself, so a directory given with
// --dir is not removed. The error code form keeps remove_all from reporting a failure by an
// exception, which must not leave an exit handler.
static void remove_temp_dir() {
    if (g_temp_dir.empty()) return;
    std::error_code ec;
    fs::remove_all(g_temp_dir, ec);
}

// Linux shows the running program as this link. If it cannot be read, the current directory stands
// in.
static std::string program_dir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void setUpDirectories(const SimOptions& options) {
    // The default lies beside the program's own directory: a program in /opt/k/bin looks in
    // /opt/k/share/kelvorant.
    g_share_dir = options.text(
        "share",
        (fs::path(program_dir()) / ".." / "share" / "kelvorant").lexically_normal().string());
    setSharedDataDirectory(g_share_dir);
    std::string dir = options.text("dir");
    if (dir.empty()) {
        dir = makeTemporaryDirectory("kelvorant-sim-");
        if (dir.empty()) throw DataError("cannot create a temporary directory");
        // Stored before the handler is registered, as the handler takes no argument and finds the
        // directory through this variable.
        g_temp_dir = dir;
        std::atexit(remove_temp_dir);
    }
    std::error_code ec;
    // The error is not looked at, because the test on the next line settles whether there is a
    // directory to use.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) throw DataError("cannot use the directory '" + dir + "'");
    setFileSizeLimit(largestCareerFile);
    setWritableDirectory(dir);
    // A change cut short that could not be undone: its files may be mixed.
    // Replacing them whole (--replace) is the one way on.
    const std::string journal = damagedJournal();
    if (!journal.empty() && !options.has("replace"))
        throw DataError("damaged journal '" + writablePath(journal.c_str()) +
                        "' (an interrupted change could not be undone; its files may be mixed)");
}

const std::string& sharedDataDirectory() {
    return g_share_dir;
}

void refuseToReplaceSavedPlay(const SimOptions& options) {
    // Without --dir the command works in a new temporary directory, which holds no earlier play.
    if (!options.has("dir") || options.has("replace")) return;
    // Career files, their backups and the single season are all looked for, so a career run does
    // not overwrite a season, nor a season run a career.
    std::vector<const char*> kept(careerFileNames, careerFileNames + kCareerFileCount);
    kept.insert(kept.end(), careerBackupFileNames, careerBackupFileNames + kCareerFileCount);
    kept.push_back("singleSeason");
    for (const char* name : kept) {
        if (fileExists(name))
            throw DataError("the directory '" + options.text("dir") +
                            "' already holds a career or season ('" + name +
                            "'); add --replace to overwrite it");
    }
}

void loadCheckedLeague() {
    const char* name = "2015_league";
    // The writable copy when there is one, else the shipped file: the file
    // named in a message is the one that was read.
    std::string file = fileExists(name) ? writablePath(name) : shippedFilePath(name);
    if (file.empty())
        throw DataError("missing data file '" + (fs::path(g_share_dir) / "files" / name).string() +
                        "'");
    // The file is checked before it is loaded, so a damaged one is named in an error and never
    // reaches the league's data.
    std::string problem = leagueFileProblem(file);
    if (!problem.empty()) throw DataError("damaged data file '" + file + "' (" + problem + ")");
    // The first load copies the shipped league into the directory.
    SimWrites copy;
    loadNonCareerLeague();
    copy.finish();
}
