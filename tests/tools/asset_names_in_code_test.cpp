// Every asset the game's code names by a literal exists in the shipped-data
// folder, so a renamed or forgotten picture fails here rather than on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> shipped_names() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kvtest::share_dir())) {
        if (!entry.is_regular_file()) continue;
        names.insert(entry.path().filename().string());
        // Frames of sheets are named inside the sheet files.
        if (entry.path().extension() != ".plist") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("frame ", 0) != 0) continue;
            // "frame <name> x y w h": the name is all before the last four numbers.
            std::string rest = line.substr(6);
            for (int i = 0; i < 4; ++i) rest = rest.substr(0, rest.find_last_of(' '));
            names.insert(rest);
        }
    }
    return names;
}

}  // namespace

TEST(AssetNamesInCode, EveryLiteralNameIsShipped) {
    const std::set<std::string> shipped = shipped_names();
    ASSERT_FALSE(shipped.empty());
    const std::regex literal(R"re("([A-Za-z0-9_ ./-]+\.(png|jpg|plist|fnt|wav|mp3|ttf))")re");
    int checked = 0;
    for (const char* folder : {"ui", "screens", "app/game", "animation"}) {
        fs::path root = kvtest::source_dir() / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            int line_no = 0;
            for (std::string line; std::getline(in, line);) {
                ++line_no;
                std::string code = line.substr(0, line.find("//"));
                for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end;
                     ++it) {
                    std::string name = fs::path((*it)[1].str()).filename().string();
                    ++checked;
                    EXPECT_TRUE(shipped.count(name))
                        << name << " named at "
                        << entry.path().lexically_relative(kvtest::source_dir()).string() << ":"
                        << line_no << " is not shipped";
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}
