// The career's offseason screens on a career whose first season has been
// simulated: the ratings review, the draft hub with the computer's picks,
// the pick screen and its confirmation, and the preseason roster.
#include "screens/career/offseason_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/league_file.h"
#include "core/season_files.h"
#include "engine/widget_button.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "league/simulation.h"
#include "records/career_record.h"
#include "screens/career/career_draft_main_scene.h"
#include "screens/career/career_draft_scene.h"
#include "screens/career/career_offseason_scene.h"
#include "screens/career/career_roster_management_scene.h"
#include "support/screen_fixture.h"
#include "ui/display_texts.h"

namespace kvtest {
namespace {

constexpr int kUserTeam = 5;

class OffseasonScreensTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        register_offseason_screens(scene_registry());
        startCareerInOffseason();
    }

    // A new career whose first season (with its playoffs) is simulated and
    // wrapped up, as the hub's simulation leaves it.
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
        seasonViewing = curr_career.seasons_completed - 1;
    }

    std::uintmax_t fileBytes(const char* name) {
        std::error_code ec;
        return std::filesystem::file_size(std::filesystem::path(data.str()) / name, ec);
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
    const std::string t0 = fieldString(names[draftInfo.order[0]]),
                      t1 = fieldString(names[draftInfo.order[1]]);
    EXPECT_EQ(CareerDraftMainScene::pickText(1), " 1. " + t0 + " selected Offensive Line");
    EXPECT_EQ(CareerDraftMainScene::pickText(2),
              " 2. " + t1 + " selected Abe Lintz at Quarterback");
    EXPECT_EQ(CareerDraftMainScene::pickText(4), " 4. " + fieldString(names[kUserTeam]));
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

TEST_F(OffseasonScreensTest, ChooseForMeKeepsEveryGroupWithinItsSpareEntries) {
    toDraft();
    tapText("Start the Draft!");
    for (int round = 1; round <= kDraftRounds; ++round) {
        SCOPED_TRACE(round);
        tapText("Choose for Me!");
        if (round < kDraftRounds) tapText("Continue Until My Turn");
    }
    EXPECT_NE(probe.findByText("Advance to Preseason"), nullptr);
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
    const int32_t first = s->editRoster.qb[0].c.list_idx, second = s->editRoster.qb[1].c.list_idx;
    // The down arrow of the first quarterback swaps the two.
    ASSERT_NE(s->scrollContentNode->getChildByName("QBs"), nullptr);
    kv::Node* arrow = kv::Node::create();
    arrow->setName("0");
    arrow->setTag(2);  // the quarterbacks' table
    s->demote(arrow, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(s->editRoster.qb[0].c.list_idx, second);
    EXPECT_EQ(s->editRoster.qb[1].c.list_idx, first);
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

}  // namespace
}  // namespace kvtest
