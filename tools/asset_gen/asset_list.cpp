/*
 * Parses the asset list text into entries and turns each entry's 1x size into pixels for a
 * resolution folder. Callers read the list once, take the folders from an entry's scale class,
 * then ask for width and height per folder.
 */
#include "asset_list.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ag {

std::vector<Resolution> resolutions_for(const std::string& scale_class) {
    if (scale_class == "ui" || scale_class == "screen")
        return {{"iphone", 1, 480, 320}, {"iphonehd", 2, 1136, 768}, {"ipadhd", 4, 2048, 1536}};
    if (scale_class == "anim") return {{"iphone", 1, 480, 320}, {"iphonehd", 2, 1136, 768}};
    return {{"", 1, 0, 0}};
}

std::vector<AssetEntry> read_asset_list(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the asset list " + path);
    std::vector<AssetEntry> out;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::vector<std::string> f;
        for (std::string w; ss >> w;) f.push_back(w);
        if (f.empty()) continue;
        if (f.size() < 6)
            throw std::runtime_error(path + ":" + std::to_string(n) + ": expected six fields");
        AssetEntry e;
        // Counting back from the end lets a name hold blanks: "check on 16.png" plus five fields
        // is eight words, so k is 3. Runs of blanks collapse to one.
        size_t k = f.size() - 5;
        for (size_t i = 0; i < k; ++i) e.name += (i ? " " : "") + f[i];
        std::string kind = f[k];
        if (kind.rfind("both:", 0) == 0) {
            e.kind = "file";
            e.sheet = kind.substr(5);
        } else {
            e.kind = kind;
        }
        e.folder = f[k + 1];
        e.scale = f[k + 2];
        e.w = f[k + 3];
        e.h = f[k + 4];
        e.line = n;
        out.push_back(e);
    }
    return out;
}

// The caller's axis picks the cover, not the letter. "480" at scale 4 gives 1920, while "W" gives
// 2048.
static int dimension(const std::string& v, int scale, int cover) {
    if (v == "W" || v == "H") return cover;
    if (v == "-") return 0;
    return std::stoi(v) * scale;
}

int entry_width(const AssetEntry& e, const Resolution& r) {
    return dimension(e.w, r.scale, r.cover_w);
}
int entry_height(const AssetEntry& e, const Resolution& r) {
    return dimension(e.h, r.scale, r.cover_h);
}

}  // namespace ag
