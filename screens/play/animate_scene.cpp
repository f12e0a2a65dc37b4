/*
 * Plays back a recorded play as an animation over a scrolling field, then fades in the play's
 * results. The recording is read from shared tables (`frame`, `order`, `sequence`, `left_edge`,
 * `snd`) and from `game.play_display`, and is not changed here. `backgroundInit` builds the field,
 * banner, hidden results and sprites; `init` then adds the controls and resets the playback state.
 * After the entry transition a timed chain fades the banner out and schedules `animateFrames`,
 * which steps `currentFrame` and `between_frames` and redraws through `placeFieldAtFrame` and
 * `positionPlayers`. The last frame and the Skip button both end in `handleSkip`, and
 * `tapGoButton` leaves for the state below on the stack.
 */
#include "screens/play/animate_scene.h"

#include <algorithm>
#include <cstdio>

#include "animation/animation_records.h"
#include "animation/image_sequence.h"
#include "core/league_file.h"
#include "core/positions.h"
#include "core/random.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/draw_node.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "records/call_codes.h"
#include "records/game_record.h"
#include "screens/play/results_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"

using kv::Color3B;

namespace {

const Color3B kYellow(255, 228, 2);
const char* const kTickKey = "animateFrames";

const char* const downMarkerImages[4] = {"marker_first_down.png", "marker_second_down.png",
                                         "marker_third_down.png", "marker_fourth_down.png"};

// Field coordinates in this code are written for this class of screen; `adjustedSize` and
// `adjustedX` double them on the others.
bool smallestClass() {
    return deviceScale() < 1.5f;
}

// The image index of a figure in a frame: the second half of `sequence` when
// the offence attacks toward smaller x.
int imageIndex(int f, int g) {
    // `sequence` has two rows of `kNumImageCodes` entries, addressed here as one run: adding
    // `kNumImageCodes` moves to the same image in the second row.
    const play_display_s& shown = game.play_display;
    return frame[f][g].image + (shown.offense_side == shown.direction ? kNumImageCodes : 0);
}

// The picture code of an image index, or the hidden code when it names none.
int pictureAt(int i) {
    // The range test must come before the lookup, since a recorded image outside both rows would
    // otherwise read past the table. Division picks the row and the remainder the entry, so index
    // `kNumImageCodes + 3` reads `sequence[1][3]`.
    if (i < 0 || i >= 2 * kNumImageCodes) return kHiddenPicture;
    return sequence[i / kNumImageCodes][i % kNumImageCodes];
}

// The offence's figures are drawn from the first picture set and the
// defence's from the second; the sets hold the teams as the jersey option
// loaded them (the first the colour sheet, the second the white one). When
// the side on offence wears white, both sides take the other set.
bool teamSetsExchanged() {
    // With the home side on offence (0) and `home_jersey` 1 the offence wears white, so the sets
    // are exchanged. With the visitors on offence and another `home_jersey` value both tests are
    // false, hence equal, and they are exchanged again.
    const bool offenceIsHome = game.play_display.offense_side == 0;
    const bool homeInWhite = game.home_jersey == 1;
    return offenceIsHome == homeInWhite;
}

}  // namespace

AnimateScene::~AnimateScene() = default;

// Relies on `backgroundInit` having run by the time the base `init` returns: `normalTick`,
// `fieldLayer` and `bannerHeight` are set there and used below.
bool AnimateScene::init() {
    if (!KvoBaseLayer::init()) return false;
    // On the tablets the scoreboard (built after the banner) takes the top
    // of the screen: the banner hangs under it instead of behind it, and
    // the results overlay's lines move down by the banner's height to clear
    // it (they stand under the scoreboard alone on the results screen).
    if (banner && scoreboard) {
        banner->setPositionY(scoreboard->getPositionY() - scoreboard->getContentSize().height);
        if (resultsLayer) resultsLayer->setPositionY(resultsLayer->getPositionY() - bannerHeight);
    }
    addVcrButtons();
    updateVcrButtons();
    paused = 0;
    between_frames = 0;
    currentFrame = 0;
    drawLines();
    addSidelineImages();
    tickInterval = normalTick;
    // This `direction` is that of the playback, 1 forward and -1 backward. It has nothing to do
    // with `game.play_display.direction`, which tells how the field is turned.
    direction = 1;
    finished = 0;
    return true;
}

// Playback waits for the end of the transition, so no part of the play runs while the scene is
// still coming in. The `true` asks for an extra half second with the banner readable.
void AnimateScene::onEnterTransitionDidFinish() {
    KvoBaseLayer::onEnterTransitionDidFinish();
    showAnimation(true);
}

// Sets a flag and nothing more: a scheduled tick keeps firing and returns at once, so `unpause`
// resumes at the same half-step. Fades and the hut sequence are actions and do not look at this
// flag.
void AnimateScene::pause() {
    paused = 1;
}
void AnimateScene::unpause() {
    paused = 0;
}

void AnimateScene::addScoreboard() {
    if (isIpadStd() || isIpadHd()) KvoBaseLayer::addScoreboard();
}

// Turns field coordinates into the units of the field pictures, before the field's own scale:
// (600, 90) stays as it is on the smallest class and becomes (1200, 180) elsewhere.
kv::Vec2 AnimateScene::adjustedSize(float x, float y) {
    return smallestClass() ? kv::Vec2(x, y) : kv::Vec2(2 * x, 2 * y);
}

float AnimateScene::adjustedX(float x) {
    return smallestClass() ? x : 2 * x;
}

float AnimateScene::fieldScaleForDevice() {
    return isIpadHd() ? 2.8f : 1.4f;
}

// ---------------------------------------------------------------------------
// Building the scene

void AnimateScene::backgroundInit() {
    // The order below matters. The field comes first because the ring and the figures are its
    // children, `bannerHeight` is set before `addBanner` reads it, and the ring exists before
    // `initSprites`, whose `positionPlayers(0)` decides whether it shows.
    std::fill(std::begin(figureSprites), std::end(figureSprites), nullptr);
    chainsSprite = downMarkerSprite = leftUpright = rightUpright = nullptr;
    normalTick = 0.045f;
    slowTick = 0.1f;
    vcrMode = 4;
    bannerHeight = scaled(40);
    if (userPrefs[kPrefWeatherEffects] != 0) addParticles();
    centerBackgroundImage();
    addBanner();
    addTabLayer(255);
    addResultsLayer();
    if (resultsLayer) resultsLayer->setVisible(false);
    addRingImage();
    initSprites();
}

// Builds `fieldLayer` from two half pictures. A missing picture counts as zero width and is left
// out, so the layer still exists for the lines and figures.
void AnimateScene::centerBackgroundImage() {
    fieldLayer = kv::Node::create();
    fieldLayer->setScale(fieldScaleForDevice());
    const char* left = "field_left.png";
    const char* right = "field_right.png";
    if (game.precipitation == 3) {
        left = "snowy_field_left.png", right = "snowy_field_right.png";
    } else if (game.precipitation != 0) {
        left = "rainy_field_left.png", right = "rainy_field_right.png";
    }
    kv::Sprite* l = kv::Sprite::create(left);
    kv::Sprite* r = kv::Sprite::create(right);
    const float width = (l ? l->getContentSize().width : 0) + (r ? r->getContentSize().width : 0);
    const float height =
        std::max(l ? l->getContentSize().height : 0, r ? r->getContentSize().height : 0);
    fieldLayer->setContentSize(kv::Size(width, height));
    if (l) {
        l->setAnchorPoint({0, 0});
        l->setPosition(0, 0);
        fieldLayer->addChild(l, 1, "fieldLeft");
    }
    if (r) {
        r->setAnchorPoint({1, 0});
        // One unit short of the full width, so the right half overlaps the left by one unit and no
        // seam opens between them when the field is scaled.
        r->setPosition(width - 1, 0);
        fieldLayer->addChild(r, 1, "fieldRight");
    }
    addEndZones(l, r);
    fieldLayer->setAnchorPoint({0, 0});
    fieldLayer->setPosition(visibleOrigin().x, visibleOrigin().y + scaled(41));
    addChild(fieldLayer, 1, "fieldLayer");
    // Needs the content size set above, from which the right-hand scroll limit is worked out.
    // Frame 0 does not read `between_frames`, so this is valid before `initSprites` resets it.
    placeFieldAtFrame(0);
}

// One end zone picture serves both sides, mirrored for side 1 and tinted with the team's colour.
// Each zone is a child of its field half and so scrolls and scales with it.
void AnimateScene::addEndZones(kv::Sprite* leftHalf, kv::Sprite* rightHalf) {
    for (int side = 0; side < 2; ++side) {
        kv::Sprite* half = side == 0 ? leftHalf : rightHalf;
        if (!half) continue;
        kv::Sprite* zone = kv::Sprite::create("left_end_zone.png");
        if (!zone) continue;
        const kv::Size zs = zone->getContentSize();
        zone->setFlippedX(side == 1);
        zone->setAnchorPoint({side == 0 ? 0.0f : 1.0f, 0});
        zone->setPosition(side == 0 ? 0 : half->getContentSize().width, 0);
        zone->setColor(buttonColorForTeam(side));
        half->addChild(zone, 2, side == 0 ? "homeEndZone" : "visitorEndZone");

        // The rotation sits on this holder and the skew on the label inside it, so the name is
        // first slanted and then turned. The opposite signs for side 1 match the mirrored zone.
        kv::Node* holder = kv::Node::create();
        holder->setRotation(side == 0 ? -56.0f : 57.0f);
        holder->setPosition(side == 0 ? adjustedX(102) : zs.width - adjustedX(102), zs.height / 2);
        zone->addChild(holder, 3);
        kv::Label* name = kv::Label::createWithBMFont(largeFont, field_text(team[side].h.name));
        if (name) {
            name->setColor(labelColorForTeam(side));
            name->setAnchorPoint({0.5f, 0.5f});
            name->setSkewX(side == 0 ? -34.0f : 35.0f);
            // Fitted once on the field, so the readable size counts the field's scale.
            holder->addChild(name, 1, side == 0 ? "homeEndZoneName" : "visitorEndZoneName");
            fitLabelWidth(name, zs.height - 40);
        }
        if (game.precipitation != 0) {
            // At z 4 this lies above the name holder at z 3, so the weather covers the lettering
            // too: opaque white for snow (3), a translucent black film for other precipitation.
            if (kv::Sprite* wet = kv::Sprite::create("wet_left_end_zone.png")) {
                wet->setFlippedX(side == 1);
                wet->setAnchorPoint({0, 0});
                wet->setPosition(0, 0);
                if (game.precipitation == 3) {
                    wet->setColor(Color3B(255, 255, 255));
                    wet->setOpacity(255);
                } else {
                    wet->setColor(Color3B(0, 0, 0));
                    wet->setOpacity(100);
                }
                zone->addChild(wet, 4);
            }
        }
    }
}

void AnimateScene::addSidelineImages() {
    if (!fieldLayer) return;
    for (int i = 0; i < 16; ++i) {
        // The limits split a draw from 0 to 99 into 10, 45 and 45, so the first picture is the
        // rare one. A draw of 9 takes it, 10 takes the second and 55 the third.
        const int r = Random(100);
        const char* name = r < 10   ? "players1_5_10.png"
                           : r < 55 ? "players1_2_12.png"
                                    : "players1_3_5.png";
        const float x = static_cast<float>(Random(80) * 9 + 180);
        const float y = static_cast<float>(174 + Random(6));
        kv::Sprite* s = kv::Sprite::createWithSpriteFrameName(name);
        if (!s) continue;
        s->setScale(0.9f);
        s->setAnchorPoint({0.5f, 0});
        s->setPosition(adjustedSize(x, y));
        fieldLayer->addChild(s, 1);
    }
    if (kv::Sprite* logo = kv::Sprite::create("KVO_Career_logo.png")) {
        logo->setScale(isIpadHd() ? 0.21f : 0.42f);
        logo->setAnchorPoint({0.5f, 0.5f});
        logo->setPosition(adjustedSize(600, 90.7f));
        fieldLayer->addChild(logo, 1, "logo");
    }
}

// Draws both lines once, at z 2 and thus under the figures at z 3. They are children of the field,
// so scrolling needs no redraw.
void AnimateScene::drawLines() {
    if (!fieldLayer) return;
    const play_display_s& shown = game.play_display;
    const int spot = shown.ball_spot;
    // `t0` counts yards from the left goal line as shown on screen; with `direction` 0 the spot is
    // mirrored, so 30 becomes 70.
    const int t0 = shown.direction != 0 ? spot : 100 - spot;
    const int to_go = shown.to_go;
    // An offence whose side equals `direction` moves toward smaller x. From `t0` 30 with 10 to go
    // the line is at 20 in that case and at 40 otherwise; the clamp keeps it between the goal
    // lines.
    const int t1 =
        std::clamp(shown.direction == shown.offense_side ? t0 - to_go : t0 + to_go, 0, 100);
    const float radius = deviceScale() / 2;
    struct Line {
        const char* name;
        kv::Vec2 a, b;
        kv::Color4F colour;
    } lines[2] = {
        {"scrimmageLine", adjustedSize((t0 + 25) * 8.0f, 173), adjustedSize((t0 + 10) * 10.0f, 0),
         kv::Color4F(16 / 255.0f, 37 / 255.0f, 142 / 255.0f, 200 / 255.0f)},
        {"firstDownLine", adjustedSize((t1 + 25) * 8.0f, 173), adjustedSize(t1 * 10.0f + 100, 0),
         kv::Color4F(222 / 255.0f, 157 / 255.0f, 0, 180 / 255.0f)},
    };
    for (const Line& l : lines) {
        kv::DrawNode* d = kv::DrawNode::create();
        d->drawSegment(l.a, l.b, radius, l.colour);
        fieldLayer->addChild(d, 2, l.name);
    }
}

// Creates 25 sprites, one for each drawing position and not for a fixed figure: `order[f][k]`
// later names the figure that sprite `k` shows. The starting pictures are therefore placeholders
// that `positionPlayers` replaces.
void AnimateScene::initSprites() {
    if (!fieldLayer) return;
    for (int k = 0; k < 22; ++k) {
        figureSprites[k] = kv::Sprite::createWithSpriteFrameName("players1_0_0.png");
        // An empty sprite stands in when the frame is missing, because the loop below uses each
        // entry without a null test.
        if (!figureSprites[k]) figureSprites[k] = kv::Sprite::create();
    }
    figureSprites[22] = kv::Sprite::createWithSpriteFrameName("ball_01.png");
    figureSprites[23] = kv::Sprite::createWithSpriteFrameName("shadow_01.png");
    figureSprites[24] = kv::Sprite::createWithSpriteFrameName("ball_arrow_left.png");
    for (int k = 22; k < 25; ++k)
        if (!figureSprites[k]) figureSprites[k] = kv::Sprite::create();
    for (int k = 0; k < 25; ++k) {
        if (k < 24) figureSprites[k]->setScale(0.9f);
        if (k >= 22) figureSprites[k]->setVisible(false);
        fieldLayer->addChild(figureSprites[k], 3, "figure" + std::to_string(k));
    }
    const int down = game.play_display.down;
    chainsSprite = kv::Sprite::createWithSpriteFrameName("chains.png");
    // A `down` outside 1 to 4 falls back to the first-down marker and so cannot index past the
    // four names.
    downMarkerSprite = kv::Sprite::createWithSpriteFrameName(
        downMarkerImages[down >= 1 && down <= 4 ? down - 1 : 0]);
    if (chainsSprite) {
        chainsSprite->setAnchorPoint({0, 0});
        chainsSprite->setPosition(adjustedSize(static_cast<float>(chains_x), 172));
        fieldLayer->addChild(chainsSprite, 2, "chains");
    }
    if (downMarkerSprite) {
        downMarkerSprite->setAnchorPoint({0, 0});
        downMarkerSprite->setPosition(adjustedSize(static_cast<float>(down_x), 172));
        fieldLayer->addChild(downMarkerSprite, 2, "downMarker");
    }
    leftUpright = kv::Sprite::createWithSpriteFrameName("left_upright.png");
    rightUpright = kv::Sprite::createWithSpriteFrameName("right_upright.png");
    for (kv::Sprite* s : {leftUpright, rightUpright}) {
        if (!s) continue;
        s->setAnchorPoint({0, 0});
        s->setVisible(false);
        fieldLayer->addChild(s, 3, s == leftUpright ? "leftUpright" : "rightUpright");
    }
    between_frames = 0;
    positionPlayers(0);
}

void AnimateScene::addRingImage() {
    if (!fieldLayer) return;
    ringSprite = kv::Sprite::create("ring3.png");
    if (!ringSprite) return;
    // The holder squashes the ring into an ellipse while the sprite inside it spins. With both on
    // one node the ellipse itself would turn instead of lying flat on the field.
    ringHolder = kv::Node::create();
    const float half = isIpadHd() ? 0.5f : 1.0f;
    ringHolder->setScaleX(0.8f * half);
    ringHolder->setScaleY(0.5f * half);
    ringHolder->addChild(ringSprite);
    // 40 degrees in 0.1 seconds is a full turn every 0.9 seconds. It repeats until `tapGoButton`
    // stops it.
    ringAction = ringSprite->runAction(kv::RepeatForever::create(kv::RotateBy::create(0.1f, 40)));
    ringHolder->setVisible(false);
    fieldLayer->addChild(ringHolder, 2, "ringHolder");
}

void AnimateScene::addBanner() {
    const kv::Size vs = visibleSize();
    banner = kv::LayerColor::create(kv::Color4B(0, 0, 0, 255), vs.width, bannerHeight);
    banner->setOpacity(220);
    // Passes the banner's opacity on to its labels, so fading the banner takes the text with it.
    banner->setCascadeOpacityEnabled(true);
    banner->setIgnoreAnchorPointForPosition(false);
    banner->setAnchorPoint({0, 1});
    banner->setPosition(visibleOrigin().x, screenTopY());
    addChild(banner, 5, "banner");

    const play_display_s& shown = game.play_display;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "QTR %d   %d:%02d", shown.quarter, shown.clock / 60,
                  shown.clock % 60);
    std::string situation;
    const int off = shown.offense_side == 1 ? 1 : 0;
    // Yards from the ball to the goal the offence attacks.
    const int d = 100 - get_yl(off, shown.ball_spot);
    // The order of the tests decides the text: a try is named as such even when its kind is a
    // field goal, and a fake field goal reads like a real one.
    if (shown.kind == kKindKickoff) {
        situation = field_text(team[off].h.name) + " IS KICKING OFF";
    } else if (shown.is_try != 0) {
        situation = "PAT ATTEMPT";
    } else if (shown.kind == kKindFieldGoal || shown.fake_field_goal != 0) {
        // With 20 yards to the goal the text is "37 YARD ATTEMPT".
        situation = std::to_string(d + 17) + " YARD ATTEMPT";
    } else {
        const int down = shown.down >= 1 && shown.down <= 4 ? shown.down : 1;
        situation = std::string(down_num_str[down - 1]) + " AND " +
                    (shown.to_go == d ? std::string("GOAL") : std::to_string(shown.to_go));
    }
    struct Text {
        std::string text;
        float y;
        const char* name;
    } texts[2] = {{buffer, scaled(30), "bannerClock"}, {situation, scaled(10), "bannerSituation"}};
    kv::Label* labels[2] = {};
    float tallest = 0;
    for (int i = 0; i < 2; ++i) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, texts[i].text);
        if (!l) continue;
        l->setColor(kYellow);
        l->setAnchorPoint({0.5f, 0});
        tallest = std::max(tallest, l->getContentSize().height);
        labels[i] = l;
    }
    // The clock line 30 above the banner's bottom would rise out of the
    // banner (under the scoreboard on the tablets): then the two lines
    // share the banner's height evenly instead.
    if (texts[0].y + tallest > bannerHeight && tallest > 0) {
        // Fits two lines plus a little air. With a banner of 40 and lines of 15 the scale stays 1
        // and the gap is 10 / 3, so the lines stand at about 3.3 and 21.7. Lines of 30 would
        // shrink to about 0.63.
        const float scale = std::min(1.0f, bannerHeight / (2.1f * tallest));
        const float h = tallest * scale;
        const float gap = (bannerHeight - 2 * h) / 3;
        texts[0].y = 2 * gap + h;
        texts[1].y = gap;
        for (kv::Label* l : labels)
            if (l) l->setScale(std::max(scale, minimumLabelScale(l)));
    }
    for (int i = 0; i < 2; ++i) {
        if (!labels[i]) continue;
        labels[i]->setPosition(vs.width / 2, texts[i].y);
        banner->addChild(labels[i], 1, texts[i].name);
    }
}

// Borrows the results screen's content and lays it over the field at z 5. `backgroundInit` hides
// the layer at once, and `fadeBannerIn` makes it visible after the play.
void AnimateScene::addResultsLayer() {
    const kv::Size vs = visibleSize();
    resultsLayer = kv::LayerColor::create(kv::Color4B(0, 0, 0, 255), vs.width, vs.height);
    resultsLayer->setIgnoreAnchorPointForPosition(false);
    resultsLayer->setAnchorPoint({0.5f, 0.5f});
    resultsLayer->setPosition(screenCenter());
    addChild(resultsLayer, 5, "resultsLayer");
    ResultsScene::addResultsContent(resultsLayer);
}

void AnimateScene::addParticles() {
    if (game.precipitation == 0) return;
    if (game.precipitation == 3) {
        particles = kv::ParticleSystem::create("snowflakes.plist");
        if (!particles) return;
        particles->setGravity({10, -20});
        particles->setSpeed(400);
        particles->setAngle(230);
        particles->setStartSize(8);
        particles->setEndSize(6);
        particles->setTotalParticles(1200);
    } else {
        particles = kv::ParticleSystem::create("driving_rain.plist");
        if (!particles) return;
        particles->setTotalParticles(1200);
        particles->setGravity({0, -80});
        particles->setAngle(240);
        particles->setStartSize(particles->getStartSize() * 0.9f);
        particles->setScale(0.8f);
        // The system is scaled by 0.8, so the horizontal spread is divided by 0.8 to cover the
        // same width: 400 becomes 500, which is drawn as 400 again. The zero makes the drops start
        // at one height.
        particles->setPosVar({particles->getPosVar().x / 0.8f, 0});
    }
    addChild(particles, 4, "weather");
    // Runs the weather ahead by 280 / 60, about 4.7 seconds, so that it is already falling across
    // the screen when the scene appears.
    for (int i = 0; i < 280; ++i) particles->update(1.0f / 60);
}

// ---------------------------------------------------------------------------
// One frame

void AnimateScene::positionPlayers(int f) {
    // Callers may pass an unchecked frame; one outside the tables leaves the figures as they are.
    if (f < 0 || f >= kMaxFrames) return;
    // The half-step leans toward the next frame only while there is one.
    const bool half = between_frames != 0 && f + 1 < num_frames && f + 1 < kMaxFrames;
    // Recorded y grows downward and the field's upward, hence `212 - y`: a recorded 100 gives 112
    // before `adjustedSize`. On a half-step the point lies midway between this frame and the next,
    // while pictures are still taken from frame `f`.
    auto point = [&](int g) {
        const frame_entry_s& a = frame[f][g];
        if (!half) return adjustedSize(a.x, 212.0f - a.y);
        const frame_entry_s& b = frame[f + 1][g];
        return adjustedSize(static_cast<float>((a.x + b.x) / 2),
                            212.0f - static_cast<float>((a.y + b.y) / 2));
    };
    const bool exchanged = teamSetsExchanged();
    kv::SpriteFrameCache* cache = kv::SpriteFrameCache::getInstance();
    bool ringShown = false;
    if (ringHolder) ringHolder->setVisible(false);
    for (int k = 0; k < kNumFigures; ++k) {
        const int g = order[f][k];
        // An entry that names no figure draws nothing at this position.
        if (g < 0 || g >= kNumFigures) continue;
        if (g == kMarkerFig) ringShown = true;
        kv::Sprite* s = figureSprites[k];
        if (!s) continue;
        s->setVisible(is_man(g));
        s->setPosition(point(g));
        const int code0 = pictureAt(imageIndex(f, g));
        if (code0 == kHiddenPicture) continue;
        int code = code0;
        // Picture codes below 78 form the first set and the rest of the player codes the second,
        // in the same order. Exchanging turns an offence code 5 into 83 and a defence code 83 into
        // 5; the 78 tests keep a code already in the wanted set unchanged.
        if (exchanged && code < kNumPlayerImages) {
            if (g <= 10 && code < 78)
                code += 78;
            else if (g >= 11 && g <= 21 && code >= 78)
                code -= 78;
        }
        s->setScale(g == kBallFig ? 1.25f : 0.9f);
        std::string name;
        // Three ranges: player pictures come from a table, codes up to 177 from `getFrameName`,
        // where an empty name hides the sprite, and higher codes leave the sprite's picture alone.
        if (code < kNumPlayerImages) {
            name = playerImages[code];
        } else if (code <= 177) {
            name = getFrameName(code);
            s->setVisible(!name.empty());
        } else {
            continue;
        }
        if (!name.empty()) {
            if (kv::SpriteFrame* sf = cache->getSpriteFrameByName(name)) s->setSpriteFrame(sf);
        }
    }
    const bool posts = show_fg_wide_top != 0 || show_fg_good != 0;
    const bool wide = isIpadHd() || isIphone5() || isIphoneHd();
    if (leftUpright) {
        leftUpright->setVisible(posts);
        leftUpright->setPosition(adjustedSize(wide ? 63 : 62, 119));
    }
    if (rightUpright) {
        rightUpright->setVisible(posts);
        rightUpright->setPosition(adjustedSize(wide ? 1134 : 1133, 119));
    }
    // The marker figure decides whether the ring shows, but its place comes from the arrow figure,
    // 28 units lower. It is hidden at the start of each call, so a frame without a marker shows
    // none.
    if (ringHolder && ringShown) {
        const int ringCode = pictureAt(imageIndex(f, kMarkerFig));
        ringHolder->setVisible(ringCode != kHiddenPicture);
        kv::Vec2 p = point(kArrowFig);
        ringHolder->setPosition(p.x, p.y - adjustedX(28));
    }
}

// Scrolls the field so that the frame's recorded left edge meets the left of the screen.
// Half-steps use the mean of two edges, so the field moves as smoothly as the figures; frame 0 is
// taken as it stands.
void AnimateScene::placeFieldAtFrame(int f) {
    if (!fieldLayer || f < 0 || f >= kMaxFrames) return;
    float L = static_cast<float>(left_edge[f]);
    if (f == 0)
        L = static_cast<float>(left_edge[0]);
    else if (between_frames != 0 && f < num_frames - 1)
        L = (left_edge[f] + left_edge[f + 1]) / 2.0f;
    const float scale = fieldScaleForDevice();
    // An edge of 100 at scale 1.4 gives -140, doubled to -280 except on the smallest class. The
    // limits of 0 and `minX` keep the field's left and right ends from coming inside the screen.
    float x = std::min(-L * scale, 0.0f);
    x = adjustedX(x);
    const float minX = visibleSize().width - fieldLayer->getContentSize().width * scale;
    fieldLayer->setPositionX(visibleOrigin().x + std::max(x, minX));
}

// ---------------------------------------------------------------------------
// Timing

void AnimateScene::stopSteps() {
    unscheduleAllCallbacks();
    stopAllActions();
}

void AnimateScene::scheduleTick() {
    // Clearing first leaves a single tick running. The interval is fixed when scheduling, so a new
    // `tickInterval` takes effect only through another call.
    unscheduleAllCallbacks();
    schedule([this](float dt) { animateFrames(dt); }, tickInterval, kTickKey);
}

// Builds the lead-in: an optional half second, the fade, another half second, then the ticks. The
// results layer's 0.4 second fade is over by then, so it can later fade in from nothing.
void AnimateScene::showAnimation(bool delayed) {
    setVcrButtons(false);
    if (finished) return;
    std::vector<kv::FiniteTimeAction*> steps;
    if (delayed) steps.push_back(kv::DelayTime::create(0.5f));
    steps.push_back(kv::CallFunc::create([this] { fadeBannerOut(); }));
    steps.push_back(kv::DelayTime::create(0.5f));
    steps.push_back(kv::CallFunc::create([this] { startAnimation(); }));
    runAction(kv::Sequence::create(steps));
}

void AnimateScene::fadeBannerOut() {
    if (finished) return;
    if (banner) banner->runAction(kv::FadeTo::create(0.8f, 0));
    if (resultsLayer) resultsLayer->runAction(kv::FadeTo::create(0.4f, 0));
}

void AnimateScene::fadeBannerIn() {
    if (banner) banner->runAction(kv::FadeTo::create(0.2f, 255));
    if (resultsLayer) {
        // Shown before the fade starts, as the layer has been hidden since it was built. It stops
        // at 200 rather than 255, so the field stays faintly visible behind the results.
        resultsLayer->setVisible(true);
        resultsLayer->runAction(kv::FadeTo::create(0.2f, 200));
    }
}

void AnimateScene::startAnimation() {
    if (finished) return;
    // Lets the first tick through; `animateFrames` clears it again when the cadence begins.
    cadenceDone = 1;
    between_frames = 0;
    tickInterval = std::clamp(tickInterval, normalTick, slowTick);
    addSkipButton();
    scheduleTick();
}

void AnimateScene::animateFrames(float) {
    if (paused || finished || !cadenceDone) return;
    // At least 0, so a recording with no frames or one frame ends on the first tick after the
    // cadence.
    const int last = std::max(num_frames, 1) - 1;
    if (currentFrame == 0 && between_frames == 0 && direction == 1) {
        placeFieldAtFrame(0);
        positionPlayers(0);
        cadenceDone = 0;
        const int ff = first_frame >= 0 && first_frame < kMaxFrames ? first_frame : 0;
        playHutSounds(snd[ff][0]);
        // Marks the start as done. Were it left at 0, the next tick would meet the same condition
        // and begin the cadence again.
        between_frames = 1;
        return;
    }
    if (direction == 1) {
        if (between_frames != 0) {
            if (currentFrame + 1 < num_frames) {
                ++currentFrame;
                between_frames = 0;
            }
        } else if (currentFrame < last) {
            between_frames = 1;
        }
    } else if (between_frames != 0) {
        between_frames = 0;
    } else if (currentFrame > 0) {
        --currentFrame;
        between_frames = 1;
    }
    placeFieldAtFrame(currentFrame);
    positionPlayers(currentFrame);
    if (direction == 1 && currentFrame >= last) {
        unscheduleAllCallbacks();
        vcrMode = 5;
        updateVcrButtons();
        removeSkipButton();
        // Leaves the last frame standing for a second before the results cover it. A delayed call
        // that comes after playback has finished is harmless, because `handleSkip` checks
        // `finished`.
        runAction(kv::Sequence::create(
            {kv::DelayTime::create(1.0f), kv::CallFunc::create([this] { handleSkip(); })}));
        // Rewinding to the start is not an end: playback goes back to forward and paused, with the
        // ticks unscheduled. Resuming needs a new `scheduleTick`, and its first tick plays the
        // cadence again.
        playEndOfPlaySounds();
    } else if (direction == -1 && currentFrame == 0 && between_frames == 0) {
        unscheduleAllCallbacks();
        vcrMode = 4;
        direction = 1;
        paused = 1;
        updateVcrButtons();
        placeFieldAtFrame(0);
        positionPlayers(0);
    }
}

// Holds the play at frame 0 while the cadence sounds, since ticks return as long as `cadenceDone`
// is 0. The beats become one sequence of calls and pauses, closed by `markHutSoundsDone`.
void AnimateScene::playHutSounds(int code) {
    cadenceDone = 0;
    enum Step { kHut, kWhistle, kDone };
    struct Beat {
        Step step;
        // Seconds to wait after the step. Code 1 thus calls huts at 0, 0.3 and 0.8 and is done at
        // 1.1; code 2 calls them at 0, 0.6 and 0.9 and is done at 1.2.
        float after;
    };
    std::vector<Beat> beats;
    // A kickoff has a whistle whatever the code says.
    if (game.play_display.kind == kKindKickoff)
        beats = {{kWhistle, 0.3f}, {kDone, 0.3f}};
    else if (code == 0)
        beats = {{kHut, 0.3f}, {kDone, 0.3f}};
    else if (code == 1)
        beats = {{kHut, 0.3f}, {kHut, 0.5f}, {kHut, 0.3f}, {kDone, 0}};
    else if (code == 2)
        beats = {{kHut, 0.6f}, {kHut, 0.3f}, {kHut, 0.3f}, {kDone, 0.3f}};
    else
        beats = {{kHut, 0.3f}, {kHut, 0.3f}, {kDone, 0}};
    std::vector<kv::FiniteTimeAction*> steps;
    for (const Beat& b : beats) {
        switch (b.step) {
            case kHut:
                steps.push_back(kv::CallFunc::create([this] { playHutSound(); }));
                break;
            case kWhistle:
                steps.push_back(kv::CallFunc::create([this] { playWhistle(); }));
                break;
            case kDone:
                steps.push_back(kv::CallFunc::create([this] { markHutSoundsDone(); }));
                break;
        }
        if (b.after > 0) steps.push_back(kv::DelayTime::create(b.after));
    }
    runAction(kv::Sequence::create(steps));
}

void AnimateScene::playSoundEffect(const std::string& name) {
    if (userPrefs[kPrefSoundEffects] != 0) kv::Audio::getInstance()->playEffect(name, false);
}

// The common end of playback, for the Skip button and the last frame alike. `finished` makes the
// rest run once, and it also stops ticks, fades out and restarts that come later.
void AnimateScene::handleSkip() {
    removeSkipButton();
    if (finished) return;
    finished = 1;
    unscheduleAllCallbacks();
    fadeBannerIn();
    if (particles) particles->kv::Node::pause();
    for (KvoNavBarButton* b : {revPlayButton, revSlowButton, playPauseButton, slowButton})
        if (b) b->setEnabled(false);
    if (!lastTabButton) addOkButton("Done");
    // Tested again rather than joined by an else, so a button that `addOkButton` has just supplied
    // is enabled as well.
    if (lastTabButton) {
        lastTabButton->setEnabled(true);
        lastTabButton->setVisible(true);
    }
}

// Skip takes the place of the last tab button, which is hidden and disabled meanwhile so that the
// two cannot both be tapped. The button is made once and shown again on later calls.
void AnimateScene::addSkipButton() {
    if (lastTabButton) {
        lastTabButton->setVisible(false);
        lastTabButton->setEnabled(false);
    }
    if (skipButton) {
        skipButton->setVisible(true);
        skipButton->setEnabled(true);
        return;
    }
    skipButton = KvoNavBarButton::create("icon_go_up.png", "Skip", this,
                                         kv::controlHandler(&AnimateScene::tapSkipButton), false,
                                         g_numberTabButtons);
    if (skipButton)
        addTabButtonAtPosition(skipButton, KvoNavBarButton::lastTabButtonLocation(),
                               g_numberTabButtons);
}

void AnimateScene::removeSkipButton() {
    if (!skipButton) return;
    skipButton->setEnabled(false);
    skipButton->setVisible(false);
}

void AnimateScene::tapSkipButton(kv::Ref*, Event) {
    handleSkip();
}

// ---------------------------------------------------------------------------
// Leaving

void AnimateScene::tapGoButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    if (particles) {
        // The particles are unscheduled and removed before the scene changes, and the pointer is
        // cleared so that nothing here touches them afterwards.
        particles->unscheduleAllCallbacks();
        removeChild(particles, true);
        particles = nullptr;
    }
    // Nothing delayed may run once the screen is on its way out.
    stopSteps();
    // `stopSteps` reaches this node's own actions; the endless spin runs on the ring sprite and
    // must be stopped there.
    if (ringSprite) ringSprite->stopAllActions();
    // Pops this screen's state only if it is still on top, then runs whichever state is now there,
    // so the caller's state decides where the player lands.
    if (top() == ANIMATE_STATE) pop();
    runSceneWithID(top());
}

void AnimateScene::tapBackButton(kv::Ref* sender, Event event) {
    tapGoButton(sender, event);
}
