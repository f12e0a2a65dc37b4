// Every screen the game registers, at the four device classes a person
// plays on: each text is drawn at a readable size and every button of a
// dialog shown lies where a person can press it. The screens of a game run
// on the game the launch sets up, the season and career screens on the
// simulator's career (in its fourth season), the offseason's on that career
// turned back to its offseason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/league_file.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "core/state_ids.h"
#include "league/career_manager.h"
#include "league/divisions.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/career/career_records_screens.h"
#include "screens/career/career_seasons_list_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/career/offseason_screens.h"
#include "screens/menus/clock_speed_dialog.h"
#include "screens/menus/game_customization_dialog.h"
#include "screens/menus/game_options_dialog.h"
#include "screens/play/clock_dialog.h"
#include "screens/season/new_season_dialog.h"
#include "screens/season/season_screens.h"
#include "screens/season/season_week_scene.h"
#include "simulated_career.h"
#include "support/layout_checks.h"
#include "support/played_run.h"
#include "support/saved_game_fixture.h"
#include "support/screen_fixture.h"
#include "ui/button_config.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/kvo_base_layer.h"
#include "ui/kvo_tips.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace kvtest {
namespace {

/// The screens checked together, each group on a launch of its own: the
/// menus and a game's screens on the game the launch sets up, the season's
/// and the career's on the simulator's career, the offseason's on that
/// career turned back to its offseason.
enum class Group { kMenus, kGame, kCareer, kOffseason };

struct ScreenCase {
    const char* what;
    Group group;
    std::vector<int16_t> states;  ///< the stack, bottom first; the top is built
    void (*before)() = nullptr;   ///< records set up before the screen is built
    const char* tab = nullptr;    ///< the tab (by name) a person opens on it, if any
    /// Opens a dialog the screen offers once it runs.
    void (*open)(kv::Probe&) = nullptr;
    int16_t runs = 0;    ///< the state on top once it shows, where it hands over at once
    bool field = false;  ///< shows the field of a play, texts drawn over its pictures
    /// Checks the sizes and places the screen's description fixes (after
    /// the readability checks, so it may open what it checks).
    void (*expect)(kv::Probe&) = nullptr;
};

void humanSides() {
    game.comp_controlled[0] = game.comp_controlled[1] = 0;
    game.hard_core = 1;
}
void tabbedCalls() {
    humanSides();
    userPrefs[kPrefPlayCallingMode] = 0;
    for (int32_t& seen : KvoTips::seen) seen = 1;
}
/// A run by the halfback against a Four-Three, its two lines of results.
void playedRun() {
    humanSides();
    userPrefs[kPrefAnimation] = 0;
    runFixture();
}
void diagramCalls() {
    humanSides();
    userPrefs[kPrefPlayCallingMode] = 1;
}
/// The coach's menu of the diagram on a run with one of the longest names.
void coachMenuOnLongRun(kv::Probe& probe) {
    game.offcall.kind = kKindRun;
    game.offcall.play = 5;  // "Off Tackle Right"
    ASSERT_TRUE(probe.tap("content/coach")) << probe.error();
    probe.runFrames(2);
}
/// Near the goal, where the field goals are offered.
void callsNearGoal() {
    tabbedCalls();
    game.ball_on = game.possession == 0 ? 80 : 20;
}
void casualSides() {
    humanSides();
    game.hard_core = 0;
}
template <class Dialog>
void openDialog(kv::Probe& probe) {
    kv::Scene* s = kv::Director::getInstance()->getRunningScene();
    ASSERT_TRUE(s && !s->getChildren().empty());
    s->getChildren().front()->addChild(Dialog::create(), 24);
    probe.runFrames(1);
}

/// Taps the buttons of these texts in turn, as a person opens a list.
template <const char* const*... Texts>
void tapTexts(kv::Probe& probe) {
    for (const char* t : {*Texts...}) {
        ASSERT_TRUE(probe.tapText(t)) << probe.error();
        probe.runFrames(2);
    }
}
const char* const kCoach = "content/coach";
const char* const kPlay = "content/contentPanel/play";
const char* const kFieldGoals = "dialogTouchLayer/categoryDialog/6";
/// Taps the nodes at these paths in turn.
template <const char* const*... Paths>
void tapPaths(kv::Probe& probe) {
    for (const char* p : {*Paths...}) {
        ASSERT_TRUE(probe.tap(p)) << probe.error();
        probe.runFrames(2);
    }
}
/// Puts the screen's note away and scrolls its list to this text.
template <const char* const* Text>
void scrollToText(kv::Probe& probe) {
    if (kv::Node* note = probe.findByText("Dismiss")) {
        ASSERT_TRUE(probe.tap(note)) << probe.error();
        probe.runFrames(2);
    }
    ASSERT_TRUE(probe.scrollToText(*Text)) << probe.error();
    probe.runFrames(2);
}
const char* const kWideReceivers = "Wide Receivers";
const char* const kPunter = "Punter";
const char* const kDefense = "Defense";
const char* const kBacks = "Defensive Backs";
const char* const kPlayers = "Players";
/// The alert a call screen shows when the other side takes a timeout, for
/// the longest name of the league.
void timeoutAlert(kv::Probe& probe) {
    kv::Scene* s = kv::Director::getInstance()->getRunningScene();
    ASSERT_TRUE(s && !s->getChildren().empty());
    auto* screen = dynamic_cast<KvoBaseLayer*>(s->getChildren().front());
    ASSERT_TRUE(screen);
    screen->displayAlert(std::string(names[game.team_idx[0]]) + " HAS CALLED TIMEOUT",
                         "It is their 1st timeout of the half.", "OK");
    probe.runFrames(1);
}

template <class T>
T* firstOfType(kv::Node* n) {
    if (auto* t = dynamic_cast<T*>(n)) return t;
    for (kv::Node* c : n->getChildren())
        if (T* t = firstOfType<T>(c)) return t;
    return nullptr;
}
kv::Node* firstNamed(kv::Node* n, const std::string& name) {
    if (n->getName() == name) return n;
    for (kv::Node* c : n->getChildren())
        if (kv::Node* t = firstNamed(c, name)) return t;
    return nullptr;
}
void everyLabel(kv::Node* n, const std::function<void(kv::Label*)>& f) {
    if (auto* l = dynamic_cast<kv::Label*>(n)) f(l);
    for (kv::Node* c : n->getChildren()) everyLabel(c, f);
}

/// The new game: the team names on the scoreboard's panels drawn near
/// their font's size, on two lines where one would not fit.
void newGameSizes(kv::Probe&) {
    kv::Node* scene = kv::Director::getInstance()->getRunningScene();
    kv::Node* board = firstNamed(scene, "scoreboard");
    ASSERT_NE(board, nullptr);
    for (int side = 0; side < 2; ++side) {
        const char* held = team[side].h.name;
        const std::string name(held, strnlen(held, sizeof team[side].h.name));
        bool seen = false;
        for (kv::Node* c : board->getChildren())
            if (auto* l = dynamic_cast<kv::Label*>(c); l && l->getString() == name) {
                seen = true;
                EXPECT_GE(l->getScaleY(), kLeastFittedScale) << name;
            }
        EXPECT_TRUE(seen) << name;
    }
}
/// Match options: one-line buttons of the default width, 16 less high.
void matchOptionsSizes(kv::Probe&) {
    kv::Node* scene = kv::Director::getInstance()->getRunningScene();
    auto* d = firstOfType<GameOptionsDialog>(scene);
    ASSERT_NE(d, nullptr);
    for (KvoFlexButton* b : {d->injuriesButton, d->homeJerseyButton, d->rulesButton}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->getContentSize().width, singleButtonConfig().width);
        EXPECT_FLOAT_EQ(b->getContentSize().height, singleButtonConfig().height - scaled(16));
    }
}
/// The new-season dialog: three one-line buttons with their arrow, the note
/// and the body at their fixed tops in the panel.
void newSeasonSizes(kv::Probe&) {
    kv::Node* scene = kv::Director::getInstance()->getRunningScene();
    auto* d = firstOfType<NewSeasonDialog>(scene);
    ASSERT_NE(d, nullptr);
    kv::Node* panel = d->getInnerPanel();
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"0", "1", "2"}) {
        auto* b = dynamic_cast<KvoFlexButton*>(panel->getChildByName(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FLOAT_EQ(b->getContentSize().width, singleButtonConfig().width) << name;
        EXPECT_FLOAT_EQ(b->getContentSize().height, singleButtonConfig().height) << name;
        EXPECT_NE(b->getGraphic(), nullptr) << name;
    }
    int texts = 0;
    for (kv::Node* c : panel->getChildren()) {
        auto* l = dynamic_cast<kv::Label*>(c);
        if (!l) continue;
        const float top = l->getPositionY() +
                          (1 - l->getAnchorPoint().y) * l->getContentSize().height * l->getScaleY();
        if (l->getString().rfind("*You can change", 0) == 0) {
            ++texts;
            EXPECT_FLOAT_EQ(top, scaled(128));
        } else if (l->getString().rfind("You can clear", 0) == 0) {
            ++texts;
            EXPECT_FLOAT_EQ(top, scaled(102));
        }
    }
    EXPECT_EQ(texts, 2);
}
/// The playoff bracket's panels: the line score and the teams in the small
/// font at its size, the Sim and Play buttons one line high.
void bracketSizes(kv::Probe&) {
    kv::Node* scene = kv::Director::getInstance()->getRunningScene();
    kv::Node* content = firstNamed(scene, "scrollContentNode");
    ASSERT_NE(content, nullptr);
    int cells = 0, buttons = 0;
    for (kv::Node* panel : content->getChildren()) {
        if (!dynamic_cast<kv::WidgetButton*>(panel)) continue;
        for (kv::Node* c : panel->getChildren()) {
            if (auto* l = dynamic_cast<kv::Label*>(c)) {
                ++cells;
                EXPECT_EQ(l->getBMFontFilePath(), smallFont) << l->getString();
                EXPECT_FLOAT_EQ(l->getScaleY(), 1.0f) << l->getString();
            } else if (auto* b = dynamic_cast<KvoFlexButton*>(c)) {
                ++buttons;
                EXPECT_FLOAT_EQ(b->getContentSize().height, singleButtonConfig().height)
                    << b->displayedText();
            }
        }
    }
    EXPECT_EQ(cells, 6 + 2 * 7 + 3 * 2);  // the played game's line score, two names a game
    EXPECT_EQ(buttons, 3 * 2);
}
const char* const kOptions = "Options";
const char* const kStrategyRow = "playerMenu/strategy";
const char* const kPassDefenses = "Pass Defenses";
/// The casual defence's pass defences, opened from the coach's menu: the
/// rows at one size, a long caption on two lines rather than smaller.
void passDefencesAtOneSize(kv::Probe& probe) {
    tapPaths<&kCoach, &kStrategyRow>(probe);
    tapTexts<&kPassDefenses>(probe);
    kv::Node* list = firstNamed(kv::Director::getInstance()->getRunningScene(), "specificsDialog");
    ASSERT_NE(list, nullptr);
    std::vector<float> sizes;
    for (kv::Node* c : list->getChildren())
        if (auto* b = dynamic_cast<KvoFlexButton*>(c);
            b && b->getValueLabel() && c->getName().rfind("info", 0) != 0)
            sizes.push_back(b->getValueLabel()->getScaleY());
    ASSERT_EQ(sizes.size(), 5u);
    for (float s : sizes) EXPECT_FLOAT_EQ(s, sizes.front());
    EXPECT_GE(sizes.front(), kLeastFittedScale);
}
/// The wild-card page of a single season whose current week it is: two
/// games of each conference, the first of them played, the others offering
/// their Sim and Play buttons.
void weekBracket(kv::Probe& probe) {
    auto* s = firstOfType<SeasonWeekScene>(kv::Director::getInstance()->getRunningScene());
    ASSERT_NE(s, nullptr);
    curr_season.career_flag = 0;
    curr_season.week = 17;
    std::vector<int> conference[2];
    for (int t = 0; t < kNumTeams; ++t) {
        curr_season.schedule[17][t] = new_opp_s{};
        conference[findDivisionForTeam(t) < 4 ? 0 : 1].push_back(t);
    }
    for (const std::vector<int>& teams : conference) {
        ASSERT_GE(teams.size(), 4u);
        for (int g = 0; g < 2; ++g) {
            new_opp_s& away = curr_season.schedule[17][teams[2 * g]];
            away.team = static_cast<uint8_t>(teams[2 * g]);
            away.opponent = static_cast<int8_t>(teams[2 * g + 1] + 1);
            if (&teams == &conference[0] && g == 0) {
                away.played = 1;
                away.points[0] = away.points[5] = 14;
                away.opp_points[3] = away.opp_points[5] = 10;
            }
        }
    }
    s->addWildcardContent();
    probe.runFrames(1);
}
std::string ancestry(const kv::Node* n) {
    std::string out;
    for (n = n->getParent(); n; n = n->getParent()) out += n->getName() + "/";
    return out;
}
/// Texts drawn smaller than the texts beside them that the relative-size
/// check lets pass: on a screen (a name ending in '*' stands for every screen
/// it begins), the labels under a node of that path, or of that text.
struct SmallText {
    const char* screen;
    const char* path;  ///< names from the label's parent up, "/" after each
    const char* text;  ///< how the label's text begins
};
const SmallText kSmallTexts[] = {
    // Sizes the screens' descriptions fix for the class, kept as written:
    // the call screens' tab headings (0.83) and values (0.8, 0.82) on the
    // smallest class,
    {"offence's*", "formationTab/content/", nullptr},
    {"offence's*", "two/content/", nullptr},
    {"offence's*", "three/content/", nullptr},
    {"offence's*", "four/content/", nullptr},
    {"offence's*", "five/content/", nullptr},
    {"defence's*", "formationTab/content/", nullptr},
    {"defence's*", "two/content/", nullptr},
    {"defence's*", "three/content/", nullptr},
    {"defence's*", "four/content/", nullptr},
    {"defence's*", "five/content/", nullptr},
    // the match options' tab captions (0.83) and values (0.8) there,
    {"customization", "two/", nullptr},
    {"customization", "three/", nullptr},
    // the draft's position captions (0.83 on the phone classes),
    {"pick*", "categoriesHeader/", nullptr},
    // the week's records under the names (0.8),
    {"week", nullptr, "("},
    // the seasons list's championship cells (both finalists with their
    // points, in a column of a fixed share of the width) and the career
    // players' names and figures in their fixed columns,
    {"seasons", "scrollContentNode/", nullptr},
    {"team's players", "scrollContentNode/", nullptr},
    // the scouting tabs' two-line captions with the team's full name,
    // centred in a fifth of the width at the caption scale at most,
    {"scouting*", "tab", nullptr},
    // the teams list's last column title in its share of the width on the
    // smallest class, the scoreboard's team names on their panels beside
    // the new game's message under it, the saved games' three lines
    // of long names in their fixed panel,
    {"teams", "categoriesHeader/", "Champions!"},
    {"new game", "scoreboard/", nullptr},
    {"saved games", "gamePanel/", nullptr},
    // and the leaders' last header caption, 8 further left than its
    // column's edge, so on the smallest class drawn smaller to keep off
    // the rule.
    {"season's leaders", "categoriesHeader/", "Rating"},
};
bool excused(const std::string& screen, const kv::Label* l) {
    const std::string path = ancestry(l);
    for (const SmallText& t : kSmallTexts) {
        const std::string name = t.screen;
        const bool on = name.back() == '*' ? screen.rfind(name.substr(0, name.size() - 1), 0) == 0
                                           : screen == name;
        if (on && (!t.path || path.find(t.path) != std::string::npos) &&
            (!t.text || l->getString().rfind(t.text, 0) == 0))
            return true;
    }
    return false;
}

bool inDialog(const kv::Node* n) {
    for (; n; n = n->getParent())
        if (dynamic_cast<const DialogLayer*>(n)) return true;
    return false;
}

const ScreenCase kScreens[] = {
    // The menus and the screens of a game, on the game the launch sets up.
    {.what = "splash", .group = Group::kMenus, .states = {INTROSTATE}, .runs = MAINSTATE},
    {"home", Group::kMenus, {MAINSTATE}},
    {"help", Group::kMenus, {MAINSTATE, HELPSTATE}},
    {.what = "new game",
     .group = Group::kMenus,
     .states = {MAINSTATE, NEWGAME_STATE},
     .expect = newGameSizes},
    {.what = "match options",
     .group = Group::kMenus,
     .states = {MAINSTATE, NEWGAME_STATE},
     .open = tapTexts<&kOptions>,
     .expect = matchOptionsSizes},
    {.what = "customization",
     .group = Group::kMenus,
     .states = {MAINSTATE, NEWGAME_STATE},
     .open = openDialog<GameCustomizationDialog>},
    {.what = "quarter length",
     .group = Group::kMenus,
     .states = {MAINSTATE, NEWGAME_STATE},
     .open = openDialog<ClockSpeedDialog>},
    {"home team", Group::kMenus, {MAINSTATE, SELECT_HOME_STATE}},
    {"visiting team", Group::kMenus, {MAINSTATE, SELECT_VISITOR_STATE}},
    {"scouted team", Group::kMenus, {MAINSTATE, SELECT_SCOUT_TEAM_STATE}},
    {"season's team", Group::kMenus, {MAINSTATE, SELECT_PRIMARY_SEASON_STATE}},
    {"career's team", Group::kMenus, {MAINSTATE, CAREER_SELECT_PRIMARY_TEAM_STATE}},
    {"scouting both", Group::kMenus, {MAINSTATE, SCOUTSTATE}},
    {"scouting one", Group::kMenus, {MAINSTATE, SCOUT_ONE_TEAM_STATE}},
    {"developer", Group::kMenus, {MAINSTATE, DEBUGSTATE}},
    {"saved games",
     Group::kMenus,
     {MAINSTATE, SAVED_GAMES_STATE},
     [] { writeLongestNamesSave(kv::FileUtils::getInstance()->getWritablePath()); }},
    {"coin toss", Group::kGame, {KOSTATE, KorRSTATE}, humanSides},
    {"kickoff", Group::kGame, {KOSTATE}, humanSides},
    {"kick return", Group::kGame, {KRSTATE}, humanSides},
    {"offence", Group::kGame, {OCSTATE}, humanSides},
    {"offence's play", Group::kGame, {OCSTATE}, tabbedCalls, "content/two"},
    {"offence's ball carrier", Group::kGame, {OCSTATE}, tabbedCalls, "content/three"},
    {"offence's blockers", Group::kGame, {OCSTATE}, tabbedCalls, "content/four"},
    {"offence's situation", Group::kGame, {OCSTATE}, tabbedCalls, "content/five"},
    {"offence's clock", Group::kGame, {OCSTATE}, humanSides, nullptr, openDialog<ClockDialog>},
    {"offence's coach menu", Group::kGame, {OCSTATE}, diagramCalls, nullptr, coachMenuOnLongRun},
    {"offence's plays",
     Group::kGame,
     {OCSTATE},
     callsNearGoal,
     "content/two",
     tapPaths<&kPlay, &kFieldGoals>},
    {"offence's timeout alert", Group::kGame, {OCSTATE}, humanSides, nullptr, timeoutAlert},
    {"defence", Group::kGame, {DCSTATE}, humanSides},
    {"defence's coach menu", Group::kGame, {DCSTATE}, diagramCalls, nullptr, tapPaths<&kCoach>},
    {"defence's second tab", Group::kGame, {DCSTATE}, tabbedCalls, "content/two"},
    {"defence's third tab", Group::kGame, {DCSTATE}, tabbedCalls, "content/three"},
    {"defence's fourth tab", Group::kGame, {DCSTATE}, tabbedCalls, "content/four"},
    {"defence's fifth tab", Group::kGame, {DCSTATE}, tabbedCalls, "content/five"},
    {"casual offence", Group::kGame, {OCSTATE}, casualSides},
    {.what = "casual defence",
     .group = Group::kGame,
     .states = {DCSTATE},
     .before = casualSides,
     .expect = passDefencesAtOneSize},
    {.what = "playback",
     .group = Group::kGame,
     .states = {MAINSTATE, ANIMATE_STATE},
     .before = humanSides,
     .field = true},
    {.what = "replay",
     .group = Group::kGame,
     .states = {MAINSTATE, REPLAYSTATE},
     .before = humanSides,
     .runs = ANIMATE_STATE,
     .field = true},
    {"results", Group::kGame, {OCSTATE, RESULTSSTATE}, playedRun},
    {"penalty", Group::kGame, {OCSTATE, PENSTATE}, humanSides},
    {"injury", Group::kGame, {OCSTATE, INJURYSTATE}, humanSides},
    {"drive summary", Group::kGame, {OCSTATE, DRIVESUMMARYSTATE}, humanSides},
    {"exit statistics", Group::kGame, {OCSTATE, EXITSTATE}},
    {"two minutes", Group::kGame, {OCSTATE, TWOMINSTATE}},
    {"half time", Group::kGame, {OCSTATE, HALFSTATE}},
    {"quarter's end", Group::kGame, {OCSTATE, QTRSTATE}},
    {"overtime", Group::kGame, {OCSTATE, OTSTATE}},
    {"game statistics", Group::kGame, {OCSTATE, GAMESTATSTATE}},
    {"home statistics", Group::kGame, {OCSTATE, HOMESTATSTATE}},
    {"visitor statistics", Group::kGame, {OCSTATE, VISITORSTATSTATE}},
    {"game summary", Group::kGame, {KOSTATE, MAINSTATE, FINAL_SUMMARY_STATE}},
    {"drives", Group::kGame, {OCSTATE, LIST_DRIVES_STATE}},
    {"achievements in a game", Group::kGame, {OCSTATE, INGAME_ACHIEVEMENTS_STATE}},
    {"achievements after a game", Group::kGame, {MAINSTATE, POSTGAME_ACHIEVEMENTS_STATE}},
    // A season's and a career's screens, on the simulator's career.
    {"season hub", Group::kCareer, {MAINSTATE, SEASONMAINSTATE}},
    {.what = "season's quarter length",
     .group = Group::kCareer,
     .states = {MAINSTATE, SEASONMAINSTATE},
     .open = openDialog<ClockSpeedDialog>},
    {.what = "new season",
     .group = Group::kCareer,
     .states = {MAINSTATE, SEASONMAINSTATE},
     .open = openDialog<NewSeasonDialog>,
     .expect = newSeasonSizes},
    {"week", Group::kCareer, {MAINSTATE, SEASON_WEEK_STATE}},
    {"standings",
     Group::kCareer,
     {MAINSTATE, SEASONRECSTATE},
     [] { userPrefs[kPrefStandingsByDivision] = 0; }},
    {"standings by division",
     Group::kCareer,
     {MAINSTATE, SEASONRECSTATE},
     [] { userPrefs[kPrefStandingsByDivision] = 1; }},
    {"season's team", Group::kCareer, {MAINSTATE, SEASONRECSTATE, SEASONTEAMSTATE}},
    {"season's leaders", Group::kCareer, {MAINSTATE, SEASONLDRSTATE}},
    {"career hub", Group::kCareer, {MAINSTATE, CAREER_MAIN_STATE}},
    {"coach", Group::kCareer, {MAINSTATE, CAREER_COACH_STATE}},
    {"seasons", Group::kCareer, {MAINSTATE, CAREER_ALL_SEASONS_STATE}},
    {"one season", Group::kCareer, {MAINSTATE, CAREER_ALL_SEASONS_STATE, CAREER_ONE_SEASON_STATE}},
    {"teams", Group::kCareer, {MAINSTATE, CAREER_ALL_TEAMS_STATE}},
    {"team history",
     Group::kCareer,
     {MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS}},
    {.what = "team's players",
     .group = Group::kCareer,
     .states = {MAINSTATE, CAREER_ALL_TEAMS_STATE, CAREER_ONE_TEAM_ALL_SEASONS},
     .open = tapTexts<&kPlayers>},
    {"player history",
     Group::kCareer,
     {MAINSTATE, CAREER_ONE_TEAM_ALL_SEASONS, CAREER_PLAYER_HISTORY_STATE}},
    // Last of the career's: it leaves the season a single one.
    {.what = "week's playoff bracket",
     .group = Group::kCareer,
     .states = {MAINSTATE, SEASON_WEEK_STATE},
     .open = weekBracket,
     .expect = bracketSizes},
    {"ratings review", Group::kOffseason, {MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER}},
    {.what = "ratings review's receivers",
     .group = Group::kOffseason,
     .states = {MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER},
     .open = scrollToText<&kWideReceivers>},
    {.what = "ratings review's defensive backs",
     .group = Group::kOffseason,
     .states = {MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER},
     .open = scrollToText<&kBacks>},
    {.what = "ratings review's punter",
     .group = Group::kOffseason,
     .states = {MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER},
     .open = scrollToText<&kPunter>},
    {"draft hub", Group::kOffseason, {MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN}},
    {"pick", Group::kOffseason, {MAINSTATE, CAREER_DRAFT_MAIN, CAREER_DRAFT_STATE}},
    {.what = "pick of a defensive back",
     .group = Group::kOffseason,
     .states = {MAINSTATE, CAREER_DRAFT_MAIN, CAREER_DRAFT_STATE},
     .open = tapTexts<&kDefense, &kBacks>},
    {"preseason roster",
     Group::kOffseason,
     {MAINSTATE, CAREER_MAIN_STATE, CAREER_PRESEASON_ROSTER}},
};

class EveryScreenFixture : public ScreenFixture {
  protected:
    std::string shot_class_;
    bool checking_ = true;  ///< false while screens only lead up to the ones checked
    void SetUp() override {
        ScreenFixture::SetUp();
        afterLaunch();
    }
    void afterLaunch() override {
        register_season_screens(scene_registry());
        register_offseason_screens(scene_registry());
        register_career_records_screens(scene_registry());
        ASSERT_TRUE(
            kv::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_anim.plist"));
        loadPlayerTextures();
    }
    /// The simulator's career copied into the writable directory and entered
    /// as the home screen enters a career; in its offseason when asked.
    void enterCareer(bool offseason) {
        ASSERT_TRUE(copySimulatedCareer(data.path())) << "the simulator made no career";
        curr_season.career_flag = 1;
        loadCareerLeague();
        ASSERT_EQ(readCareer(), 1);
        ASSERT_EQ(readSeasonStruct(), 1);
        CareerSeasonsListScene::resetScrollerToTop = 1;
        teamViewing = kSimulatedCareerTeam;
        seasonViewing = curr_career.seasons_completed;
        if (offseason) {
            curr_career.phase = kPhaseOffseason;
            seasonViewing = curr_career.seasons_completed - 1;
        }
        KvoTips::resetTips();
    }
    /// Builds the screen of the case, opens what it opens, and reports
    /// every text drawn too small and every dialog button out of reach.
    void show(const ScreenCase& c) {
        if (c.before) c.before();
        initStates();
        for (int16_t s : c.states) push(s);
        runSceneWithID(top());
        probe.runFrames(2);
        ASSERT_EQ(top(), c.runs ? c.runs : c.states.back()) << "not the screen meant";
        if (c.tab) {
            ASSERT_TRUE(probe.tap(c.tab)) << probe.error();
            probe.runFrames(1);
        }
        if (c.open) c.open(probe);
        check(c.what, c.field);
        if (c.expect) c.expect(probe);
        // A note the screen opens by itself (a tip, its first-time help) is
        // read and put away; the screen under it is checked too.
        if (c.open) return;
        for (const char* dismiss : {"Thanks", "Dismiss", "Ok, Thanks"}) {
            kv::Node* b = probe.findByText(dismiss);
            if (!b || !inDialog(b)) continue;
            ASSERT_TRUE(probe.tap(b)) << probe.error();
            probe.runFrames(2);
            check(std::string(c.what) + " under its note", c.field);
            break;
        }
    }
    void check(const std::string& what, bool field) {
        if (!checking_) return;
        if (const char* dir = std::getenv("KV_SCREEN_SHOTS"))
            probe.savePng(std::string(dir) + "/" + shot_class_ + "_" + what + ".png");
        const std::string where = what + " at " + shot_class_ + ": ";
        for (const std::string& l : unreadableLabels()) ADD_FAILURE() << where << l;
        const std::string screen = what.substr(0, what.find(" under its note"));
        // The seasons list's texts stand 2 points inside their columns, so
        // a letter may come up to its column's 1-point rule.
        const float picture_gap = screen == "seasons" ? 0.0f : -1;
        for (const std::string& l : unfitLabels(!field, picture_gap)) ADD_FAILURE() << where << l;
        for (const std::string& l :
             smallAmongTheirNeighbours([&](const kv::Label* l) { return excused(screen, l); }))
            ADD_FAILURE() << where << l;
        for (const std::string& b : unreachableDialogButtons(probe)) ADD_FAILURE() << where << b;
    }
};

using ScreenTableTest = EveryScreenFixture;

// Every registered screen is in the table, so a new one is checked too.
TEST_F(ScreenTableTest, EveryRegisteredScreenIsInTheTable) {
    std::set<int16_t> listed;
    for (const ScreenCase& c : kScreens) listed.insert(c.states.back());
    for (int16_t s = 0; s < 400; ++s)
        if (scene_registry().has(s)) {
            EXPECT_TRUE(listed.count(s)) << "state " << s << " is not in the table";
        }
}

/// A device class and the group of screens checked at it.
struct Checked {
    int w, h;
    Group group;
};

class EveryScreenTest : public EveryScreenFixture, public testing::WithParamInterface<Checked> {};

TEST_P(EveryScreenTest, EveryTextReadableAndEveryDialogButtonReachable) {
    const auto [w, h, group] = GetParam();
    launchAtClass(w, h);
    afterLaunch();
    shot_class_ = std::to_string(w) + "x" + std::to_string(h);
    // The league's two longest team names play, the longest at home.
    std::vector<int16_t> by_length(kNumTeams);
    for (int16_t i = 0; i < kNumTeams; ++i) by_length[i] = i;
    std::stable_sort(by_length.begin(), by_length.end(), [](int16_t a, int16_t b) {
        return std::strlen(names[a]) > std::strlen(names[b]);
    });
    for (int side = 0; side < 2; ++side) {
        game.team_idx[side] = by_length[side];
        readTeam(by_length[side], team[side]);
    }
    const game_s launched = game;
    std::vector<uint8_t> prefs(userPrefs, userPrefs + kSettingsSize);
    // A game's screens come after the menus, as a person reaches them: the
    // menus run first here too (checked by their own test), and the game's
    // screens find the records as the menus leave them.
    auto showAll = [&](Group of) {
        for (const ScreenCase& c : kScreens) {
            if (c.group != of) continue;
            SCOPED_TRACE(c.what);
            std::copy(prefs.begin(), prefs.end(), userPrefs);
            if (of == Group::kMenus || of == Group::kGame) game = launched;
            show(c);
        }
    };
    if (group == Group::kGame) {
        checking_ = false;
        showAll(Group::kMenus);
        checking_ = true;
    }
    if (group == Group::kCareer || group == Group::kOffseason)
        enterCareer(group == Group::kOffseason);
    showAll(group);
}

std::vector<Checked> everyClassAndGroup() {
    std::vector<Checked> out;
    for (auto [w, h] :
         {std::pair{480, 320}, std::pair{1136, 640}, std::pair{1024, 768}, std::pair{2048, 1536}})
        for (Group g : {Group::kMenus, Group::kGame, Group::kCareer, Group::kOffseason})
            out.push_back({w, h, g});
    return out;
}

std::string checkedName(const testing::TestParamInfo<Checked>& info) {
    static const char* const kNames[] = {"Menus", "Game", "Career", "Offseason"};
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
           kNames[static_cast<int>(info.param.group)];
}

// Each class and group is a test of its own, so CTest runs them side by side.
INSTANTIATE_TEST_SUITE_P(ClassesAndGroups, EveryScreenTest, testing::ValuesIn(everyClassAndGroup()),
                         checkedName);

}  // namespace
}  // namespace kvtest
