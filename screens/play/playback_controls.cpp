// The playback's video-recorder buttons on the tab bar: replay from the
// start, reverse, reverse in slow motion, slow motion, and play or pause.
// They steer the one tick that plays the frames through its direction, its
// interval and the paused flag.
#include <algorithm>

#include "animation/animation_records.h"
#include "engine/action.h"
#include "screens/play/animate_scene.h"
#include "ui/device.h"

namespace {

// Returns null if the button cannot be created, so the button fields may be null and are checked
// before use. The position is a slot counted from 0 among g_numberTabButtons.
KvoNavBarButton* vcrButton(AnimateScene* screen, const char* icon, const char* caption,
                           void (AnimateScene::*handler)(kv::Ref*, kv::Control::EventType),
                           int position, const char* name) {
    KvoNavBarButton* b = KvoNavBarButton::create(icon, caption, screen, kv::controlHandler(handler),
                                                 false, g_numberTabButtons);
    if (!b) return nullptr;
    b->setName(name);
    screen->addTabButtonAtPosition(b, position, g_numberTabButtons);
    return b;
}

// The tab-bar button's icon is its child "graphic".
void setGraphic(KvoNavBarButton* b, const char* icon) {
    if (!b) return;
    // A button without such a child, or with one that is not a sprite, keeps its picture.
    if (auto* g = dynamic_cast<kv::Sprite*>(b->getChildByName("graphic")))
        g->setSpriteFrame(std::string(icon));
}

}  // namespace

void AnimateScene::addVcrButtons() {
    replayButton = vcrButton(this, "vcr_rewind.png", "Replay", &AnimateScene::tapReplayButton, 0,
                             "replayButton");
    revPlayButton = vcrButton(this, "vcr_rev.png", "Rev Play", &AnimateScene::tapReverseButton, 1,
                              "revPlayButton");
    revSlowButton = vcrButton(this, "vcr_rev_slow.png", "Rev/Slow",
                              &AnimateScene::tapReverseSlomoButton, 2, "revSlowButton");
    slowButton = vcrButton(this, "vcr_fwd_slow.png", "Slow", &AnimateScene::tapSlowForwardButton, 3,
                           "slowButton");
    playPauseButton = vcrButton(this, "vcr_pause.png", "Pause", &AnimateScene::tapPlayButton, 4,
                                "playPauseButton");
}

// The play/pause button's caption and picture, and the weather's particles,
// follow `paused`.
void AnimateScene::showPausedState() {
    if (playPauseButton) {
        playPauseButton->setValueString(paused ? "Play" : "Pause");
        setGraphic(playPauseButton, paused ? "vcr_play.png" : "vcr_pause.png");
    }
    if (particles) {
        // The qualified name calls the plain node's pause directly, passing over any override in
        // the particle class.
        if (paused)
            particles->kv::Node::pause();
        else
            particles->resume();
    }
}

// Frees the four playback buttons, then marks the one for the current mode as selected and
// disabled, so it cannot be tapped twice. Mode 4, normal play, marks none. The Replay button is
// not in the list and keeps its state.
void AnimateScene::updateVcrButtons() {
    for (KvoNavBarButton* b : {revPlayButton, revSlowButton, playPauseButton, slowButton}) {
        if (!b) continue;
        b->setEnabled(true);
        b->setSelected(false);
    }
    KvoNavBarButton* current = vcrMode == 1   ? revPlayButton
                               : vcrMode == 2 ? revSlowButton
                               : vcrMode == 3 ? slowButton
                                              : nullptr;
    if (current) {
        current->setEnabled(false);
        current->setSelected(true);
    }
    showPausedState();
}

// Takes true to disable, and leaves the selection as it was.
void AnimateScene::setVcrButtons(bool disable) {
    for (KvoNavBarButton* b : {revPlayButton, revSlowButton, playPauseButton, slowButton})
        if (b) b->setEnabled(!disable);
    showPausedState();
}

// Modes are 1 reverse, 2 slow reverse, 3 slow forward, and anything else normal forward. There is
// nothing before frame 0, so play(1) there turns into mode 4 and runs forward.
void AnimateScene::play(int mode) {
    if (currentFrame < num_frames - 1) addSkipButton();
    vcrMode = mode;
    if ((mode == 1 || mode == 2) && currentFrame < 1) vcrMode = 4;
    switch (vcrMode) {
        case 1:
            direction = -1, tickInterval = normalTick;
            break;
        case 2:
            direction = -1, tickInterval = slowTick;
            break;
        case 3:
            direction = 1, tickInterval = slowTick;
            break;
        default:
            direction = 1, tickInterval = normalTick;
            break;
    }
    // Direction and interval must be set by now, as the tick runs on them.
    scheduleTick();
    updateVcrButtons();
}

void AnimateScene::tapPlayButton(kv::Ref*, Event) {
    vcrMode = 4;
    tickInterval = normalTick;
    if (paused) {
        unpause();
        play(4);
    } else {
        pause();
    }
    updateVcrButtons();
}

void AnimateScene::tapSlowForwardButton(kv::Ref*, Event) {
    tickInterval = slowTick;
    // On the last frame there is nothing left to play, so only the interval and the buttons
    // change.
    if (currentFrame < num_frames - 1) {
        play(3);
        unpause();
    }
    updateVcrButtons();
}

// True means the tap has been used up as a play or pause tap, and the caller must return at once.
bool AnimateScene::playForwardAtFirstFrame(kv::Ref* sender, Event event) {
    if (currentFrame > 0) return false;
    tapPlayButton(sender, event);
    return true;
}

// Running steps are stopped before the field and players are placed, or they could move them off
// the new frame. The frame is not checked, so callers pass one within the play.
void AnimateScene::jumpToFrame(int f) {
    stopSteps();
    currentFrame = f;
    tickInterval = normalTick;
    placeFieldAtFrame(f);
    positionPlayers(f);
}

void AnimateScene::tapReverseSlomoButton(kv::Ref* sender, Event event) {
    if (playForwardAtFirstFrame(sender, event)) return;
    // With 100 frames this starts from frame 97 or earlier; on 98 and 99 only the buttons are
    // refreshed.
    if (currentFrame < num_frames - 2) {
        play(2);
        unpause();
    }
    updateVcrButtons();
}

void AnimateScene::tapReverseButton(kv::Ref* sender, Event event) {
    if (playForwardAtFirstFrame(sender, event)) return;
    const bool resultsShown = resultsLayer && resultsLayer->isVisible();
    if (!resultsShown && currentFrame < num_frames - 2) {
        play(1);
        updateVcrButtons();
        return;
    }
    // At the end of the play, or with the results up, the animation has to be started anew: it
    // steps back one frame, 99 to 98 of 100, and clears the finished flag before showAnimation.
    // The lower limit of 0 covers very short plays.
    jumpToFrame(std::max(currentFrame - 1, 0));
    between_frames = 0;
    paused = 0;
    finished = 0;
    direction = -1;
    vcrMode = 1;
    updateVcrButtons();
    showAnimation(false);
    addSkipButton();
    unpause();
    updateVcrButtons();
}

// Rewinds first, then resets the flags and direction and hides the banner and results, so that
// showAnimation starts from a clean first frame even after a finished or reversed play.
void AnimateScene::tapReplayButton(kv::Ref*, Event) {
    jumpToFrame(0);
    paused = 0;
    finished = 0;
    vcrMode = 4;
    direction = 1;
    if (banner) banner->setVisible(false);
    if (resultsLayer) resultsLayer->setVisible(false);
    updateVcrButtons();
    showAnimation(false);
    addSkipButton();
    updateVcrButtons();
}
