// kv_frame_sheet, run as a program: a play of a seeded game drawn as a PNG
// contact sheet (left in the build folder as contact_sheet.png to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

using namespace kvtest;

namespace {

std::string tool() {
    return (bin_dir() / "kv_frame_sheet").string();
}

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

TEST(FrameSheet, DrawsAPlayAsAContactSheet) {
    const std::filesystem::path out = bin_dir().parent_path() / "contact_sheet.png";
    CommandResult r = run_command(
        tool() + " --seed 31 --home 4 --visitor 22 --play 9 --every 2 --columns 5 --out " +
        out.string());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<uint8_t> png = read_bytes(out);
    ASSERT_GT(png.size(), 33u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // Five cells a row, as many rows as every other frame needs.
    EXPECT_EQ(be32(png, 16), 5u * 351u);
    EXPECT_GT(be32(png, 20), 0u);
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(FrameSheet, BadArguments) {
    TempDir dir;
    const std::string out = " --out " + (dir.path() / "x.png").string();
    const char* cases[] = {
        " --seed 1 --home 0 --visitor 1",              // no play, no file
        " --seed 1 --home 0 --visitor 40 --play 2",    // no such team
        " --seed 1 --home 0 --visitor 1 --play 9000",  // beyond the game's plays
        " --seed 1 --home 0 --visitor 1 --play 2 --every 0",
        " --seed 1 --home 0 --visitor 1 --play 2 --colour red",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run_command(tool() + args + out + " 2>/dev/null").status, 2);
    }
    EXPECT_EQ(run_command(tool() + " --seed 1 --home 0 --visitor 1 --play 2 --share " + dir.str() +
                          out + " 2>/dev/null")
                  .status,
              1);  // no league file there
}

}  // namespace
