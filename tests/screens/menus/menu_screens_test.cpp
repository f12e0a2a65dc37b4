// The start-up sequence and the home screen, through the probe, and the
// program itself started headless on a fresh writable directory.
#include "screens/menus/menu_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "engine/engine.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/menus/help_state.h"
#include "screens/menus/home_scene.h"
#include "screens/menus/menus_fixture.h"
#include "screens/menus/splash_scene.h"
#include "screens/menus/team_selection_scene.h"
#include "support/layout_checks.h"
#include "support/test_support.h"
#include "ui/flex_dialog.h"
#include "ui/kvo_tips.h"
#include "ui/screen_hooks.h"

namespace fs = std::filesystem;

namespace kvtest {
namespace {

// Drives the splash, home, help and team list screens and their dialogs with simulated taps, keys
// and frames, then compares the state stack, the shared globals and the node tree with what is
// expected. Tests that need a screen begin with runSplash or toHome, and files meant to be read at
// start-up are written before that call. Where an outcome shows in a later frame, the input is
// followed by runFrames. The help topic test fills the state stack by hand, and the last test runs
// the built program as a separate process and reads the files it leaves.
class MenuScreensTest : public MenuScreensFixture {};

TEST_F(MenuScreensTest, FirstLaunchWritesDefaultSettingsAndShowsHomeAfterTwoSeconds) {
    runSplash();  // the settings are read after the splash's own build: no music yet
    ASSERT_NE(running<SplashScene>(), nullptr);
    EXPECT_FALSE(kv::Audio::getInstance()->isBackgroundMusicPlaying());
    std::vector<uint8_t> settings = read_bytes(data.path() / "kvo.settings");
    // The size is asserted first because bytes up to index 26 carry meaning below and the
    // comparison covers the file as a whole.
    ASSERT_EQ(settings.size(), 33u);
    std::vector<uint8_t> want(33, 0);
    // The vector starts as 33 zeros, so a stray nonzero byte anywhere else fails the comparison.
    // Bytes 25 and 26 hold the two team indexes: 27 and 17 come back below as game.team_idx[0] and
    // game.team_idx[1].
    for (int b : {0, 1, 2, 5, 23}) want[b] = 1;
    want[25] = 27;
    want[26] = 17;
    EXPECT_EQ(settings, want);
    // The stack already has the home state on top while the splash scene is still the one running,
    // so the state and the visible scene differ until the two seconds are over.
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE}));
    EXPECT_EQ(game.team_idx[0], 27);
    EXPECT_EQ(game.team_idx[1], 17);
    EXPECT_EQ(scoutTeamIdx, 27);
    // The comparison is bounded by the size of the field, so a name that fills it without a
    // terminator is not read past its end.
    EXPECT_EQ(std::strncmp(scratch_team.h.name, team[0].h.name, sizeof scratch_team.h.name), 0);
    EXPECT_EQ(curr_career.first_year, 0);  // the blank career, then zeroed
    EXPECT_EQ(game.season_game, 0);
    EXPECT_TRUE(fs::exists(data.path() / "singleSeason"));
    for (const char* fx : {"whistle.wav", "grunt.wav", "tackle.wav", "ball.wav", "hut.wav"})
        EXPECT_TRUE(kv::Audio::getInstance()->isEffectPreloaded(fx)) << fx;
    // The two waits bracket the change: at 1.9 seconds the splash must still run, and at 2.1 it
    // must have given way to home.
    probe.runSeconds(1.9);
    EXPECT_NE(running<SplashScene>(), nullptr);
    probe.runSeconds(0.2);
    HomeScene* home = running<HomeScene>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(top(), MAINSTATE);
    EXPECT_TRUE(
        kv::Audio::getInstance()->isBackgroundMusicPlaying());  // the home screen switches it on
    for (const char* t : {"Play Your Career!", "KVO Games", "Help", "Settings"})
        EXPECT_NE(probe.findByText(t), nullptr) << t;
    EXPECT_NE(home->tabLayer, nullptr);
    EXPECT_EQ(home->scoreboard, nullptr);
}

TEST_F(MenuScreensTest, TeamColouredScreensStartOffButTheFileKeepsItsByte) {
    std::vector<uint8_t> saved(33, 0);
    saved[kPrefTeamColours] = 1;
    saved[kPrefHomeTeam] = 3;
    saved[kPrefVisitorTeam] = 4;
    write_bytes(data.path() / "kvo.settings", saved);
    // A tips file: tip 1 was seen in an earlier run.
    write_bytes(data.path() / "TipsFile",
                {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Both files have to be in place before this call, since the start-up sequence is what reads
    // them.
    runSplash();
    // The preference is cleared in memory only. The next check compares the file byte for byte, so
    // writing the cleared value back at start-up would fail it.
    EXPECT_EQ(userPrefs[kPrefTeamColours], 0);
    EXPECT_EQ(read_bytes(data.path() / "kvo.settings"), saved);
    EXPECT_EQ(game.team_idx[0], 3);
    EXPECT_EQ(KvoTips::seen[1], 1);
}

TEST_F(MenuScreensTest, TwoTapsInOneFramePushOnce) {
    toHome();
    ASSERT_NE(running<HomeScene>(), nullptr);
    ASSERT_TRUE(probe.tapText("Help")) << probe.error();
    // No frame runs between the two taps, so the second arrives before the scene has had an
    // update. It must be accepted as a tap and still leave a single HELPSTATE on the stack.
    ASSERT_TRUE(probe.tapText("Help")) << probe.error();
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, HELPSTATE}));
    EXPECT_EQ(help_state, 0);
    // The career button of a fresh home screen, twice: one team list.
    pop();
    show_scene(HomeScene::createScene());
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Play Your Career!")) << probe.error();
    ASSERT_TRUE(probe.tapText("Play Your Career!")) << probe.error();
    EXPECT_EQ(stack(), (std::vector<int>{KOSTATE, MAINSTATE, CAREER_SELECT_PRIMARY_TEAM_STATE}));
    EXPECT_EQ(curr_season.career_flag, 1);
    // The team is not fixed by the test, so only its range, 0 to kNumTeams - 1, is checked. The
    // scouting index must follow whichever team it is.
    EXPECT_GE(curr_career.user_team, 0);
    EXPECT_LT(curr_career.user_team, kNumTeams);
    EXPECT_EQ(scoutTeamIdx, curr_career.user_team);
    // The team list opens with the career help, once.
    probe.runFrames(1);
    // The flag must be back at 0 after the first frame, which is what keeps the help from opening
    // again with the next team list.
    EXPECT_EQ(TeamSelectionScene::showHelpAtStart, 0);
    EXPECT_NE(probe.findByText("Select Your Career Team"), nullptr);
    EXPECT_NE(probe.findByText("Ok, Thanks"), nullptr);
}

TEST_F(MenuScreensTest, BackKeyAsksBeforeTheProgramEnds) {
    toHome();
    probe.pressKey(kv::KeyCode::Escape);
    probe.runFrames(1);
    EXPECT_NE(probe.findByText("Exit?"), nullptr);
    EXPECT_NE(probe.findByText("Are you sure you want to exit?"), nullptr);
    probe.pressKey(kv::KeyCode::Escape);  // a second press while it shows: still one
    probe.runFrames(1);
    int dialogs = 0;
    // Each comparison adds 1 or 0, so the sum is the number of exit dialogs directly under the
    // home scene.
    for (kv::Node* n : running<HomeScene>()->getChildren()) dialogs += n->getName() == "exitDialog";
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(probe.tapText("Oops, No!")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(probe.findByText("Exit?"), nullptr);
    EXPECT_FALSE(kv::Director::getInstance()->isEnding());
    probe.pressKey(kv::KeyCode::Return);  // other keys do nothing
    probe.runFrames(1);
    EXPECT_EQ(probe.findByText("Exit?"), nullptr);
    // Over the about dialog the back key asks as well, and "Oops, No!"
    // leaves that dialog as it was.
    ASSERT_TRUE(probe.tapText("KVO Games")) << probe.error();
    probe.runFrames(1);
    DialogLayer* about = topDialogOn(running<HomeScene>());
    ASSERT_NE(about, nullptr);
    probe.pressKey(kv::KeyCode::Escape);
    probe.runFrames(1);
    DialogLayer* exit = topDialogOn(running<HomeScene>());
    ASSERT_NE(exit, about);
    EXPECT_EQ(exit->getName(), "exitDialog");
    // "Exit?" keeps its fit to its one line: 400 wide, the bars, the text
    // and two gaps of 12 high.
    auto* flex = dynamic_cast<FlexDialog*>(exit);
    ASSERT_NE(flex, nullptr);
    const kv::Size frame = flex->getFramePanel()->getContentSize();
    EXPECT_FLOAT_EQ(frame.width, scaled(400));
    EXPECT_FLOAT_EQ(frame.height, flex->getTitleBar()->getContentSize().height +
                                      flex->getButtonBar()->getContentSize().height +
                                      flex->getBodyLabel()->getContentSize().height +
                                      2 * scaled(12));
    ASSERT_TRUE(probe.tapText("Oops, No!")) << probe.error();
    probe.runFrames(1);
    // Compares pointers, so the about dialog must be the same object as before and not a rebuilt
    // one.
    EXPECT_EQ(topDialogOn(running<HomeScene>()), about);
    EXPECT_NE(probe.findByText("Career and KVO"), nullptr);
    probe.pressKey(kv::KeyCode::Escape);
    probe.runFrames(1);
    ASSERT_TRUE(probe.tapText("Yes")) << probe.error();
    // The ending flag is read straight after the tap, with no frame in between. It was still false
    // after "Oops, No!" above.
    EXPECT_TRUE(kv::Director::getInstance()->isEnding());
}

TEST_F(MenuScreensTest, HomeLayoutAtEveryClass) {
    // The factor s turns design units into pixels. Three of the sizes share the factor 2 but
    // differ in width or height, which separates what follows the factor from what follows the
    // window.
    const struct {
        int w, h;
        float s;
    } sizes[] = {{2048, 1536, 4}, {1024, 768, 2}, {1136, 640, 2}, {960, 640, 2}, {480, 320, 1}};
    for (const auto& z : sizes) {
        SCOPED_TRACE(testing::Message() << z.w << "x" << z.h);
        launch(z.w, z.h);
        toHome();
        kv::Node* career = probe.find("careerButton");
        kv::Node* support = probe.find("supportButton");
        ASSERT_NE(career, nullptr);
        ASSERT_NE(support, nullptr);
        EXPECT_EQ(career->getContentSize(), kv::Size(188 * z.s, 32 * z.s));
        // Offsets are taken from the top edge while y grows upwards. At 1136x640 with s = 2 the
        // button is 376x64 and sits at x = 568, y = 640 - 220 = 420; the support button lies at y
        // = 640 - 308 = 332.
        EXPECT_EQ(career->getPosition(), kv::Vec2(z.w / 2.0f, z.h - 110 * z.s));
        EXPECT_FLOAT_EQ(support->getPositionY(), z.h - 154 * z.s);
        kv::Node* help = probe.findByText("Help");
        ASSERT_NE(help, nullptr);
        // The width is a sixth of the window and does not depend on s: 80 at 480 wide, 160 at 960.
        // The height does scale, from 40 to 160.
        EXPECT_FLOAT_EQ(help->getContentSize().width, z.w / 6.0f);
        EXPECT_FLOAT_EQ(help->getContentSize().height, 40 * z.s);
    }
}

// The dialogs a person opens from home and from the new game screen, at
// every class: each lies on the screen with every button of it pressable,
// and its texts are drawn at a readable size.
TEST_F(MenuScreensTest, DialogsFitEveryClass) {
    // "Settings" is listed twice because the button is tried both on home, where state is 0 and
    // nothing is pushed, and on the new game screen.
    const struct {
        const char* what;
        int16_t state;       ///< pushed over home first, or 0
        const char* button;  ///< what opens the dialog
    } kDialogs[] = {
        {"about and support", 0, "KVO Games"},
        {"settings", 0, "Settings"},
        {"customization", NEWGAME_STATE, "Customize"},
        {"options", NEWGAME_STATE, "Options"},
        {"settings in a match", NEWGAME_STATE, "Settings"},
    };
    for (auto [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        for (const auto& d : kDialogs) {
            SCOPED_TRACE(d.what);
            // Starting afresh for each row gets rid of the dialog left open by the previous one,
            // so the button tapped next is not covered by it.
            launchAtClass(w, h);
            toHome();
            if (d.state) pushAndShow(d.state);
            ASSERT_TRUE(probe.tapText(d.button)) << probe.error();
            probe.runFrames(1);
            // Guards the two loops below: with no dialog open they could find nothing to report,
            // and the row would pass without having checked one.
            ASSERT_TRUE(DialogLayer::displayingDialog);
            // Each string returned becomes a failure of its own, and ADD_FAILURE does not stop the
            // test, so one run lists the problems of the remaining dialogs and sizes too.
            for (const std::string& b : unreachableDialogButtons(probe)) ADD_FAILURE() << b;
            for (const std::string& l : unreadableLabels()) ADD_FAILURE() << l;
        }
    }
}

TEST_F(MenuScreensTest, HelpTopicsByState) {
    // Several states may share a topic, as KOSTATE and KRSTATE do with 8, and CAREER_MAIN_STATE
    // must give -1. The first row agrees with the help opened from home in
    // TwoTapsInOneFramePushOnce, which also ends with topic 0.
    const std::pair<int, int> cases[] = {
        {MAINSTATE, 0},          {KOSTATE, 8},           {KRSTATE, 8},           {OCSTATE, 20},
        {DCSTATE, 40},           {SCOUTSTATE, 6},        {SC_DEFPLAYS_STATE, 6}, {ANIMATE_STATE, 3},
        {SEASON_WEEK_STATE, 51}, {CAREER_MAIN_STATE, -1}};
    for (auto [state, topic] : cases) {
        // Resets the states for each case, so a topic cannot depend on the case before it.
        initStates();
        game.state_stack[0] = static_cast<int16_t>(state);
        // stack_top is the index of the top entry, not a count: 0 means that one state is on the
        // stack, the one just stored.
        game.stack_top = 0;
        setHelpState();
        EXPECT_EQ(help_state, topic) << state;
    }
}

// The program itself, headless, on a fresh writable directory.
TEST(MenuProgram, HeadlessStartReachesHomeWithDefaultsAndAsksOnEscape) {
    TempDir dir;
    // The directory is only named here and not created, so the program has to make it before it
    // can write its settings.
    fs::path data = dir.path() / "data";
    std::string script = (dir.path() / "s.txt").string();
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the script before the program is started. The first dump is taken 2.1 seconds in,
    // with home showing, and the second 0.1 seconds after Escape.
    std::ofstream(script) << "wait 2.0\nexpect-state 2\nwait 0.1\nshot "
                          << (dir.path() / "home.png").string() << "\ndump "
                          << (dir.path() / "home.txt").string() << "\nkey escape\nwait 0.1\ndump "
                          << (dir.path() / "exit.txt").string() << "\nquit\n";
    // Error output is joined to standard output, so r.out holds both when the assertion below
    // prints it.
    auto r = run_command((bin_dir() / "kelvorant").string() + " --headless --data-dir " +
                         data.string() + " --script " + script + " 2>&1");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(fs::file_size(data / "kvo.settings"), 33u);
    std::vector<uint8_t> settings = read_bytes(data / "kvo.settings");
    EXPECT_EQ(settings[25], 27);
    EXPECT_EQ(settings[26], 17);
    EXPECT_TRUE(fs::exists(dir.path() / "home.png"));
    std::ifstream home(dir.path() / "home.txt");
    // The empty braces make the end-of-stream iterator. A dump that was not written reads as an
    // empty string, so the searches below fail instead of passing unnoticed.
    std::string tree((std::istreambuf_iterator<char>(home)), {});
    // The texts are searched together with their text="..." wrapping, so a node that merely has
    // such a name does not count as showing the label.
    for (const char* t : {"HomeScene", "text=\"Play Your Career!\"", "text=\"KVO Games\"",
                          "\"tabLayer\"", "text=\"Help\"", "text=\"Settings\""})
        EXPECT_NE(tree.find(t), std::string::npos) << t << "\n" << tree;
    std::ifstream exit_tree(dir.path() / "exit.txt");
    std::string after((std::istreambuf_iterator<char>(exit_tree)), {});
    EXPECT_NE(after.find("text=\"Exit?\""), std::string::npos) << after;
    EXPECT_NE(after.find("text=\"Oops, No!\""), std::string::npos);
}

}  // namespace
}  // namespace kvtest
