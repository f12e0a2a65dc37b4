// The playback screen on the virtual clock with fixture frames: when the
// frames start after the snap for each cadence, how long a frame lasts, when
// the results follow, which sounds play, the banner's situation, the
// video-recorder buttons, and leaving in the middle of a play.
#include "screens/play/animate_scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "animation/animation_records.h"
#include "animation/image_sequence.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "engine/audio.h"
#include "records/game_record.h"
#include "support/screen_fixture.h"
#include "ui/device.h"
#include "ui/node_helpers.h"

namespace kvtest {
namespace {

constexpr double kFrame = 1.0 / 60;

class AnimateSceneTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        afterLaunch();
    }
    /// The animation's pictures and the playback settings.
    void afterLaunch() override {
        ASSERT_TRUE(
            kv::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_anim.plist"));
        loadPlayerTextures();
        userPrefs[kPrefSoundEffects] = 1;
        userPrefs[kPrefAnimation] = 1;
        userPrefs[kPrefWeatherEffects] = 1;
        game.precipitation = 0;
    }

    /// A run play of `frames` frames: man k walks 3 units a frame from
    /// (200 + 20 k, 40 + 6 k); the ball rides with man 0; the snap's cadence
    /// code is `cadence`.
    void fixturePlay(int frames, int cadence, int kind = 5) {
        play_display_s& p = game.play_display;
        std::memset(&p, 0, sizeof p);
        p.kind = static_cast<int8_t>(kind);
        p.quarter = 2, p.clock = 425, p.down = 2, p.to_go = 7, p.ball_spot = 40;
        p.offense_side = 0, p.direction = 1;
        num_frames = frames;
        first_frame = 0;
        for (int f = 0; f < kMaxFrames; ++f) {
            for (int k = 0; k < kNumFigures; ++k) {
                frame_entry_s& e = frame[f][k];
                e.x = static_cast<int16_t>(200 + 20 * (k % 22) + 3 * f);
                e.y = static_cast<int16_t>(40 + 6 * (k % 22));
                e.image = k < 22 ? 2 : 59;
                order[f][k] = static_cast<int8_t>(k);
            }
            left_edge[f] = 100 + f;
            snd[f][0] = static_cast<int8_t>(cadence);
            snd[f][1] = 0;
        }
        show_fg_good = show_fg_wide_top = 0;
    }

    AnimateScene* start() {
        kv::Audio::getInstance()->clearLog();
        runStates({MAINSTATE, ANIMATE_STATE});
        return running<AnimateScene>();
    }

    /// Seconds, from the screen coming up, when each frame was first on
    /// show, when the cadence began and when the results came.
    struct Timeline {
        std::vector<double> frameAt;
        double snap = -1, results = -1;
        std::vector<std::pair<double, std::string>> sounds;
    };
    Timeline watch(AnimateScene* s, double seconds) {
        Timeline t;
        t.frameAt.assign(num_frames, -1);
        size_t heard = 0;
        const std::vector<std::string>& log = kv::Audio::getInstance()->log();
        for (int i = 0; i * kFrame < seconds; ++i) {
            probe.runFrames(1);
            const double now = (i + 3) * kFrame;  // runStates ran two frames
            if (t.snap < 0 && !s->cadenceDone) t.snap = now;
            if (t.snap >= 0 && s->currentFrame < num_frames && t.frameAt[s->currentFrame] < 0)
                t.frameAt[s->currentFrame] = now;
            if (t.results < 0 && s->finished) t.results = now;
            for (; heard < log.size(); ++heard)
                if (log[heard].rfind("effect ", 0) == 0)
                    t.sounds.push_back({now, log[heard].substr(7)});
        }
        return t;
    }
    kv::Vec2 drawnAt(AnimateScene* s, int fig) { return s->figureSprites[fig]->getPosition(); }
    kv::Vec2 frameAt(int f, int fig) {
        return AnimateScene::adjustedSize(frame[f][fig].x, 212.0f - frame[f][fig].y);
    }
    std::string playCaption(AnimateScene* s) {
        return s->playPauseButton->getValueLabel()->getString();
    }
};

TEST_F(AnimateSceneTest, FramesFollowTheCadenceAndTheResultsFollowTheLastFrame) {
    struct Case {
        const char* label;
        int cadence, kind;
        double cadence_seconds;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"code 0", 0, 5, 0.3, {"hut.wav"}},
        {"code 1", 1, 5, 1.1, {"hut.wav", "hut.wav", "hut.wav"}},
        {"code 2", 2, 5, 1.2, {"hut.wav", "hut.wav", "hut.wav"}},
        {"code 3", 3, 5, 0.6, {"hut.wav", "hut.wav"}},
        {"kickoff whatever the code", 2, 1, 0.3, {"whistle.wav"}},
    };
    for (bool sound : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (sound ? "" : ", sound off"));
            fixturePlay(12, c.cadence, c.kind);
            userPrefs[kPrefSoundEffects] = sound ? 1 : 0;
            AnimateScene* s = start();
            ASSERT_NE(s, nullptr);
            const Timeline t = watch(s, 6.0);
            // 0.5 s, the banner fades, 0.5 s, then the first tick snaps.
            EXPECT_NEAR(t.snap, 1.0 + 0.045, 2 * kFrame);
            // Frame 1 comes on the first tick after the cadence, then 0.09 s a frame.
            EXPECT_NEAR(t.frameAt[1] - t.snap, c.cadence_seconds + 0.045, 3 * kFrame);
            EXPECT_NEAR((t.frameAt[11] - t.frameAt[1]) / 10, 0.09, 0.005);
            EXPECT_NEAR(t.results - t.frameAt[11], 1.0, 2 * kFrame);
            std::vector<std::string> heard;
            for (const auto& [at, name] : t.sounds) heard.push_back(name);
            std::vector<std::string> expected = c.sounds;
            expected.push_back("whistle.wav");  // the end of the play
            EXPECT_EQ(heard, sound ? expected : std::vector<std::string>{});
            if (sound) {
                EXPECT_NEAR(t.sounds.back().first, t.frameAt[11], kFrame);
            }
            EXPECT_TRUE(shows("Done"));
            EXPECT_TRUE(s->resultsLayer->isVisible());
        }
    }
}

TEST_F(AnimateSceneTest, SlowMotionTakesPointTwoSecondsAFrame) {
    fixturePlay(30, 0);
    AnimateScene* s = start();
    watch(s, 1.8);
    ASSERT_GT(s->currentFrame, 0);
    tapText("Slow");
    EXPECT_EQ(s->vcrMode, 3);
    const int from = s->currentFrame;
    probe.runSeconds(2.0);
    EXPECT_NEAR(s->currentFrame - from, 10, 1);
}

TEST_F(AnimateSceneTest, BannerReadsTheSituation) {
    struct Case {
        const char* label;
        int kind, is_try, fg, down, to_go, spot;
        std::string text;
    };
    const Case cases[] = {
        {"down and distance", 5, 0, 0, 2, 7, 40, "2nd AND 7"},
        {"goal to go", 5, 0, 0, 1, 6, 94, "1st AND GOAL"},
        {"try", 5, 1, 0, 1, 3, 97, "PAT ATTEMPT"},
        {"field goal", 2, 0, 0, 4, 5, 70, "47 YARD ATTEMPT"},
        {"damaged down", 5, 0, 0, 9, 4, 30, "1st AND 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fixturePlay(5, 0, c.kind);
        play_display_s& p = game.play_display;
        p.is_try = static_cast<int8_t>(c.is_try);
        p.down = static_cast<int8_t>(c.down), p.to_go = static_cast<int8_t>(c.to_go);
        p.ball_spot = static_cast<int16_t>(c.spot);
        start();
        EXPECT_TRUE(shows(c.text)) << labelText();
        EXPECT_TRUE(shows("QTR 2   7:05"));
    }
}

TEST_F(AnimateSceneTest, FiguresStandWhereTheFramesPutThem) {
    fixturePlay(8, 0);
    // The draw order puts man 3 first; damaged entries draw nothing.
    order[0][0] = 3, order[0][3] = 0;
    order[0][5] = 40, order[0][6] = -2;
    AnimateScene* s = start();
    EXPECT_EQ(drawnAt(s, 0), frameAt(0, 3));
    EXPECT_EQ(drawnAt(s, 3), frameAt(0, 0));
    EXPECT_EQ(drawnAt(s, 4), frameAt(0, 4));
    EXPECT_TRUE(s->figureSprites[0]->isVisible());
    // The field lies at frame 0's left edge, 1.4 x 2 points a unit.
    EXPECT_FLOAT_EQ(s->fieldLayer->getPositionX(), -100 * 1.4f * 2);
}

TEST_F(AnimateSceneTest, EachSideWearsItsOwnSheet) {
    // The colour sheet holds the home team unless the home side wears white;
    // offence pictures are drawn from the first set, defence from the second.
    struct Case {
        int jersey, offence;
        bool offenceFromColourSheet;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, true}};
    kv::SpriteFrameCache* cache = kv::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.jersey) + "/" + std::to_string(c.offence));
        game.home_jersey = static_cast<uint8_t>(c.jersey);
        loadPlayerTextures();
        fixturePlay(4, 0);
        game.play_display.offense_side = static_cast<int8_t>(c.offence);
        frame[0][11].image = img_set[38];  // a defender's pose
        AnimateScene* s = start();
        const int half = c.offence == 1 ? 1 : 0;  // the fixture's direction byte is 1
        const int off = sequence[half][2], def = sequence[half][img_set[38]];
        ASSERT_LT(off, 78);
        ASSERT_GE(def, 78);
        auto sheet = [&](int code) {
            return cache->getSpriteFrameByName(playerImages[code])->getTexture();
        };
        EXPECT_EQ(s->figureSprites[0]->getTexture(),
                  sheet(c.offenceFromColourSheet ? off : off + 78));
        EXPECT_EQ(s->figureSprites[11]->getTexture(),
                  sheet(c.offenceFromColourSheet ? def : def - 78));
    }
}

TEST_F(AnimateSceneTest, NoHalfStepPastTheLastFrame) {
    // A single frame: the playback ends on the first tick after the cadence,
    // with every man on frame 0, not halfway toward the empty frame after it.
    fixturePlay(1, 0);
    for (int k = 0; k < kNumFigures; ++k) frame[1][k].x = 30000, frame[1][k].y = -30000;
    left_edge[1] = 1200;
    AnimateScene* s = start();
    const Timeline t = watch(s, 3.0);
    EXPECT_NEAR(t.results - t.snap, 0.3 + 0.045 + 1.0, 3 * kFrame);
    for (int k : {0, 10, 21}) EXPECT_EQ(drawnAt(s, k), frameAt(0, k)) << k;
    EXPECT_FLOAT_EQ(s->fieldLayer->getPositionX(), -100 * 1.4f * 2);
}

// At the results the banner shows under the scoreboard where there is one
// (the tablets) and at the top elsewhere, its two lines inside it, and the
// results' first line below it.
TEST_F(AnimateSceneTest, BannerShowsUnderTheScoreboardAndAboveTheResults) {
    atEveryDeviceClass([this] {
        fixturePlay(10, 0);
        std::strcpy(game.result_text[0], "GAIN OF 4");
        start();
        probe.runSeconds(4.0);
        kv::Node* banner = probe.find("banner");
        ASSERT_NE(banner, nullptr);
        const kv::Rect b = worldBox(banner);
        kv::Node* board = probe.find("scoreboard");
        const float top = board ? worldBox(board).getMinY() : screenTopY();
        EXPECT_NEAR(b.getMaxY(), top, 0.5f);
        for (const char* line : {"bannerClock", "bannerSituation"}) {
            kv::Node* l = banner->getChildByName(line);
            ASSERT_NE(l, nullptr) << line;
            const kv::Rect r = worldBox(l);
            EXPECT_LE(r.getMaxY(), b.getMaxY() + 0.5f) << line;
            EXPECT_GE(r.getMinY(), b.getMinY() - 0.5f) << line;
        }
        kv::Node* first = probe.findByText("GAIN OF 4");
        ASSERT_NE(first, nullptr);
        EXPECT_LE(worldBox(first).getMaxY(), b.getMinY());
    });
}

TEST_F(AnimateSceneTest, SkipDuringTheCadenceShowsTheResultsAtFrameZero) {
    fixturePlay(20, 1);
    AnimateScene* s = start();
    probe.runSeconds(1.2);
    ASSERT_FALSE(s->cadenceDone);
    tapText("Skip");
    EXPECT_EQ(s->finished, 1);
    EXPECT_TRUE(shows("Done"));
    const Timeline t = watch(s, 2.0);
    EXPECT_EQ(s->currentFrame, 0);
    // The cadence's last huts still sound; the end whistle does not.
    ASSERT_FALSE(t.sounds.empty());
    for (const auto& [at, name] : t.sounds) EXPECT_EQ(name, "hut.wav");
    EXPECT_FALSE(s->revPlayButton->isEnabled());
    EXPECT_TRUE(s->replayButton->isEnabled());
}

TEST_F(AnimateSceneTest, PauseStopsTheFramesAndPlayGoesOn) {
    game.precipitation = 1;
    fixturePlay(40, 0);
    AnimateScene* s = start();
    watch(s, 1.8);
    tapText("Pause");
    EXPECT_TRUE(shows("Play"));
    const int at = s->currentFrame;
    probe.runSeconds(1.0);
    EXPECT_EQ(s->currentFrame, at);
    tapText("Play");
    EXPECT_TRUE(shows("Pause"));
    probe.runSeconds(0.5);
    EXPECT_GT(s->currentFrame, at);
}

TEST_F(AnimateSceneTest, RevPlayFromTheResultsPlaysBackToFrameZeroAndStopsPaused) {
    fixturePlay(10, 0);
    AnimateScene* s = start();
    watch(s, 4.0);
    ASSERT_EQ(s->finished, 1);
    // Only "Replay" and "Done" take taps at the results; the reverse step is
    // the handler's own.
    EXPECT_FALSE(s->revPlayButton->isEnabled());
    s->tapReverseButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(s->finished, 0);
    EXPECT_EQ(s->direction, -1);
    EXPECT_EQ(s->currentFrame, 8);
    EXPECT_FALSE(s->revPlayButton->isEnabled());
    EXPECT_TRUE(s->revPlayButton->isSelected());
    probe.runSeconds(0.3);
    EXPECT_LT(s->banner->getOpacity(), 255);
    probe.runSeconds(3.0);
    EXPECT_EQ(s->currentFrame, 0);
    EXPECT_EQ(s->paused, 1);
    EXPECT_EQ(s->vcrMode, 4);
    EXPECT_EQ(playCaption(s), "Play");
    // "Play" at frame 0 plays forward from the snap again.
    kv::Audio::getInstance()->clearLog();
    tapText("Play");
    EXPECT_EQ(s->direction, 1);
    const Timeline t = watch(s, 3.0);
    ASSERT_FALSE(t.sounds.empty());
    EXPECT_EQ(t.sounds.front().second, "hut.wav");
    EXPECT_EQ(s->finished, 1);
}

TEST_F(AnimateSceneTest, ReplayPlaysTheSameFramesAgainWithoutTheBanner) {
    fixturePlay(10, 0);
    AnimateScene* s = start();
    watch(s, 4.0);
    ASSERT_EQ(s->finished, 1);
    const kv::Vec2 end = drawnAt(s, 5);
    tapText("Replay");
    EXPECT_FALSE(s->resultsLayer->isVisible());
    EXPECT_FALSE(s->banner->isVisible());
    EXPECT_EQ(drawnAt(s, 5), frameAt(0, 5));
    EXPECT_TRUE(shows("Skip"));
    const Timeline t = watch(s, 4.0);
    // No first 0.5 s delay this time.
    EXPECT_NEAR(t.snap, 0.5 + 0.045, 3 * kFrame);
    EXPECT_EQ(t.sounds.front().second, "hut.wav");
    EXPECT_EQ(s->finished, 1);
    EXPECT_TRUE(s->resultsLayer->isVisible());
    EXPECT_FALSE(s->banner->isVisible());
    EXPECT_EQ(drawnAt(s, 5), end);
}

TEST_F(AnimateSceneTest, DoneAndEscapeLeaveForTheStateBelowAndNothingRunsAfterwards) {
    struct Case {
        const char* label;
        double after;  // seconds before leaving
        bool escape;
    };
    const Case cases[] = {
        {"Done after the results", 4.0, false},
        {"Escape during the cadence", 1.1, true},
        {"Escape while the frames run", 1.6, true},
        {"Escape in the second before the results", 2.3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fixturePlay(10, 0);
        AnimateScene* s = start();
        probe.runSeconds(c.after);
        kv::Audio::getInstance()->clearLog();
        if (c.escape) {
            s->onKeyReleased(kv::KeyCode::Escape, nullptr);
        } else {
            ASSERT_TRUE(probe.tapText("Done"));
            // A second tap before the next screen is up does nothing.
            s->tapGoButton(nullptr, kv::Control::EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_EQ(top(), MAINSTATE);
        probe.runSeconds(2.0);
        EXPECT_EQ(running<AnimateScene>(), nullptr);
        EXPECT_EQ(top(), MAINSTATE);
        EXPECT_TRUE(kv::Audio::getInstance()->log().empty());
    }
}

TEST_F(AnimateSceneTest, WeatherPicksTheFieldAndTheParticles) {
    struct Case {
        int precipitation;
        bool effects;
        const char* particles;  // null: none
    };
    const Case cases[] = {
        {0, true, nullptr}, {3, true, "snow"}, {3, false, nullptr}, {1, true, "rain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.precipitation);
        game.precipitation = static_cast<int8_t>(c.precipitation);
        userPrefs[kPrefWeatherEffects] = c.effects ? 1 : 0;
        fixturePlay(10, 0);
        AnimateScene* s = start();
        EXPECT_EQ(s->particles != nullptr, c.particles != nullptr);
        if (s->particles) {
            EXPECT_EQ(s->particles->getTotalParticles(), 1200);
            EXPECT_GT(s->particles->getParticleCount(), 0u);  // already falling
        }
        const bool wet = c.precipitation != 0;
        kv::Node* zone = s->fieldLayer->getChildByName("fieldLeft")->getChildByName("homeEndZone");
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->getChildren().size(), wet ? 2u : 1u);  // the name holder, the wet overlay
    }
}

}  // namespace
}  // namespace kvtest
