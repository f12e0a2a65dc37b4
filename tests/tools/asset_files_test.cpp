// The generated art, fonts, sounds and particles: every name the game loads
// is there in every resolution folder it needs, each file is whole and
// parses, every frame lies inside its texture, and each device class finds
// each picture at the scale it lays out for.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- helpers

struct Entry {
    // The fields stay text because w and h may hold the letters W and H instead of numbers, and
    // scale is a word that resolutions() turns into folders. sheet stays empty unless the kind
    // carried a "both:" prefix.
    std::string name, kind, sheet, folder, scale, w, h;
};

/// assets/art/asset_list.txt: the name is everything before the last five fields.
std::vector<Entry> asset_list() {
    // The list is read anew on each call, so the tests share no state. A file that cannot be
    // opened gives an empty list rather than an error.
    std::ifstream in(kvtest::source_dir() / "assets/art/asset_list.txt");
    std::vector<Entry> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::vector<std::string> f;
        for (std::string w; ss >> w;) f.push_back(w);
        // Five fixed fields plus at least one word of name make six; a shorter line is skipped.
        // This also keeps the subtraction below from wrapping around.
        if (f.size() < 6) continue;
        Entry e;
        // Counting from the end lets names hold blanks: "check on 16.png" plus five fields is 8
        // words, so k is 3 and the first three words are joined again with single blanks.
        size_t k = f.size() - 5;
        for (size_t i = 0; i < k; ++i) e.name += (i ? " " : "") + f[i];
        e.kind = f[k];
        // A "both:" picture exists loose and as a frame of the sheet named after the colon. Its
        // kind becomes "file" so the picture tests take it, while sheet keeps the link that the
        // sheet test follows.
        if (e.kind.rfind("both:", 0) == 0) {
            e.sheet = e.kind.substr(5);
            e.kind = "file";
        }
        e.folder = f[k + 1];
        e.scale = f[k + 2];
        e.w = f[k + 3];
        e.h = f[k + 4];
        out.push_back(e);
    }
    return out;
}

// One resolution folder to look in: scale multiplies the sizes given in the list, and the cover
// size replaces an entry's W or H.
struct Res {
    std::string folder;
    int scale;
    int cover_w, cover_h;
};

// Maps an entry's scale word to the folders that must hold it. The 1136 x 768 cover joins the
// greatest width and the greatest height of the device classes served at 2x, 1136 x 640 and 1024 x
// 768, so one picture covers them all. A word not named here means a single copy at scale 1 with
// no resolution folder.
std::vector<Res> resolutions(const std::string& scale) {
    if (scale == "ui" || scale == "screen")
        return {{"iphone", 1, 480, 320}, {"iphonehd", 2, 1136, 768}, {"ipadhd", 4, 2048, 1536}};
    if (scale == "anim") return {{"iphone", 1, 480, 320}, {"iphonehd", 2, 1136, 768}};
    return {{"", 1, 0, 0}};
}

// A folder of "." stands for the shared folder itself, and an empty resolution folder leaves the
// file directly in its own folder.
fs::path in_folder(const std::string& folder, const Res& r) {
    fs::path p = kvtest::share_dir();
    if (folder != ".") p /= folder;
    if (!r.folder.empty()) p /= r.folder;
    return p;
}

// W and H take the cover size as it is, already in the folder's pixels. A number is the size at
// 1x: "24" at scale 4 gives 96. Other text makes std::stoi throw, which fails the running test.
int expected_size(const std::string& v, int scale, int cover) {
    if (v == "W" || v == "H") return cover;
    return std::stoi(v) * scale;
}

// The reflected CRC-32 that PNG chunks use, worked out bit by bit without a table: it starts from
// all ones and inverts the result at the end.
uint32_t crc32_of(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Subtracting the low bit from zero gives all ones when it is set and zero otherwise, so
        // the polynomial is mixed in exactly when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Reads a big-endian number; the caller must have four bytes there. The casts come before the
// shifts so that a high first byte is not shifted into the sign bit of an int.
uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Size and colour type are filled from the IHDR before the later chunks are checked, so they
// describe a whole file only when ok is true.
struct PngInfo {
    bool ok = false;
    std::string error;
    int w = 0, h = 0, colour_type = -1;
};

/// Checks the signature, the IHDR, every chunk's CRC and the IEND; pictures
/// named .jpg hold PNG data too.
PngInfo read_png(const fs::path& file) {
    PngInfo info;
    std::vector<uint8_t> b = kvtest::read_bytes(file);
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), sig, 8) != 0) {
        info.error = "no PNG signature";
        return info;
    }
    size_t at = 8;
    bool first = true, idat = false, end = false;
    // A chunk takes at least 12 bytes: four each for length, type and CRC. With fewer left the
    // walk ends, and the check after the loop decides whether enough was seen.
    while (at + 12 <= b.size()) {
        uint32_t len = be32(&b[at]);
        // The length comes from the file itself, so it is checked before the CRC below reads len +
        // 4 bytes on the strength of it.
        if (at + 12 + len > b.size()) {
            info.error = "a chunk runs past the end";
            return info;
        }
        std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the count len + 4. The stored value follows the data.
        if (crc32_of(&b[at + 4], len + 4) != be32(&b[at + 8 + len])) {
            info.error = "bad CRC in " + type;
            return info;
        }
        if (first) {
            if (type != "IHDR" || len != 13) {
                info.error = "IHDR is not first";
                return info;
            }
            // The chunk's data starts at at + 8: width in its first four bytes, height in the next
            // four, then the bit depth, then the colour type at offset 9, which is at + 17.
            info.w = static_cast<int>(be32(&b[at + 8]));
            info.h = static_cast<int>(be32(&b[at + 12]));
            info.colour_type = b[at + 17];
            first = false;
        }
        if (type == "IDAT") idat = true;
        if (type == "IEND") {
            end = true;
            break;
        }
        at += 12 + len;
    }
    if (!idat || !end) {
        info.error = "no IDAT or no IEND";
        return info;
    }
    info.ok = info.w > 0 && info.h > 0;
    return info;
}

// A frame in texture pixels. The right and bottom edges, x + w and y + h, are exclusive, so a
// frame may end exactly at the texture's size.
struct Rect {
    int x, y, w, h;
};

// What read_sheet() found. On a failed read error says why, and frames may hold the part read up
// to then, so ok has to be tested first.
struct Sheet {
    bool ok = false;
    std::string error, texture;
    std::map<std::string, Rect> frames;
};

/// "kvsheet 1"; a frame line's last four fields are numbers and its name is
/// everything between "frame " and them (names may hold blanks).
Sheet read_sheet(const fs::path& file) {
    Sheet s;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != "kvsheet 1") {
        s.error = "no kvsheet 1 header";
        return s;
    }
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("texture ", 0) == 0) {
            s.texture = line.substr(8);
            continue;
        }
        if (line.rfind("frame ", 0) != 0) {
            s.error = "unknown line: " + line;
            return s;
        }
        std::vector<std::string> f;
        std::istringstream ss(line.substr(6));
        for (std::string w; ss >> w;) f.push_back(w);
        // One word of name and four numbers are the least a frame line can hold; the reads from
        // the end below rely on it.
        if (f.size() < 5) {
            s.error = "short frame line: " + line;
            return s;
        }
        std::string name;
        // Joins all but the last four words. "check on 16.png 0 0 16 16" has seven, so words 0 to
        // 2 form the name. Writing i + 4 < size avoids an unsigned subtraction.
        for (size_t i = 0; i + 4 < f.size(); ++i) name += (i ? " " : "") + f[i];
        Rect r{std::stoi(f[f.size() - 4]), std::stoi(f[f.size() - 3]), std::stoi(f[f.size() - 2]),
               std::stoi(f[f.size() - 1])};
        // emplace leaves an existing entry alone and returns false in second, so a repeated name
        // is reported instead of silently replacing the first rectangle.
        if (!s.frames.emplace(name, r).second) {
            s.error = "frame listed twice: " + name;
            return s;
        }
    }
    s.ok = !s.texture.empty() && !s.frames.empty();
    if (!s.ok) s.error = "no texture or no frames";
    return s;
}

/// Every frame lies inside the texture and no two overlap.
void expect_frames_inside(const Sheet& s, int tw, int th, const std::string& where) {
    // Copied into a vector so that frames can be reached by index; starting the inner loop at i +
    // 1 then compares each pair once and no frame with itself.
    std::vector<std::pair<std::string, Rect>> all(s.frames.begin(), s.frames.end());
    for (size_t i = 0; i < all.size(); ++i) {
        const Rect& r = all[i].second;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= tw &&
                    r.y + r.h <= th)
            << where << ": frame " << all[i].first << " lies outside its " << tw << " x " << th
            << " texture";
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Rect& q = all[j].second;
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis. Touching edges are allowed: x 0 with width 24 and a neighbour at x 24 pass
            // because 24 <= 24.
            bool apart =
                r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
            EXPECT_TRUE(apart) << where << ": frames " << all[i].first << " and " << all[j].first
                               << " overlap";
        }
    }
}

// ---------------------------------------------------------------- the names the game loads

/// Every asset name the screens, the toolkit, the launch and the animation
/// load. A name missing from the list (or from the shared folder) fails.
const char* const kGameNames[] = {
    // launch sheets and player textures
    "common_anim.plist",
    "colorset.plist",
    "whiteset.plist",
    "ui_8888_untrimmed.plist",
    "ui_8888_trimmed.plist",
    // toolkit frames and tab icons
    "btn_white_up.png",
    "btn_white_rectangle_up.png",
    "btn_white_twotone_up.png",
    "btn_shaddow_white_up.png",
    "barV.png",
    "menu_bottom_separation_line.png",
    "menu_bottom_background.png",
    "btn_icon_info_up.png",
    "icon_menu_up.png",
    "215-subscription.png",
    "icon_stats_up.png",
    "icon_highlights_up.png",
    "icon_coach_up.png",
    "icon_achievements_up.png",
    "icon_scout_up.png",
    "icon_settings.png",
    "icon_replay_up.png",
    "icon_go_up.png",
    "icon_info.png",
    "104-index-cards.png",
    "11-clock.png",
    "25-weather.png",
    "240-sketchbook.png",
    "btn_icon_report_up.png",
    "green_circle_checkmark.png",
    "left_arrow.png",
    "right_arrow.png",
    "vcr_rewind.png",
    "vcr_rev.png",
    "vcr_rev_slow.png",
    "vcr_fwd_slow.png",
    "vcr_play.png",
    "vcr_pause.png",
    "btn_icon_more_up.png",
    "02-redo.png",
    "icon_info_up.png",
    "icon_settings_up.png",
    "fedora.png",
    "left_triangle.png",
    "right_triangle.png",
    "radio_button_on.png",
    "radio_button_off.png",
    "check on 16.png",
    "check off 16.png",
    "football1_24.png",
    "football_glow2.png",
    "ring3.png",
    // play-diagram symbols
    "small_black_circle.png",
    "small_white_circle.png",
    "small_red_circle.png",
    "small_blue_circle.png",
    "small_blue_square.png",
    "small_red_square.png",
    "small_red_triangle_up.png",
    "blitz.png",
    "blitz_fs.png",
    "stunt_left_end.png",
    "stunt_left_tackle.png",
    "stunt_right_end.png",
    "stunt_right_tackle.png",
    "block_left.png",
    "block_right.png",
    // larger pictures
    "score_board.png",
    "score_board_white_left.png",
    "score_board_white_right.png",
    "scoreboard_center_nolines.png",
    "football_helmet_white.png",
    "football_helmet_overlay.png",
    "KVO_Career_logo.png",
    "ref_td.png",
    "ref_penalty.png",
    "football_field.png",
    // playback field layer
    "field_left.png",
    "field_right.png",
    "snowy_field_left.png",
    "snowy_field_right.png",
    "rainy_field_left.png",
    "rainy_field_right.png",
    "left_end_zone.png",
    "wet_left_end_zone.png",
    "chains.png",
    "marker_first_down.png",
    "marker_second_down.png",
    "marker_third_down.png",
    "marker_fourth_down.png",
    "left_upright.png",
    "right_upright.png",
    "ball_01.png",
    "ball_02.png",
    "ball_03.png",
    "ball_04.png",
    "ball_05.png",
    "ball_07.png",
    "ball_08.png",
    "shadow_01.png",
    "shadow_02.png",
    "shadow_03.png",
    "shadow_04.png",
    "shadow_05.png",
    "shadow_07.png",
    "shadow_08.png",
    "ball_arrow_right.png",
    "ball_arrow_left.png",
    // backgrounds
    "stadium.jpg",
    "stadium_rain.jpg",
    "stadium_snow.jpg",
    "background_clear.jpeg",
    "background_rain.jpeg",
    "background_snow.jpeg",
    "injury.jpg",
    "player2.jpg",
    // fonts, sounds, weather
    "colaborate_light_14.fnt",
    "colaborate_light_32.fnt",
    "fonts/arial.ttf",
    "hut.wav",
    "whistle.wav",
    "grunt.wav",
    "tackle.wav",
    "ball.wav",
    "DuvorUvav_Full.mp3",
    "snowflakes.plist",
    "driving_rain.plist",
};

// Compares names only; whether the files exist and parse is left to the tests below. The check
// does not stop the test, so one run reports all missing names.
TEST(AssetList, HoldsEveryNameTheGameLoads) {
    std::set<std::string> listed;
    for (const Entry& e : asset_list()) listed.insert(e.name);
    for (const char* name : kGameNames)
        EXPECT_TRUE(listed.count(name)) << name << " is missing from assets/art/asset_list.txt";
}

// ---------------------------------------------------------------- pictures and sheets

TEST(AssetFiles, EveryPictureIsThereAtEveryScaleWithItsSize) {
    // Counts pictures per folder rather than per entry: a "ui" entry found in its three folders
    // adds three.
    int pictures = 0;
    for (const Entry& e : asset_list()) {
        if (e.kind != "file") continue;
        for (const Res& r : resolutions(e.scale)) {
            fs::path p = in_folder(e.folder, r) / e.name;
            SCOPED_TRACE(p.string());
            ASSERT_TRUE(fs::exists(p)) << "missing";
            PngInfo png = read_png(p);
            ASSERT_TRUE(png.ok) << png.error;
            EXPECT_EQ(png.w, expected_size(e.w, r.scale, r.cover_w));
            EXPECT_EQ(png.h, expected_size(e.h, r.scale, r.cover_h));
            // Backgrounds are opaque (RGB); everything else has alpha.
            EXPECT_EQ(png.colour_type, e.folder == "backgrounds" ? 2 : 6);
            ++pictures;
        }
    }
    // With an empty or badly cut list the loops above would have nothing to fail on, so the count
    // makes sure the test really looked at pictures.
    EXPECT_GT(pictures, 300);
}

TEST(AssetFiles, SheetsParseAndHoldTheirFramesInsideTheTexture) {
    std::vector<Entry> list = asset_list();
    for (const Entry& sheet : list) {
        if (sheet.kind != "sheet") continue;
        // Drops the six characters of ".plist": "common_anim.plist" gives "common_anim". The same
        // base names the texture and is what a "both:" entry carries in its sheet field.
        std::string base = sheet.name.substr(0, sheet.name.size() - 6);
        for (const Res& r : resolutions(sheet.scale)) {
            fs::path dir = in_folder(sheet.folder, r);
            SCOPED_TRACE((dir / sheet.name).string());
            Sheet s = read_sheet(dir / sheet.name);
            ASSERT_TRUE(s.ok) << s.error;
            // The texture name is compared before it is used as a path, and the picture is looked
            // for next to its sheet in the same resolution folder.
            EXPECT_EQ(s.texture, base + ".png");
            PngInfo tex = read_png(dir / s.texture);
            ASSERT_TRUE(tex.ok) << tex.error;
            expect_frames_inside(s, tex.w, tex.h, sheet.name);
            // Each frame the list puts in this sheet is there, at the loose
            // picture's size; the sheet holds nothing else.
            size_t expected = 0;
            for (const Entry& e : list) {
                // Entries without a "both:" prefix have an empty sheet name and drop out here.
                if (e.sheet != base) continue;
                ++expected;
                auto it = s.frames.find(e.name);
                // This must end the test on failure, since the lines below read through the
                // iterator.
                ASSERT_NE(it, s.frames.end()) << e.name << " is not a frame";
                PngInfo loose = read_png(in_folder(e.folder, r) / e.name);
                EXPECT_EQ(it->second.w, loose.w) << e.name;
                EXPECT_EQ(it->second.h, loose.h) << e.name;
            }
            EXPECT_EQ(s.frames.size(), expected);
        }
    }
}

TEST(AssetFiles, PlayerSheetsHoldEveryFrameForEveryColourSet) {
    for (const Res& r : resolutions("anim")) {
        fs::path dir = kvtest::share_dir() / "images_players" / r.folder;
        SCOPED_TRACE(dir.string());
        // The two jersey styles have a sheet each, both read from the same resolution folder, so
        // their frames can be compared one to one below.
        Sheet colour = read_sheet(dir / "colorset.plist"),
              white = read_sheet(dir / "whiteset.plist");
        ASSERT_TRUE(colour.ok) << colour.error;
        ASSERT_TRUE(white.ok) << white.error;
        EXPECT_EQ(colour.texture, "set_0_color.png");
        EXPECT_EQ(white.texture, "set_1_white.png");
        // The animation's 156 picture names: 78 a jersey style, "players%d_%d_%d.png".
        ASSERT_EQ(colour.frames.size(), 78u);
        ASSERT_EQ(white.frames.size(), 78u);
        // Six groups of thirteen give the 78 names counted above, so finding each of them also
        // proves that neither sheet holds a frame under another name. With g 2 and f 5 the names
        // are players1_2_5.png and players2_2_5.png.
        for (int g = 0; g < 6; ++g)
            for (int f = 0; f < 13; ++f) {
                std::string suffix = "_" + std::to_string(g) + "_" + std::to_string(f) + ".png";
                auto c = colour.frames.find("players1" + suffix),
                     w = white.frames.find("players2" + suffix);
                ASSERT_NE(c, colour.frames.end()) << "players1" << suffix;
                ASSERT_NE(w, white.frames.end()) << "players2" << suffix;
                // The textures are swapped under the same rectangles.
                EXPECT_EQ(c->second.x, w->second.x);
                EXPECT_EQ(c->second.y, w->second.y);
                // A frame is 24 x 28 at 1x, so 48 x 56 in the iphonehd folder.
                EXPECT_EQ(c->second.w, 24 * r.scale);
                EXPECT_EQ(c->second.h, 28 * r.scale);
            }
        // set_N_* for every colour-set number a team can map to (0-31), all
        // of one size so that any of them fits the sheet's rectangles.
        PngInfo first = read_png(dir / "set_0_color.png");
        ASSERT_TRUE(first.ok) << first.error;
        // Checking the rectangles against set 0 is enough for the other sets too, because the loop
        // below holds all 64 textures to its size.
        expect_frames_inside(colour, first.w, first.h, "colorset.plist");
        for (int n = 0; n < 32; ++n)
            for (const char* style : {"_color.png", "_white.png"}) {
                fs::path p = dir / ("set_" + std::to_string(n) + style);
                PngInfo png = read_png(p);
                ASSERT_TRUE(png.ok) << p << ": " << png.error;
                EXPECT_EQ(png.w, first.w) << p;
                EXPECT_EQ(png.h, first.h) << p;
            }
    }
}

/// The resolution orders the launch sets for each device class: each class
/// must find every picture, ui pictures at its device factor and the field
/// layer's pictures at 2x on every class but the smallest.
TEST(AssetFiles, EveryDeviceClassFindsEachPictureAtItsScale) {
    // order is searched from first to last. The two scales are those the picture found must have,
    // and the design size is what a full-screen picture has to cover.
    struct DeviceClass {
        const char* name;
        std::vector<std::string> order;
        int ui_scale, anim_scale, design_w, design_h;
    };
    // The largest class expects 4x for ui but 2x for the animation: resolutions() asks for no
    // "anim" pictures in ipadhd, so the search runs on down to iphonehd. The smallest class has
    // only the 1x folder.
    const DeviceClass classes[] = {
        {"2048 x 1536", {"ipadhd", "ipad", "iphonehd5", "iphonehd", "iphone"}, 4, 2, 2048, 1536},
        {"1024 x 768", {"ipad", "iphonehd5", "iphonehd", "iphone"}, 2, 2, 1024, 768},
        {"1136 x 640", {"iphonehd5", "iphonehd", "iphone"}, 2, 2, 1136, 640},
        {"960 x 640", {"iphonehd", "iphone"}, 2, 2, 960, 640},
        {"480 x 320", {"iphone"}, 1, 1, 480, 320},
    };
    for (const DeviceClass& dc : classes) {
        SCOPED_TRACE(dc.name);
        for (const Entry& e : asset_list()) {
            // "one" pictures have no resolution folder, so there is no order to search for them.
            if (e.kind != "file" || e.scale == "one") continue;
            fs::path found;
            int scale = 0;
            // The first folder that holds the picture wins, even if a later one holds a copy at
            // another scale; a stray copy early in the order therefore shows up as a wrong scale
            // below.
            for (const std::string& folder : dc.order) {
                fs::path p = kvtest::share_dir() / e.folder / folder / e.name;
                if (fs::exists(p)) {
                    found = p;
                    // The folder alone tells the scale: ipadhd is 4, iphone is 1, and the folders
                    // between them are 2.
                    scale = folder == "ipadhd" ? 4 : folder == "iphone" ? 1 : 2;
                    break;
                }
            }
            ASSERT_FALSE(found.empty()) << e.name << " is not found in " << e.folder;
            int want = e.scale == "anim" ? dc.anim_scale : dc.ui_scale;
            EXPECT_EQ(scale, want) << e.name;
            if (e.w == "W") {
                // Full-width pictures (backgrounds, tab bar, scoreboard) cover the screen.
                PngInfo png = read_png(found);
                // At least, not exactly: the 960 x 640 class is served from iphonehd, whose
                // covering pictures are 1136 x 768.
                EXPECT_GE(png.w, dc.design_w) << e.name;
                if (e.h == "H") {
                    EXPECT_GE(png.h, dc.design_h) << e.name;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- fonts

TEST(AssetFiles, BitmapFontsCoverAsciiWithGlyphsInsideTheTexture) {
    for (const Entry& e : asset_list()) {
        if (e.kind != "bmfont") continue;
        for (const Res& r : resolutions(e.scale)) {
            fs::path file = in_folder(e.folder, r) / e.name;
            SCOPED_TRACE(file.string());
            std::ifstream in(file);
            std::string line;
            ASSERT_TRUE(std::getline(in, line) && line == "kvfont 1");
            std::string texture;
            int line_height = 0, base = 0;
            // Glyphs by character code, with seven numbers each in the order of the char line. A
            // map lets the test spot both repeated codes and gaps.
            std::map<int, std::array<int, 7>> chars;
            while (std::getline(in, line)) {
                std::istringstream ss(line);
                // Lines with a key other than the three below are passed over, so further keys in
                // a font file do not fail the test.
                std::string key;
                ss >> key;
                if (key == "texture")
                    ss >> texture;
                else if (key == "metrics")
                    ss >> line_height >> base;
                else if (key == "char") {
                    int code;
                    std::array<int, 7> v{};
                    ss >> code;
                    // Once a read fails the stream stays failed, so the single check after the
                    // loop covers the code and all seven numbers.
                    for (int& x : v) ss >> x;
                    ASSERT_FALSE(ss.fail()) << line;
                    EXPECT_TRUE(chars.emplace(code, v).second) << "char " << code << " twice";
                }
            }
            // Drops the four characters of ".fnt": colaborate_light_14.fnt must name
            // colaborate_light_14.png.
            EXPECT_EQ(texture, e.name.substr(0, e.name.size() - 4) + ".png");
            PngInfo tex = read_png(file.parent_path() / texture);
            ASSERT_TRUE(tex.ok) << tex.error;
            // The nominal size times the folder's scale, and a sane line.
            int px = std::stoi(e.w) * r.scale;
            // For a font the list's width field is the nominal size. A width of 14 at scale 4
            // makes px 56, so the line height must lie between 56 and 112.
            EXPECT_GE(line_height, px);
            EXPECT_LE(line_height, px * 2);
            EXPECT_GT(base, 0);
            EXPECT_LE(base, line_height);
            // 32 to 126 are the printable ASCII characters, from the blank to the tilde.
            for (int code = 32; code <= 126; ++code) {
                auto it = chars.find(code);
                ASSERT_NE(it, chars.end()) << "no glyph for " << code;
                const auto& v = it->second;  // x y w h xoff yoff advance
                EXPECT_GT(v[6], 0) << "char " << code << " has no advance";
                // A blank draws nothing, so its advance is all that matters; its rectangle may be
                // empty.
                if (code == ' ') continue;
                EXPECT_GT(v[2], 0) << "char " << code;
                EXPECT_TRUE(v[0] >= 0 && v[1] >= 0 && v[0] + v[2] <= tex.w && v[1] + v[3] <= tex.h)
                    << "char " << code << " outside the texture";
                // A glyph may hang below its line by up to half the nominal size, which leaves
                // room for descenders: with px 56 and a line of 60 its lower edge may reach 88.
                EXPECT_TRUE(v[5] >= 0 && v[5] + v[3] <= line_height + px / 2)
                    << "char " << code << " outside its line";
            }
        }
    }
}

TEST(AssetFiles, EditBoxFontIsATrueTypeFile) {
    std::vector<uint8_t> b = kvtest::read_bytes(kvtest::share_dir() / "fonts/arial.ttf");
    // Twelve bytes are the size of the table that opens a TrueType file; the check also keeps
    // be32() inside the buffer.
    ASSERT_GE(b.size(), 12u);
    EXPECT_EQ(be32(b.data()), 0x00010000u);  // sfnt version of TrueType outlines
    EXPECT_TRUE(fs::exists(kvtest::share_dir() / "fonts/dejavu_license.txt"));
}

// ---------------------------------------------------------------- sounds

struct Wav {
    // peak is the largest sample magnitude, from 0 to 32768, taken over all channels together.
    bool ok = false;
    std::string error;
    int channels = 0, rate = 0, bits = 0;
    double seconds = 0;
    int peak = 0;
};

// Walks the RIFF chunks, noting the format and where the samples lie, and measures length and peak
// only after both are known, so the order of the chunks does not matter.
Wav read_wav(const fs::path& file) {
    Wav w;
    std::vector<uint8_t> b = kvtest::read_bytes(file);
    auto le16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
    auto le32 = [&](size_t at) { return uint32_t(le16(at)) | (uint32_t(le16(at + 2)) << 16); };
    // 44 bytes are the RIFF header (12), a fmt chunk with 16 bytes of data (24) and the header of
    // the data chunk (8). The size test comes first because the comparisons read from the buffer.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4)) {
        w.error = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size leaves out its own eight-byte header, so a file of 1000 bytes stores 992. A
    // file cut short or with bytes appended fails here.
    if (le32(4) + 8 != b.size()) {
        w.error = "the RIFF size does not match the file";
        return w;
    }
    size_t at = 12;
    uint32_t data_size = 0;
    size_t data_at = 0;
    while (at + 8 <= b.size()) {
        uint32_t len = le32(at + 4);
        if (!std::memcmp(&b[at], "fmt ", 4)) {
            // Format tag 1 is uncompressed PCM, the one layout the sample loop below can read.
            if (le16(at + 8) != 1) {
                w.error = "not PCM";
                return w;
            }
            w.channels = le16(at + 10);
            w.rate = static_cast<int>(le32(at + 12));
            w.bits = le16(at + 22);
        } else if (!std::memcmp(&b[at], "data", 4)) {
            data_size = len;
            data_at = at + 8;
        }
        at += 8 + len;
    }
    // data_at can serve as the found flag because samples never start at offset 0. A non-zero rate
    // and channel count keep the division below valid, and 16 bits is what its factor 2 and the
    // loop's step assume.
    if (!data_at || data_at + data_size > b.size() || !w.rate || w.bits != 16 || !w.channels) {
        w.error = "no usable fmt and data chunks";
        return w;
    }
    // Bytes divided by bytes per second: 44100 bytes of mono at 22050 Hz last 44100 / (22050 * 1 *
    // 2) = 1 second.
    w.seconds = double(data_size) / (w.rate * w.channels * 2);
    for (size_t i = data_at; i + 1 < data_at + data_size; i += 2) {
        // le16() gives 0 to 65535; the cast brings the sign back, so 0xffff becomes -1. Holding it
        // in an int lets -32768 be negated to 32768 without overflow.
        int v = static_cast<int16_t>(le16(i));
        w.peak = std::max(w.peak, v < 0 ? -v : v);
    }
    w.ok = true;
    return w;
}

TEST(AssetFiles, SoundsAreShortAudibleWavesAndTheMusicLoops) {
    struct Case {
        const char* name;
        double min_s, max_s;
    };
    const Case cases[] = {
        {"hut.wav", 0.1, 0.6},    {"whistle.wav", 0.3, 1.5}, {"grunt.wav", 0.1, 0.8},
        {"tackle.wav", 0.1, 0.8}, {"ball.wav", 0.05, 0.5},   {"DuvorUvav_Full.mp3", 20.0, 120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The music goes through the same reader, so DuvorUvav_Full.mp3 has to hold WAVE data
        // whatever its ending says.
        Wav w = read_wav(kvtest::share_dir() / "audio" / c.name);
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.channels, 1);
        EXPECT_GE(w.rate, 22050);
        EXPECT_GE(w.seconds, c.min_s);
        EXPECT_LE(w.seconds, c.max_s);
        EXPECT_GT(w.peak, 8000) << "too quiet";
        EXPECT_LT(w.peak, 32767) << "clipped";
    }
}

// ---------------------------------------------------------------- particles

TEST(AssetFiles, ParticleDefinitionsHaveEveryKeyAndAnExistingTexture) {
    // The number is how many values a key must have; 0 marks the texture, whose value is a file
    // name and is not parsed as a number.
    const std::map<std::string, int> keys = {
        {"texture", 0},    {"max_particles", 1},  {"emission_rate", 1}, {"duration", 1},
        {"life", 1},       {"life_var", 1},       {"speed", 1},         {"speed_var", 1},
        {"angle", 1},      {"angle_var", 1},      {"gravity_x", 1},     {"gravity_y", 1},
        {"start_size", 1}, {"start_size_var", 1}, {"end_size", 1},      {"start_color", 4},
        {"end_color", 4},  {"pos_var_x", 1},      {"pos_var_y", 1},
    };
    for (const Entry& e : asset_list()) {
        if (e.kind != "particles") continue;
        for (const Res& r : resolutions(e.scale)) {
            fs::path file = in_folder(e.folder, r) / e.name;
            SCOPED_TRACE(file.string());
            std::ifstream in(file);
            std::string line;
            ASSERT_TRUE(std::getline(in, line) && line == "kvparticles 1");
            std::map<std::string, std::vector<std::string>> got;
            while (std::getline(in, line)) {
                if (line.empty() || line[0] == '#') continue;
                std::istringstream ss(line);
                std::string key;
                ss >> key;
                // A key enters the map with its first value, so a key standing alone on its line
                // counts as missing below. A key given twice gathers the values of both lines and
                // fails the count.
                for (std::string v; ss >> v;) got[key].push_back(v);
            }
            for (const auto& [key, count] : keys) {
                // Ending the test here is what allows the [0] reads further down: a key that is
                // present has at least one value.
                ASSERT_TRUE(got.count(key)) << "no " << key;
                if (count == 0) continue;
                ASSERT_EQ(got[key].size(), static_cast<size_t>(count)) << key;
                for (const std::string& v : got[key])
                    EXPECT_NO_THROW((void)std::stod(v)) << key << " " << v;
            }
            EXPECT_GE(std::stod(got["max_particles"][0]), 1200);  // the playback asks for 1200
            EXPECT_GT(std::stod(got["life"][0]), 0);
            for (const char* colour : {"start_color", "end_color"})
                for (const std::string& v : got[colour])
                    EXPECT_TRUE(std::stod(v) >= 0 && std::stod(v) <= 1) << colour;
            // The texture is looked for in the entry's folder itself, without the resolution
            // folder, so all scales share one picture.
            fs::path tex = kvtest::share_dir() / e.folder / got["texture"][0];
            PngInfo png = read_png(tex);
            EXPECT_TRUE(png.ok) << tex << ": " << png.error;
        }
    }
}

}  // namespace
