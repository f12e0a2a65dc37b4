// kelvorant-sim's command line: each option once, whole numbers written as
// digits alone, and --help and --version as command-line programs answer them.
#include <gtest/gtest.h>

#include <string>

#include "core/release.h"
#include "support/test_support.h"

using namespace kvtest;

namespace {

std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

TEST(SimArguments, RepeatedOptionsAndLooseNumbersAreRefused) {
    const char* const cases[] = {
        " game --seed 1 --seed 2 --home 0 --visitor 1",
        " game --seed 1 --home 0 --home 2 --visitor 1",
        " game --seed 1 --home 0 --visitor 1 --casual --casual",
        " game --seed ' 1' --home 0 --visitor 1",
        " game --seed '1 ' --home 0 --visitor 1",
        " game --seed +1 --home 0 --visitor 1",
        " game --seed 1 --home ' 0' --visitor 1",
        " season --seed 5 --seed 5",
        // A sign, even on zero.
        " game --seed -0 --home 0 --visitor 1",
        " game --seed 1 --home -0 --visitor 1",
        " career --seed 1 --team -0 --years 1",
        // An empty folder is no folder, and --replace replaces only a named one.
        " league --dir ''",
        " league --share ''",
        " season --seed 5 --replace",
        " career --seed 1 --team 0 --years 1 --replace",
        // --help and --version answer a sound line only.
        " --help --help",
        " --version x",
        " --version --help",
        " x --help",
        " game --seed 1 --help --help",
        " game --bogus --help",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        CommandResult r = run_command(sim() + args + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find("usage: kelvorant-sim"), std::string::npos) << r.out;
    }
    // Still a number: the plain digits, and a first game between two teams.
    CommandResult r = run_command(sim() + " game --seed 1 --home 0 --visitor 1 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(SimArguments, HelpAndVersionAnswerOnStandardOutput) {
    const std::string version = "kelvorant-sim " + std::to_string(releaseVersion) + "\n";
    const struct {
        const char* args;
        const char* starts;
    } cases[] = {
        {" --help", "usage: kelvorant-sim"},
        {" season --help", "usage: kelvorant-sim"},
        {" game --seed 1 --help", "usage: kelvorant-sim"},
        {" --version", version.c_str()},
        {" league --version", version.c_str()},
        {" season --dir /nonexistent/x --replace --help", "usage: kelvorant-sim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        CommandResult r = run_command(sim() + c.args + " 2>/dev/null");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out;
    }
}

}  // namespace
