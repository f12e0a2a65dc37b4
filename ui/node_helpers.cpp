/*
 * Builds the small pieces that screens are made of (tinted sprites, buttons, labels, panels,
 * banners) and the actions, touch rules, player sheets and music that go with them. The functions
 * keep no state of their own; they work on the node passed in or on the globals `team`, `game` and
 * `userPrefs`. Panels and banners lead to swallowTouches, whose listener puts each new touch to
 * nodeContainsTouch. A button's tap filter keeps its verdict in the button's action tag between
 * events, so it must see the began event before the ended one.
 */
#include "ui/node_helpers.h"

#include <cmath>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/texture.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/flex_panel.h"

kv::Sprite* helmet(const kv::Color3B& colour) {
    kv::Sprite* h = kv::Sprite::create("football_helmet_white.png");
    // An empty sprite stands in for a missing picture, so callers can tint and place the result
    // without a null check.
    if (!h) h = kv::Sprite::create();
    h->setColor(colour);
    if (kv::Sprite* overlay = kv::Sprite::create("football_helmet_overlay.png")) {
        overlay->setAnchorPoint({0, 0});
        overlay->setPosition(0, 0);
        h->addChild(overlay, 1);
    }
    return h;
}

kv::Sprite* helmetForTeam(int side) {
    // A side outside 0 to 2 counts as side 0, so -1 gives the same helmet as 0.
    if (side < 0 || side > 2) side = 0;
    return helmet(buttonColorForTeam(side));
}

kv::WidgetButton* createUiButton(float width, float height, const kv::Color3B& colour,
                                 const std::string& frame) {
    kv::WidgetButton* b = kv::WidgetButton::create(frame, kv::WidgetButton::TextureResType::PLIST);
    if (!b) b = kv::WidgetButton::create();
    // Nine-slice mode goes on before the size is set below, so the frame is stretched by its
    // middle and keeps its corners.
    b->setScale9Enabled(true);
    b->setTouchEnabled(true);
    b->setZoomScale(0.01f);
    b->setColor(colour);
    // Left unswallowed, a drag that starts on the button can still reach a scrolling list around
    // it; handleTouchOnUiButton then tells a tap from a drag.
    b->setSwallowTouches(false);
    b->setContentSize(kv::Size(width, height));
    return b;
}

kv::Sprite* addDirectionArrow(kv::Node* node, float x, float y, int direction) {
    kv::Sprite* a = kv::Sprite::createWithSpriteFrameName("left_triangle.png");
    if (!a || !node) return nullptr;
    a->setScale(0.5f, 0.2f);
    a->setAnchorPoint({0.5f, 0.5f});
    a->setPosition(x, y);
    // The picture points left and positive angles turn clockwise, so -90 points it down and 90,
    // used for every direction other than 1, points it up.
    a->setRotation(direction == 1 ? -90.0f : 90.0f);
    node->addChild(a);
    return a;
}

kv::Size addLabel(kv::Node* node, const std::string& text, const std::string& font, float scale,
                  const kv::Color3B& colour, float x, float y, int z, const kv::Vec2& anchor) {
    kv::Label* l = kv::Label::createWithBMFont(font, text, kv::TextHAlignment::LEFT, 0);
    // A missing font or node gives a zero size, which layout code can add up without a check.
    if (!l || !node) return {};
    l->setScale(scale);
    l->setColor(colour);
    l->setAnchorPoint(anchor);
    l->setPosition(x, y);
    node->addChild(l, z);
    return l->getContentSize();
}

void setPanelInsets(kv::Scale9Sprite* panel) {
    kv::Size o = panel->getOriginalSize();
    panel->setInsets(0.09f * o.width, 0.12f * o.width, 0.12f * o.height, 0.09f * o.height);
}

// Clamps before the cast, because converting a float outside a byte's range is undefined. The
// negated test also sends NaN to 0; 254.9 is cut to 254, and 300 gives 255.
static uint8_t opacity_byte(float o) {
    if (!(o > 0)) return 0;
    if (o >= 255) return 255;
    return static_cast<uint8_t>(o);
}

kv::Scale9Sprite* createPanel(float width, float height, float opacity, const kv::Color3B& colour,
                              const std::string& frame, bool swallow) {
    kv::Scale9Sprite* p = kv::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!p) p = kv::Scale9Sprite::create();
    // Insets are fractions of the frame's original size: a frame 100 wide and 50 high gets 9 left,
    // 12 right, 6 top and 4.5 bottom. They do not depend on the size set next.
    setPanelInsets(p);
    p->setContentSize(kv::Size(width, height));
    p->setOpacity(opacity_byte(opacity));
    p->setColor(colour);
    p->setIgnoreAnchorPointForPosition(false);
    if (swallow) swallowTouches(p);
    return p;
}

KvoFlexPanel* createBannerLayer(float height, bool team_colors, const kv::Color3B& fill,
                                const kv::Color3B& border, bool swallow) {
    KvoPanelConfig c;
    c.frameName = "btn_white_up.png";
    c.anchor = {0.5f, 0.5f};
    c.fillColor = fill;
    c.borderColor = border;
    c.captionColor = kv::Color3B::BLACK;
    c.captionScale = 1.0f;
    c.captionPosition = {0.5f, 0.5f};
    c.teamColors = team_colors ? 1 : 0;
    c.border = 1;
    c.opacity = 255;
    c.width = visibleSize().width;
    c.height = height;
    c.borderWidth = scaled(0.75f);
    KvoFlexPanel* p = KvoFlexPanel::create(c);
    // Unlike createPanel, this can return null, and then no touch listener is attached.
    if (!p) return nullptr;
    p->setIgnoreAnchorPointForPosition(false);
    if (swallow) swallowTouches(p);
    return p;
}

void blink(kv::Node* node, float duration, int times, float delay) {
    if (!node) return;
    node->runAction(
        kv::Sequence::createWith(kv::DelayTime::create(delay), kv::Blink::create(duration, times)));
}

void fadeInAndOut(kv::Node* node, float low, float high, float duration) {
    if (!node) return;
    // The wait is part of the repeated sequence, so it comes back in each round: with a duration
    // of 0.5 one round lasts 1.2 seconds.
    auto* once = kv::Sequence::createWith(kv::DelayTime::create(0.2f),
                                          kv::FadeTo::create(duration, opacity_byte(high)),
                                          kv::FadeTo::create(duration, opacity_byte(low)));
    node->runAction(kv::RepeatForever::create(once));
}

bool nodeContainsTouch(const kv::Node* node, const kv::Touch* touch) {
    if (!node || !touch) return false;
    kv::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    kv::Size s = node->getContentSize();
    // A node without a size covers nothing itself, not even its origin.
    if (s.width > 0 && s.height > 0 && kv::Rect(0, 0, s.width, s.height).containsPoint(p))
        return true;
    // Child boxes are given in this node's space, the same space as p, so no second conversion is
    // needed. This lets a container without a size still catch touches on its direct children;
    // grandchildren are not looked at.
    for (const kv::Node* c : node->getChildren())
        if (c->getBoundingBox().containsPoint(p)) return true;
    return false;
}

void swallowTouches(kv::Node* node) {
    if (!node) return;
    kv::EventListenerTouchOneByOne* l = kv::EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further; a touch
    // elsewhere passes through. The listener is asked for its node at touch time, so the lambda
    // holds no node pointer itself.
    l->onTouchBegan = [l](kv::Touch* t, kv::Event*) { return nodeContainsTouch(l->getNode(), t); };
    kv::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l,
                                                                                              node);
}

bool handleTouchOnUiButton(kv::WidgetButton* button, kv::WidgetButton::TouchEventType type) {
    if (!button) return false;
    using T = kv::WidgetButton::TouchEventType;
    switch (type) {
        case T::BEGAN:
            // Tag 0 means the touch is still a tap; a new touch clears the -1 left by an earlier
            // drag.
            button->setActionTag(0);
            return false;
        case T::MOVED:
            // Only vertical travel counts, measured from where the touch began. Once marked -1 the
            // touch stays a drag, even if the finger returns to its starting point.
            if (std::fabs(button->getTouchMovePosition().y - button->getTouchBeganPosition().y) >
                scaled(15))
                button->setActionTag(-1);
            return false;
        case T::ENDED:
            return button->getActionTag() == 0;
        case T::CANCELED:
            return false;
    }
    return false;
}

void removeParticleImages() {
    kv::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Texture number of a side's players: the colour-set number counted from 0.
static int player_set_number(int side) {
    // Sets 1 to 32 become 0 to 31; a number outside that range falls back to 0, so the file name
    // built from it stays within the numbered sheets.
    int n = team[side].h.colour_set - 1;
    return (n >= 0 && n <= 31) ? n : 0;
}

void loadPlayerTextures() {
    kv::SpriteFrameCache* cache = kv::SpriteFrameCache::getInstance();
    // The frames go first because they hold on to their textures; only then can the purge below
    // free the old sheets before the new ones load.
    cache->removeSpriteFramesFromFile("colorset.plist");
    cache->removeSpriteFramesFromFile("whiteset.plist");
    removeParticleImages();
    int home = player_set_number(0), visitor = player_set_number(1);
    std::string colour_tex, white_tex;
    // One side wears white and the other its colours, so two sheets are enough. With home set 4,
    // visitor set 7 and home_jersey 1, set_4_white.png and set_7_color.png are loaded.
    if (game.home_jersey == 1) {
        white_tex = kv::format("set_%d_white.png", home);
        colour_tex = kv::format("set_%d_color.png", visitor);
    } else {
        colour_tex = kv::format("set_%d_color.png", home);
        white_tex = kv::format("set_%d_white.png", visitor);
    }
    cache->addSpriteFramesWithFile("colorset.plist", colour_tex);
    cache->addSpriteFramesWithFile("whiteset.plist", white_tex);
    loadUIColors();
}

void switchMusic() {
    kv::Audio* a = kv::Audio::getInstance();
    if (userPrefs[kPrefMusic] != 0) {
        // Music that is already playing is left to run, so calling this again does not restart the
        // track.
        if (!a->isBackgroundMusicPlaying()) a->playBackgroundMusic("DuvorUvav_Full.mp3", true);
        a->setBackgroundMusicVolume(1.0f);
    } else {
        a->stopBackgroundMusic();
    }
}
