#include "screens/menus/splash_scene.h"

#include <cstring>

#include "core/game_options.h"
#include "core/league_file.h"
#include "core/random.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "dispatch/game_setup.h"
#include "dispatch/state_machine.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "league/career_choices.h"
#include "league/career_files.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/kvo_tips.h"
#include "ui/screen_hooks.h"

/// Seconds the splash shows before the home screen.
static constexpr float kSplashSeconds = 2.0f;

void SplashScene::addBackgroundImage() {
    KvoBaseLayer::addBackgroundImage();
    runAction(kv::Sequence::createWith(kv::DelayTime::create(kSplashSeconds),
                                       kv::CallFunc::create([this] { startGamePlay(); })));
}

void SplashScene::startGamePlay() {
    runSceneWithID(top());
}

void SplashScene::preloadSounds() {
    kv::Audio* a = kv::Audio::getInstance();
    for (const char* f : {"whistle.wav", "grunt.wav", "tackle.wav", "ball.wav", "hut.wav"})
        a->preloadEffect(f);
}

static void name_team(team_s& t, const char* name) {
    std::memset(t.h.name, 0, sizeof t.h.name);
    std::strncpy(t.h.name, name, sizeof t.h.name - 1);
}

bool SplashScene::init() {
    // The base set-up runs first: the music stays off, the settings are not read yet.
    if (!KvoBaseLayer::init()) return false;
    connected = 0;
    markSingleSeason();
    // What a write cut short by the last run left goes before anything is written.
    removeStaleTemporaryFiles();
    loadNonCareerLeague();
    if (loadSettings() == 0) {
        setDefaultPreferences();
        saveSettings();
    }
    name_team(team[0], "HOME");
    name_team(team[1], "VISITOR");
    initStates();
    initGame();
    initializeTeams(1);
    loadUIColors();
    scoutTeamIdx = game.team_idx[0];
    scratch_team = team[0];
    markExhibitionGame();
    markSingleSeason();
    CareerManager::initBlankCareer();
    init_startup();
    init_newgame();
    createSeasonFile(0, 0);
    readSeasonStruct();
    uint32_t seed = randomSeedFromClock();
    seedGameRandom(seed);
    preloadSounds();
    clearCareerRecord();
    KvoTips::load();
    // Team-coloured screens start off every launch (not written back until the next save).
    userPrefs[kPrefTeamColours] = 0;
    return true;
}
