// kv_frame_sheet: draws one play of a seeded game between two computer-coached
// teams as a PNG contact sheet, frame by frame, so a person can look at it.
//
//   kv_frame_sheet --seed S --home H --visitor V --play K --out FILE.png
//                  [--every N] [--columns C] [--quarter-length 0..3] [--replay] [--share DIR]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "animation/animation_records.h"
#include "animation/instant_replay.h"
#include "common/output_file.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/temp_directory.h"
#include "dispatch/game_frames.h"
#include "sheet_render.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: kv_frame_sheet --seed S --home H --visitor V --play K --out FILE.png\n"
    "                      [--every N] [--columns C] [--quarter-length 0..3] [--replay] [--share "
    "DIR]\n";

int usage(const char* why) {
    std::fprintf(stderr, "kv_frame_sheet: %s\n%s", why, kUsage);
    return 2;
}

/// A whole number within [lo, hi], or false.
bool number(const std::string& text, long lo, long hi, long* out) {
    // strtol stops at the first character it cannot use, so "12x" fails on *end. Empty text leaves
    // *end at the terminator too and needs its own test.
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    // Only a success writes *out, so a caller's default survives a rejected value.
    return true;
}

}  // namespace

// Checks all the options, points the game at its data and a scratch folder, plays the game
// through, and saves the sheet drawn on the way. Returns 2 when the request is wrong, including a
// play the game never reached, and 1 when a folder or file fails.
int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The one option without a value, so it must not swallow the next argument. Any other
        // option takes what follows as its value, and a repeated option keeps the last one.
        if (a == "--replay") {
            opt[a] = "1";
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
            opt[a] = argv[++i];
        } else {
            return usage(("unexpected argument '" + a + "'").c_str());
        }
    }
    long seed = 0, home = 0, visitor = 0, play = 0, every = 1, columns = 4, quarters = 0;
    // count() comes before each opt[...] because indexing a missing key would insert it. The
    // seed's upper bound is the largest 32-bit value, so the cast below loses nothing.
    const bool ok = opt.count("--seed") && number(opt["--seed"], 0, 4294967295L, &seed) &&
                    opt.count("--home") && number(opt["--home"], 0, kNumTeams - 1, &home) &&
                    opt.count("--visitor") &&
                    number(opt["--visitor"], 0, kNumTeams - 1, &visitor) && opt.count("--play") &&
                    number(opt["--play"], 1, 100000, &play) && opt.count("--out");
    if (!ok) return usage("--seed, --home, --visitor, --play and --out are needed");
    // Left out, these three keep their defaults: every frame, 4 columns, quarter length 0.
    if (opt.count("--every") && !number(opt["--every"], 1, 249, &every))
        return usage("bad --every");
    if (opt.count("--columns") && !number(opt["--columns"], 1, 64, &columns))
        return usage("bad --columns");
    if (opt.count("--quarter-length") && !number(opt["--quarter-length"], 0, 3, &quarters))
        return usage("bad --quarter-length");
    // The parsing loop accepts any name starting with "--", so misspelt ones are caught here,
    // after the required options have been checked.
    for (const auto& [name, value] : opt) {
        static const char* kKnown[] = {"--seed",   "--home",  "--visitor", "--play",
                                       "--out",    "--every", "--columns", "--quarter-length",
                                       "--replay", "--share"};
        bool known = false;
        for (const char* k : kKnown) known = known || name == k;
        if (!known) return usage(("unknown option " + name).c_str());
    }

    // The shipped data beside the program unless told, a scratch writable folder.
    fs::path share = opt.count("--share") ? fs::path(opt["--share"])
                                          : fs::read_symlink("/proc/self/exe").parent_path() /
                                                ".." / "share" / "kelvorant";
    // Folds the ".." by text alone: /opt/kv/bin/../share/kelvorant becomes
    // /opt/kv/share/kelvorant.
    share = share.lexically_normal();
    // Tested before the scratch folder is made, so this exit leaves nothing behind.
    if (!fs::exists(share / "files" / "2015_league")) {
        std::fprintf(stderr, "kv_frame_sheet: %s is missing\n",
                     (share / "files" / "2015_league").c_str());
        return 1;
    }
    const std::string scratch = makeTemporaryDirectory("kv-frame-sheet-");
    if (scratch.empty()) {
        std::fprintf(stderr, "kv_frame_sheet: no scratch folder\n");
        return 1;
    }
    // Both folders are set before the game is started below.
    setSharedDataDirectory(share.string());
    setWritableDirectory(scratch);

    computer_game_options_s o;
    o.seed = static_cast<uint32_t>(seed);
    o.home = static_cast<int>(home);
    o.visitor = static_cast<int>(visitor);
    o.quarter_length = static_cast<int>(quarters);
    const bool replay = opt.count("--replay") != 0;
    sheet::Layout layout;
    layout.every = static_cast<int>(every);
    layout.columns = static_cast<int>(columns);
    bool found = false;
    int frames = 0;
    int kind = 0;
    kvtool::Image picture;
    // The sheet is drawn inside the callback because draw_sheet reads the global frame tables, not
    // a copy belonging to this play. With --replay, instant_replay runs first, so the frame count
    // and the picture both come from what it leaves there.
    computer_game_s g = animate_computer_game(o, [&](int k) {
        if (k != play) return;
        found = true;
        if (replay) instant_replay(0);
        frames = num_frames;
        kind = game.play_display.kind;
        picture = sheet::draw_sheet(layout);
    });
    std::error_code ec;
    // With an error_code, a failed clean-up neither throws nor changes the exit status.
    fs::remove_all(scratch, ec);
    if (!found) {
        std::fprintf(stderr, "kv_frame_sheet: the game has %d plays\n", g.plays);
        return 2;
    }
    std::vector<uint8_t> png;
    try {
        // Dropping alpha loses nothing, as draw_sheet fills the sheet with 255 and each pixel
        // drawn sets alpha to 255 again.
        png = kvtool::encode_png(picture, true);
    } catch (const std::exception&) {
        png.clear();  // zlib failed: reported below as a failed write
    }
    // An encoded PNG holds at least its signature, so empty can only mean that encoding failed.
    if (png.empty() || !kvtool::replace_file(opt["--out"], png)) {
        std::fprintf(stderr, "kv_frame_sheet: could not write %s\n", opt["--out"].c_str());
        return 1;
    }
    std::printf("play %ld: %d frames, kind %d, into %s\n", play, frames, kind,
                opt["--out"].c_str());
    return 0;
}
