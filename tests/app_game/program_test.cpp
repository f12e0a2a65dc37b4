// The kelvorant program itself: headless scripts, its exit statuses and
// messages, the default directories, and a real window under Xvfb.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/game/app_delegate.h"
#include "app/game/command_line.h"
#include "app/game/game_hooks.h"
#include "core/file_layer.h"
#include "engine/engine.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace kvgame {
namespace {

static std::string program() {
    return (kvtest::bin_dir() / "kelvorant").string();
}

TEST(Program, HeadlessScriptWritesPictureAndFailsOnFirstBadCommand) {
    kvtest::TempDir dir;
    std::string script = dir.str() + "/s.txt";
    std::ofstream(script) << "wait 0.25\nshot " << dir.str() << "/a.png\ndump " << dir.str()
                          << "/a.txt\nrenderer " << dir.str() << "/a.renderer\nquit\n";
    auto r = kvtest::run_command(program() + " --headless --size 480x320 --data-dir " + dir.str() +
                                 "/data --script " + script + " 2>&1");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(dir.path() / "a.png"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "data")) << "the data directory was not made";
    std::ifstream tree(dir.path() / "a.txt");
    std::string text((std::istreambuf_iterator<char>(tree)), {});
    // The first scene is the splash screen when the screens are linked in.
    EXPECT_EQ(text.rfind("Scene \"\" z=0 rect=(0.0,0.0,480.0,320.0) visible=1 opacity=255\n", 0),
              0u)
        << text;

    std::ifstream renderer(dir.path() / "a.renderer");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(renderer)), {}), "software\n");

    // A picture, a dump or a renderer's name that cannot be written (a full
    // disk) fails its line.
    for (const char* command : {"shot", "dump", "renderer"}) {
        SCOPED_TRACE(command);
        std::ofstream(script) << "wait 0.1\n" << command << " /dev/full\nquit\n";
        r = kvtest::run_command(program() + " --headless --size 480x320 --data-dir " + dir.str() +
                                "/data --script " + script + " 2>&1");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(
            r.out.find(std::string("line 2: ") + command + " /dev/full: cannot write /dev/full"),
            std::string::npos)
            << r.out;
    }

    std::ofstream(script) << "wait 0.1\ntap-text Career\nshot " << dir.str() << "/never.png\n";
    r = kvtest::run_command(program() + " --headless --data-dir " + dir.str() + "/data --script " +
                            script + " 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("line 2: tap-text Career: no button reads \"Career\""), std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(dir.path() / "never.png"));
}

// The game binds its file layer once: the fault hook counts the write points
// from the start, those of a journal played back at the launch among them,
// prints the count once, and a stop at the last one counted is reached.
TEST(Program, TheFaultHookCountsEveryWritePointOfTheRunOnce) {
    kvtest::TempDir dir;
    const fs::path data = dir.path() / "data";
    const std::string script = dir.str() + "/s.txt";
    std::ofstream(script) << "wait 0.1\nquit\n";
    // A change to a file of the data folder, stopped before its commit.
    fs::create_directories(data);
    kvtest::write_bytes(data / "notes", std::vector<uint8_t>(5000, 1));
    setWritableDirectory(data.string());
    beginFileOperation();
    FILE* f = openFile("notes", "rb+");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(writeFileAt(f, 100, "changed", 7) && closeWrittenFile(f));
    const std::vector<uint8_t> journal = kvtest::read_bytes(data / "writeJournal");
    ASSERT_TRUE(endFileOperation());
    const std::vector<uint8_t> changed = kvtest::read_bytes(data / "notes");
    auto run = [&](const std::string& fault) {
        fs::remove_all(data);
        fs::create_directories(data);
        kvtest::write_bytes(data / "notes", changed);
        kvtest::write_bytes(data / "writeJournal", journal);
        return kvtest::run_command("KELVORANT_WRITE_FAULT=" + fault + " " + program() +
                                   " --headless --size 480x320 --data-dir " + data.string() +
                                   " --script " + script + " 2>&1");
    };
    const kvtest::CommandResult counted = run("count");
    ASSERT_EQ(counted.status, 0) << counted.out;
    EXPECT_EQ(kvtest::read_bytes(data / "notes"), std::vector<uint8_t>(5000, 1));
    const size_t at = counted.out.find("write points: ");
    ASSERT_NE(at, std::string::npos) << counted.out;
    EXPECT_EQ(counted.out.find("write points: ", at + 1), std::string::npos) << counted.out;
    const long points = std::atol(counted.out.c_str() + at + 14);
    ASSERT_GT(points, 4);
    const struct {
        long k;
        bool stopped;
    } cases[] = {{1, true}, {points, true}, {points + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const kvtest::CommandResult r = run(std::to_string(c.k) + ":stop");
        if (c.stopped)
            EXPECT_TRUE(r.status == -1 || r.status == 128 + SIGKILL) << r.status << r.out;
        else
            EXPECT_EQ(r.status, 0) << r.out;
    }
}

// push-state opens a screen no button reaches, expect-text reads the shown
// labels, wait-text runs frames until a text shows; each failure names itself.
TEST(Program, ScriptPushesStatesAndWaitsForTexts) {
    kvtest::TempDir dir;
    std::string script = dir.str() + "/s.txt";
    auto run = [&](const std::string& body) {
        std::ofstream(script) << body;
        return kvtest::run_command(program() + " --headless --size 480x320 --seed 7 --data-dir " +
                                   dir.str() + "/data --script " + script + " 2>&1");
    };
    // The home screen appears 2 s after the splash, which wait-text waits for.
    auto r =
        run("wait-text Play Your Career!\nexpect-state 2\nexpect-text KVO Games\n"
            "push-state 13\nexpect-state 13\n");
    EXPECT_EQ(r.status, 0) << r.out;
    const struct {
        const char* body;
        const char* message;
    } kFailures[] = {
        {"expect-text Play Your Career!\n",
         "line 1: expect-text Play Your Career!: no shown label reads \"Play Your Career!\""},
        {"push-state 500\n", "line 1: push-state 500: no state 500"},
        {"push-state x\n", "line 1: push-state x: wants a state number"},
        {"wait 2.5\nexpect-text\n", "line 2: expect-text: wants a text"},
    };
    for (const auto& f : kFailures) {
        SCOPED_TRACE(f.body);
        r = run(f.body);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(f.message), std::string::npos) << r.out;
    }
}

TEST(Program, SeedOption) {
    const char* argv[] = {"kelvorant", "--seed", "4294967295"};
    Options o;
    std::string err;
    ASSERT_TRUE(parse_command_line(3, argv, o, err)) << err;
    EXPECT_TRUE(o.has_seed);
    EXPECT_EQ(o.seed, 4294967295u);
    ASSERT_TRUE(parse_command_line(1, argv, o, err));
    EXPECT_FALSE(o.has_seed);
}

// The career's first team is drawn at random: the same seed draws the same
// team, so the whole screen repeats; another seed draws another.
TEST(Program, SameSeedRepeatsTheRun) {
    kvtest::TempDir dir;
    auto run = [&](int seed, const std::string& name) {
        std::string script = dir.str() + "/" + name + ".txt";
        std::ofstream(script) << "wait-text Play Your Career!\ntap-text Play Your Career!\n"
                              << "wait-text Ok, Thanks\ndump " << dir.str() << "/" << name
                              << ".tree\n";
        auto r = kvtest::run_command(program() + " --headless --size 480x320 --seed " +
                                     std::to_string(seed) + " --data-dir " + dir.str() + "/" +
                                     name + " --script " + script + " 2>&1");
        EXPECT_EQ(r.status, 0) << r.out;
        std::ifstream in(dir.path() / (name + ".tree"));
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    std::string a = run(99, "a"), b = run(99, "b"), c = run(5, "c");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Program, BadArgumentsExitTwoWithUsage) {
    const char* bad[] = {"--size 100", "--size 0x0", "--bogus", "--headless", "--data-dir",
                         "--seed", "--seed -1", "--seed 4294967296", "--seed 12x", "--seed ' 1'",
                         "--seed +1", "--seed 1 --seed 2", "--seed -0",
                         "--size 480x320 --size 800x600", "--help --help", "--version x",
                         // An empty value names no folder or file: no fallback.
                         "--headless --script x --share ''", "--headless --script x --data-dir ''",
                         "--headless --script ''"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        auto r = kvtest::run_command(program() + " " + args + " 2>&1");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find("usage: kelvorant"), std::string::npos) << r.out;
    }
    kvtest::TempDir dir;
    auto r = kvtest::run_command(program() + " --headless --script " + dir.str() +
                                 "/none.txt --data-dir " + dir.str() + " 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("cannot read the script"), std::string::npos) << r.out;
    r = kvtest::run_command(program() + " --headless --script x --share " + dir.str() +
                            "/nothing 2>&1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("no shipped data"), std::string::npos) << r.out;
}

TEST(Program, HelpAndVersionAnswerOnStandardOutput) {
    auto r = kvtest::run_command(program() + " --help 2>/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::string(kUsage) + "\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("--data-dir DIR"), std::string::npos) << r.out;
    r = kvtest::run_command(program() + " --version 2>/dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "kelvorant " + version_text() + "\n");
}

// A script is read whole before the launch: anything but a regular file of
// bounded size, or a line that is no command, ends the run with one short
// message and status 1 before the first frame.
TEST(Program, BadScriptsAreRefusedBeforeTheLaunch) {
    kvtest::TempDir dir;
    const std::string fifo = dir.str() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return dir.str() + "/" + name;
    };
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {dir.str() + "/sub", "the script " + dir.str() + "/sub is not a regular file"},
        {fifo, "the script " + fifo + " is not a regular file"},
        {"/dev/zero", "the script /dev/zero is not a regular file"},
        {write("huge.kvs", "wait 0.1\n" + std::string(10 << 20, 'x') + "\n"),
         "is larger than 1048576 bytes"},
        {write("long.kvs", "wait 0.1\n" + std::string(8000, 'x') + "\n"),
         "line 2: longer than 4096 bytes"},
        {write("nul.kvs", std::string("wait 0.1\ntap-text Pla\0y\n", 24)),
         "line 2: holds a NUL byte"},
        {write("ages.kvs", "wait 1e9\nquit\n"), "line 1: wait 1e9: waits at most 3600 seconds"},
        {write("eons.kvs", "wait 1e300\nquit\n"), "line 1: wait 1e300: waits at most 3600 seconds"},
        // Nothing runs before a bad line: no picture is taken.
        {write("late.kvs", "shot " + dir.str() + "/never.png\nfly away\n"),
         "line 2: fly away: unknown command"},
    };
    fs::create_directory(dir.path() / "sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A pipe or a device once stalled the program: a time limit ends it.
        auto r =
            kvtest::run_command("timeout 60 " + program() + " --headless --size 480x320 " +
                                "--data-dir " + dir.str() + "/data --script " + c.script + " 2>&1");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out.substr(0, 300);
        EXPECT_LT(r.out.size(), 400u);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "never.png"));
    // A byte-order mark before the first line is no part of it.
    auto r = kvtest::run_command(program() + " --headless --size 480x320 --data-dir " + dir.str() +
                                 "/data --script " +
                                 write("bom.kvs", "\xEF\xBB\xBFwait 0.1\nquit\n") + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(Program, DefaultDirectories) {
    const char* argv[] = {"kelvorant"};
    Options o;
    std::string err;
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    ASSERT_TRUE(parse_command_line(1, argv, o, err));
    EXPECT_EQ(o.data_dir, "/tmp/xdg-test/kelvorant");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/coach", 1);
    ASSERT_TRUE(parse_command_line(1, argv, o, err));
    EXPECT_EQ(o.data_dir, "/home/coach/.local/share/kelvorant");
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(fs::path(o.share_dir).filename(), "kelvorant");
    EXPECT_EQ(fs::path(o.share_dir).parent_path().filename(), "share");
}

// Starts Xvfb on a free display; 0 when there is none to be had.
static pid_t start_xvfb(int first, int& display) {
    if (kvtest::run_command("command -v Xvfb >/dev/null 2>&1").status != 0) return 0;
    for (display = first; display < first + 20; ++display) {
        if (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) continue;
        pid_t pid = fork();
        if (pid == 0) {
            std::string d = ":" + std::to_string(display);
            int null = open("/dev/null", 1);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   nullptr);
            _exit(127);
        }
        bool ended = false;
        for (int i = 0; i < 50 && !ended; ++i) {
            // Ours only while our server still runs: another test may hold
            // the display it could not take.
            ended = waitpid(pid, nullptr, WNOHANG) != 0;
            if (!ended && fs::exists("/tmp/.X11-unix/X" + std::to_string(display))) return pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!ended) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    return 0;
}

TEST(Program, OpensRealWindowUnderXvfbAndEndsWhenClosed) {
    int display = 0;
    pid_t xvfb = start_xvfb(140, display);
    if (xvfb == 0) GTEST_SKIP() << "Xvfb is not installed";
    kvtest::TempDir dir;
    pid_t game = fork();
    if (game == 0) {
        std::string d = ":" + std::to_string(display);
        setenv("DISPLAY", d.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The X and GL libraries keep allocations of their own to the end;
        // leaks of our code are checked by the headless runs.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::string log = dir.str() + "/log.txt";
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        std::string data = dir.str() + "/data";
        execl(program().c_str(), "kelvorant", "--size", "800x600", "--data-dir", data.c_str(),
              nullptr);
        _exit(127);
    }
    // Running for a second means the window opened and frames are drawn; a
    // program without a window ends at once with status 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    pid_t done = waitpid(game, &status, WNOHANG);
    if (done == 0) {
        kill(game, SIGTERM);  // what closing the window does: SDL turns it into a quit
        waitpid(game, &status, 0);
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::ifstream logf(dir.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logf)), {});
    EXPECT_EQ(done, 0) << "the program ended by itself: " << log;
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
}

// A script sets a window up before the player takes over: its quit ends
// the program, its first failed command ends it with the message, no box.
TEST(Program, ScriptSetsUpARealWindowUnderXvfb) {
    int display = 0;
    pid_t xvfb = start_xvfb(230, display);
    if (xvfb == 0) GTEST_SKIP() << "Xvfb is not installed";
    kvtest::TempDir dir;
    const struct {
        const char* script;
        int status;
        const char* message;
    } cases[] = {
        {"wait-text Play Your Career!\nquit\n", 0, ""},
        {"wait 0.5\ntap-text Nowhere\n", 1,
         "line 2: tap-text Nowhere: no button reads \"Nowhere\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(dir.path() / "s.kvs") << c.script;
        auto r =
            kvtest::run_command("DISPLAY=:" + std::to_string(display) +
                                " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 60 " +
                                program() + " --size 480x320 --data-dir " + dir.str() +
                                "/data --script " + dir.str() + "/s.kvs 2>&1");
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
}

// The window's renderer as the script's `renderer` line reports it: with no
// renderer named, an OpenGL drawn by the processor (Xvfb's is Mesa's) gives
// way to SDL's software renderer, which then draws the window; a renderer
// the player names is the one taken.
TEST(Program, WindowOverAProcessorDrawnOpenGLDrawsInSoftwareUnlessOneIsNamed) {
    int display = 0;
    pid_t xvfb = start_xvfb(250, display);
    if (xvfb == 0) GTEST_SKIP() << "Xvfb is not installed";
    kvtest::TempDir dir;
    std::ofstream(dir.path() / "s.kvs") << "wait-text Play Your Career!\nrenderer " << dir.str()
                                        << "/drawn.txt\nshot " << dir.str() << "/shot.png\nquit\n";
    auto drawn_by = [&](const std::string& named) {
        fs::remove(dir.path() / "drawn.txt");
        fs::remove(dir.path() / "shot.png");
        auto r = kvtest::run_command(
            "DISPLAY=:" + std::to_string(display) + " SDL_AUDIODRIVER=dummy " +
            (named.empty() ? "" : "SDL_RENDER_DRIVER=" + named + " ") +
            "ASAN_OPTIONS=detect_leaks=0 timeout 60 " + program() + " --size 480x320 --data-dir " +
            dir.str() + "/data --script " + dir.str() + "/s.kvs 2>&1");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(fs::exists(dir.path() / "shot.png")) << "the window drew nothing";
        std::ifstream in(dir.path() / "drawn.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string opengl = drawn_by("opengl");
    const std::string chosen = drawn_by("");
    EXPECT_EQ(drawn_by("software"), "software\n");
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    if (opengl.rfind("opengl, ", 0) != 0) GTEST_SKIP() << "no OpenGL under Xvfb: " << opengl;
    const std::string gl = opengl.substr(8, opengl.size() - 9);
    EXPECT_EQ(chosen, kv::takesSoftwareRenderer(gl, "") ? "software\n" : opengl) << gl;
}

// The launch in a real window, in a child process (the X libraries keep
// allocations to the end, which the leak checker would blame on the test).
TEST(Program, LaunchOpensWindowTitledAndSizedUnderXvfb) {
    int display = 0;
    pid_t xvfb = start_xvfb(170, display);
    if (xvfb == 0) GTEST_SKIP() << "Xvfb is not installed";
    kvtest::TempDir dir;
    pid_t child = fork();
    if (child == 0) {
        std::string d = ":" + std::to_string(display);
        setenv("DISPLAY", d.c_str(), 1);
        kv::FileUtils::getInstance()->setDefaultResourceRootPath(kvtest::share_dir().string());
        kv::FileUtils::getInstance()->setWritablePath(dir.str());
        AppDelegate app(800, 600);
        if (!app.applicationDidFinishLaunching()) _exit(10);
        auto* w = dynamic_cast<kv::WindowView*>(kv::Director::getInstance()->getView());
        if (!w) _exit(11);
        if (std::string(SDL_GetWindowTitle(w->sdlWindow())) != "Kelvorant") _exit(12);
        if (!(SDL_GetWindowFlags(w->sdlWindow()) & SDL_WINDOW_SHOWN)) _exit(13);
        if (!(kv::Director::getInstance()->getVisibleSize() == kv::Size(960, 640))) _exit(14);
        kv::Scene* s = kv::Director::getInstance()->getRunningScene();
        kv::Director::getInstance()->stepFrame(1.0f / 60);
        s = kv::Director::getInstance()->getRunningScene();
        if (!s) _exit(15);
        s->addChild(kv::LayerColor::create(kv::Color4B(255, 0, 0, 255)));
        kv::Director::getInstance()->drawScene();
        if (!kv::Director::getInstance()->saveScreenshot(dir.str() + "/window.png")) _exit(16);
        std::ofstream(dir.str() + "/renderer.txt") << w->rendererName();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "step " << WEXITSTATUS(status) << " of the window check failed";
    EXPECT_TRUE(fs::exists(dir.path() / "window.png"));
}

}  // namespace
}  // namespace kvgame

namespace kvgame {
namespace {

// The window's loop in a child process under Xvfb: a still screen is drawn
// and then rests (a few frames for a second of running); a turning square
// keeps frames coming.
static kv::Scene* scene_ending_after(float seconds, bool turning) {
    kv::Scene* s = kv::Scene::create();
    kv::LayerColor* square = kv::LayerColor::create(kv::Color4B(200, 40, 40, 255), 100, 100);
    s->addChild(square);
    if (turning) square->runAction(kv::RepeatForever::create(kv::RotateBy::create(1.0f, 360)));
    s->scheduleOnce([](float) { kv::Director::getInstance()->end(); }, seconds, "end");
    return s;
}

TEST(Program, WindowRestsOnAStillScreenAndAnimatesARunningAction) {
    int display = 0;
    pid_t xvfb = start_xvfb(200, display);
    if (xvfb == 0) GTEST_SKIP() << "Xvfb is not installed";
    kvtest::TempDir dir;
    struct Case {
        const char* name;
        kv::Scene* (*scene)();
        bool (*frames_ok)(uint64_t);
    };
    const Case cases[] = {
        {"still", [] { return scene_ending_after(1.0f, false); },
         [](uint64_t f) { return f <= 6; }},
        {"turning", [] { return scene_ending_after(0.5f, true); },
         [](uint64_t f) { return f >= 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string frames_file = dir.str() + "/" + c.name + ".txt";
        pid_t child = fork();
        if (child == 0) {
            std::string d = ":" + std::to_string(display);
            setenv("DISPLAY", d.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            kv::FileUtils::getInstance()->setDefaultResourceRootPath(kvtest::share_dir().string());
            kv::FileUtils::getInstance()->setWritablePath(dir.str());
            game_hooks.first_scene = c.scene;
            AppDelegate app(800, 600);
            if (app.run() != 0) _exit(10);
            uint64_t frames = kv::Director::getInstance()->getTotalFrames();
            std::ofstream(frames_file) << frames;
            _exit(c.frames_ok(frames) ? 0 : 11);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream in(frames_file);
        std::string frames((std::istreambuf_iterator<char>(in)), {});
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "frames stepped: " << frames;
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
}

}  // namespace
}  // namespace kvgame
