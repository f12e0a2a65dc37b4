/*
 * Holds what the career's offseason screens share: their registration with the dispatcher, the
 * banner, the action button and the handling of steps that could not be saved. A phase change runs
 * as one file operation and is undone in memory when the files were not written. The last two
 * functions turn a draft position into the matching rows of an extended roster.
 */
#include "screens/career/offseason_screens.h"

#include "core/file_layer.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "records/career_record.h"
#include "screens/career/career_draft_main_scene.h"
#include "screens/career/career_draft_scene.h"
#include "screens/career/career_main_scene.h"
#include "screens/career/career_offseason_scene.h"
#include "screens/career/career_roster_management_scene.h"
#include "screens/career/career_screens.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/kvo_base_layer.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

void register_offseason_screens(SceneRegistry& registry) {
    registerScreen<CareerOffseasonScene>(registry, CAREER_OFFSEASON_ROSTER);
    registerScreen<CareerDraftMainScene>(registry, CAREER_DRAFT_MAIN);
    registerScreen<CareerDraftScene>(registry, CAREER_DRAFT_STATE);
    registerScreen<CareerRosterManagementScene>(registry, CAREER_PRESEASON_ROSTER);
}

int offseasonYear() {
    // With first_year 2020 and 3 completed seasons the year is 2023.
    return curr_career.first_year + curr_career.seasons_completed;
}

void addOffseasonHeader(kv::Node* screen, float height, const std::string& text) {
    if (!screen) return;
    kv::Node* banner = CareerMainScene::careerHeader(curr_career.user_team, height, text);
    if (!banner) return;
    // Anchored at its top left corner, so the banner hangs down from the top edge whatever its
    // height.
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, visibleSize().height);
    screen->addChild(banner, 5, "careerHeader");
    if (auto* label = dynamic_cast<kv::Label*>(banner->getChildByName("label")))
        fitLabelWidth(label, visibleSize().width - scaled(12));
}

KvoButtonConfig offseasonActionConfig(const std::string& text) {
    KvoButtonConfig c;
    c.frameName = "btn_shaddow_white_up.png";
    c.fillColor = kv::Color3B(0, 153, 76);
    c.captionColor = kv::Color3B::WHITE;
    c.valueColor = kv::Color3B::WHITE;
    c.teamColors = 0;
    c.border = 1;
    c.width = scaled(152);
    c.height = scaled(32);
    c.valueText = text;
    c.valuePosition = {0.5f, 0.5f};
    return c;
}

bool advanceCareerPhase(KvoBaseLayer* screen) {
    // advancePhase does its writing between the begin and end calls, so the single result of
    // endFileOperation covers the whole step.
    beginFileOperation();
    CareerManager::advancePhase();
    if (endFileOperation()) return true;
    // Memory may already hold the next phase while the files do not. Reading the career back makes
    // the two agree before the alert says that nothing changed.
    CareerManager::reloadCareer();
    screen->displayAlert("Not Saved",
                         "The next phase could not be saved: the device may be full or its data "
                         "folder read-only.  Your career is as it was.",
                         "Ok");
    return false;
}

void alertDraftNotSaved(KvoBaseLayer* screen, const std::string& title, const std::string& what) {
    screen->displayAlert(title,
                         kv::format("The %s could not be saved: the device may be full or its "
                                    "data folder read-only.  The draft is as it was before the %s.",
                                    what.c_str(), what.c_str()),
                         "Ok, Thanks!");
    screen->tapsEnabled = 1;
}

std::pair<const player_s*, int> rosterGroupRows(const ExtendedRoster& r, int type) {
    using namespace roster_group;
    // In the prospects' position order, quarterbacks to punt returners.
    const std::pair<const player_s*, int> groups[kDraftPR + 1] = {
        {r.qb, kQbRows},         {r.hb, kHbRows}, {r.fb, kFbRows}, {r.te, kTeRows},
        {r.wr, kWrRows},         {r.lb, kLbRows}, {r.db, kDbRows}, {r.kicker, kKickerRows},
        {r.punter, kPunterRows}, {r.kr, kKrRows}, {r.pr, kPrRows}};
    // type indexes the table directly, so it is checked first. Callers have to accept a null
    // pointer with a count of 0.
    if (type < kDraftQB || type > kDraftPR) return {nullptr, 0};
    return groups[type];
}

std::pair<player_s*, int> rosterGroupRows(ExtendedRoster& r, int type) {
    // The cast to const selects the other overload; without it this function would call itself
    // without end. Taking const off again is allowed because r came in as a modifiable roster.
    const auto [rows, n] = rosterGroupRows(static_cast<const ExtendedRoster&>(r), type);
    return {const_cast<player_s*>(rows), n};
}
