// The career's offseason screens on a career whose first season has been
// simulated: the ratings review, the draft hub with the computer's picks,
// the pick screen and its confirmation, and the preseason roster.
#include "screens/career/offseason_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "engine/table_view.h"
#include "engine/widget_button.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "league/simulation.h"
#include "league/standings.h"
#include "records/career_record.h"
#include "screens/career/career_draft_main_scene.h"
#include "screens/career/career_draft_scene.h"
#include "screens/career/career_main_scene.h"
#include "screens/career/career_offseason_scene.h"
#include "screens/career/career_roster_management_scene.h"
#include "support/career_fixture.h"
#include "support/layout_checks.h"
#include "support/screen_fixture.h"
#include "support/write_faults.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/kvo_tips.h"

namespace kvtest {
namespace {

constexpr int kUserTeam = 5;

class OffseasonScreensTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        register_offseason_screens(scene_registry());
        enterCareerInOffseason();
    }

    // A new career whose first season (with its playoffs) is simulated and
    // wrapped up, as the hub's simulation leaves it. The season is simulated
    // once for every test: each test enters the career from a copy of its
    // files and of the records the simulation left in memory.
    void enterCareerInOffseason() {
        namespace fs = std::filesystem;
        bool made_here = false;
        const fs::path made =
            sharedFixture("offseason-team5@" + buildStamp(), [&](const fs::path& work) {
                made_here = true;
                return makeCareerInOffseason(work);
            });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(fs::exists(made / "records")) << "no career in its offseason was made";
        if (made_here) {
            // This launch simulated the season: the tests start from a launch.
            for (const auto& e : fs::directory_iterator(data.path())) fs::remove_all(e.path());
            launch(1024, 768);
            register_offseason_screens(scene_registry());
        }
        for (const auto& e : fs::directory_iterator(made / "files"))
            fs::copy_file(e.path(), data.path() / e.path().filename(),
                          fs::copy_options::overwrite_existing);
        curr_season.career_flag = 1;
        loadCareerLeague();
        ASSERT_EQ(readCareer(), 1);
        ASSERT_EQ(readSeasonStruct(), 1);
        ASSERT_EQ(curr_career.phase, kPhaseOffseason);
        std::ifstream in(made / "records", std::ios::binary);
        for (auto [at, size] : simulatedRecords()) in.read(static_cast<char*>(at), size);
        ASSERT_TRUE(in) << "the records of the simulated season are short";
        // The standings rows point at the names of this process.
        for (team_rec_s& r : team_rec)
            if (r.name) r.name = names[r.team];
        seasonViewing = curr_career.seasons_completed - 1;
    }

    // The records the simulation leaves in memory beside what the files give
    // (only the standings rows hold a pointer, to their team's name).
    static std::vector<std::pair<void*, std::streamsize>> simulatedRecords() {
        return {{&game, sizeof game},
                {&team, sizeof team},
                {&curr_season, sizeof curr_season},
                {&team_rec, sizeof team_rec},
                {&reviewGames, sizeof reviewGames},
                {&sim_idx, sizeof sim_idx},
                {&sim_num, sizeof sim_num},
                {&sim_week, sizeof sim_week}};
    }

    // Simulates the career's first season here and keeps its files and
    // records in `to`.
    bool makeCareerInOffseason(const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        startCareerInOffseason();
        if (HasFatalFailure()) return false;
        fs::create_directory(to / "files");
        for (const auto& e : fs::directory_iterator(data.path()))
            fs::copy_file(e.path(), to / "files" / e.path().filename());
        std::ofstream out(to / "records", std::ios::binary);
        for (auto [at, size] : simulatedRecords()) out.write(static_cast<const char*>(at), size);
        return static_cast<bool>(out);
    }

    void startCareerInOffseason() {
        curr_season.career_flag = 1;
        career_s record{};
        record.user_team = kUserTeam;
        std::memcpy(record.first_name, "Test", 4);
        std::memcpy(record.last_name, "Coach", 5);
        CareerManager::createNewCareerFrom(record);
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        seasonViewing = 0;
        writeCareer();
        actuallySaveSeason();
        simulateCareerSeason(1);
        readCareer();
        ASSERT_EQ(curr_career.phase, kPhaseOffseason);
    }

    std::uintmax_t fileBytes(const char* name) {
        std::error_code ec;
        return std::filesystem::file_size(std::filesystem::path(data.str()) / name, ec);
    }

    // A fresh launch at that size, the career entered from home and `state`
    // run over its hub.
    KvoScrollLayer* openAtClass(int w, int h, int16_t state) {
        launch(w, h);
        register_offseason_screens(scene_registry());
        tapText("Play Your Career!");
        runStates({MAINSTATE, CAREER_MAIN_STATE, state});
        return running<KvoScrollLayer>();
    }

    // The hub's place under the offseason screens.
    void openReview() { runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER}); }

    void toDraft() {
        openReview();
        tapText("Dismiss");
        tapText("Advance to the Draft!");
        tapText("Yes, Let's Go!");
        ASSERT_EQ(top(), CAREER_DRAFT_MAIN);
    }

    // Puts the user's team at place `spot` of the order and reopens the hub.
    void userAt(int spot) {
        const int from = DraftManager::draftPositionForTeam(kUserTeam);
        std::swap(draftInfo.order[from], draftInfo.order[spot]);
        DraftManager::save();
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
    }

    // The pick screen, the user first on the clock.
    CareerDraftScene* openPickScreen() {
        toDraft();
        userAt(0);
        tapText("Start the Draft!");
        tapText("I Want to Choose");
        return running<CareerDraftScene>();
    }

    // The first available prospect's row on the pick screen.
    kv::WidgetButton* firstAvailable() {
        auto* s = running<CareerDraftScene>();
        if (!s || !s->scrollContentNode) return nullptr;
        for (kv::Node* n : s->scrollContentNode->getChildren())
            if (auto* b = dynamic_cast<kv::WidgetButton*>(n)) return b;
        return nullptr;
    }

    // On the pick screen: drafts the first available prospect of the list shown.
    int pickFirstAvailable() {
        kv::WidgetButton* b = firstAvailable();
        if (!b) return -1;
        const int pool = std::atoi(b->getName().c_str());
        if (!probe.tap(b)) return -1;  // below the visible part of the list
        probe.runFrames(2);
        tapText("Yes!");
        return pool;
    }

    // The labels of a row or band, left to right.
    static std::vector<kv::Label*> labelsOf(kv::Node* row) {
        std::vector<kv::Label*> out;
        if (!row) return out;
        for (kv::Node* n : row->getChildren())
            if (auto* l = dynamic_cast<kv::Label*>(n)) out.push_back(l);
        std::sort(out.begin(), out.end(),
                  [](kv::Label* a, kv::Label* b) { return a->getPositionX() < b->getPositionX(); });
        return out;
    }
    static std::vector<std::string> textsOf(kv::Node* row) {
        std::vector<std::string> out;
        for (kv::Label* l : labelsOf(row)) out.push_back(l->getString());
        return out;
    }
    // The text of a row's label that stands under the header `title` of its band.
    static std::string under(kv::Node* band, kv::Node* row, const std::string& title) {
        for (kv::Label* h : labelsOf(band))
            if (h->getString() == title)
                for (kv::Label* l : labelsOf(row))
                    if (std::abs(l->getPositionX() - h->getPositionX()) < 0.5f)
                        return l->getString();
        return "?";
    }
    // Where two one-line texts of a row overlap or one runs past the
    // screen's right edge; empty when none does.
    static std::string crowding(kv::Node* row, float right) {
        std::vector<kv::Label*> line;
        for (kv::Label* l : labelsOf(row)) {
            const kv::Rect r = l->getWorldBoundingBox();
            if (r.getMaxX() > right + 0.5f) return "\"" + l->getString() + "\" passes the edge";
            if (l->getString().find('\n') == std::string::npos && l->getString() != " ")
                line.push_back(l);
        }
        for (size_t k = 1; k < line.size(); ++k)
            if (line[k]->getWorldBoundingBox().getMinX() <
                line[k - 1]->getWorldBoundingBox().getMaxX() - 0.5f)
                return "\"" + line[k - 1]->getString() + "\" runs into \"" + line[k]->getString() +
                       "\"";
        return {};
    }
    // Every row, band and header of a list, each checked as `crowding` does.
    static void expectUncrowded(const std::vector<kv::Node*>& rows) {
        const float right = kv::Director::getInstance()->getVisibleSize().width;
        for (kv::Node* row : rows) {
            const std::string what = crowding(row, right);
            EXPECT_TRUE(what.empty()) << row->getName() << ": " << what;
        }
    }

    // The row of the first promote or demote arrow that reaches under the
    // scroll bar; empty when none does. One may meet the bar's edge.
    static std::string arrowUnderTheScrollBar(KvoScrollLayer* s) {
        kv::Node* bar = nullptr;
        std::vector<kv::Node*> open = {s};
        while (!open.empty() && !bar) {
            kv::Node* n = open.back();
            open.pop_back();
            if (n->getName() == "scrollbar_container") bar = n;
            for (kv::Node* c : n->getChildren()) open.push_back(c);
        }
        if (!bar) return "no scroll bar";
        const float left = bar->getWorldBoundingBox().getMinX() + 0.01f;
        for (kv::Node* row : s->scrollContentNode->getChildren())
            for (kv::Node* n : row->getChildren())
                if (dynamic_cast<KvoFlexButton*>(n) && n->getRotation() != 0 &&
                    n->getWorldBoundingBox().getMaxX() > left)
                    return row->getName();
        return "";
    }

    int userChoiceCount() {
        int n = 0;
        for (const Draftee& d : DraftPoolManager::draftPool)
            n += d.team == kUserTeam && d.round != -1;
        return n;
    }
};

TEST_F(OffseasonScreensTest, ReviewOpensWithItsHelpAndLeadsToTheDraft) {
    openReview();
    ASSERT_NE(running<CareerOffseasonScene>(), nullptr);
    EXPECT_TRUE(shows("Postseason Roster Update"));
    EXPECT_TRUE(shows(
        "The season is over, and your players are older.  This screen displays their updated "
        "ratings to help you determine your draft needs.\n\nAn asterick by a player's name means "
        "that player has one or more modified ratings.\n\nYounger players have a higher chance "
        "of improving (though some will fade), while older players have a higher chance of "
        "declining.\n\nSome players (QBs, Kickers, Punters) have more information to display, so "
        "tap the >> button on each to toggle that group's information."));
    EXPECT_NE(probe.findByText("Advance to the Draft!"), nullptr);
    EXPECT_EQ(labelText().find("Manage"), std::string::npos);
    tapText("Dismiss");
    tapText("Advance to the Draft!");
    tapText("Not Yet");
    EXPECT_EQ(top(), CAREER_OFFSEASON_ROSTER);
    readCareer();
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    tapText("Advance to the Draft!");
    tapText("Yes, Let's Go!");
    EXPECT_EQ(top(), CAREER_DRAFT_MAIN);
    readCareer();
    EXPECT_EQ(curr_career.phase, kPhaseDraft);
    // Reached through the review, the draft shows next season's year.
    EXPECT_TRUE(shows("Welcome to the " +
                      std::to_string(curr_career.first_year + curr_career.seasons_completed) +
                      " Draft!"));
    EXPECT_NE(probe.findByText("Start the Draft!"), nullptr);
}

// The hub's action opens the ratings review and the preseason roster at
// their tops, wherever they were left scrolled; the review is titled for
// the offseason the hub's button names.
TEST_F(OffseasonScreensTest, HubOpensTheReviewAndTheRosterAtTheirTops) {
    auto atTop = [this] {
        auto* s = running<KvoScrollLayer>();
        if (!s || !s->scrollView) return false;
        return s->scrollView->getContentOffset().y == s->scrollView->minContainerOffset().y;
    };
    KvoTips::turnTipsOff();
    runStates({MAINSTATE, CAREER_MAIN_STATE});
    kv::UserDefault::getInstance()->setFloatForKey("scrollPositionForCareerOffseasonRoster", -1);
    CareerOffseasonScene::resetScrollerToTop = 0;
    const std::string offseason = CareerMainScene::actionText();
    ASSERT_EQ(offseason, std::to_string(curr_career.first_year + curr_career.seasons_completed) +
                             " Offseason");
    ASSERT_TRUE(probe.tap("actionButton")) << probe.error();
    probe.runFrames(2);
    ASSERT_EQ(top(), CAREER_OFFSEASON_ROSTER);
    EXPECT_TRUE(atTop());
    EXPECT_TRUE(shows(offseason + " Ratings Changes")) << labelText();

    tapText("Dismiss");
    tapText("Advance to the Draft!");
    tapText("Yes, Let's Go!");
    tapText("Start the Draft!");
    CareerManager::advancePhase();
    runStates({MAINSTATE, CAREER_MAIN_STATE});
    kv::UserDefault::getInstance()->setFloatForKey("", -1);  // the roster's own key
    CareerRosterManagementScene::resetScrollerToTop = 0;
    ASSERT_TRUE(probe.tap("actionButton")) << probe.error();
    probe.runFrames(2);
    ASSERT_EQ(top(), CAREER_PRESEASON_ROSTER);
    EXPECT_TRUE(atTop());
}

// A full device at the advance: the player is told, the review stays, and
// the career's files and record are as they were.
TEST_F(OffseasonScreensTest, AnAdvanceThatCannotBeSavedSaysSoAndStaysInTheReview) {
    openReview();
    tapText("Dismiss");
    const long pool = fileSize("draftPool");
    const long info = fileSize("draftInfo");
    tapText("Advance to the Draft!");
    setWriteFault(1, WriteFault::kNoSpace);
    tapText("Yes, Let's Go!");
    EXPECT_EQ(top(), CAREER_OFFSEASON_ROSTER);
    EXPECT_TRUE(shows("Not Saved"));
    EXPECT_EQ(curr_career.phase, kPhaseOffseason);
    career_s stored{};
    ASSERT_EQ(readCareer(stored), 1);
    EXPECT_EQ(stored.phase, kPhaseOffseason);
    EXPECT_EQ(fileSize("draftPool"), pool);
    EXPECT_EQ(fileSize("draftInfo"), info);
    EXPECT_FALSE(fileExists("writeJournal"));
}

TEST_F(OffseasonScreensTest, ConfirmedPickIsTheUsersPlaceInTheRound) {
    toDraft();
    userAt(9);
    tapText("Start the Draft!");
    // The nine teams before the user have picked.
    EXPECT_EQ(draftInfo.round, 1);
    EXPECT_EQ(draftInfo.selector, 9);
    EXPECT_NE(probe.findByText("Choose for Me!"), nullptr);
    tapText("I Want to Choose");
    ASSERT_EQ(top(), CAREER_DRAFT_STATE);
    // "Hmm, Not Yet" and "Draft Main" change nothing.
    ASSERT_NE(firstAvailable(), nullptr);
    ASSERT_TRUE(probe.tap(firstAvailable()));
    probe.runFrames(2);
    tapText("Hmm, Not Yet");
    tapText("Draft Main");
    EXPECT_EQ(top(), CAREER_DRAFT_MAIN);
    EXPECT_EQ(draftInfo.selector, 9);
    tapText("I Want to Choose");
    const int pool = pickFirstAvailable();
    ASSERT_GE(pool, 0);
    EXPECT_EQ(top(), CAREER_DRAFT_MAIN);
    const Draftee& d = DraftPoolManager::draftPool[pool];
    EXPECT_EQ(d.team, kUserTeam);
    EXPECT_EQ(d.overall, 10);
    EXPECT_EQ(fileBytes("draftInfo"), 1928u);
    // The rest of the round has been picked after the user.
    EXPECT_EQ(DraftManager::currentSelector(), -1);
    EXPECT_NE(probe.findByText("Continue Until My Turn"), nullptr);
    EXPECT_NE(CareerDraftMainScene::pickText(10).find(" selected "), std::string::npos);
}

// Every group's confirmation keeps its ratings and its closing note clear
// of the button bar at every screen size.
TEST_F(OffseasonScreensTest, ConfirmationNotesStandAboveTheButtons) {
    toDraft();
    userAt(0);
    tapText("Start the Draft!");
    const std::pair<int, int> sizes[] = {{480, 320}, {1024, 768}, {2048, 1536}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        launch(w, h);
        register_offseason_screens(scene_registry());
        tapText("Play Your Career!");
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        tapText("I Want to Choose");
        auto* s = running<CareerDraftScene>();
        ASSERT_NE(s, nullptr);
        for (int type = 0; type < kDraftPositionTypes; ++type) {
            SCOPED_TRACE(type);
            s->candidate = Draftee{};
            s->candidate.position_type = type;
            s->displayConfirmation();
            kv::Node* dialog = s->getChildByName("confirmDialog");
            ASSERT_NE(dialog, nullptr);
            // The dialog's nodes: its two answers and the note's label.
            std::vector<kv::Node*> nodes = {dialog};
            float bar = -1;
            const std::string note = CareerDraftScene::confirmationLines(s->candidate).back();
            std::vector<kv::Label*> notes;
            for (size_t k = 0; k < nodes.size(); ++k) {
                kv::Node* n = nodes[k];
                if (n->getName() == "0" || n->getName() == "-1")
                    bar = std::max(bar, n->getWorldBoundingBox().getMaxY());
                if (auto* l = dynamic_cast<kv::Label*>(n); l && l->getString() == note)
                    notes.push_back(l);
                for (kv::Node* c : n->getChildren()) nodes.push_back(c);
            }
            ASSERT_GT(bar, 0);
            ASSERT_EQ(notes.size(), 1u) << note;
            EXPECT_GE(notes[0]->getWorldBoundingBox().getMinY(), bar) << note;
            tapText("Hmm, Not Yet");
        }
    }
}

TEST_F(OffseasonScreensTest, UserPickingFirstOrLastInTheRound) {
    toDraft();
    userAt(0);
    tapText("Start the Draft!");
    EXPECT_EQ(draftInfo.selector, 0);  // nobody picks before the user
    tapText("Choose for Me!");
    EXPECT_EQ(DraftManager::currentSelector(), -1);

    // Last: all 31 computer teams pick first, and the user's pick ends the round.
    userAt(31);
    draftInfo.round = 6;
    draftInfo.selector = 0;
    DraftManager::clearDraftChoices();
    DraftManager::save();
    runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
    EXPECT_EQ(draftInfo.selector, 31);
    tapText("Choose for Me!");
    EXPECT_NE(probe.findByText("Continue Until My Turn"), nullptr);
    tapText("Continue Until My Turn");
    EXPECT_EQ(draftInfo.round, 7);
    EXPECT_EQ(draftInfo.selector, 31);
    tapText("I Want to Choose");
    const int pool = pickFirstAvailable();
    ASSERT_GE(pool, 0);
    EXPECT_EQ(DraftPoolManager::draftPool[pool].overall, 224);
    EXPECT_TRUE(shows("The " + std::to_string(offseasonYear()) + " Draft is Now Finished!"));
    EXPECT_NE(probe.findByText("Advance to Preseason"), nullptr);
}

TEST_F(OffseasonScreensTest, PickRowsNameTheDraftee) {
    toDraft();
    userAt(3);
    tapText("Start the Draft!");
    draftInfo.choices[0].position_type = kDraftOffLine;
    std::memcpy(draftInfo.choices[1].prospect, "Abe\0", 4);
    std::memcpy(draftInfo.choices[1].prospect + 24, "Lintz\0", 6);
    draftInfo.choices[1].position_type = kDraftQB;
    const std::string t0 = field_text(names[draftInfo.order[0]]),
                      t1 = field_text(names[draftInfo.order[1]]);
    EXPECT_EQ(CareerDraftMainScene::pickText(1), " 1. " + t0 + " selected Offensive Line");
    EXPECT_EQ(CareerDraftMainScene::pickText(2),
              " 2. " + t1 + " selected Abe Lintz at Quarterback");
    EXPECT_EQ(CareerDraftMainScene::pickText(4), " 4. " + field_text(names[kUserTeam]));
    // The user's row is red, the others black.
    kv::Node* mine = probe.findByText(CareerDraftMainScene::pickText(4));
    kv::Node* other = probe.findByText(CareerDraftMainScene::pickText(5));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(mine->getColor(), kv::Color3B(196, 1, 1));
    EXPECT_EQ(other->getColor(), kv::Color3B::BLACK);
}

TEST_F(OffseasonScreensTest, SecondQuarterbackIsRefused) {
    toDraft();
    userAt(0);
    tapText("Start the Draft!");
    tapText("I Want to Choose");
    // The pick screen opens on the quarterbacks' passing columns; ">>" switches.
    EXPECT_FALSE(shows("Lead"));
    tapText(">>");
    EXPECT_TRUE(shows("Lead"));
    tapText(">>");
    EXPECT_FALSE(shows("Lead"));
    ASSERT_GE(pickFirstAvailable(), 0);
    tapText("Continue Until My Turn");
    tapText("I Want to Choose");
    EXPECT_TRUE(shows("You cannot select any more Quarterbacks this year"));
    EXPECT_EQ(firstAvailable(), nullptr);
    // Nor can the pick be forced through the draft's rules.
    int another_qb = -1;
    for (const Draftee& d : DraftPoolManager::draftPool)
        if (d.position_type == kDraftQB && d.round == -1) another_qb = d.pool_index;
    EXPECT_EQ(DraftManager::userPicks(another_qb), DraftPickResult::kGroupFull);
}

TEST_F(OffseasonScreensTest, PickIsRefusedWhileAnotherTeamIsOnTheClock) {
    toDraft();
    userAt(20);
    draftInfo.round = 1;
    draftInfo.selector = 3;
    const int before = userChoiceCount();
    EXPECT_EQ(DraftManager::userPicks(0), DraftPickResult::kNotOnTheClock);
    EXPECT_EQ(userChoiceCount(), before);
    EXPECT_EQ(DraftPoolManager::draftPool[0].round, -1);
}

TEST_F(OffseasonScreensTest, DamagedDraftStateIsRebuiltAndSaid) {
    toDraft();
    struct Case {
        const char* what;
        void (*damage)(DraftStatus_s&);
    };
    const Case cases[] = {
        {"team twice in the order", [](DraftStatus_s& d) { d.order[3] = d.order[4]; }},
        {"order entry out of range", [](DraftStatus_s& d) { d.order[0] = 40; }},
        {"round 8", [](DraftStatus_s& d) { d.round = 8; }},
        {"selector 33", [](DraftStatus_s& d) { d.selector = 33; }},
        {"position type 13", [](DraftStatus_s& d) { d.choices[2].position_type = 13; }},
        {"name not terminated",
         [](DraftStatus_s& d) { std::memset(d.choices[5].prospect, 'A', 24); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DraftStatus_s bad = draftInfo;
        bad.round = 2;
        c.damage(bad);
        std::ofstream(std::filesystem::path(data.str()) / "draftInfo", std::ios::binary)
            .write(reinterpret_cast<const char*>(&bad), sizeof bad);
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        EXPECT_TRUE(shows("Draft Restarted"));
        EXPECT_EQ(draftInfo.round, 0);
        EXPECT_TRUE(DraftManager::draftInfoValid(draftInfo));
    }
}

// The data folder's files but the settings the screens keep (the user
// defaults, the tips seen).
Files careerFiles(const std::string& dir) {
    Files out = files_in(dir);
    out.erase("UserDefault.txt");
    out.erase("TipsFile");
    return out;
}

int draftedCount() {
    return static_cast<int>(std::count_if(std::begin(DraftPoolManager::draftPool),
                                          std::end(DraftPoolManager::draftPool),
                                          [](const Draftee& d) { return d.round != -1; }));
}

// A draft file lost mid-draft, or missing at a launch, restarts the whole
// draft and says so: no team is left to make every pick from an order of
// zeros, and no pick stays in the pool or in the state without the other.
TEST_F(OffseasonScreensTest, LostDraftFilesRestartTheDraftConsistently) {
    toDraft();
    tapText("Start the Draft!");
    tapText("Choose for Me!");
    tapText("Continue Until My Turn");
    ASSERT_GT(draftedCount(), kPicksPerRound);
    const DraftStatus_s mid = draftInfo;
    std::vector<Draftee> mid_pool(std::begin(DraftPoolManager::draftPool),
                                  std::end(DraftPoolManager::draftPool));
    const std::filesystem::path dir(data.str());
    struct Case {
        const char* what;
        bool launch;    // the program starts afresh: nothing of the draft in memory
        bool writable;  // a directory in a file's place cannot be written over
        void (*damage)(const std::filesystem::path& dir);
    };
    const Case cases[] = {
        {"state replaced by a directory at launch", true, false,
         [](const std::filesystem::path& d) {
             std::filesystem::remove(d / "draftInfo");
             std::filesystem::create_directory(d / "draftInfo");
         }},
        {"state missing at launch", true, true,
         [](const std::filesystem::path& d) { std::filesystem::remove(d / "draftInfo"); }},
        {"state damaged mid-draft", false, true,
         [](const std::filesystem::path& d) {
             std::filesystem::resize_file(d / "draftInfo", 100);
         }},
        {"pool damaged mid-draft", false, true,
         [](const std::filesystem::path& d) {
             std::filesystem::resize_file(d / "draftPool", 5000);
         }},
        {"pool replaced by a directory at launch", true, false,
         [](const std::filesystem::path& d) {
             std::filesystem::remove(d / "draftPool");
             std::filesystem::create_directory(d / "draftPool");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"draftInfo", "draftPool"}) std::filesystem::remove_all(dir / name);
        draftInfo = mid;
        std::copy(mid_pool.begin(), mid_pool.end(), DraftPoolManager::draftPool);
        ASSERT_TRUE(DraftManager::save());
        c.damage(dir);
        if (c.launch) reset_draft_records();
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        EXPECT_TRUE(shows("Draft Restarted"));
        EXPECT_EQ(draftInfo.round, 0);
        EXPECT_TRUE(DraftManager::draftInfoValid(draftInfo));
        EXPECT_EQ(draftedCount(), 0);
        // The restarted draft's first round: each team picks once, the
        // user's team in its turn; with a file that cannot be written the
        // draft does not start, and the hub says so.
        tapText("Ok, Thanks!");
        tapText("Start the Draft!");
        if (!c.writable) {
            EXPECT_TRUE(shows("Draft Not Started"));
            EXPECT_EQ(draftInfo.round, 0);
            EXPECT_EQ(draftedCount(), 0);
            continue;
        }
        EXPECT_EQ(DraftManager::currentTeam(), kUserTeam);
        EXPECT_EQ(draftedCount(), DraftManager::myDraftSpot());
    }
}

TEST_F(OffseasonScreensTest, WholeDraftByTapsEndsInSeasonPlayWithValidRosters) {
    toDraft();
    tapText("Start the Draft!");
    for (int round = 1; round <= kDraftRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(draftInfo.round, round);
        ASSERT_NE(probe.findByText("I Want to Choose"), nullptr);
        tapText("I Want to Choose");
        // A position group with room: walk the modes until a prospect is listed.
        int pool = -1;
        for (const char* mode : {"Spcl Teams", "Offense", "Linemen", "Defense"}) {
            tapText(mode);
            auto* s = running<CareerDraftScene>();
            ASSERT_NE(s, nullptr);
            for (int c = 0; c < 5 && pool < 0; ++c) {
                if (CareerDraftScene::positionTypeOf(s->draftMode, c) < 0) break;
                ASSERT_TRUE(probe.tap(s->categoryButtons[c])) << probe.error();
                probe.runFrames(1);
                pool = pickFirstAvailable();
            }
            if (pool >= 0) break;
        }
        ASSERT_GE(pool, 0);
        EXPECT_EQ(DraftPoolManager::draftPool[pool].team, kUserTeam);
        if (round < kDraftRounds) tapText("Continue Until My Turn");
    }
    EXPECT_EQ(userChoiceCount(), kDraftRounds);
    tapText("Advance to Preseason");
    tapText("Yes, Let's Go!");
    ASSERT_EQ(top(), CAREER_PRESEASON_ROSTER);
    ASSERT_NE(running<CareerRosterManagementScene>(), nullptr);
    const std::string text = labelText();
    EXPECT_NE(text.find(" (R)"), std::string::npos);
    EXPECT_NE(text.find(" (X)"), std::string::npos);
    EXPECT_TRUE(shows("(R) = Rookie, (X) = Cut"));
    tapText("All Done!");
    tapText("Yes, Let's Go!");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    EXPECT_EQ(fileBytes("extendedRoster"), 5456u);
    readCareer();
    EXPECT_EQ(curr_career.phase, kPhaseSeasonPlay);
    for (int t = 0; t < kNumTeams; ++t)
        for (int k = 0; k < kRosterSize; ++k) {
            ASSERT_LT(roster_entry(allTeams[t].h.roster, k), allPlayers.size()) << t << " " << k;
            ASSERT_LT(roster_entry(curr_season.roster[t], k), allPlayers.size()) << t << " " << k;
        }
}

// The draft hub at every class: the instructions stand under the title by
// its unscaled height over 0.8 and 20 points more; each pick's text starts
// at its row's left edge.
TEST_F(OffseasonScreensTest, DraftHubTextsStandWhereTheyBelong) {
    toDraft();
    const std::pair<int, int> sizes[] = {{480, 320}, {1136, 640}, {1024, 768}, {2048, 1536}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        KvoScrollLayer* s = openAtClass(w, h, CAREER_DRAFT_MAIN);
        ASSERT_NE(s, nullptr);
        kv::Node* panel = s->scrollContentNode->getChildByName("instructions");
        ASSERT_NE(panel, nullptr);
        kv::Node* title = nullptr;
        for (kv::Node* n : panel->getChildren())
            if (n->displayedText().rfind("Welcome to the ", 0) == 0) title = n;
        kv::Node* help = panel->getChildByName("helpText");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(help, nullptr);
        EXPECT_NEAR(worldBox(help).getMaxY(),
                    worldBox(title).getMaxY() - title->getContentSize().height / 0.8f - scaled(20),
                    0.5f);
        // The arrow halfway between the text and the panel's bottom, drawn
        // smaller where the text leaves it less room than it needs.
        kv::Node* arrow = panel->getChildByName("arrow");
        ASSERT_NE(arrow, nullptr);
        const kv::Rect a = worldBox(arrow), p = worldBox(panel), t = worldBox(help);
        EXPECT_NEAR(a.getMidY(), (t.getMinY() + p.getMinY()) / 2, 0.5f);
        EXPECT_GE(a.getMinY(), p.getMinY() - 0.5f);
        EXPECT_LE(a.getMaxY(), t.getMinY() + 0.5f);
    }
    tapText("Start the Draft!");
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        KvoScrollLayer* s = openAtClass(w, h, CAREER_DRAFT_MAIN);
        ASSERT_NE(s, nullptr);
        int rows = 0;
        for (kv::Node* row : s->scrollContentNode->getChildren()) {
            const std::vector<kv::Label*> texts = labelsOf(row);
            ASSERT_EQ(texts.size(), 1u) << row->getName();
            EXPECT_NEAR(worldBox(texts[0]).getMinX(), worldBox(row).getMinX(), 0.5f);
            ++rows;
        }
        EXPECT_EQ(rows, kPicksPerRound);
    }
}

TEST_F(OffseasonScreensTest, ChooseForMeKeepsEveryGroupWithinItsSpareEntries) {
    toDraft();
    tapText("Start the Draft!");
    for (int round = 1; round <= kDraftRounds; ++round) {
        SCOPED_TRACE(round);
        tapText("Choose for Me!");
        if (round < kDraftRounds) tapText("Continue Until My Turn");
    }
    EXPECT_NE(probe.findByText("Advance to Preseason"), nullptr);
    // The last step's button is blue with the white text of every step.
    auto* advance = dynamic_cast<KvoFlexButton*>(probe.findByText("Advance to Preseason"));
    ASSERT_NE(advance, nullptr);
    ASSERT_NE(advance->getValueLabel(), nullptr);
    EXPECT_EQ(advance->getColor(), kv::Color3B(0, 190, 242));
    EXPECT_EQ(advance->getValueLabel()->getColor(), kv::Color3B::WHITE);
    // Spare entries per position type: one, two for receivers, linebackers
    // and defensive backs.
    const int spares[kDraftPositionTypes] = {1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    int taken[kDraftPositionTypes] = {};
    for (const Draftee& d : DraftPoolManager::draftPool)
        if (d.team == kUserTeam && d.round != -1) ++taken[d.position_type];
    for (int t = 0; t < kDraftPositionTypes; ++t)
        EXPECT_LE(taken[t], spares[t]) << DrafteeManager::longPositionText(t);
    // Every draftee is on the roster the preseason builds.
    ExtendedRoster r;
    ExtendedRosterManager::initializeForTeam(r, kUserTeam, true);
    int rookies = 0;
    auto count = [&rookies](const player_s* rows, int n) {
        for (int i = 0; i < n; ++i) rookies += rows[i].c.list_idx == kRowDraftee;
    };
    count(r.qb, 3), count(r.hb, 3), count(r.fb, 3), count(r.te, 4), count(r.wr, 7), count(r.lb, 7);
    count(r.db, 9), count(r.kicker, 2), count(r.punter, 2), count(r.kr, 3), count(r.pr, 3);
    rookies += (r.off_line[1].id == kRowDraftee) + (r.def_line[1].id == kRowDraftee);
    EXPECT_EQ(rookies, userChoiceCount());
}

TEST_F(OffseasonScreensTest, PreseasonReordersAndRefusesToAdvanceWithoutItsRoster) {
    toDraft();
    tapText("Start the Draft!");
    CareerManager::advancePhase();  // the computer's draft is not needed here
    runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_PRESEASON_ROSTER});
    auto* s = running<CareerRosterManagementScene>();
    ASSERT_NE(s, nullptr);
    // Read by value: the roster is packed, so its numbers are not aligned
    // for the references the comparisons take.
    auto qbAt = [s](int i) -> int32_t { return s->editRoster.qb[i].c.list_idx; };
    const int32_t first = qbAt(0), second = qbAt(1);
    // The down arrow of the first quarterback swaps the two; the first has
    // no up arrow.
    kv::Node* row = s->scrollContentNode->getChildByName("QBs:0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getChildren().size(), labelsOf(row).size() + 1);  // the labels and one arrow
    ASSERT_TRUE(probe.scrollTo(row)) << probe.error();
    ASSERT_TRUE(probe.tap(row->getChildByName("0"))) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(qbAt(0), second);
    EXPECT_EQ(qbAt(1), first);
    // The second quarterback's up arrow swaps them back.
    row = s->scrollContentNode->getChildByName("QBs:1");
    ASSERT_NE(row, nullptr);
    kv::Node* up = nullptr;
    for (kv::Node* n : row->getChildren())
        if (dynamic_cast<KvoFlexButton*>(n) && n->getRotation() > 0) up = n;
    ASSERT_TRUE(probe.tap(up)) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(qbAt(0), first);
    row = s->scrollContentNode->getChildByName("QBs:0");
    ASSERT_TRUE(probe.tap(row->getChildByName("0"))) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(qbAt(0), second);
    // A back tap saves the order; a second tap before the rebuild does nothing.
    tapText("Career");
    EXPECT_EQ(top(), CAREER_MAIN_STATE);
    ExtendedRoster stored{};
    EXPECT_FALSE(ExtendedRosterManager::loadOrRebuild(stored));
    EXPECT_EQ(stored.qb[0].c.list_idx, second);
    // A damaged roster file is rebuilt before the screen shows it, and said so.
    {
        ExtendedRoster bad = stored;
        bad.qb[1].c.list_idx = 1000000;
        std::ofstream(std::filesystem::path(data.str()) / "extendedRoster", std::ios::binary)
            .write(reinterpret_cast<const char*>(&bad), sizeof bad);
    }
    runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_PRESEASON_ROSTER});
    EXPECT_TRUE(shows("Roster Rebuilt"));
    s = running<CareerRosterManagementScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ExtendedRosterManager::rosterValid(s->editRoster));
}

TEST_F(OffseasonScreensTest, ReviewPanelsShowTheTeamsRatingsAgainstLastSeason) {
    // A known team: its own figures, and a last season whose lines were one
    // run blocking weaker and one pass rush stronger.
    team_header_s& h = allTeams[kUserTeam].h;
    h.penalty_pct = 7, h.fumble_pct = 3, h.opp_fumble_pct = 2;
    h.red_zone_offense = 61, h.red_zone_defense = 44;
    h.run_blocking = 6, h.pass_blocking = 5, h.run_defense = 4, h.pass_defense = 5, h.pass_rush = 6;
    team_s before{};
    readTeam(kUserTeam, before);
    before.h.run_blocking = 5, before.h.pass_rush = 7;
    ASSERT_EQ(saveTeamPreviousRatings(before), 1);
    openReview();
    tapText("Dismiss");
    auto* s = running<CareerOffseasonScene>();
    ASSERT_NE(s, nullptr);
    kv::Node* c = s->scrollContentNode;
    EXPECT_EQ(textsOf(c->getChildByName("Team Ratings:0")),
              (std::vector<std::string>{capitalizeString(field_text(names[kUserTeam])), "7", "3"}));
    kv::Node* off = c->getChildByName("Offensive Line:0");
    kv::Node* def = c->getChildByName("Defensive Line:0");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(textsOf(off), (std::vector<std::string>{"Offensive Line*", "6", "5", "61"}));
    EXPECT_EQ(textsOf(def),
              (std::vector<std::string>{"Defensive Line*", "4", "5", "6", "44", "2"}));
    // The better run blocking is green with an up arrow, the weaker pass rush
    // red with a down arrow; the team's own figures are never compared.
    EXPECT_EQ(labelsOf(off)[1]->getColor(), kv::Color3B(0, 153, 76));
    EXPECT_EQ(labelsOf(off)[2]->getColor(), kv::Color3B::BLACK);
    EXPECT_EQ(labelsOf(def)[3]->getColor(), kv::Color3B(196, 1, 1));
    EXPECT_NE(off->getChildByName("up"), nullptr);
    EXPECT_NE(def->getChildByName("down"), nullptr);
    EXPECT_EQ(labelsOf(def)[4]->getColor(), kv::Color3B::BLACK);
    // Read only: no "Manage" column and no buttons in the panels.
    for (const char* band : {"Team Offense", "Team Defense"})
        for (const std::string& t : textsOf(c->getChildByName(band))) EXPECT_NE(t, "Manage");
    EXPECT_EQ(off->getChildByName("0"), nullptr);
    // The receivers and the defenders name their positions.
    EXPECT_EQ(textsOf(c->getChildByName("Wide Receivers:0"))[1], "FL1");
    EXPECT_EQ(textsOf(c->getChildByName("Wide Receivers:4"))[1], "WR ");
    EXPECT_EQ(textsOf(c->getChildByName("Linebackers:0"))[1], "LOLB");
    EXPECT_EQ(textsOf(c->getChildByName("Defensive Backs:4"))[1], "NICKEL");
}

// The review's rise and fall arrows and the glyphs of the preseason's
// promote and demote buttons are one picture, drawn at the scales the layout
// gives. At every class an arrow is large enough to read, inside its row and
// clear of its figures; a glyph is a good part of its button, inside it and
// centred on it.
TEST_F(OffseasonScreensTest, ChangeArrowsAndMoveButtonGlyphsReadAtEveryClass) {
    // Last season's lines: one run blocking weaker and one pass rush
    // stronger, so that the review shows both arrows.
    team_s before{};
    readTeam(kUserTeam, before);
    before.h.run_blocking = static_cast<uint8_t>(before.h.run_blocking - 1);
    before.h.pass_rush = static_cast<uint8_t>(before.h.pass_rush + 1);
    ASSERT_EQ(saveTeamPreviousRatings(before), 1);
    const std::pair<int, int> sizes[] = {{480, 320}, {1136, 640}, {1024, 768}, {2048, 1536}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        KvoScrollLayer* s = openAtClass(w, h, CAREER_OFFSEASON_ROSTER);
        ASSERT_NE(s, nullptr);
        tapText("Dismiss");
        std::set<std::string> kinds;
        for (kv::Node* row : s->scrollContentNode->getChildren())
            for (kv::Node* n : row->getChildren()) {
                if (n->getName() != "up" && n->getName() != "down") continue;
                kinds.insert(n->getName());
                SCOPED_TRACE(row->getName() + " " + n->getName());
                const kv::Rect arrow = paintedBox(n);
                EXPECT_GE(arrow.size.width, scaled(7)) << rectText(arrow);
                EXPECT_GE(arrow.size.height, scaled(4)) << rectText(arrow);
                EXPECT_TRUE(rectWithin(arrow, row->getWorldBoundingBox(), 0)) << rectText(arrow);
                for (kv::Label* l : labelsOf(row)) {
                    const kv::Rect ink = l->getNodeToWorldTransform().applyToRect(l->inkRect());
                    EXPECT_TRUE(emptyRect(arrow.intersection(ink))) << l->getString();
                }
            }
        EXPECT_EQ(kinds, (std::set<std::string>{"down", "up"}));
    }
    CareerManager::advancePhase();
    CareerManager::advancePhase();
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        KvoScrollLayer* s = openAtClass(w, h, CAREER_PRESEASON_ROSTER);
        ASSERT_NE(s, nullptr);
        int buttons = 0;
        for (kv::Node* row : s->scrollContentNode->getChildren())
            for (kv::Node* n : row->getChildren()) {
                auto* b = dynamic_cast<KvoFlexButton*>(n);
                if (!b || b->getRotation() == 0 || !b->getGraphic()) continue;
                ++buttons;
                SCOPED_TRACE(row->getName() + (b->getRotation() > 0 ? " up" : " down"));
                const kv::Rect glyph = paintedBox(b->getGraphic());
                const kv::Rect box = b->getWorldBoundingBox();
                EXPECT_NEAR(glyph.getMidX(), box.getMidX(), 0.1f) << rectText(glyph);
                EXPECT_NEAR(glyph.getMidY(), box.getMidY(), 0.1f) << rectText(glyph);
                EXPECT_TRUE(rectWithin(glyph, box, 0)) << rectText(glyph);
                EXPECT_GE(glyph.size.width, box.size.width / 3) << rectText(glyph);
            }
        EXPECT_GT(buttons, 40);
    }
}

// The last column's title of the review's tables stands centred over its
// values, and the preseason's up buttons on the table's last position,
// unless either would reach under the scroll bar, when it is moved in
// just clear of it.
TEST_F(OffseasonScreensTest, LastTitlesAndUpButtonsStandOnTheirColumnsClearOfTheScrollBar) {
    struct Places {
        int w, h;
        float fumbles, reaction;  ///< centres of the review's last titles
        float up;                 ///< centre of the preseason's up buttons
    };
    // Over their columns at 0.95 of the width (the linebackers' 6 base less):
    // at 480 x 320 the titles and the buttons, at 1024 x 768 and 2048 x 1536
    // the titles, at 1136 x 640 "Reaction" alone are moved in.
    const Places table[] = {{480, 320, 450.5f, 441.5f, 452.4f},
                            {1136, 640, 1079.2f, 1060.5f, 1079.2f},
                            {1024, 768, 964, 948.5f, 972.8f},
                            {2048, 1536, 1929, 1897, 1945.6f}};
    auto title = [](kv::Node* content, const char* band, const char* text) -> kv::Node* {
        kv::Node* b = content->getChildByName(band);
        if (!b) return nullptr;
        for (kv::Label* l : labelsOf(b))
            if (l->getString() == text) return l;
        return nullptr;
    };
    for (const Places& c : table) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        launch(c.w, c.h);
        register_offseason_screens(scene_registry());
        tapText("Play Your Career!");
        readCareer();
        curr_career.phase = kPhaseOffseason;
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_OFFSEASON_ROSTER});
        auto* s = running<CareerRosterManagementScene>();
        ASSERT_NE(s, nullptr);
        kv::Node* fumbles = title(s->scrollContentNode, "Halfbacks", "Fum%");
        kv::Node* reaction = title(s->scrollContentNode, "Linebackers", "Reaction");
        ASSERT_NE(fumbles, nullptr);
        ASSERT_NE(reaction, nullptr);
        const float bar = s->scrollBarLeft();
        EXPECT_NEAR(fumbles->getWorldBoundingBox().getMidX(), c.fumbles, 0.05f);
        EXPECT_NEAR(reaction->getWorldBoundingBox().getMidX(), c.reaction, 0.05f);
        EXPECT_LE(fumbles->getWorldBoundingBox().getMaxX(), bar + 0.01f);
        EXPECT_LE(reaction->getWorldBoundingBox().getMaxX(), bar + 0.01f);

        curr_career.phase = kPhasePreseason;
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_PRESEASON_ROSTER});
        s = running<CareerRosterManagementScene>();
        ASSERT_NE(s, nullptr);
        int ups = 0;
        for (kv::Node* row : s->scrollContentNode->getChildren())
            for (kv::Node* n : row->getChildren()) {
                auto* b = dynamic_cast<KvoFlexButton*>(n);
                if (!b || b->getRotation() <= 0) continue;
                const kv::Rect box = b->getWorldBoundingBox();
                ++ups;
                if (row->getName() == "Halfbacks:1") {
                    EXPECT_NEAR(box.getMidX(), c.up, 0.05f);
                }
                EXPECT_LE(box.getMaxX(), bar + 0.01f) << row->getName();
            }
        EXPECT_GT(ups, 10);
    }
}

TEST_F(OffseasonScreensTest, ColumnSwitchesCycleTheirColumnsAndKeepTheView) {
    openReview();
    tapText("Dismiss");
    auto* s = running<CareerOffseasonScene>();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* band;
        const char* button;
        std::vector<std::string> first, second;  ///< the headers after the title and "Age"
    };
    const Case cases[] = {
        {"QBs",
         "moreQb",
         {"\nShort", "Completions\n      Med", "\nLong", "\nShort", "Interceptions\n       Med",
          "\nLong"},
         {"Str", "Qck", "Spd", "Fum%", "Lead", "Read"}},
        {"Kicker",
         "moreKicker",
         {"\n18-19", "\n20-29", "Fieldgoal Percentages by Yards\n                    30-39",
          "\n40-49", "\n50+yds"},
         {"Avg Kickoff", "PAT %"}},
        {"Punter", "morePunter", {"Avg", "Inside 20", "Blocked"}, {"Returned", "Avg Ret"}},
    };
    auto headers = [&](const char* band) {
        std::vector<std::string> t = textsOf(s->scrollContentNode->getChildByName(band));
        return std::vector<std::string>(t.begin() + 2, t.end());  // after the title and "Age"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        kv::Node* band = s->scrollContentNode->getChildByName(c.band);
        ASSERT_NE(band, nullptr);
        ASSERT_TRUE(probe.scrollTo(band)) << probe.error();
        const float offset = s->scrollView->getContentOffset().y;
        const std::vector<std::string> names =
            textsOf(s->scrollContentNode->getChildByName((std::string(c.band) + ":0").c_str()));
        EXPECT_EQ(headers(c.band), c.first);
        for (const auto* want : {&c.second, &c.first}) {
            ASSERT_TRUE(
                probe.tap(s->scrollContentNode->getChildByName(c.band)->getChildByName(c.button)))
                << probe.error();
            probe.runFrames(1);
            EXPECT_EQ(headers(c.band), *want);
            // The list stays where it was, on the same rows.
            EXPECT_FLOAT_EQ(s->scrollView->getContentOffset().y, offset);
            EXPECT_EQ(textsOf(s->scrollContentNode->getChildByName(
                          (std::string(c.band) + ":0").c_str()))[0],
                      names[0]);
        }
    }
    // The other sets show the bytes their headers name: "Qck" is quickness
    // (byte 74), "Spd" speed (73); the punter's "Returned" is 100 less the
    // punts not returned.
    tapText("Career");
    openReview();
    tapText("Dismiss");
    s = running<CareerOffseasonScene>();
    ASSERT_NE(s, nullptr);
    for (auto [band, button] : {std::pair{"QBs", "moreQb"}, std::pair{"Punter", "morePunter"}}) {
        kv::Node* b = s->scrollContentNode->getChildByName(band);
        ASSERT_TRUE(probe.scrollTo(b)) << probe.error();
        ASSERT_TRUE(probe.tap(b->getChildByName(button))) << probe.error();
        probe.runFrames(1);
    }
    const player_s& qb = s->editRoster.qb[0];
    const player_s& punter = s->editRoster.punter[0];
    kv::Node* c = s->scrollContentNode;
    EXPECT_EQ(under(c->getChildByName("QBs"), c->getChildByName("QBs:0"), "Qck"),
              std::to_string(qb.qck));
    EXPECT_EQ(under(c->getChildByName("QBs"), c->getChildByName("QBs:0"), "Spd"),
              std::to_string(qb.spd));
    EXPECT_EQ(under(c->getChildByName("Punter"), c->getChildByName("Punter:0"), "Returned"),
              std::to_string(100 - reinterpret_cast<const int8_t*>(&punter)[103]) + "%");
}

// Each section of the roster list builds its own table and lowers the
// running y by its height; a position table takes its group's first slot,
// and a slot no group starts at builds nothing.
TEST_F(OffseasonScreensTest, RosterSectionsEachBuildTheirOwnTable) {
    openReview();
    tapText("Dismiss");
    auto* s = running<CareerOffseasonScene>();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* band;  ///< null: nothing is built
        const char* rows;  ///< the rows' names before ":" and the entry
        std::function<void(float&)> add;
    };
    const Case cases[] = {
        {"Team Offense", "Offensive Line", [s](float& y) { s->addTeamOffensiveRatings(y); }},
        {"Team Defense", "Defensive Line", [s](float& y) { s->addTeamDefensiveRatings(y); }},
        {"QBs", "QBs", [s](float& y) { s->addQuarterbacks(y); }},
        {"Halfbacks", "Halfbacks", [s](float& y) { s->addOffensivePlayers(2, y); }},
        {"Fullbacks", "Fullbacks", [s](float& y) { s->addOffensivePlayers(4, y); }},
        {"Tight Ends", "Tight Ends", [s](float& y) { s->addOffensivePlayers(6, y); }},
        {"Wide Receivers", "Wide Receivers", [s](float& y) { s->addOffensivePlayers(9, y); }},
        {"Linebackers", "Linebackers", [s](float& y) { s->addDefensivePlayers(4, y); }},
        {"Defensive Backs", "Defensive Backs", [s](float& y) { s->addDefensivePlayers(9, y); }},
        {"Kicker", "Kicker", [s](float& y) { s->addKicker(y); }},
        {"Punter", "Punter", [s](float& y) { s->addPunter(y); }},
        {"Kick Returners", "Kick Returners", [s](float& y) { s->addKickReturners(y); }},
        {"Punt Returners", "Punt Returners", [s](float& y) { s->addPuntReturners(y); }},
        {nullptr, nullptr, [s](float& y) { s->addOffensivePlayers(3, y); }},
        {nullptr, nullptr, [s](float& y) { s->addDefensivePlayers(2, y); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band ? c.band : "no group");
        s->clearScrollContent();
        float y = 0;
        c.add(y);
        const auto& built = s->scrollContentNode->getChildren();
        if (!c.band) {
            EXPECT_TRUE(built.empty());
            EXPECT_EQ(y, 0);
            continue;
        }
        ASSERT_GT(built.size(), 1u);
        EXPECT_EQ(built.front()->getName(), c.band);
        for (size_t i = 1; i < built.size(); ++i)
            EXPECT_EQ(built.at(i)->getName().rfind(std::string(c.rows) + ":", 0), 0u)
                << built.at(i)->getName();
        EXPECT_LT(y, 0);
    }
}

// The pick screen's ">>" handlers switch the column set of their own list
// and switch it back on the second call.
TEST_F(OffseasonScreensTest, PickListColumnSwitchesFlipTheirOwnList) {
    auto* s = openPickScreen();
    ASSERT_NE(s, nullptr);
    using Switch = void (CareerDraftScene::*)(kv::Ref*, KvoBaseLayer::Event);
    struct Case {
        const char* mode;
        const char* category;
        Switch flip;
    };
    const Case cases[] = {{"Offense", "Quarterbacks", &CareerDraftScene::clickMoreQb},
                          {"Spcl Teams", "Kickers", &CareerDraftScene::clickMoreKicker},
                          {"Spcl Teams", "Punters", &CareerDraftScene::clickMorePunter}};
    auto headers = [s] { return textsOf(s->getChildByName("columnsHeader")); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        tapText(c.mode);
        tapText(c.category);
        const std::vector<std::string> first = headers();
        (s->*c.flip)(nullptr, KvoBaseLayer::Event{});
        EXPECT_NE(headers(), first);
        (s->*c.flip)(nullptr, KvoBaseLayer::Event{});
        EXPECT_EQ(headers(), first);
    }
}

// The kickers' and punters' ratings carry their units in both column sets:
// the roster rows and the prospects alike, except the kickoff and extra
// point figures of a prospect, which are plain numbers.
TEST_F(OffseasonScreensTest, KickerAndPunterListsShowTheirRatingsUnits) {
    auto* s = openPickScreen();
    ASSERT_NE(s, nullptr);
    using Switch = void (CareerDraftScene::*)(kv::Ref*, KvoBaseLayer::Event);
    using Units = std::vector<std::string>;
    struct Case {
        const char* category;
        Switch flip;  ///< to the other column set; nullptr the first one
        Units roster, draftee;
    };
    const Units percent5 = {"%", "%", "%", "%", "%"};
    const Case cases[] = {
        {"Kickers", nullptr, percent5, percent5},
        {"Kickers", &CareerDraftScene::clickMoreKicker, {" yds", "%"}, {"", ""}},
        {"Punters", nullptr, {" yds", "%", "%"}, {" yds", "%", "%"}},
        {"Punters", &CareerDraftScene::clickMorePunter, {"%", " yds"}, {"%", " yds"}},
    };
    // What follows a cell's number.
    auto unitsOf = [](const std::vector<std::string>& texts) {
        Units out;
        for (size_t k = 3; k < texts.size(); ++k) {  // after the name, the age and the pick
            const std::string& t = texts[k];
            const size_t digits = t.find_first_not_of("-0123456789");
            EXPECT_NE(digits, 0u) << t;
            out.push_back(digits == std::string::npos ? "" : t.substr(digits));
        }
        return out;
    };
    tapText("Spcl Teams");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.flip ? ", other set" : ""));
        tapText(c.category);
        if (c.flip) (s->*c.flip)(nullptr, KvoBaseLayer::Event{});
        int roster_rows = 0, draftee_rows = 0;
        std::string section;
        for (kv::Node* n : s->scrollContentNode->getChildren()) {
            const std::string& name = n->getName();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "Band") == 0) {
                section = name;
            } else if (section == "rosterBand") {
                ++roster_rows;
                EXPECT_EQ(unitsOf(textsOf(n)), c.roster);
            } else if (section == "availableBand") {
                ++draftee_rows;
                EXPECT_EQ(unitsOf(textsOf(n)), c.draftee);
            }
        }
        EXPECT_GT(roster_rows, 0);
        EXPECT_GT(draftee_rows, 0);
        if (c.flip) (s->*c.flip)(nullptr, KvoBaseLayer::Event{});
    }
}

TEST_F(OffseasonScreensTest, PickListsNameTheDefendersPositionsAndShowThePoolAsATable) {
    auto* s = openPickScreen();
    ASSERT_NE(s, nullptr);
    // The roster rows of the linebackers and the backs: their positions.
    struct Case {
        const char* category;
        std::vector<std::string> positions;
    };
    const Case cases[] = {{"Linebackers", {"LOLB", "ROLB", "ILB", "RILB", "LB"}},
                          {"Defensive Backs", {"LCB", "FS", "SS", "RCB", "NICKEL", "DB", "DB"}}};
    tapText("Defense");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        if (c.category != std::string("Linebackers")) tapText(c.category);
        std::vector<std::string> shown;
        bool roster = false;
        for (kv::Node* n : s->scrollContentNode->getChildren()) {
            if (n->getName() == "rosterBand")
                roster = true;
            else if (n->getName() == "availableBand")
                break;
            else if (roster)
                shown.push_back(textsOf(n).at(1));
        }
        EXPECT_EQ(shown, c.positions);
    }

    // All Players: a table of the 640 prospects that reuses its cells, the
    // picks made so far first.
    tapText("All Players");
    auto* table = dynamic_cast<kv::TableView*>(s->getChildByName("tableView"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(s->numberOfCellsInTableView(table), 640);
    EXPECT_LT(table->usedCellCount(), 30u);
    EXPECT_NE(s->getChildByName("columnsHeader"), nullptr);
    EXPECT_TRUE(shows(std::to_string(offseasonYear()) + " Draft Pool"));
    EXPECT_TRUE(shows("Draftees"));
    ASSERT_NE(s->getChildByName("categoriesHeader"), nullptr);
    EXPECT_FLOAT_EQ(s->getChildByName("categoriesHeader")->getContentSize().height, 64.0f);
    // Nobody has been picked yet (the user picks first): every row shows "-".
    kv::TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    kv::Node* panel = first->getChildByName("panel");
    ASSERT_NE(panel, nullptr);
    const Draftee& d0 = *DraftPoolManager::draftPoolPtr[0];
    EXPECT_EQ(static_cast<kv::Label*>(panel->getChildByName("overall"))->getString(), "-");
    EXPECT_EQ(static_cast<kv::Label*>(panel->getChildByName("drafteePosition"))->getString(),
              std::string(DrafteeManager::longPositionText(d0.position_type)) + " (" +
                  std::to_string(d0.grade) + ")");
    // A tap on a row does nothing; the table scrolls by a drag and its cells are reused.
    ASSERT_TRUE(probe.tap(panel));
    probe.runFrames(2);
    EXPECT_EQ(top(), CAREER_DRAFT_STATE);
    EXPECT_EQ(s->getChildByName("confirmDialog"), nullptr);
    const float before = table->getContentOffset().y;
    const kv::Rect r = table->getWorldBoundingBox();
    probe.drag({r.getMidX(), r.getMinY() + r.size.height * 0.2f},
               {r.getMidX(), r.getMinY() + r.size.height * 0.8f}, 8);
    probe.runFrames(60);
    EXPECT_GT(table->getContentOffset().y, before);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LT(table->usedCellCount() + table->freeCellCount(), 40u);
    // Back to a position: the table and the pool band are gone.
    tapText("Offense");
    EXPECT_EQ(s->getChildByName("tableView"), nullptr);
    ASSERT_NE(s->getChildByName("categoriesHeader"), nullptr);
    EXPECT_FLOAT_EQ(s->getChildByName("categoriesHeader")->getContentSize().height, 72.0f);
    EXPECT_FALSE(shows(std::to_string(offseasonYear()) + " Draft Pool"));
    EXPECT_TRUE(shows("Available QBs (tap to draft), Scroll down to see which have been drafted"));
}

TEST_F(OffseasonScreensTest, ListsStayUncrowdedAndReachableOnEveryScreenSize) {
    toDraft();
    userAt(0);
    tapText("Start the Draft!");
    // A taken prospect of every position, with the longest picks the draft
    // gives (the 7th round's, and a team abbreviation of full width).
    std::memcpy(abbrs[20], "WWWWWWWW", 8);
    for (int type = 0; type < kDraftPositionTypes; ++type)
        for (Draftee& d : DraftPoolManager::draftPool)
            if (d.position_type == type && d.round == -1) {
                d.round = 7, d.team = 20, d.overall = static_cast<int16_t>(212 + type);
                break;
            }
    DraftManager::save();
    const std::pair<int, int> sizes[] = {{480, 320}, {1024, 768}, {2048, 1536}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        launch(w, h);
        register_offseason_screens(scene_registry());
        std::memcpy(abbrs[20], "WWWWWWWW", 8);
        tapText("Play Your Career!");
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        tapText("I Want to Choose");
        auto* s = running<CareerDraftScene>();
        ASSERT_NE(s, nullptr);
        for (int mode = 0; mode < 4; ++mode) {
            tapText(std::vector<std::string>{"Linemen", "Offense", "Defense", "Spcl Teams"}[mode]);
            for (int c = 0; CareerDraftScene::positionTypeOf(mode, c) >= 0; ++c) {
                SCOPED_TRACE(c);
                ASSERT_TRUE(probe.tap(s->categoryButtons[c]));
                probe.runFrames(1);
                std::vector<kv::Node*> rows = s->scrollContentNode->getChildren();
                rows.push_back(s->getChildByName("columnsHeader"));
                expectUncrowded(rows);
                if (mode == 3 && c == 0) {
                    ASSERT_TRUE(
                        probe.tap(s->getChildByName("columnsHeader")->getChildByName("more")));
                    probe.runFrames(1);
                    expectUncrowded(s->scrollContentNode->getChildren());
                }
            }
        }
        // The last prospect of the longest list, far below the screen's
        // edge, is reached by dragging the list and drafted by a tap.
        tapText("Defense");
        tapText("Defensive Backs");
        kv::WidgetButton* last = nullptr;
        for (kv::Node* n : s->scrollContentNode->getChildren())
            if (auto* b = dynamic_cast<kv::WidgetButton*>(n)) last = b;
        ASSERT_NE(last, nullptr);
        if (w == 480) {
            EXPECT_FALSE(probe.tap(last));  // not on the screen yet
        }
        ASSERT_TRUE(probe.scrollTo(last)) << probe.error();
        ASSERT_TRUE(probe.tap(last)) << probe.error();
        probe.runFrames(2);
        EXPECT_TRUE(shows("Hmm, Not Yet"));
        tapText("Hmm, Not Yet");
    }
    // The preseason's tables at the three sizes.
    CareerManager::advancePhase();
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        launch(w, h);
        register_offseason_screens(scene_registry());
        tapText("Play Your Career!");
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_PRESEASON_ROSTER});
        auto* s = running<CareerRosterManagementScene>();
        ASSERT_NE(s, nullptr);
        expectUncrowded(s->scrollContentNode->getChildren());
        EXPECT_EQ(arrowUnderTheScrollBar(s), "");
        for (const char* band : {"QBs", "Kicker", "Punter"}) {
            kv::Node* b = s->scrollContentNode->getChildByName(band);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(probe.scrollTo(b)) << probe.error();
            ASSERT_TRUE(
                probe.tap(b->getChildByName(std::string("more") + (band[0] == 'Q'   ? "Qb"
                                                                   : band[0] == 'K' ? "Kicker"
                                                                                    : "Punter"))));
            probe.runFrames(1);
        }
        expectUncrowded(s->scrollContentNode->getChildren());
    }
}

// Every step of the draft hub that writes is one operation: one that cannot
// be saved (a full device, a read-only folder: its first write fails) says
// so, and the draft in memory and on file is as before it.
TEST_F(OffseasonScreensTest, AHubStepThatCannotBeSavedSaysSoAndLeavesTheDraftAsItWas) {
    toDraft();
    const Files start = files_in(data.str());
    const DraftStatus_s round0 = draftInfo;
    struct Case {
        const char* what;
        int round, selector, user_at;
        const char* tap;  // null: the hub is opened
        const char* title;
    };
    const Case cases[] = {
        {"Start the Draft!", 0, 0, 3, "Start the Draft!", "Draft Not Started"},
        {"Choose for Me!", 1, 0, 0, "Choose for Me!", "Pick Not Saved"},
        {"the next round", 2, kPicksPerRound, 3, "Continue Until My Turn", "Round Not Started"},
        {"the computer's picks as the hub opens", 1, 0, 5, nullptr, "Picks Not Saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_back(data.str(), start);
        draftInfo = round0;
        draftInfo.round = c.round;
        draftInfo.selector = c.selector;
        const int from = DraftManager::draftPositionForTeam(kUserTeam);
        std::swap(draftInfo.order[from], draftInfo.order[c.user_at]);
        ASSERT_TRUE(DraftManager::save());
        if (c.tap) runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        const DraftStatus_s state = draftInfo;
        const Files before = careerFiles(data.str());
        setWriteFault(1, WriteFault::kNoSpace);
        if (c.tap)
            tapText(c.tap);
        else
            runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        setWriteFault(0, WriteFault::kNone);
        EXPECT_TRUE(shows(c.title));
        EXPECT_EQ(std::memcmp(&draftInfo, &state, sizeof state), 0);
        EXPECT_EQ(differing(careerFiles(data.str()), before), "");
        tapText("Ok, Thanks!");
        EXPECT_EQ(top(), CAREER_DRAFT_MAIN);
    }
    // Saved after all, the step is made: the hub takes taps again.
    tapText("Continue Until My Turn");
    EXPECT_EQ(DraftManager::currentTeam(), kUserTeam);
}

// A pool that cannot be read before the draft's first pick is replaced by
// new prospects, and the hub says so.
TEST_F(OffseasonScreensTest, APoolReplacedBeforeTheFirstPickIsSaid) {
    toDraft();
    const std::filesystem::path pool = std::filesystem::path(data.str()) / "draftPool";
    struct Case {
        const char* what;
        bool launch;  // nothing of the draft in memory
        void (*damage)(const std::filesystem::path& pool);
    };
    const Case cases[] = {
        {"cut short", false,
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 5000); }},
        {"a prospect's index flipped", false,
         [](const std::filesystem::path& p) {
             std::vector<uint8_t> bytes = read_bytes(p);
             bytes[offsetof(Draftee, pool_index) + sizeof(Draftee)] ^= 0x40;
             write_bytes(p, bytes);
         }},
        {"missing at launch", true,
         [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(DraftManager::save());
        c.damage(pool);
        if (c.launch) reset_draft_records();
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        EXPECT_TRUE(shows("Draft Restarted"));
        EXPECT_EQ(draftInfo.round, 0);
        EXPECT_EQ(draftedCount(), 0);
        EXPECT_EQ(fileBytes("draftPool"), sizeof DraftPoolManager::draftPool);
        tapText("Ok, Thanks!");
        runStates({MAINSTATE, CAREER_MAIN_STATE, CAREER_DRAFT_MAIN});
        EXPECT_FALSE(shows("Draft Restarted"));
    }
}

// The draft hub, the pick screen and the preseason roster opened in Season
// Play (no button leads there then) show what they show and write nothing,
// nor do the hub's steps or leaving.
TEST_F(OffseasonScreensTest, DraftScreensOpenedOutsideTheirPhaseWriteNothing) {
    toDraft();
    tapText("Start the Draft!");
    ASSERT_NE(probe.findByText("Choose for Me!"), nullptr);
    tapText("Choose for Me!");
    curr_career.phase = kPhaseSeasonPlay;
    ASSERT_EQ(writeCareer(), 1);
    const std::filesystem::path roster = std::filesystem::path(data.str()) / "extendedRoster";
    struct Case {
        const char* what;
        int16_t state;
        const char* back;
        bool roster_kept;
    };
    const Case cases[] = {
        {"the draft hub", CAREER_DRAFT_MAIN, "Career", true},
        {"the pick screen", CAREER_DRAFT_STATE, "Draft Main", true},
        {"the pick screen, no roster on file", CAREER_DRAFT_STATE, "Draft Main", false},
        {"the preseason roster", CAREER_PRESEASON_ROSTER, "Career", true},
        {"the preseason roster, no roster on file", CAREER_PRESEASON_ROSTER, "Career", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.roster_kept) std::filesystem::remove(roster);
        const Files before = careerFiles(data.str());
        runStates({MAINSTATE, CAREER_MAIN_STATE, c.state});
        ASSERT_EQ(top(), c.state);
        EXPECT_EQ(differing(careerFiles(data.str()), before), "");
        if (shows("Ok, Thanks!")) tapText("Ok, Thanks!");
        if (c.state == CAREER_DRAFT_MAIN) tapText("Continue Until My Turn");
        tapText(c.back);
        EXPECT_EQ(differing(careerFiles(data.str()), before), "");
    }
}

}  // namespace
}  // namespace kvtest

namespace kvtest {
namespace {

// The pick screen on a data folder without a draft: it says there is no
// pool, and its back button still leads away.
class PickScreenWithoutADraft : public ScreenFixture {};

TEST_F(PickScreenWithoutADraft, SaysSoAndGoesBack) {
    register_offseason_screens(scene_registry());
    // The sorted view as the program's launch leaves it: no pool behind it.
    std::fill(std::begin(DraftPoolManager::draftPoolPtr), std::end(DraftPoolManager::draftPoolPtr),
              nullptr);
    runStates({MAINSTATE, CAREER_DRAFT_MAIN, CAREER_DRAFT_STATE});
    ASSERT_NE(running<CareerDraftScene>(), nullptr);
    EXPECT_TRUE(shows("No Draft Pool"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.str()) / "draftPool"));
    tapText("Ok");
    ASSERT_TRUE(probe.tapText("Draft Main")) << probe.error();
    probe.runFrames(1);
    EXPECT_EQ(top(), CAREER_DRAFT_MAIN);
}

// The user's pick writes the pool and the draft's state as one operation:
// failed at any of its writes, or stopped there, the draft files are as
// before it or as after; a failed pick says so, and the draft in memory is
// the one on file again, the prospect still there to be picked.
TEST_F(OffseasonScreensTest, APickLandsWholeOrNotAtAllAndAFailedOneSaysSo) {
    toDraft();
    userAt(0);
    tapText("Start the Draft!");
    tapText("I Want to Choose");
    kv::WidgetButton* row = firstAvailable();
    ASSERT_NE(row, nullptr);
    const int pool = std::atoi(row->getName().c_str());
    expect_all_or_nothing(
        data.str(), [pool] { return DraftManager::userPicks(pool) == DraftPickResult::kPicked; });

    const DraftStatus_s state = draftInfo;
    ASSERT_TRUE(probe.tap(row));
    probe.runFrames(2);
    setWriteFault(2, WriteFault::kNoSpace);
    tapText("Yes!");
    EXPECT_TRUE(shows("Pick Not Saved"));
    EXPECT_EQ(std::memcmp(&draftInfo, &state, sizeof state), 0);
    EXPECT_EQ(DraftPoolManager::draftPool[pool].round, -1);
    EXPECT_FALSE(fileExists("writeJournal"));
}

}  // namespace
}  // namespace kvtest
