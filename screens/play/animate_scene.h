// The playback of a decided play (ANIMATE_STATE, and REPLAYSTATE once the
// dispatcher has rebuilt the frames): the 22 men, the ball and the markers
// on a scrolling field in the game's weather, the snap cadence and the end
// whistle, a banner with the situation, Skip, the video-recorder buttons,
// and after the last frame the play's results laid over the field. "Done"
// leaves for the state below. The screen only reads the frame arrays the
// animation built; it writes nothing to the game record.
#pragma once

#include "engine/particle_system.h"
#include "engine/scene.h"
#include "ui/kvo_base_layer.h"

class AnimateScene : public KvoBaseLayer {
  public:
    static kv::Scene* createScene() { return kvoCreateScene<AnimateScene>(); }
    ~AnimateScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// Only marks the playback paused: the tick keeps firing and does nothing.
    void pause();
    void unpause();

    void tapBackButton(kv::Ref* sender, Event event) override;
    void tapReplayButton(kv::Ref* sender, Event event) override;
    void tapGoButton(kv::Ref* sender, Event event) override;
    void addScoreboard() override;
    void backgroundInit() override;
    void setAnimationMode() override {}

    // Scene builders.
    void centerBackgroundImage();
    void addEndZones(kv::Sprite* leftHalf, kv::Sprite* rightHalf);
    void addSidelineImages();
    void drawLines();
    void initSprites();
    void addRingImage();
    void addBanner();
    void addResultsLayer();
    void addParticles();

    // Per-frame drawing.
    void positionPlayers(int f);
    void placeFieldAtFrame(int f);

    // Layout.
    static kv::Vec2 adjustedSize(float x, float y);
    static float adjustedX(float x);
    static float fieldScaleForDevice();

    // Timing.
    void showAnimation(bool delayed);
    void startAnimation();
    void animateFrames(float dt);
    void playHutSounds(int code);
    void markHutSoundsDone() { cadenceDone = 1; }
    void fadeBannerOut();
    void fadeBannerIn();
    void handleSkip();
    void addSkipButton();
    void removeSkipButton();
    void tapSkipButton(kv::Ref* sender, Event event);

    // Sounds.
    void playSoundEffect(const std::string& name);
    void playHutSound() { playSoundEffect("hut.wav"); }
    void playWhistle() { playSoundEffect("whistle.wav"); }
    void playEndOfPlaySounds() { playWhistle(); }

    // Playback controls.
    void addVcrButtons();
    void updateVcrButtons();
    void setVcrButtons(bool disable);
    void showPausedState();
    void play(int mode);
    void tapPlayButton(kv::Ref* sender, Event event);
    void tapSlowForwardButton(kv::Ref* sender, Event event);
    void tapReverseSlomoButton(kv::Ref* sender, Event event);
    void tapReverseButton(kv::Ref* sender, Event event);

    kv::ParticleSystem* particles = nullptr;
    kv::Node* fieldLayer = nullptr;
    kv::LayerColor* resultsLayer = nullptr;
    kv::LayerColor* banner = nullptr;
    kv::Sprite* figureSprites[26] = {};
    kv::Sprite* chainsSprite = nullptr;
    kv::Sprite* downMarkerSprite = nullptr;
    kv::Sprite* leftUpright = nullptr;
    kv::Sprite* rightUpright = nullptr;
    kv::Sprite* ringSprite = nullptr;
    kv::Node* ringHolder = nullptr;
    kv::Action* ringAction = nullptr;
    KvoNavBarButton* skipButton = nullptr;
    KvoNavBarButton* replayButton = nullptr;
    KvoNavBarButton* revPlayButton = nullptr;
    KvoNavBarButton* revSlowButton = nullptr;
    KvoNavBarButton* playPauseButton = nullptr;
    KvoNavBarButton* slowButton = nullptr;
    int vcrMode = 4;
    int currentFrame = 0;
    float tickInterval = 0.045f;
    int direction = 1;
    uint8_t cadenceDone = 1;
    float normalTick = 0.045f;
    float slowTick = 0.1f;
    uint8_t paused = 0;
    uint8_t finished = 0;

  private:
    /// Stops the tick and every delayed step run on the screen.
    void stopSteps();
    /// (Re)schedules the tick every `tickInterval` seconds.
    void scheduleTick();
    /// At the first frame a reverse button plays forward instead: true when
    /// it did.
    bool playForwardAtFirstFrame(kv::Ref* sender, Event event);
    /// Jumps to frame `f` at normal speed: the steps stopped, the field and
    /// the men placed at that frame.
    void jumpToFrame(int f);
};
