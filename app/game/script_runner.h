// The headless script: one command a line, run against the running scene on
// the 1/60 s virtual clock:
//   wait SECONDS     run that many seconds of frames
//   tap PATH         tap the node at the name path (names separated by '/')
//   tap-text TEXT    tap the button whose label reads TEXT
//   key escape       press the back key
//   shot FILE.png    save a picture of the screen
//   dump FILE        write the node tree as text
//   expect-state N   fail unless state N is on top of the state stack
//   push-state N     push state N and run it (for screens no button reaches)
//   expect-text TEXT fail unless a shown label reads TEXT
//   wait-text TEXT   run frames until a shown label reads TEXT; fails after
//                    120 s of real time (a simulation may be running)
//   quit             stop here
// Blank lines and lines starting with '#' are skipped. The whole script is
// read first (script_reader.h): a line that is no command fails the run
// before anything runs. The first command that fails stops the script; the
// message names its line and the command.
#pragma once

#include <string>

namespace kvgame {

struct ScriptOutcome {
    bool ok = true;
    std::string message;  ///< what failed, e.g. "line 3: tap panel/0: no node at \"panel/0\""
    bool quit = false;    ///< the script ended with `quit`
};

/// Reads and runs the script's text.
ScriptOutcome run_script(const std::string& text);

}  // namespace kvgame
