#include "app/game/script_runner.h"

#include <chrono>
#include <fstream>

#include "app/game/game_hooks.h"
#include "app/game/script_reader.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/probe.h"
#include "engine/scene.h"
#include "engine/view.h"

namespace kvgame {

/// How long wait-text waits, in real time.
static constexpr std::chrono::seconds kWaitTextLimit{120};

static bool shows_text(const kv::Probe& probe, const std::string& text) {
    for (const std::string& l : probe.labels())
        if (l == text) return true;
    return false;
}

// A screen covered by its simulation's overlay ("simLayer") is not yet the
// screen the simulation leaves: its progress label may already read the
// week the rebuilt screen will show.
static bool covered_by_a_simulation(const kv::Node* n) {
    if (!n) return false;
    if (n->getName() == "simLayer") return true;
    for (const kv::Node* c : n->getChildren())
        if (covered_by_a_simulation(c)) return true;
    return false;
}

// The renderer drawing the frames, with the OpenGL behind it where one is
// ("opengl, llvmpipe (LLVM 15.0.6, 256 bits)"), and a line's end.
static std::string renderer_drawing() {
    const kv::View* view = kv::Director::getInstance()->getView();
    if (!view) return "none\n";
    std::string name = view->rendererName();
    if (auto* w = dynamic_cast<const kv::WindowView*>(view); w && !w->openGLRenderer().empty())
        name += ", " + w->openGLRenderer();
    return name + "\n";
}

// Runs one command, its arguments checked by the reader; "" when it
// succeeded, else why not.
static std::string run_command(kv::Probe& probe, const ScriptCommand& c, bool& quit) {
    const std::string& cmd = c.name;
    const std::string& arg = c.arg;
    if (cmd == "wait") {
        probe.runSeconds(c.seconds);
        return {};
    }
    if (cmd == "tap") return probe.tap(arg) ? std::string() : probe.error();
    if (cmd == "tap-text") return probe.tapText(arg) ? std::string() : probe.error();
    if (cmd == "scroll-to") return probe.scrollToText(arg) ? std::string() : probe.error();
    if (cmd == "key") {
        probe.pressKey(kv::KeyCode::Escape);
        return {};
    }
    if (cmd == "shot") {
        return probe.savePng(arg) ? std::string() : probe.error();
    }
    if (cmd == "dump" || cmd == "renderer") {
        std::ofstream out(arg, std::ios::binary | std::ios::trunc);
        out << (cmd == "dump" ? probe.dump() : renderer_drawing());
        out.close();
        return out ? std::string() : "cannot write " + arg;
    }
    if (cmd == "expect-state") {
        const int want = c.number;
        if (!game_hooks.top_state) return "this build has no game state machine";
        int top = game_hooks.top_state();
        if (top != want) return "state " + std::to_string(top) + " is on top";
        return {};
    }
    if (cmd == "push-state") {
        const int id = c.number;
        if (!game_hooks.push_state) return "this build has no game state machine";
        if (!game_hooks.push_state(id)) return "no state " + arg;
        probe.runFrames(1);  // the new screen takes over on the next frame
        return {};
    }
    if (cmd == "expect-text") {
        if (shows_text(probe, arg)) return {};
        return "no shown label reads \"" + arg + "\"";
    }
    if (cmd == "wait-text") {
        // Real time, not frames: a simulation worker runs on its own thread.
        auto until = std::chrono::steady_clock::now() + kWaitTextLimit;
        while (!shows_text(probe, arg) ||
               covered_by_a_simulation(kv::Director::getInstance()->getRunningScene())) {
            if (kv::Director::getInstance()->isEnding()) return "the program ended first";
            if (std::chrono::steady_clock::now() >= until)
                return "no shown label read \"" + arg + "\" within 120 s";
            probe.runFrames(1);
        }
        return {};
    }
    if (cmd == "quit") {
        quit = true;
        return {};
    }
    return "unknown command";
}

ScriptOutcome run_script(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!parse_script(text, commands, error)) return {false, error};
    kv::Probe probe;
    for (const ScriptCommand& c : commands) {
        bool quit = false;
        std::string why = run_command(probe, c, quit);
        if (!why.empty())
            return {false, "line " + std::to_string(c.line) + ": " + c.text + ": " + why};
        if (quit) return {true, {}, true};
        if (kv::Director::getInstance()->isEnding()) break;
    }
    return {};
}

}  // namespace kvgame
