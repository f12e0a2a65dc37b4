// The command line of `kelvorant`.
#pragma once

#include <cstdint>
#include <string>

namespace kvgame {

struct Options {
    int width = 1024;  ///< screen size in pixels; it picks the device class
    int height = 768;
    std::string data_dir;   ///< the writable directory
    std::string share_dir;  ///< the shipped data
    std::string script;     ///< the script to run (headless: the whole run)
    bool headless = false;
    bool help = false;      ///< --help: the usage on standard output, nothing else
    bool version = false;   ///< --version: the version, nothing else
    bool has_seed = false;  ///< --seed given: the start-up's random state is `seed`
    uint32_t seed = 0;
};

/// The usage line.
extern const char* const kUsage;
/// What --help prints after the usage line: one line an option.
extern const char* const kHelp;
/// The game's release, as the settings show it.
std::string version_text();

/// Reads the arguments; false with `error` set when they make no sense (an
/// option given twice among them). Unset directories get their defaults.
bool parse_command_line(int argc, const char* const* argv, Options& out, std::string& error);
/// $XDG_DATA_HOME/kelvorant, else ~/.local/share/kelvorant.
std::string default_data_dir();
/// ../share/kelvorant beside the folder that holds the program.
std::string default_share_dir(const char* argv0);

}  // namespace kvgame
