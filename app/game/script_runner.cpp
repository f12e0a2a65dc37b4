#include "app/game/script_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/game/game_hooks.h"
#include "engine/director.h"
#include "engine/probe.h"

namespace kvgame {

static std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

static bool parse_number(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

static bool parse_int(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

/// How long wait-text waits, in real time.
static constexpr std::chrono::seconds kWaitTextLimit{120};

static bool shows_text(const kv::Probe& probe, const std::string& text) {
    for (const std::string& l : probe.labels())
        if (l == text) return true;
    return false;
}

// Runs one command; "" when it succeeded, else why not.
static std::string run_command(kv::Probe& probe, const std::string& cmd, const std::string& arg,
                               bool& quit) {
    if (cmd == "wait") {
        double s = 0;
        if (!parse_number(arg, s) || s < 0) return "wants a number of seconds";
        probe.runSeconds(s);
        return {};
    }
    if (cmd == "tap") {
        if (arg.empty()) return "wants a node path";
        return probe.tap(arg) ? std::string() : probe.error();
    }
    if (cmd == "tap-text") {
        if (arg.empty()) return "wants a button text";
        return probe.tapText(arg) ? std::string() : probe.error();
    }
    if (cmd == "scroll-to") {
        if (arg.empty()) return "wants a text";
        return probe.scrollToText(arg) ? std::string() : probe.error();
    }
    if (cmd == "key") {
        if (arg != "escape") return "knows only the key \"escape\"";
        probe.pressKey(kv::KeyCode::Escape);
        return {};
    }
    if (cmd == "shot") {
        if (arg.empty()) return "wants a file name";
        return probe.savePng(arg) ? std::string() : probe.error();
    }
    if (cmd == "dump") {
        if (arg.empty()) return "wants a file name";
        std::ofstream out(arg, std::ios::binary | std::ios::trunc);
        out << probe.dump();
        out.close();
        return out ? std::string() : "cannot write " + arg;
    }
    if (cmd == "expect-state") {
        int want = 0;
        if (!parse_int(arg, want)) return "wants a state number";
        if (!game_hooks.top_state) return "this build has no game state machine";
        int top = game_hooks.top_state();
        if (top != want) return "state " + std::to_string(top) + " is on top";
        return {};
    }
    if (cmd == "push-state") {
        int id = 0;
        if (!parse_int(arg, id)) return "wants a state number";
        if (!game_hooks.push_state) return "this build has no game state machine";
        if (!game_hooks.push_state(id)) return "no state " + arg;
        probe.runFrames(1);  // the new screen takes over on the next frame
        return {};
    }
    if (cmd == "expect-text") {
        if (arg.empty()) return "wants a text";
        if (shows_text(probe, arg)) return {};
        return "no shown label reads \"" + arg + "\"";
    }
    if (cmd == "wait-text") {
        if (arg.empty()) return "wants a text";
        // Real time, not frames: a simulation worker runs on its own thread.
        auto until = std::chrono::steady_clock::now() + kWaitTextLimit;
        while (!shows_text(probe, arg)) {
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
    kv::Probe probe;
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find_first_of(" \t");
        std::string cmd = line.substr(0, sp);
        std::string arg = sp == std::string::npos ? std::string() : trim(line.substr(sp));
        bool quit = false;
        std::string why = run_command(probe, cmd, arg, quit);
        if (!why.empty())
            return {false, "line " + std::to_string(line_no) + ": " + line + ": " + why};
        if (quit || kv::Director::getInstance()->isEnding()) break;
    }
    return {};
}

ScriptOutcome run_script_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "cannot read the script " + path};
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return run_script(text);
}

}  // namespace kvgame
