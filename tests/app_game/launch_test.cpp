// The launch in this process, headless: design size, search paths, the five
// sheets, the first-scene hook, and background and foreground; a test scene
// of the shipped assets (or of pictures made here when they are not built).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game/app_delegate.h"
#include "app/game/game_hooks.h"
#include "app/game/game_main.h"
#include "app/game/script_runner.h"
#include "engine/engine.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace kvgame {
namespace {

// Shipped assets when the build made them; otherwise a stand-in set of the
// same names made here.
static bool shipped_assets_present() {
    // One file from each of three asset folders stands for the whole set. If any of them is
    // absent, the tests use the pictures made here instead.
    fs::path s = kvtest::share_dir();
    return fs::exists(s / "bmfonts" / "iphonehd" / "colaborate_light_32.fnt") &&
           fs::exists(s / "images_ui" / "iphonehd" / "ui_8888_untrimmed.plist") &&
           fs::exists(s / "images_players" / "iphonehd" / "colorset.plist");
}

// Makes just what test_scene asks for: a button frame, a player frame and a font. The sheets go
// into ipad and iphonehd, both among the folders that a 1024x768 screen searches, which is the
// size the scene is shown at.
static void make_stand_in_assets(const fs::path& root) {
    auto picture = [](const fs::path& file, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        fs::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    };
    picture(root / "images_ui" / "ipad" / "ui.png", 80, 80, 255, 255, 255);
    // The frame covers the whole 80 by 80 picture, and its name is the one that test_scene looks
    // up.
    std::ofstream(root / "images_ui" / "ipad" / "ui_8888_untrimmed.plist")
        << "kvsheet 1\ntexture ui.png\nframe btn_white_up.png 0 0 80 80\n";
    picture(root / "images_players" / "iphonehd" / "set_0_color.png", 48, 56, 200, 30, 30);
    std::ofstream(root / "images_players" / "iphonehd" / "colorset.plist")
        << "kvsheet 1\ntexture set_0_color.png\nframe players1_0_0.png 0 0 48 56\n";
    picture(root / "bmfonts" / "colaborate_light_32.png", 16, 32, 255, 255, 255);
    std::ofstream fnt(root / "bmfonts" / "colaborate_light_32.fnt");
    fnt << "kvfont 1\ntexture colaborate_light_32.png\nmetrics 32 26\n";
    // Every printable ASCII character, 32 to 126, gets the same entry in a plain white picture, so
    // any text can be laid out without real glyphs.
    for (int c = 32; c < 127; ++c) fnt << "char " << c << " 0 0 12 24 1 4 14\n";
}

// Gives each test its own launch and its own temporary folders: own_ for pictures made here, data_
// for whatever the game writes. The director and game_hooks are global and outlive the fixture, so
// TearDown resets both.
class LaunchTest : public ::testing::Test {
  protected:
    // The director is replaced first, so nothing of an earlier launch is left. Resource root,
    // writable path and view are then set before applicationDidFinishLaunching, which works from
    // them. A failed ASSERT_TRUE here ends only this helper, not the test that called it.
    void launch(int w, int h) {
        kv::Director::destroyInstance();
        root_ = shipped_assets_present() ? kvtest::share_dir() : own_.path();
        // Made at most once for a fixture: a second launch in the same test finds the bmfonts
        // folder and reuses it.
        if (root_ == own_.path() && !fs::exists(own_.path() / "bmfonts"))
            make_stand_in_assets(own_.path());
        kv::FileUtils::getInstance()->setDefaultResourceRootPath(root_.string());
        kv::FileUtils::getInstance()->setWritablePath(data_.str());
        kv::Director::getInstance()->setView(kv::HeadlessView::create(w, h));
        // The delegate goes away when this helper returns. What the tests look at afterwards lives
        // in the director and the file utilities.
        AppDelegate app(w, h);
        ASSERT_TRUE(app.applicationDidFinishLaunching()) << app.error();
        probe_.runFrames(1);
    }
    void TearDown() override {
        // A hook set by one test would otherwise still be in place when the next one launches.
        game_hooks = GameHooks{};
        kv::Director::destroyInstance();
    }
    fs::path root_;
    kvtest::TempDir own_, data_;
    kv::Probe probe_;
};

TEST_F(LaunchTest, SetsDesignSizeFoldersSearchPathsAndFrameLoop) {
    launch(1920, 1080);
    kv::Director* d = kv::Director::getInstance();
    // 1920x1080 is wider in shape than 960x640, yet the whole design area counts as visible and
    // starts at 0, 0.
    EXPECT_EQ(d->getVisibleSize(), kv::Size(960, 640));
    EXPECT_EQ(d->getVisibleOrigin(), kv::Vec2(0, 0));
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(d->isDisplayStats());
    kv::FileUtils* f = kv::FileUtils::getInstance();
    // The folder names from classify_screen have no slash at the end; the file utilities return
    // them, like the search paths below, with one.
    EXPECT_EQ(f->getSearchResolutionsOrder(), (std::vector<std::string>{"iphonehd/", "iphone/"}));
    std::vector<std::string> want;
    for (const std::string& p : kSearchPaths) want.push_back(p + "/");
    EXPECT_EQ(f->getSearchPaths(), want);
    ASSERT_NE(d->getRunningScene(), nullptr) << "no first scene without the screens";
    EXPECT_EQ(d->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(LaunchTest, WindowEventsReachTheGame) {
    launch(1024, 768);
    // A second delegate that never launches: its events act on the director that launch() set up.
    AppDelegate app(1024, 768);
    kv::Director* d = kv::Director::getInstance();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    app.handleEvent(e);
    EXPECT_FALSE(d->isAnimating()) << "the background did not stop the frame loop";
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    app.handleEvent(e);
    EXPECT_TRUE(d->isAnimating());

    // The left mouse button is the finger: pixels from the top left.
    int taps = 0;
    kv::ControlButton* b = kv::ControlButton::create();
    b->setPreferredSize(kv::Size(100, 100));
    b->setPosition(100, 668);  // 100 from the left, 100 from the top
    b->addHandler([&](kv::Ref*, kv::Control::EventType) { ++taps; },
                  kv::Control::EventType::TOUCH_UP_INSIDE);
    d->getRunningScene()->addChild(b);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Mouse y counts from the top and node y from the bottom, so this press is at 768 - 90 = 678,
    // ten right of and ten above the button's position. Without the flip it would be at y 90, far
    // from the button, and no tap would be counted.
    down.button.x = 110;
    down.button.y = 90;
    app.handleEvent(down);
    // The release keeps the place of the press, because TOUCH_UP_INSIDE needs the finger to lift
    // over the button.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    app.handleEvent(up);
    EXPECT_EQ(taps, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app.handleEvent(quit);
    EXPECT_TRUE(d->isEnding()) << "closing the window does not end the program";
    EXPECT_EQ(app.surfaceAttributes().depth, 24);
    EXPECT_EQ(app.surfaceAttributes().stencil, 8);
}

// The test scene: a header in the large font, a nine-slice button with a
// caption, a player figure; the script taps the button and photographs it.
static int g_taps = 0;

// The names header, go and player are how the script and the dumped tree refer to these nodes.
// Header, caption and player are added only if they could be created, while the button is needed
// and is used unchecked.
static kv::Scene* test_scene() {
    kv::Scene* scene = kv::Scene::create();
    kv::Size vs = kv::Director::getInstance()->getVisibleSize();
    scene->addChild(kv::LayerColor::create(kv::Color4B(20, 70, 30, 255)), -1);
    kv::Label* header = kv::Label::createWithBMFont("colaborate_light_32.fnt", "KELVORANT");
    if (header) {
        header->setPosition(vs.width / 2, vs.height * 0.8f);
        header->setColor(kv::Color3B(255, 228, 2));
        scene->addChild(header, 1, "header");
    }
    kv::ControlButton* go =
        kv::ControlButton::create(kv::Scale9Sprite::createWithSpriteFrameName("btn_white_up.png"));
    go->setPreferredSize(kv::Size(300, 64));
    go->setColor(kv::Color3B(46, 100, 168));
    go->setZoomOnTouchDown(false);
    go->setPosition(vs.width / 2, vs.height / 2);
    kv::Label* caption = kv::Label::createWithBMFont("colaborate_light_32.fnt", "Play");
    if (caption) {
        // Half of the button's 300 by 64, because a child is placed relative to its parent's
        // corner.
        caption->setPosition(150, 32);
        go->addChild(caption, 1);
    }
    go->addHandler([](kv::Ref*, kv::Control::EventType) { ++g_taps; },
                   kv::Control::EventType::TOUCH_UP_INSIDE);
    scene->addChild(go, 2, "go");
    if (kv::Sprite* man = kv::Sprite::createWithSpriteFrameName("players1_0_0.png")) {
        man->setPosition(vs.width * 0.25f, vs.height * 0.3f);
        man->setScale(2);
        scene->addChild(man, 3, "player");
    }
    return scene;
}

TEST_F(LaunchTest, ProgramScriptPhotographsTheFirstSceneTheSameEveryRun) {
    // Once to find the assets (shipped or made here) and check the scene.
    launch(1024, 768);
    game_hooks.first_scene = test_scene;
    // game_main launches by itself, so the director of the first launch is removed. The hook stays
    // set and gives both runs the test scene.
    kv::Director::destroyInstance();
    g_taps = 0;
    std::string script = data_.str() + "/script.txt";
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        shots[run] = data_.str() + "/scene" + std::to_string(run) + ".png";
        // The button is tapped once by name and once by its caption. The last command names no
        // existing node and would fail the script, so exit 0 also shows that quit stops it before
        // that line.
        std::ofstream(script) << "# a comment\n\nwait 0.5\ntap go\ntap-text Play\nshot "
                              << shots[run] << "\ndump " << data_.str()
                              << "/tree.txt\nquit\ntap nowhere\n";
        // argv keeps pointers into these strings, so they have to live until game_main returns.
        std::string share = root_.string(), data = data_.str() + "/data";
        const char* argv[] = {"kelvorant", "--headless",  "--size",     "1024x768",
                              "--share",   share.c_str(), "--data-dir", data.c_str(),
                              "--script",  script.c_str()};
        ASSERT_EQ(game_main(10, argv), 0);
    }
    // Two taps in each of two runs. The counter is global and is set to 0 before the first.
    EXPECT_EQ(g_taps, 4);
    auto a = kvtest::read_bytes(shots[0]);
    // Two empty files would compare equal as well, so the size is checked before the bytes.
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, kvtest::read_bytes(shots[1])) << "two runs of one script gave different pictures";
    std::ifstream tree(data_.path() / "tree.txt");
    std::string text((std::istreambuf_iterator<char>(tree)), {});
    // The z value is the order given to addChild in test_scene.
    EXPECT_NE(text.find("ControlButton \"go\" z=2"), std::string::npos) << text;
    EXPECT_NE(text.find("Sprite \"player\""), std::string::npos) << text;
    EXPECT_NE(text.find("text=\"KELVORANT\""), std::string::npos) << text;
}

struct FailCase {
    const char* script;
    const char* message;
};

TEST_F(LaunchTest, FirstFailedCommandIsNamed) {
    launch(1024, 768);
    const FailCase cases[] = {
        {"wait 0.1\ntap menu/0\n", "line 2: tap menu/0: no node at \"menu/0\""},
        {"tap-text Oops\n", "line 1: tap-text Oops: no button reads \"Oops\""},
        {"key space\n", "line 1: key space: knows only the key \"escape\""},
        {"wait soon\n", "line 1: wait soon: wants a number of seconds"},
        {"expect-state 2\n", "line 1: expect-state 2: this build has no game state machine"},
        {"fly away\n", "line 1: fly away: unknown command"},
        {"shot /nonexistent/dir/x.png\n",
         "line 1: shot /nonexistent/dir/x.png: cannot write /nonexistent/dir/x.png"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptOutcome r = run_script(c.script);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
    }
    // Set only after the table, whose expect-state case needs this hook to be empty. With it in
    // place the command compares numbers: 7 passes, and 2 fails naming the state on top.
    game_hooks.top_state = [] { return 7; };
    EXPECT_TRUE(run_script("expect-state 7\n").ok);
    EXPECT_EQ(run_script("expect-state 2\n").message, "line 1: expect-state 2: state 7 is on top");
    EXPECT_TRUE(run_script("key escape\n").ok);
}

}  // namespace
}  // namespace kvgame
