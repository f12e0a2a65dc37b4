/*
 * Sets up a career list screen from the banner height, hint text and hint height its subclass
 * passes in, reading the career before it draws anything.
 */
#include "screens/career/career_list_scene.h"

#include <utility>

#include "core/league_file.h"
#include "screens/career/career_records_layout.h"
#include "ui/device.h"

CareerListScene::CareerListScene(float banner_points, std::string hint, float hint_points)
    : bannerPoints_(banner_points), hint_(std::move(hint)), hintPoints_(hint_points) {}

float CareerListScene::getTopMargin() {
    return bannerHeight + headerHeight;
}

void CareerListScene::setIncludeOptions() {
    KvoScrollLayer::setIncludeOptions();
    includeTabBar = 1;
}

bool CareerListScene::init() {
    // Both heights are set before the base init runs, so getTopMargin() already gives their sum if
    // the base asks for it.
    bannerHeight = scaled(bannerPoints_);
    headerHeight = scaled(32);
    readCareer();
    if (!KvoScrollLayer::init()) return false;
    addBanner();
    addHomeBackButton("Career");
    addHelpButton(1);
    addTabMessage();
    addScrollviewComponents();
    addContent();
    recallScrollPosition();
    return true;
}

void CareerListScene::addBanner() {
    addCareerHeader(this, bannerHeight);
}

void CareerListScene::addTabMessage() {
    ::addTabMessage(this, hint_, scaled(hintPoints_));
}
