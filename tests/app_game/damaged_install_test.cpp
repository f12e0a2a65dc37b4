// The game over a damaged or missing install: one message, exit 1, and
// nothing written into the data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Starts the game headless over an install damaged in a different way for each case, then checks
// the exit code, the message and the data directory. link_share builds the install from links, so
// that a case can replace the league or drop a folder while the shipped data stays as it is.
// count_lines tells whether the program spoke just once.
std::string program() {
    return (kvtest::bin_dir() / "kelvorant").string();
}

// A shipped-data folder of links to the real one, its league replaced by `league`.
void link_share(const fs::path& to, const std::vector<uint8_t>& league) {
    // The files folder is not linked but made as a real directory: through a link, the league
    // written below would land in the shipped folder.
    for (const auto& e : fs::directory_iterator(kvtest::share_dir()))
        if (e.path().filename() != "files")
            fs::create_directory_symlink(e.path(), to / e.path().filename());
    fs::create_directories(to / "files");
    for (const char* f : {"help", "advice"})
        fs::create_symlink(kvtest::share_dir() / "files" / f, to / "files" / f);
    kvtest::write_bytes(to / "files" / "2015_league", league);
}

size_t count_lines(const std::string& text, const std::string& start) {
    size_t n = 0;
    // A match counts only at the start of a line, so the program's name inside a path in the
    // message adds nothing.
    for (size_t at = 0; (at = text.find(start, at)) != std::string::npos; at += start.size())
        if (at == 0 || text[at - 1] == '\n') ++n;
    return n;
}

}  // namespace

TEST(DamagedInstall, RefusedWithOneMessageAndNothingWritten) {
    // The zeroed league takes its length from the real one, so it is refused for its content and
    // not for its size.
    const std::vector<uint8_t> real =
        kvtest::read_bytes(kvtest::share_dir() / "files" / "2015_league");
    enum Kind { EmptyShare, ZeroedLeague, ShortLeague, DirectoryAsCopy, NoInterfacePictures };
    struct Case {
        Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {EmptyShare, "missing shipped data: no league file"},
        {ZeroedLeague, "/files/2015_league' (team 0 has no name)"},
        {ShortLeague, "/files/2015_league' (not whole player records"},
        {DirectoryAsCopy, "/data/2015_league' (not a regular file); remove it"},
        {NoInterfacePictures, "sprite sheets ui_8888_untrimmed.plist, ui_8888_trimmed.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        kvtest::TempDir dir;
        const fs::path share = dir.path() / "share";
        const fs::path data = dir.path() / "data";
        fs::create_directories(share);
        fs::create_directories(data);
        // EmptyShare matches none of these branches and keeps its empty share folder.
        if (c.kind == ZeroedLeague) link_share(share, std::vector<uint8_t>(real.size(), 0));
        // Cutting 100 bytes, less than one 312-byte player record, leaves the last record
        // incomplete.
        if (c.kind == ShortLeague)
            link_share(share, std::vector<uint8_t>(real.begin(), real.end() - 100));
        if (c.kind == NoInterfacePictures) {
            link_share(share, real);
            // images_ui is a link here, and remove deletes the link, not the folder it points to.
            fs::remove(share / "images_ui");
        }
        if (c.kind == DirectoryAsCopy) {
            link_share(share, real);
            fs::create_directory(data / "2015_league");
        }
        // The unnamed stream is closed at the end of this statement, so the script is complete
        // before the game starts. Its quit ends a launch that wrongly succeeds, and the timeout
        // ends one that hangs.
        std::ofstream(dir.path() / "s.txt") << "wait 3\nquit\n";
        auto r = kvtest::run_command("timeout 60 " + program() + " --headless --share " +
                                     share.string() + " --data-dir " + data.string() +
                                     " --script " + (dir.path() / "s.txt").string() + " 2>&1");
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_EQ(count_lines(r.out, "kelvorant"), 1u) << r.out;
        size_t entries = 0;
        // The league's name is left out of the count because DirectoryAsCopy puts a directory of
        // that name there itself.
        for (const auto& e : fs::directory_iterator(data))
            entries += e.path().filename() != "2015_league";
        EXPECT_EQ(entries, 0u) << "the launch wrote into the data directory";
    }
}
