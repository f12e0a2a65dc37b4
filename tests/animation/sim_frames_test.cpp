// kelvorant-sim frames, run as a program over the shipped data: one play of
// a seeded game, frame by frame, the same on every run, and its replay.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/json.h"
#include "support/test_support.h"

using namespace kvtest;

namespace {

std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

TEST(SimFrames, OnePlayFrameByFrame) {
    // Gathers the kinds of all five plays, for the checks after the loop.
    std::set<long long> kinds;
    for (int play : {1, 2, 9, 40, 77}) {
        SCOPED_TRACE(play);
        CommandResult r =
            run_command(sim() + " frames --seed 31 --home 4 --visitor 22 --replay --play " +
                        std::to_string(play));
        // The status is checked before parsing, so a failed run shows its own output and not a
        // parse error.
        ASSERT_EQ(r.status, 0) << r.out;
        std::string error;
        Json doc = parse_json(r.out, &error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(doc["play"].integer(), play);
        kinds.insert(doc["kind"].integer());
        const long long n = doc["num_frames"].integer();
        // At least one frame is needed and 249 is the most allowed. The bounds come before the
        // loop, since an empty list would pass every check inside it.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 249);
        EXPECT_GE(doc["first_frame"].integer(), 1);
        // The hike may fall on the first frame shown but not before it.
        EXPECT_GE(doc["hike_frame"].integer(), doc["first_frame"].integer());
        EXPECT_TRUE(doc["replay_identical"].boolean);
        const Json& frames = doc["frames"];
        // The stated count must match the frames really written.
        ASSERT_EQ(static_cast<long long>(frames.size()), n);
        for (size_t f = 0; f < frames.size(); ++f) {
            const Json& fr = frames[f];
            ASSERT_EQ(fr["men"].size(), 26u);
            ASSERT_EQ(fr["order"].size(), 26u);
            std::set<long long> drawn;
            for (const Json& e : fr["order"].items) drawn.insert(e.integer());
            // A set drops duplicates, so 26 entries that leave 26 values name each figure once.
            // One figure listed twice would leave 25.
            EXPECT_EQ(drawn.size(), 26u);
            for (const Json& m : fr["men"].items) {
                ASSERT_EQ(m.size(), 3u);
                EXPECT_LT(m[2].integer(), 199);
            }
            EXPECT_GE(fr["left_edge"].integer(), 0);
            EXPECT_LE(fr["left_edge"].integer(), 1200);
        }
    }
    EXPECT_TRUE(kinds.count(1));  // the opening kickoff
    // A second kind shows that the five picks are not all kickoffs.
    EXPECT_GE(kinds.size(), 2u);
}

// Two runs of one command must print the same text, byte for byte.
TEST(SimFrames, SameOutputEveryRun) {
    const std::string cmd = sim() + " frames --seed 8 --home 0 --visitor 1 --play 30";
    CommandResult a = run_command(cmd);
    CommandResult b = run_command(cmd);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    // The replay shows the same frames as the live build.
    CommandResult c = run_command(cmd + " --replay");
    ASSERT_EQ(c.status, 0);
    // Only the number of frames is compared here; the test above reads replay_identical for their
    // content.
    EXPECT_EQ(parse_json(a.out)["frames"].size(), parse_json(c.out)["frames"].size());
}

TEST(SimFrames, BadArguments) {
    const char* cases[] = {
        " frames --seed 1 --home 0 --visitor 1",              // no play
        " frames --seed 1 --home 0 --visitor 1 --play 0",     // plays count from 1
        " frames --seed 1 --home 0 --visitor 1 --play 5000",  // beyond the game's plays
        " frames --seed 1 --home 0 --visitor 32 --play 3",    // no such team
        " frames --seed 1 --home 0 --visitor 1 --play x",
        " frames --seed 1 --home 0 --visitor 1 --play 3 --bogus",
    };
    // Each string starts with a space because it is joined straight onto the program's path.
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        // Exactly 2 is expected, the status for a refused command line. A damaged league ends with
        // 1, so a check for any nonzero status would not tell the two apart.
        EXPECT_EQ(run_command(sim() + args + " 2>/dev/null").status, 2);
    }
}

}  // namespace
