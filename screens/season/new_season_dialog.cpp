/*
 * Builds the dialog that restarts the single season and carries out the choice made in it. Three
 * stacked buttons lead to three handlers. Each handler sets the viewed week back to 0, creates or
 * clears the season, and then calls exit, which refreshes the parent screen before the dialog
 * closes. That order matters, because the refresh must find the new week and season already in
 * place.
 */
#include "screens/season/new_season_dialog.h"

#include <new>

#include "core/season_files.h"
#include "league/season_record.h"
#include "screens/season/season_screens.h"
#include "ui/button_config.h"
#include "ui/device.h"
#include "ui/flex_button.h"
#include "ui/fonts.h"
#include "ui/kvo_base_layer.h"

NewSeasonDialog* NewSeasonDialog::create() {
    return buildSized(new (std::nothrow) NewSeasonDialog(), 380, 300);
}

void NewSeasonDialog::addContent() {
    addTitle("New Season");
    if (!innerPanel) return;
    const kv::Size inner = innerPanel->getContentSize();
    const float title_h = titleBar ? titleBar->getContentSize().height : 0;
    // The first button hangs 20 scaled units below the title bar and each next one 40 lower. With
    // an inner height of 300, a title of 40 and a scale of 1, the tops are at 240, 200 and 160.
    float y = inner.height - title_h - scaled(20);
    struct Choice {
        const char* caption;
        void (NewSeasonDialog::*fn)(kv::Ref*, Event);
    };
    // The array order fixes the node names "0" to "2" and the test for index 2 below, so a choice
    // that is moved or inserted needs that test changed too.
    const Choice choices[3] = {{"Official 2015 Season", &NewSeasonDialog::clickOfficial},
                               {"Random Pro Season", &NewSeasonDialog::clickRandomNfl},
                               {"Clear Current Season", &NewSeasonDialog::clickClearSeason}};
    for (int i = 0; i < 3; ++i) {
        KvoButtonConfig c = singleButtonConfig();
        c.frameName = "btn_white_up.png";
        c.border = 1;
        c.opacity = 102;
        c.valueText = choices[i].caption;
        c.anchor = {0.5f, 1};
        KvoFlexButton* b = KvoFlexButton::create(c, this, kv::controlHandler(choices[i].fn));
        // Skipping here also skips the step in y, so a button that could not be made leaves no
        // gap.
        if (!b) continue;
        b->setName(std::to_string(i));
        b->setPosition(kv::Vec2(inner.width / 2, y));
        // Clearing needs a season to clear. The season is looked up only for this last choice, and
        // the button stays visible but disabled when none can be read.
        if (i == 2 && !maybeReadSeason()) b->setEnabled(false);
        innerPanel->addChild(b, 3);
        y -= scaled(40);
    }
    // The note, then the body under it; on the small screens both are drawn
    // smaller so that the body stays clear of the button bar.
    const float scale = visibleSize().height < scaled(400) ? 0.85f : 1.0f;
    auto text = [&](const char* s, const kv::Color3B& colour, float top) {
        // Wrapping happens before the label is scaled, so the room is divided by the scale. For an
        // inner width of 380 at 0.85, the text wraps at 364 / 0.85 = 428, which is drawn about 364
        // wide.
        const float wrap = (inner.width - scaled(16)) / scale;
        kv::Label* l = kv::Label::createWithBMFont(smallFont, s, kv::TextHAlignment::LEFT,
                                                   static_cast<int>(wrap));
        if (!l) return 0.0f;
        l->setScale(scale);
        l->setColor(colour);
        l->setAnchorPoint({0, 1});
        l->setPosition(scaled(8), top);
        innerPanel->addChild(l, 2);
        return l->getContentSize().height * scale;
    };
    text("*You can change the default Qtr Length at the Season screen", kv::Color3B(196, 1, 1),
         scaled(128));
    text(
        "You can clear your current season and play it again, create a new season using the "
        "real-life 2015 "
        "schedule, or creating a random season using real life rules for assigning matchups.\n \n",
        kv::Color3B::BLACK, scaled(102));
    addDismissButton("Dismiss");
}

void NewSeasonDialog::exit() {
    // The parent is looked up before the base closes the dialog, while the link to it still
    // exists. A parent that is not a KvoBaseLayer is left alone.
    if (auto* screen = dynamic_cast<KvoBaseLayer*>(getParent())) screen->updateScoreboard();
    DialogLayer::exit();
}

void NewSeasonDialog::clickOfficial(kv::Ref*, Event) {
    weekViewing = 0;
    // The first argument is what separates this choice from the random season, which passes 1 in
    // its place.
    createSeasonFile(0, 1);
    exit();
}

void NewSeasonDialog::clickRandomNfl(kv::Ref*, Event) {
    weekViewing = 0;
    createSeasonFile(1, 1);
    exit();
}

void NewSeasonDialog::clickClearSeason(kv::Ref*, Event) {
    weekViewing = 0;
    clearSeason();
    initReviews();
    exit();
}
