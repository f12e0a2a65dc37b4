// The readable list of assets (assets/art/asset_list.txt): every name the
// game loads, what it is, where it goes and its 1x size.
#pragma once

#include <string>
#include <vector>

namespace ag {

/// One resolution folder and its scale.
struct Resolution {
    const char* folder;  ///< "iphone", "iphonehd", "ipadhd", or "" for the bare folder
    int scale;           ///< 1, 2 or 4
    int cover_w;         ///< the area a full-screen picture of this folder covers
    int cover_h;
};

/// The folders a scale class writes: "ui", "screen" -> 1x, 2x, 4x;
/// "anim" -> 1x, 2x; "one" -> the bare folder.
std::vector<Resolution> resolutions_for(const std::string& scale_class);

struct AssetEntry {
    std::string name;    ///< the name the game asks for ("check on 16.png" has blanks)
    std::string kind;    ///< file, sheet, players, bmfont, ttf, sound, music, particles, icon
    std::string sheet;   ///< for "both:SHEET": the sheet that also holds it as a frame
    std::string folder;  ///< search path ("." for the shared folder itself)
    std::string scale;   ///< ui, anim, screen, one
    std::string w, h;    ///< 1x size, "W"/"H" for the covered area, "-" unused
    int line = 0;
};

/// Reads the list; throws with the line number on a malformed line. The
/// last five fields of a line are fixed, the name is everything before them.
std::vector<AssetEntry> read_asset_list(const std::string& path);

/// Size of an entry's picture in one resolution folder.
int entry_width(const AssetEntry& e, const Resolution& r);
int entry_height(const AssetEntry& e, const Resolution& r);

}  // namespace ag
