#include "screens/career/career_coach_scene.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/node_helpers.h"

namespace {

// The folder of the writable directory where a new career is built before
// it replaces the stored one.
constexpr char kBuildFolder[] = "newCareer.tmp";

int chosen_team() {
    return curr_career.user_team >= 0 && curr_career.user_team < kNumTeams ? curr_career.user_team
                                                                           : 0;
}

}  // namespace

bool CareerCoachScene::init() {
    if (!KvoBaseLayer::init()) return false;
    homeGoesHome = 1;
    bannerHeight = scaled(28);
    officialSchedule = 1;
    addBannerLayer();
    addHomeBackButton("Cancel");
    addGoButton("Go!");
    addContent();
    return true;
}

void CareerCoachScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
}

void CareerCoachScene::setSceneColorset() {
    setUIColorset(kNeutralSlot);
}

void CareerCoachScene::addBannerLayer() {
    team_s t{};
    readTeam(static_cast<int16_t>(chosen_team()), t);
    loadUIColors(0, t.h.colour_set);
    KvoFlexPanel* banner = createBannerLayer(bannerHeight, false, buttonColorOf(uiColorSet[0]),
                                             labelColorOf(uiColorSet[0]), true);
    if (!banner) return;
    banner->setAnchorPoint({0, 1});
    banner->setPosition(screenLeftX(), screenTopY());
    addChild(banner, 5, "bannerLayer");
    const std::string text = capitalizeString(field_text(names[chosen_team()])) + " Head Coach";
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, text)) {
        l->setColor(kv::Color3B::WHITE);
        l->setAnchorPoint({0.5f, 0.5f});
        l->setPosition(banner->getContentSize().width / 2, bannerHeight / 2);
        banner->addChild(l, 1, "label");
    }
}

void CareerCoachScene::addContent() {
    KvoButtonConfig c = tallCycleButtonConfig(true);
    c.graphicName = "02-redo.png";
    c.captionText = "2015 Season";
    c.valueText = "12345678901234567890";
    seasonTypeButton = KvoFlexButton::create(c, this, H(&CareerCoachScene::clickSeasonType));
    if (seasonTypeButton) {
        seasonTypeButton->setAnchorPoint({0.5f, 1});
        seasonTypeButton->setPosition(screenCenterX(),
                                      screenTopY() - bannerHeight - scaled(68) + c.height / 2);
        addChild(seasonTypeButton, 2, "seasonType");
    }

    const kv::Size vs = visibleSize();
    const float panel_h = swipingDescriptionLayerY() + scaled(32);
    kv::Scale9Sprite* panel = createPanel(vs.width, panel_h, 255, buttonColorOf(uiColorSet[0]),
                                          "btn_white_rectangle_up.png", false);
    // At the screen's bottom, its text from its top-left corner.
    panel->setAnchorPoint({0, 0});
    panel->setPosition(screenLeftX(), screenBottomY());
    addChild(panel, 1, "introPanel");
    if (kv::Label* l = kv::Label::createWithBMFont(
            smallFont,
            "You are taking over at the start of the 2015 season.  After the season is complete, "
            "you'll have to "
            "make some managerial decisions to improve your team for the next year.\n\nYou can "
            "choose for your "
            "first season to be the actual 2015 season or a random schedule.")) {
        l->setColor(kv::Color3B::WHITE);
        l->setMaxLineWidth(vs.width - scaled(16));
        l->setAnchorPoint({0, 1});
        // From the panel's top-left corner; a first letter that reaches out
        // of the text's box is kept on the screen.
        l->setPosition(std::max(0.0f, -l->inkRect().getMinX()) * l->getScaleX(), panel_h);
        panel->addChild(l, 1, "introText");
        // Where the text's last line would reach the tab bar (the smaller
        // screens' panel is lower than the text), the panel is raised to
        // keep it in sight, 2 clear of the bar.
        const float last_line = l->getNodeToParentTransform().applyToRect(l->inkRect()).getMinY();
        const float short_by = scaled(40) + scaled(2) - last_line;
        if (short_by > 0) panel->setPositionY(screenBottomY() + short_by);
    }
    refreshScreen();
}

void CareerCoachScene::refreshScreen() {
    // The screen takes no names: a new career's coach has none.
    CareerManager::clearCoachName();
    if (lastTabButton) lastTabButton->setEnabled(true);
    if (seasonTypeButton)
        seasonTypeButton->setValueString(officialSchedule ? "Official Schedule"
                                                          : "Random Schedule");
}

void CareerCoachScene::clickSeasonType(kv::Ref*, Event) {
    officialSchedule = officialSchedule ? 0 : 1;
    refreshScreen();
}

void CareerCoachScene::tapBackButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    pop();
    // The team list gave its place to this screen: Cancel brings it back.
    if (top() != CAREER_SELECT_PRIMARY_TEAM_STATE) push(CAREER_SELECT_PRIMARY_TEAM_STATE);
    runSceneWithID(top());
}

bool CareerCoachScene::buildNewCareer(bool official_schedule) {
    namespace fs = std::filesystem;
    const career_s chosen = curr_career;
    const std::string live = writableDirectory();
    const std::string build = live + kBuildFolder;
    std::error_code ec;
    fs::remove_all(build, ec);

    // The whole new career is written in the build folder first, as one
    // operation there so that any of its failed writes is known.
    setWritableDirectory(build);
    beginFileOperation();
    CareerManager::createNewCareerFrom(chosen);
    CareerManager::useCareerSeason();
    bool built = createSeasonFile(official_schedule ? 0 : 1, 1) == 1;
    built = endFileOperation() && built;
    career_s written{};
    built = built && readCareer(written) == 1 && written.first_year != 0 &&
            written.user_team == chosen.user_team;
    built = built && fileSize(careerFileNames[0]) > 0 && fileSize(careerFileNames[1]) > 0;
    bool present[kCareerFileCount];
    for (int i = 0; i < kCareerFileCount; ++i) present[i] = fileExists(careerFileNames[i]);
    setWritableDirectory(live);

    // The swap is one operation: the old career's backup goes, then its
    // files are replaced (the league file, which holds the career record,
    // last); a failure or a stop at any write leaves the stored career whole.
    bool swapped = false;
    if (built) {
        beginFileOperation();
        CareerManager::deleteCareerBackup();
        discardDamagedJournal();  // the files it guarded are all replaced
        for (int i = kCareerFileCount - 1; i >= 0; --i) {
            if (present[i])
                moveFileIn(build + "/" + careerFileNames[i], careerFileNames[i]);
            else
                deleteFile(careerFileNames[i]);
        }
        swapped = endFileOperation();
    }
    fs::remove_all(build, ec);
    if (!swapped) {
        // The stored career is whole (or was never there): back to it in memory.
        CareerManager::reloadCareer();
        CareerManager::chooseUserTeam(chosen.user_team);
        return false;
    }
    return true;
}

void CareerCoachScene::tapGoButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (!buildNewCareer(officialSchedule != 0)) {
        tapsEnabled = 1;
        displayAlert("Career Not Saved",
                     "The new career could not be saved: the device may be full or its data "
                     "folder read-only.  Your stored career is as it was.",
                     "Ok");
        return;
    }
    pop();
    push(CAREER_MAIN_STATE);
    runSceneWithID(top());
}
