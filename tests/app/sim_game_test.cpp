// kelvorant-sim game, run as a program over the shipped data.
#include <gtest/gtest.h>

#include "support/json.h"
#include "support/test_support.h"

using namespace kvtest;

// Runs the simulator's game command as a child process and checks what it prints and how it exits.
// run_game takes the program path from sim(), expects exit 0 and parses stdout into a Json
// document. The tests read that document, or the raw text where exact bytes matter, as for
// repeated seeds and the golden log. Refused arguments go straight to run_command, because
// run_game would count their exit code as a failure.
static std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

// Both checks are non-fatal, so after a failed run or a parse error the caller still gets a
// document and goes on. The raw text is stored before parsing and is there even when the JSON is
// bad.
static Json run_game(const std::string& args, std::string* raw = nullptr) {
    CommandResult r = run_command(sim() + " game " + args);
    EXPECT_EQ(r.status, 0) << args;
    if (raw != nullptr) *raw = r.out;
    std::string error;
    Json doc = parse_json(r.out, &error);
    EXPECT_TRUE(error.empty()) << error;
    return doc;
}

TEST(SimGame, AWholeGame) {
    Json g = run_game("--seed 77 --home 3 --visitor 28");
    EXPECT_EQ(g["seed"].integer(), 77);
    EXPECT_EQ(g["home"]["team"].integer(), 3);
    EXPECT_EQ(g["visitor"]["team"].integer(), 28);
    EXPECT_FALSE(g["home"]["name"].text.empty());
    EXPECT_NE(g["home"]["name"].text, g["visitor"]["name"].text);
    EXPECT_GE(g["quarters"].integer(), 4);
    EXPECT_GT(g["plays"].integer(), 60);
    EXPECT_GT(g["drives"].integer(), 0);
    EXPECT_EQ(g["record_sha256"].text.size(), 64u);
    for (const char* side : {"home", "visitor"}) {
        SCOPED_TRACE(side);
        const Json& t = g["totals"][side];
        for (const char* key : {"first_downs", "rush_att", "rush_yds", "pass_att", "pass_comp",
                                "pass_yds", "sacks", "interceptions", "fumbles_lost", "penalties",
                                "penalty_yds", "punts", "fg_att", "fg_made", "possession_seconds"})
            EXPECT_TRUE(t.has(key)) << key;
        EXPECT_LE(t["pass_comp"].integer(), t["pass_att"].integer());
        EXPECT_LE(t["fg_made"].integer(), t["fg_att"].integer());
    }
    EXPECT_FALSE(g.has("log"));
}

TEST(SimGame, SeedsRepeatAndDiffer) {
    std::string a, b, c;
    run_game("--seed 5 --home 10 --visitor 11 --quarter-length 2", &a);
    run_game("--seed 5 --home 10 --visitor 11 --quarter-length 2", &b);
    // Only the seed changes here, so a difference from the first run must come from it.
    run_game("--seed 6 --home 10 --visitor 11 --quarter-length 2", &c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(SimGame, CasualGameAndItsLog) {
    Json g = run_game("--seed 9 --home 20 --visitor 4 --quarter-length 3 --casual --log");
    const Json& log = g["log"];
    // An empty log would let the loop below pass without checking anything, so its size is first
    // held to the play count.
    ASSERT_EQ(static_cast<long long>(log.size()), g["plays"].integer());
    for (const Json& e : log.items) {
        EXPECT_TRUE(e.has("offcall") && e.has("defcall"));
        EXPECT_EQ(e["lines"].size(), 2u);
        EXPECT_GE(e["quarter"].integer(), 1);
    }
}

// One short game's log, quarter length 5:00.
TEST(SimGame, GoldenLog) {
    std::string out;
    run_game("--seed 2015 --home 4 --visitor 9 --quarter-length 3 --log", &out);
    // One play a line, so that a difference names the play.
    std::string lines;
    // Cuts the output in front of each play. The search starts at at + 1 because a piece begins
    // with the marker itself: finding it again would leave next equal to at and the loop would
    // never end. Whatever precedes the first play becomes a line of its own.
    for (size_t at = 0, next; at < out.size(); at = next) {
        next = out.find("{\"quarter\"", at + 1);
        if (next == std::string::npos) next = out.size();
        lines += out.substr(at, next - at);
        if (next != out.size()) lines += "\n";
    }
    expect_golden("sim_game_log.json", lines);
}

TEST(SimGame, BadArguments) {
    // Teams run from 0 to 31, so visitor 32 is the first one out of range. The quarter length is a
    // setting, not minutes: 2 and 3 run in the tests above, and 4 is refused.
    for (const char* args :
         {"", "--seed 1 --home 0", "--seed 1 --home 0 --visitor 32",
          "--seed -1 --home 0 --visitor 1", "--seed 1 --home 0 --visitor 1 --quarter-length 4",
          "--seed x --home 0 --visitor 1", "--seed 1 --home 0 --visitor 1 --bogus"}) {
        SCOPED_TRACE(args);
        CommandResult r = run_command(sim() + " game " + args + " 2>/dev/null");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
    }
}
