// kv_asset_gen: writes the game's art, fonts, sounds and particle
// definitions into the shared-data folder, from the readable sources in
// assets/art and assets/audio and the league's colour sets.
//
//   kv_asset_gen --source REPO --out SHARE [--league FILE | --league-if-present FILE]
//                [--fonts DIR]
//
// The output depends only on the sources: the same sources give the same
// bytes. A missing source or drawing fails with a message naming it.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "asset_list.h"
#include "audio_gen.h"
#include "font_gen.h"
#include "parallel.h"
#include "particles.h"
#include "player_art.h"
#include "sheet.h"
#include "text.h"

namespace ag {

// ---------------------------------------------------------------- palette

static std::map<std::string, Rgba, std::less<>> g_palette;

// Runs once in run before the jobs start; from then on pal only looks colours up, so the threads
// can share the map without a lock.
void load_palette(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the palette " + path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and # lines are skipped, so that an error gives the line's
        // real place in the file.
        ++n;
        if (line.empty() || line[0] == '#') continue;
        char name[64];
        int r, g, b;
        // The width of 63 leaves room for the closing zero in name. Text after the third number is
        // ignored, and a name that comes twice keeps its last colour.
        if (std::sscanf(line.c_str(), "%63s %d %d %d", name, &r, &g, &b) != 4)
            throw std::runtime_error(path + ":" + std::to_string(n) + ": expected name r g b");
        g_palette[name] = rgb255(r, g, b);
    }
}

// The caller's alpha replaces the stored one. An unknown name throws rather than giving a default
// colour, so a misspelt name in a drawing stops the build.
Rgba pal(std::string_view name, float alpha) {
    auto it = g_palette.find(name);
    if (it == g_palette.end())
        throw std::runtime_error("the palette has no colour " + std::string(name));
    Rgba c = it->second;
    c.a = alpha;
    return c;
}

// px, cx and cy are in the canvas's unscaled units, so the same call gives the same layout in
// every resolution; the middle of the ink lands on (cx, cy).
void draw_text(Canvas& c, const std::string& font, float px, const std::string& text, float cx,
               float cy, Rgba colour) {
    // The size is rounded after scaling and kept at 4 or more: px 12 at scale 2 gives 24, while px
    // 1.5 at scale 1 gives 4.
    int size = std::max(4, static_cast<int>(std::lround(px * c.scale())));
    Mask m = render_text(font, size, text);
    // Centre the ink, not the line box.
    int x0 = m.w, y0 = m.h, x1 = -1, y1 = -1;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // Empty text, or text of spaces alone, has no ink to centre and draws nothing.
    if (x1 < x0) return;
    // x1 is inclusive, hence the + 1. Ink in mask columns 3 to 8 has its middle at 6; with cx 50
    // and scale 2 the mask goes to 94, and the ink covers columns 97 to 102 around 100.
    int px0 = static_cast<int>(std::lround(cx * c.scale() - (x0 + x1 + 1) / 2.0f));
    int py0 = static_cast<int>(std::lround(cy * c.scale() - (y0 + y1 + 1) / 2.0f));
    c.blit_mask(m.a, m.w, m.h, px0, py0, colour);
}

// ---------------------------------------------------------------- colour sets

/// The 32 team colour sets: set N+1 of the league file paints texture N.
/// Without a league file a wheel of hues stands in, so the art can still be
/// built and looked at.
static std::vector<TeamColours> team_colours(const std::string& league) {
    std::vector<TeamColours> out;
    constexpr long kColours = 26548;  // UIColorSet_s[33] in the league file
    constexpr int kSetSize = 36;
    if (!league.empty()) {
        std::ifstream in(league, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the league file " + league);
        std::vector<uint8_t> block(33 * kSetSize);
        in.seekg(kColours);
        // A short read throws, so no team gets colours from a block that was only partly filled.
        if (!in.read(reinterpret_cast<char*>(block.data()),
                     static_cast<std::streamsize>(block.size())))
            throw std::runtime_error("the league file " + league +
                                     " is too short for its colour sets");
        for (int n = 0; n < 32; ++n) {
            // Set 0 is read but passed over: texture 0 takes its colours from byte 36 of the
            // block, texture 31 from byte 1152. Of each set only bytes 0 to 5 and 9 to 11 are
            // used.
            const uint8_t* s = &block[(n + 1) * kSetSize];
            out.push_back(
                {rgb255(s[0], s[1], s[2]), rgb255(s[3], s[4], s[5]), rgb255(s[9], s[10], s[11])});
        }
        return out;
    }
    for (int n = 0; n < 32; ++n) {
        // The hue runs from 0 to just under 6; its whole part picks a row of the table and the
        // fraction blends within it. For n = 8, h is 1.5, so i is 1, f is 0.5 and q is 0.45,
        // giving the green (0.45, 0.75, 0.15). For n = 31, h is 5.8125, so i never passes the last
        // row.
        float h = n / 32.0f * 6.0f;
        int i = static_cast<int>(h);
        float f = h - i;
        float v = 0.75f, p = 0.15f, q = v - (v - p) * f, t = p + (v - p) * f;
        float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
        Rgba c{rgb[i][0], rgb[i][1], rgb[i][2], 1};
        out.push_back({c, rgb255(250, 250, 250), shade(c, 0.5f)});
    }
    return out;
}

// ---------------------------------------------------------------- main

struct Options {
    std::string source, out, league, fonts = "/usr/share/fonts/truetype/dejavu";
};

// A folder of "." means the share's root, and a resolution with an empty folder name adds no
// level, so the two together give the share path itself.
static std::string folder_path(const std::string& share, const std::string& folder,
                               const Resolution& r) {
    std::string p = share;
    if (folder != ".") p += "/" + folder;
    if (r.folder[0]) p += std::string("/") + r.folder;
    return p;
}

static void copy_file(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    write_file(to, bytes);
}

/// Pixel sizes of the desktop icon.
static constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

// Works in stages: load the inputs, turn each list entry into jobs, check the sheet names, run the
// jobs, then build the sheets from the finished pictures. The font folder and the palette come
// first because the drawings rely on them. The jobs hold references to locals of this function, so
// all of them must finish before it returns.
static void run(const Options& o) {
    set_font_dir(o.fonts);
    load_palette(o.source + "/assets/art/palette.txt");
    std::vector<AssetEntry> list = read_asset_list(o.source + "/assets/art/asset_list.txt");
    PoseTable poses = read_poses(o.source + "/assets/art/player_poses.txt");

    DrawerTable drawers;
    add_ui_art(drawers);
    add_field_art(drawers);
    add_background_art(drawers);
    add_person_art(drawers, &poses);
    drawers["snowflake.png"] = draw_snowflake;
    drawers["raindrop.png"] = draw_raindrop;

    // One job per picture and resolution folder, then the rest; the frames
    // for the sheets land in fixed slots, so the sheets do not depend on
    // which job ran first.
    struct Job {
        // Points into list, which must not grow or shrink once the jobs are made.
        const AssetEntry* e;
        Resolution r;
        Image img;
    };
    std::vector<Job> pictures;
    // Keyed by file name, so sheets are built in name order wherever they stand in the list; a
    // name listed twice keeps its last entry.
    std::map<std::string, const AssetEntry*> sheets;
    std::vector<std::function<void()>> others;
    bool players_done = false;
    for (const AssetEntry& e : list) {
        std::string where = "asset list line " + std::to_string(e.line) + " (" + e.name + ")";
        if (e.kind == "file") {
            // Checked while the jobs are gathered, so a missing drawing stops the run before any
            // job has written a file.
            if (!drawers.count(e.name))
                throw std::runtime_error(where + ": no drawing for this picture");
            for (const Resolution& r : resolutions_for(e.scale))
                pictures.push_back({&e, r, Image()});
        } else if (e.kind == "sheet") {
            sheets[e.name] = &e;
        } else if (e.kind == "players") {
            // One job writes all the player sheets and takes nothing from the entry, so further
            // entries of this kind add no work.
            if (!players_done)
                others.push_back(
                    [&] { write_player_sheets(o.out, poses, team_colours(o.league)); });
            players_done = true;
        } else if (e.kind == "bmfont") {
            // Cuts a four-character ending such as .fnt. The job copies base and r because both
            // are gone by the time it runs, while e refers to an element of list and lasts.
            std::string base = e.name.substr(0, e.name.size() - 4);
            for (const Resolution& r : resolutions_for(e.scale))
                others.push_back([&o, &e, base, r] {
                    // The entry's w holds the font size at scale 1: a w of 20 becomes 40 pixels at
                    // scale 2.
                    write_bitmap_font(folder_path(o.out, e.folder, r), base,
                                      "DejaVuSansCondensed.ttf", std::stoi(e.w) * r.scale);
                });
        } else if (e.kind == "ttf") {
            // The name is taken from the output root, without the entry's folder. The licence text
            // goes along with the font, to a fixed place.
            others.push_back([&o, &e] {
                copy_file(o.fonts + "/DejaVuSans.ttf", o.out + "/" + e.name);
                copy_file(o.source + "/assets/art/fonts_license.txt",
                          o.out + "/fonts/dejavu_license.txt");
            });
        } else if (e.kind == "sound") {
            others.push_back([&o, &e] {
                write_file(o.out + "/" + e.folder + "/" + e.name, wav_bytes(sound_effect(e.name)));
            });
        } else if (e.kind == "music") {
            others.push_back([&o, &e] {
                write_file(o.out + "/" + e.folder + "/" + e.name,
                           wav_bytes(music_from_score(o.source + "/assets/audio/music_score.txt")));
            });
        } else if (e.kind == "icon") {
            // The desktop's icon theme layout, one picture a size: the
            // installation copies the folder as it stands.
            if (!drawers.count(e.name))
                throw std::runtime_error(where + ": no drawing for this picture");
            for (int size : kIconSizes)
                others.push_back([&o, &e, &drawers, size] {
                    // Here w is the width the drawing was laid out for. With a w of 128, the 48
                    // pixel icon is drawn at scale 0.375, so one drawing serves all sizes.
                    float base = static_cast<float>(std::stoi(e.w));
                    Canvas c(size, size, size / base);
                    drawers.at(e.name)(c);
                    std::string dim = std::to_string(size) + "x" + std::to_string(size);
                    write_png(o.out + "/" + e.folder + "/hicolor/" + dim + "/apps/" + e.name,
                              c.to_image());
                });
        } else if (e.kind == "particles") {
            for (const Resolution& r : resolutions_for(e.scale))
                others.push_back([&o, &e, r] {
                    write_text(folder_path(o.out, e.folder, r) + "/" + e.name,
                               particle_text(e.name, r.cover_w, r.cover_h));
                });
        } else {
            throw std::runtime_error(where + ": unknown kind " + e.kind);
        }
    }
    // At least one character must stand before the ending, since the last six are cut off below to
    // get the sheet's base name.
    for (const auto& [base, unused] : sheets) {
        (void)unused;
        if (base.size() < 7 || base.substr(base.size() - 6) != ".plist")
            throw std::runtime_error("a sheet's name must end in .plist: " + base);
    }
    // Waits until the whole list has been read, because a picture may come before the sheet it
    // names.
    for (const AssetEntry& e : list)
        if (!e.sheet.empty() && !sheets.count(e.sheet + ".plist"))
            throw std::runtime_error(e.name + " names the sheet " + e.sheet +
                                     ", which the list does not have");

    // The player sheets are the longest job (they spread over threads of
    // their own), so they go first.
    parallel_for(others.size(), [&](size_t i) { others[i](); });
    parallel_for(pictures.size(), [&](size_t i) {
        Job& j = pictures[i];
        Canvas c(entry_width(*j.e, j.r), entry_height(*j.e, j.r), static_cast<float>(j.r.scale));
        // at only reads the table, where operator[] could insert an entry while other threads are
        // looking things up.
        drawers.at(j.e->name)(c);
        Image img = c.to_image();
        write_png(folder_path(o.out, j.e->folder, j.r) + "/" + j.e->name, img,
                  j.e->folder == "backgrounds");
        // Kept only for pictures that go into a sheet, so the others free their pixels when the
        // job ends. The move must follow write_png, which still needs the image.
        if (!j.e->sheet.empty()) j.img = std::move(img);
    });
    for (const auto& [sheet_file, e] : sheets) {
        std::string base = sheet_file.substr(0, sheet_file.size() - 6);
        for (const Resolution& r : resolutions_for(e->scale)) {
            std::vector<SheetFrame> frames;
            // Pictures were added in list order, so the frames of a sheet follow the list too. The
            // folder names are compared as text, and a picture joins only the sheet of its own
            // resolution.
            for (const Job& j : pictures)
                if (j.e->sheet == base && std::string(j.r.folder) == r.folder)
                    frames.push_back({j.e->name, j.img});
            // Also catches a sheet whose scale asks for a resolution folder that none of its
            // pictures were drawn for.
            if (frames.empty())
                throw std::runtime_error("the sheet " + sheet_file + " has no frames");
            write_sheet(folder_path(o.out, e->folder, r), base, frames);
        }
    }
}

}  // namespace ag

// Exits with 2 for a bad command line, 1 when the run fails and 0 on success.
int main(int argc, char** argv) {
    ag::Options o;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kv_asset_gen: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            into = argv[++i];
        };
        if (!std::strcmp(argv[i], "--source"))
            value(o.source);
        else if (!std::strcmp(argv[i], "--out"))
            value(o.out);
        else if (!std::strcmp(argv[i], "--league"))
            value(o.league);
        else if (!std::strcmp(argv[i], "--league-if-present")) {
            value(o.league);
            // A missing file counts here as no league at all, whereas after --league the same path
            // reaches team_colours and throws. Both options set the same field, so the later one
            // wins.
            if (!std::filesystem::exists(o.league)) {
                std::fprintf(
                    stderr,
                    "kv_asset_gen: no league file yet; the player sheets use stand-in colours\n");
                o.league.clear();
            }
        } else if (!std::strcmp(argv[i], "--fonts"))
            value(o.fonts);
        else {
            std::fprintf(stderr,
                         "usage: kv_asset_gen --source REPO --out SHARE [--league FILE | "
                         "--league-if-present FILE] [--fonts DIR]\n");
            return 2;
        }
    }
    if (o.source.empty() || o.out.empty()) {
        std::fprintf(stderr,
                     "usage: kv_asset_gen --source REPO --out SHARE [--league FILE | "
                     "--league-if-present FILE] [--fonts DIR]\n");
        return 2;
    }
    try {
        ag::run(o);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "kv_asset_gen: %s\n", ex.what());
        ag::text_quit();
        return 1;
    }
    ag::text_quit();
    return 0;
}
