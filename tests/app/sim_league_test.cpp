// kelvorant-sim league, run as a program over the shipped data.
#include <gtest/gtest.h>

#include <set>

#include "support/json.h"
#include "support/test_support.h"

using namespace kvtest;

// Runs the simulator's league command as a child process and checks the printed league, that two
// runs print the same, and the exit codes. Exit 2 stands for arguments that are wrong, exit 1 for
// well-formed arguments whose data or folder cannot be used. Failure tests join stderr to the
// captured text when they look for a message, and drop it when stdout must be empty.
static std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

TEST(SimLeague, PrintsTheShippedLeague) {
    CommandResult r = run_command(sim() + " league");
    ASSERT_EQ(r.status, 0) << r.out;
    std::string error;
    Json doc = parse_json(r.out, &error);
    ASSERT_TRUE(error.empty()) << error;

    long long players = doc["players"].integer();
    EXPECT_GE(players, 1100);
    // A fixed part of 27736 bytes plus 312 for each player: 1100 players would make 370936.
    EXPECT_EQ(doc["file_bytes"].integer(), 27736 + 312 * players);
    EXPECT_EQ(doc["colour_sets"].integer(), 33);

    const Json& teams = doc["teams"];
    ASSERT_EQ(teams.size(), 32u);
    // Sets drop duplicates, so a size of 32 at the end means that no two teams share a name or an
    // abbreviation.
    std::set<std::string> names, abbrs;
    std::map<long long, int> per_division;
    for (size_t t = 0; t < teams.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(teams[t]["index"].integer(), static_cast<long long>(t));
        EXPECT_FALSE(teams[t]["name"].text.empty());
        names.insert(teams[t]["name"].text);
        abbrs.insert(teams[t]["abbr"].text);
        per_division[teams[t]["division"].integer()]++;
        ASSERT_EQ(teams[t]["roster"].size(), 36u);
        // Roster entries are player indices counted from 0, so the player count itself is already
        // out of range.
        for (const Json& idx : teams[t]["roster"].items) EXPECT_LT(idx.integer(), players);
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(abbrs.size(), 32u);
    EXPECT_EQ(per_division.size(), 8u);
    for (auto [d, count] : per_division) EXPECT_EQ(count, 4) << "division " << d;
}

TEST(SimLeague, SameOutputEveryRun) {
    CommandResult a = run_command(sim() + " league");
    CommandResult b = run_command(sim() + " league");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(SimLeague, BadArgumentsAndMissingData) {
    struct Case {
        const char* args;
        int status;
    };
    // The arguments are appended directly to the program path, so each non-empty one brings its
    // own leading space. The first case is the bare program without a command.
    const Case cases[] = {
        {"", 2},
        {" nonsense", 2},
        {" league --bogus", 2},
        {" league --dir", 2},
        {" league --share /nonexistent-kelvorant-share", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        CommandResult r = run_command(sim() + c.args + " 2>/dev/null");
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(SimLeague, DamagedLeagueFileIsNamed) {
    TempDir share;
    std::filesystem::create_directories(share.path() / "files");
    // 5000 bytes is less than the fixed 27736 alone, so this cannot be a whole league.
    write_bytes(share.path() / "files" / "2015_league", std::vector<uint8_t>(5000, 0));
    CommandResult r = run_command(sim() + " league --share " + share.str() + " 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("2015_league"), std::string::npos) << r.out;
}

TEST(SimLeague, UnusableTemporaryFolderIsReported) {
    // Without --dir the writable directory is a new one under TMPDIR.
    CommandResult r = run_command("TMPDIR=/nonexistent-kelvorant-tmp " + sim() + " league 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("cannot create a temporary directory"), std::string::npos) << r.out;
}
