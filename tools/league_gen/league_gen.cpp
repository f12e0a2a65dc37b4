// kv_league_gen: writes the shipped league file "2015_league" from the
// readable sources in assets/league.
//
//   kv_league_gen SOURCES OUTPUT    write the league file
//   kv_league_gen --list SOURCES    print the players under their own names
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/output_file.h"
#include "league_builder.h"
#include "league_sources.h"

namespace fs = std::filesystem;
using namespace league_gen;

// Written beside the target and renamed over it, so a failed run never
// leaves a short league file behind for the build to ship.
static void write_file(const fs::path& out, const std::vector<uint8_t>& bytes) {
    if (!kvtool::replace_file(out.string(), bytes)) die("cannot write " + out.string());
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--list") {
        League league = build_league(read_league_sources(argv[2]));
        std::fputs(roster_listing(league).c_str(), stdout);
        return 0;
    }
    if (argc != 3 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: kv_league_gen SOURCES OUTPUT | kv_league_gen --list SOURCES\n");
        return 2;
    }
    League league = build_league(read_league_sources(argv[1]));
    write_file(argv[2], league_file_image(league));
    return 0;
}
