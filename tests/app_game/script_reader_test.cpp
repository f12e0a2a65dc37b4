// Reading a headless script before anything runs: each line a known command
// with sound arguments, and messages that name the line and stay short.
#include "app/game/script_reader.h"

#include <gtest/gtest.h>

namespace kvgame {
namespace {

using namespace std::string_literals;

TEST(ScriptReader, ReadsCommandsAndTheirArguments) {
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(
        parse_script("\xEF\xBB\xBFwait 0.5\r\n# a note\n\n  tap-text  Go! \npush-state 34\n"
                     "wait 3600\nquit",
                     c, error))
        << error;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].line, 1);
    EXPECT_EQ(c[0].name, "wait");
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].arg, "Go!");
    // The outer blanks are cut, but the two spaces between command and argument stay, while arg
    // starts after them.
    EXPECT_EQ(c[1].text, "tap-text  Go!");
    EXPECT_EQ(c[2].number, 34);
    // The longest wait is itself allowed; the limit refuses only what lies above 3600.
    EXPECT_DOUBLE_EQ(c[3].seconds, 3600);
    EXPECT_EQ(c[4].name, "quit");
}

TEST(ScriptReader, BadLinesAreNamedBeforeAnythingRuns) {
    const struct {
        const char* what;
        // A std::string, not a char pointer, so that the text with a NUL byte keeps what follows
        // it; its literal needs the s suffix for the same reason.
        std::string text;
        std::string message;
    } cases[] = {
        {"a wait past an int of frames", "wait 1e9\n",
         "line 1: wait 1e9: waits at most 3600 seconds"},
        {"a wait past any clock", "wait 0.1\nwait 1e300\n",
         "line 2: wait 1e300: waits at most 3600 seconds"},
        {"a wait of no time", "wait inf\n", "line 1: wait inf: wants a number of seconds"},
        {"a negative wait", "wait -1\n", "line 1: wait -1: wants a number of seconds"},
        {"a byte-order mark inside the text", "wait 1\n\xEF\xBB\xBFquit\n",
         "line 2: \xEF\xBB\xBFquit: unknown command"},
        {"a NUL byte", "wait 0.1\ntap-text Pla\0y\n"s, "line 2: holds a NUL byte"},
        {"a line too long to quote", "wait 1\n" + std::string(10 << 20, 'x') + "\n",
         "line 2: longer than 4096 bytes"},
        {"an escape shown as text", "fly \x1b[2J\n", "line 1: fly \\x1b[2J: unknown command"},
        {"a state that is no number", "expect-state two\n",
         "line 1: expect-state two: wants a state number"},
        {"a key other than escape", "key space\n",
         "line 1: key space: knows only the key \"escape\""},
        {"a tap of nothing", "tap\n", "line 1: tap: wants a node path"},
        {"a text of nothing", "wait-text \t\n", "line 1: wait-text: wants a text"},
        {"a quit with words after it", "wait 1\nquit now\n", "line 2: quit now: takes no argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ScriptCommand> out;
        std::string error;
        EXPECT_FALSE(parse_script(c.text, out, error));
        // The whole message is compared, which also proves that a line of 10485760 bytes is not
        // quoted back.
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
}  // namespace kvgame
