/*
 * Turns the argument list into an options record in one pass from left to right, stopping with a
 * message at the first argument it cannot accept. An option that needs a value consumes the
 * following argument, and sizes and seeds must then parse to their last character. The rule that
 * ties headless to a script and the default directories wait until the loop is over, so options
 * may come in any order.
 */
#include "app/game/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/release.h"

namespace fs = std::filesystem;

namespace kvgame {

const char* const kUsage =
    "usage: kelvorant [--size WxH] [--data-dir DIR] [--share DIR] [--seed N] [--script FILE "
    "[--headless]] [--help] [--version]";

const char* const kHelp =
    "  --size WxH      the screen in pixels, which picks the device class (default 1024x768)\n"
    "  --data-dir DIR  the writable directory (default ~/.local/share/kelvorant)\n"
    "  --share DIR     the shipped data (default ../share/kelvorant beside the program)\n"
    "  --seed N        the start-up's random state, 0 to 4294967295, instead of the clock\n"
    "  --script FILE   runs the script's commands on the virtual clock first\n"
    "  --headless      no window and no audio: the script is the whole run\n"
    "  --help          this text\n"
    "  --version       the game's release\n";

std::string version_text() {
    return std::to_string(releaseVersion);
}

static bool parse_size(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // Each number must end exactly where its part does: "1024x768x2" fails because the second
    // parse stops at the second x. An empty part, as in "x768", is a parse error.
    auto r1 = std::from_chars(s.data(), s.data() + x, w);
    auto r2 = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return r1.ec == std::errc() && r1.ptr == s.data() + x && r2.ec == std::errc() &&
           r2.ptr == s.data() + s.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

std::string default_data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME; with neither, the directory goes under
    // the current one.
    if (xdg && *xdg) return (fs::path(xdg) / "kelvorant").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "kelvorant").string();
    return (fs::current_path() / "kelvorant-data").string();
}

std::string default_share_dir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the /proc link the program's path comes from argv[0], taken relative to the current
    // directory.
    if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : "kelvorant", ec);
    // Dropping two path parts turns /opt/k/bin/kelvorant into /opt/k, which gives
    // /opt/k/share/kelvorant.
    return (exe.parent_path().parent_path() / "share" / "kelvorant").lexically_normal().string();
}

bool parse_command_line(int argc, const char* const* argv, Options& out, std::string& error) {
    out = Options{};
    std::set<std::string> seen;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0 && !seen.insert(a).second) {
            error = a + " is given twice";
            return false;
        }
        auto value = [&](std::string& into) {
            // An empty value is refused like a missing one, so an empty directory after the loop
            // can only mean the option was not given.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = a + " needs a value";
                return false;
            }
            // Advancing the loop's own index keeps the value from being read as an option on the
            // next turn.
            into = argv[++i];
            return true;
        };
        if (a == "--size") {
            std::string s;
            if (!value(s)) return false;
            if (!parse_size(s, out.width, out.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, for example 1024x768";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(out.data_dir)) return false;
        } else if (a == "--share") {
            if (!value(out.share_dir)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return false;
            // The unsigned 32-bit target sets the range: 4294967296 overflows and "-1" does not
            // parse.
            auto r = std::from_chars(s.data(), s.data() + s.size(), out.seed);
            if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
                error = "--seed wants a whole number from 0 to 4294967295";
                return false;
            }
            out.has_seed = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    // Help and version are exempt because the program answers them and returns before it needs a
    // script.
    if (out.headless && out.script.empty() && !out.help && !out.version) {
        error = "--headless needs --script FILE";
        return false;
    }
    if (out.data_dir.empty()) out.data_dir = default_data_dir();
    if (out.share_dir.empty()) out.share_dir = default_share_dir(argc > 0 ? argv[0] : nullptr);
    return true;
}

}  // namespace kvgame
