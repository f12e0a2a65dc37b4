// Shared parts of kelvorant-sim's subcommands: options, directories, errors.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dispatch/computer_game.h"
#include "sim/json_writer.h"

/// A bad command line: exits 2 with the usage line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// A missing or damaged data file: exits 1 with a message naming the file.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `--help` or `--version` on an otherwise sound line: the usage or the
/// release on standard output, status 0.
struct HelpRequest {
    enum Kind { kUsage, kVersion } kind;
    explicit HelpRequest(Kind k) : kind(k) {}
};

/// The writes of one step of a subcommand (a season, a career's start, a
/// career year) as one file operation: they land together, or a failed write
/// puts the files back as they were before the step and `finish` throws a
/// DataError naming the file.
class SimWrites {
  public:
    SimWrites();
    ~SimWrites();
    SimWrites(const SimWrites&) = delete;
    SimWrites& operator=(const SimWrites&) = delete;
    void finish();

  private:
    bool open_ = true;
};

/// The parsed options of one subcommand: `--name value` pairs and flags.
class SimOptions {
  public:
    /// Parses argv from `first`; `flags` are the options that take no value,
    /// `valued` those that take one (never empty); `--dir`, `--share`,
    /// `--help` and `--version` are known to every subcommand. Anything else,
    /// an option twice or `--replace` without `--dir` is a UsageError; a sound
    /// line with `--help` or `--version` throws a HelpRequest.
    SimOptions(int argc, char** argv, int first, const std::vector<std::string>& valued,
               const std::vector<std::string>& flags);
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    std::string text(const std::string& name, const std::string& fallback = "") const;
    /// An integer option within [lo, hi]; UsageError when absent and required, or malformed.
    int64_t integer(const std::string& name, int64_t lo, int64_t hi,
                    std::optional<int64_t> fallback = {}) const;

  private:
    std::map<std::string, std::string> values_;
};

/// The game of `game` and `frames`: --seed (without one the start-up clock
/// gives one, as the game itself would), --home, --visitor,
/// --quarter-length (0 unless given) and --casual.
computer_game_options_s computerGameOptions(const SimOptions& options);

/// Sets up the writable directory (`--dir`, else a new temporary one removed
/// at exit) and the shipped-data folder (`--share`, else beside the program).
void setUpDirectories(const SimOptions& options);

/// Refuses (DataError) a `--dir` that already holds a career or a season,
/// its backups included, unless `--replace` was given.
void refuseToReplaceSavedPlay(const SimOptions& options);

/// The shipped-data folder in use.
const std::string& sharedDataDirectory();

/// Loads the shipped league and checks it; DataError naming the file when it
/// is missing or damaged.
void loadCheckedLeague();

/// Subcommands: each prints into `out`.
int cmdLeague(int argc, char** argv, JsonWriter& out);
int cmdGame(int argc, char** argv, JsonWriter& out);
int cmdSeason(int argc, char** argv, JsonWriter& out);
int cmdCareer(int argc, char** argv, JsonWriter& out);
int cmdFrames(int argc, char** argv, JsonWriter& out);
