/*
 * Builds the page for the season numbered seasonViewing in the career: a banner with its title and
 * three buttons that lead to further screens. The title and the opening week are worked out from
 * the shared curr_career and curr_season, so curr_season must already hold the season being
 * viewed. The standings and leaders buttons open their states through openOver, while the
 * boxscores button first sets weekViewing and then pushes the week state itself.
 */
#include "screens/career/career_one_season_scene.h"

#include <cstdio>

#include "dispatch/season_game.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "records/season_record.h"
#include "screens/career/career_records_layout.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_button.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/node_helpers.h"

namespace {
// The value of curr_career.phase while a season is being played; titleText uses it to choose
// between the week and the result.
constexpr int kSeasonPlay = 3;
}

void CareerOneSeasonScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
}

void CareerOneSeasonScene::setSceneColorset() {
    setUIColorset(kNeutralSlot);
}

bool CareerOneSeasonScene::init() {
    if (!KvoBaseLayer::init()) return false;
    markSeasonGame();
    addContent();
    addHelpButton(1);
    addHomeBackButton("Seasons");
    return true;
}

std::string CareerOneSeasonScene::titleText() {
    // seasonViewing counts from 0, so it equals seasons_completed for the season in progress:
    // after 3 completed seasons that is number 3, the fourth. With a first_year of 2020 its title
    // starts with "2023: ".
    const bool playing =
        seasonViewing == curr_career.seasons_completed && curr_career.phase == kSeasonPlay;
    const std::string what = playing ? weekLabel(curr_season.week, false)
                                     : championshipResultsForSeason(curr_season, true, false);
    return std::to_string(curr_career.first_year + seasonViewing) + ": " + what;
}

int CareerOneSeasonScene::boxscoresWeek() {
    determineScheduleWeek(1);
    int w = curr_season.week;
    // The week can lie outside the schedule, so it is brought into 0 to kSeasonWeeks - 1 before it
    // is used as an index.
    if (w < 0) w = 0;
    if (w >= kSeasonWeeks) w = kSeasonWeeks - 1;
    if (w > 0) {
        bool played = false;
        for (int t = 0; t < kNumTeams && !played; ++t)
            played = curr_season.schedule[w][t].played != 0;
        // No team has played in this week yet, so the one before is taken: week 6 without a result
        // gives 5. The step is made once, without testing the earlier week, and week 0 is kept
        // even when unplayed.
        if (!played) --w;
    }
    return w;
}

void CareerOneSeasonScene::addContent() {
    const float W = visibleSize().width;
    const float bh = scaled(44);
    // The career banner in the user team's colours, with the season's own
    // title in place of the career line.
    if (kv::Node* banner = addCareerHeader(this, bh)) {
        if (kv::Node* career_line = banner->getChildByName("label")) {
            career_line->setPositionY(bh * 0.75f);
            // Hidden so that it does not show behind the title added below.
            career_line->setVisible(false);
        }
        addFittedLabel(banner, titleText(), 1.0f, kv::Color3B(255, 228, 2), W / 2, bh / 2,
                       {0.5f, 0.5f}, W - scaled(8));
    }
    struct Link {
        const char* text;
        void (CareerOneSeasonScene::*fn)(kv::Ref*, Event);
    };
    const Link links[] = {{"Team Standings", &CareerOneSeasonScene::clickRankings},
                          {"Boxscores", &CareerOneSeasonScene::clickWeekly},
                          {"League Leaders", &CareerOneSeasonScene::clickLeaders}};
    setUIColorset(kNeutralSlot);
    float y = visibleSize().height - scaled(100);
    for (const Link& l : links) {
        KvoButtonConfig c = singleButtonConfig();
        c.graphicName.clear();
        c.valuePosition = {0.5f, 0.5f};
        c.valueText = l.text;
        c.width = scaled(188);
        c.height = scaled(40);
        c.anchor = {0.5f, 0.5f};
        if (KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(l.fn))) {
            b->setPosition(W / 4, y);
            addChild(b, 3);
        }
        // The step is taken even if a button could not be created, so the others keep their
        // places; with buttons 40 high it leaves a gap of 12.
        y -= scaled(52);
    }
    setUIColorset(kNeutralSlot);
}

// The links act once per build: a second tap before the next screen is up is ignored.
void CareerOneSeasonScene::clickRankings(kv::Ref*, Event) {
    openOver(SEASONRECSTATE);
}

void CareerOneSeasonScene::clickLeaders(kv::Ref*, Event) {
    openOver(SEASONLDRSTATE);
}

void CareerOneSeasonScene::clickWeekly(kv::Ref*, Event) {
    if (!takeTap()) return;
    // Set before the state is pushed, because it is the week the next screen opens on.
    weekViewing = boxscoresWeek();
    push(SEASON_WEEK_STATE);
    runSceneWithID(top());
}

void CareerOneSeasonScene::tapBackButton(kv::Ref*, Event) {
    goBack();
}

void CareerOneSeasonScene::tapHelpButton(kv::Ref*, Event) {
    DialogConfig_s c = recordsHelpConfig("Career Season",
                                         "You are now viewing a single season in your career.  You "
                                         "can view the team standings to see where your "
                                         "team finished up, and can tap any team to view its "
                                         "schedule and stats for the season.\n\nAnother option is "
                                         "to tap Boxscores to see weekly scores for the "
                                         "season.\n\nAnd what would a season be without a Season "
                                         "Leaders screen?  Tap this button to view all the leading "
                                         "teams and players in several categories!");
    openDialog(c);
}
