/*
 * Shows a help file of fixed-size records either as a list of titles or as one topic. The global
 * help_state picks between the two: the tap handlers change it or topicGroup and then call
 * addContent, which clears the scroll content and builds banner and body again. Each title button
 * carries its record number as its node name, and selectTopic gets that number back through
 * buttonNumber.
 */
#include "screens/menus/help_scene.h"

#include <cstdio>

#include "core/file_layer.h"
#include "core/settings_files.h"
#include "engine/scroll_view.h"
#include "records/game_record.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/node_helpers.h"
#include "ui/small_widgets.h"

/// The record ranges of the four groups, and how many titles the first column takes.
static const struct {
    // The ranges leave gaps, so records 12 to 19, for example, are in no group. The first group
    // spans 12 records, less the unlisted one: 6 titles go left and up to 5 right.
    int first, last, first_column;
} kGroups[4] = {{0, 11, 6}, {20, 30, 5}, {40, 49, 5}, {50, 56, 6}};

/// The topic the scenario screen opens directly, never listed.
static constexpr int kUnlistedTopic = 4;

bool HelpScene::init() {
    if (!KvoBaseLayer::init()) return false;
    topicGroup = 0;
    setBannerHeight();
    addTabLayer(255);
    addTopicsButton();
    showScrollList();
    addHomeBackButton("Back");
    return true;
}

void HelpScene::setBannerHeight() {
    bannerHeight = scaled(36);
}

void HelpScene::addBackgroundImage() {
    if (kv::LayerColor* bg = kv::LayerColor::create(kv::Color4B(156, 202, 255, 255),
                                                    visibleSize().width, visibleSize().height))
        addChild(bg, -1, "background");
}

// The 36 units taken off the top match the banner height in setBannerHeight; change the two
// together or the list slides under the banner or leaves a gap.
void HelpScene::initScrollerSize() {
    scrollTop = visibleSize().height - scaled(36);
    scrollBottom = scaled(40);
    scrollWidth = visibleSize().width;
    scrollHeight = scrollTop - scrollBottom;
}

void HelpScene::addTopicsButton() {
    KvoButtonConfig c = whiteShadowButtonConfig(kv::Color3B(196, 1, 1), scaled(152), {0.5f, 0.5f});
    c.valueText = "View All Topics";
    topicsButton =
        KvoFlexButton::create(c, this, kv::controlHandler(&HelpScene::clickTopicsButton));
    if (!topicsButton) return;
    addAtTabBarMiddle(this, topicsButton, "topicsButton");
}

void HelpScene::addContent() {
    clearScrollContent();
    bool list = help_state == -1;
    if (list) {
        addTopicsBanner();
        addTopicsContent();
    } else {
        addSpecificTopicBanner();
        addSpecificTopicContent();
    }
    // The button leads back to the list, so it is hidden and disabled while the list is showing.
    if (topicsButton) {
        topicsButton->setVisible(!list);
        topicsButton->setEnabled(!list);
    }
}

void HelpScene::addBanner() {
    // addContent runs again on each tap, so the previous banner has to go first or banners would
    // pile up under the same name.
    removeChildByName("bannerLayer", true);
    KvoFlexPanel* b =
        createBannerLayer(bannerHeight, false, kv::Color3B(46, 100, 168), kv::Color3B::WHITE, true);
    if (!b) return;
    b->setIgnoreAnchorPointForPosition(false);
    b->setAnchorPoint({0, 1});
    b->setPosition(0, visibleSize().height);
    addChild(b, 5, "bannerLayer");
}

void HelpScene::addTopicsBanner() {
    addBanner();
    kv::Node* banner = getChildByName("bannerLayer");
    if (!banner) return;
    static const char* const kNames[4] = {"General", "Offense", "Defense", "Season"};
    for (int i = 0; i < 4; ++i) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, kNames[i]);
        if (!l) continue;
        l->enableShadow(kv::Color4B(255, 255, 255, 255), kv::Size(0.5f, -0.5f), 0);
        KvoButtonAndLabel* r = KvoButtonAndLabel::createRadioButton(
            l, this, kv::controlHandler(&HelpScene::clickTopicMode));
        if (!r) continue;
        r->setOffColor(kv::Color3B(255, 228, 2));
        r->setOnColor(kv::Color3B(0, 190, 242));
        r->setSelected(i == topicGroup);
        r->setAnchorPoint({0.5f, 0.5f});
        // The four centres split the width into five equal parts: a width of 500 puts them at 100,
        // 200, 300 and 400.
        r->setPosition((i + 1) * visibleSize().width / 5, bannerHeight / 2);
        // The name is the group index that clickTopicMode reads back.
        banner->addChild(r, 1, std::to_string(i));
    }
}

void HelpScene::addTopicsContent() {
    int g = topicGroup >= 0 && topicGroup < 4 ? topicGroup : 0;
    float h = addTopics(kGroups[g].first, kGroups[g].last);
    if (!scrollView || !scrollContentNode) return;
    fitScrollContent(visibleSize().width, h);
}

float HelpScene::addTopics(int first, int last) {
    FILE* f = openOrCopy("help", "rb");
    if (!f) return 0;
    int group = 0;
    // The group is recognised by its first record; a start that matches none uses the column split
    // of group 0.
    for (int i = 0; i < 4; ++i)
        if (kGroups[i].first == first) group = i;
    int per_column = kGroups[group].first_column;
    float w = visibleSize().width, step = scaled(32);
    int listed = 0, tallest = 0;
    for (int n = first; n <= last; ++n) {
        if (n == kUnlistedTopic) continue;
        char title[kHelpTitleWidth];
        // The position is computed from n for each record, so a skipped or unreadable one does not
        // shift those after it.
        if (std::fseek(f, static_cast<long>(n) * kHelpRecordSize + kHelpTitleOffset, SEEK_SET) != 0)
            continue;
        if (std::fread(title, 1, sizeof title, f) != sizeof title) continue;
        // Bounded by its field: a title without its terminator is cut there.
        std::string text = field_text(title, sizeof title);
        if (text.empty()) continue;
        int column = listed < per_column ? 0 : 1;
        int row = column == 0 ? listed : listed - per_column;
        // Counted before the widgets are made, so a failed label leaves a gap instead of moving
        // later titles up. With 6 in the first column, the eighth title has listed = 7 before this
        // line and lands in column 1, row 1.
        ++listed;
        if (row + 1 > tallest) tallest = row + 1;
        kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
        if (!l) continue;
        l->setColor(kv::Color3B::BLACK);
        l->enableShadow(kv::Color4B(255, 255, 255, 255), kv::Size(0.5f, -0.5f), 0);
        l->setScale(1.1f);
        KvoButtonAndLabel* b = KvoButtonAndLabel::createTextButton(
            l, this, kv::controlHandler(&HelpScene::selectTopic));
        if (!b) continue;
        b->setAnchorPoint({0.5f, 1});
        // Positions are negative because the content hangs down from the node's origin.
        b->setPosition(column == 0 ? w / 4 : 3 * w / 4, -step - row * step);
        scrollContentNode->addChild(b, 1, std::to_string(n));
    }
    std::fclose(f);
    // One step of space above the rows plus the longer column: 6 rows give 7 steps, an empty list
    // gives one.
    return step * (1 + tallest);
}

void HelpScene::addSpecificTopicBanner() {
    addBanner();
    kv::Node* banner = getChildByName("bannerLayer");
    if (!banner) return;
    addLabel(banner, getHelpTitle(), smallFont, 1, kv::Color3B::WHITE, visibleSize().width / 2,
             bannerHeight / 2, 1, {0.5f, 0.5f});
}

void HelpScene::addSpecificTopicContent() {
    if (!scrollView || !scrollContentNode) return;
    float h = 0;
    if (kv::Label* l = kv::Label::createWithBMFont(smallFont, getHelpText())) {
        l->setColor(kv::Color3B::BLACK);
        // Set before the height is read below, so that h covers the wrapped lines.
        l->setMaxLineWidth(visibleSize().width - scaled(8));
        l->setAnchorPoint({0, 1});
        l->setPosition(scaled(2), 0);
        scrollContentNode->addChild(l, 1, "topicText");
        h = l->getContentSize().height;
    }
    fitScrollContent(visibleSize().width, h);
}

void HelpScene::selectTopic(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    // A negative number must not reach help_state, where -1 stands for the list.
    if (n < 0) return;
    help_state = n;
    addContent();
}

void HelpScene::clickTopicMode(kv::Ref* sender, Event) {
    int n = buttonNumber(sender);
    if (n < 0 || n > 3) return;
    topicGroup = n;
    addContent();
}

void HelpScene::clickTopicsButton(kv::Ref*, Event) {
    // topicGroup is left alone, so the list comes back on the group that was open before.
    help_state = -1;
    addContent();
}
