// The screens, headless at 1024 x 768 in software: building each screen or
// dialog and drawing its first frame (the target is under 30 ms), and one
// frame of scrolling a table of 640 rows of labels (under 8 ms). Later
// screens add themselves to the list below.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "animation/animation_records.h"
#include "animation/instant_replay.h"
#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/season_files.h"
#include "core/settings_files.h"
#include "dispatch/computer_game.h"
#include "dispatch/records_reset.h"
#include "dispatch/state_machine.h"
#include "engine/engine.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_record.h"
#include "league/simulation.h"
#include "records/call_codes.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/career/career_draft_scene.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_records_screens.h"
#include "screens/career/career_screens.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/career/offseason_screens.h"
#include "screens/menus/game_customization_dialog.h"
#include "screens/menus/game_info_screens.h"
#include "screens/menus/game_options_dialog.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/settings_dialog.h"
#include "screens/menus/splash_scene.h"
#include "screens/menus/stats_scene.h"
#include "screens/menus/support_dialog.h"
#include "screens/play/animate_scene.h"
#include "screens/play/clock_dialog.h"
#include "screens/play/defensive_scene.h"
#include "screens/play/offensive_scene.h"
#include "screens/play/play_screens.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_screens.h"
#include "screens/season/season_week_scene.h"
#include "ui/fonts.h"
#include "ui/kvo_tips.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

namespace {

namespace fs = std::filesystem;

/// The game's launch, headless at 1024 x 768, up to the home screen.
void launch() {
    // Every benchmark comes through here, and the library calls a benchmark function several times
    // while it settles on an iteration count. The flag keeps the engine and the records from being
    // set up again under a screen that is already running.
    static bool done = false;
    if (done) return;
    done = true;
    std::string scratch = (fs::temp_directory_path() / "kelvorant-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the string's own buffer, so scratch holds the
    // real path afterwards. When it fails, the files go straight into the system's temporary
    // directory.
    if (mkdtemp(scratch.data()) == nullptr) scratch = fs::temp_directory_path().string();
    reset_all_records();
    reset_ui_records();
    kv::FileUtils* f = kv::FileUtils::getInstance();
    f->setDefaultResourceRootPath(KV_BENCH_SHARE_DIR);
    f->setSearchPaths({"audio", "files", "fonts", "backgrounds", "bmfonts", "images_animation",
                       "images_players", "images_ui", "particles"});
    f->setSearchResolutionsOrder({"ipad", "iphonehd5", "iphonehd", "iphone"});
    f->setWritablePath(scratch);
    kv::Audio::setDeviceAllowed(false);
    kv::HeadlessView* v = kv::HeadlessView::create(1024, 768);
    // The design size equals the view size, so ExactFit scales by 1 in both directions and the
    // drawing cost is that of the plain 1024 x 768 picture.
    v->setDesignResolutionSize(1024, 768, kv::ResolutionPolicy::ExactFit);
    kv::Director::getInstance()->setView(v);
    kv::SpriteFrameCache* c = kv::SpriteFrameCache::getInstance();
    // The interface sheets are loaded here, before any timed loop starts, so the first screen
    // measured does not carry the cost of reading them.
    for (const char* sheet : {"ui_8888_untrimmed.plist", "ui_8888_trimmed.plist"})
        c->addSpriteFramesWithFile(sheet);
    // The screens are registered before the first state is pushed, since screen_state later hands
    // runSceneWithID nothing but a state's id.
    register_menu_screens(scene_registry());
    register_play_screens(scene_registry());
    register_game_info_screens(scene_registry());
    register_career_screens(scene_registry());
    register_career_records_screens(scene_registry());
    register_season_screens(scene_registry());
    register_offseason_screens(scene_registry());
    install_ui_core_hooks();
    bind_file_layer_to_engine();
    kv::Probe probe;
    show_scene(SplashScene::createScene());
    // The splash scene is given 2.1 seconds of running time to move on to the home screen by
    // itself, which leaves the state stack as a real launch does.
    probe.runSeconds(2.1);
}

/// Builds a state's screen on the home screen's stack and draws its first frame.
void screen_state(benchmark::State& state, int16_t id) {
    // The set-up stands before the loop and is not timed: the clock starts with the first pass
    // over state.
    launch();
    kv::Probe probe;
    help_state = 0;
    for (auto _ : state) {
        // Timed are the push, the building of the scene, one frame run and one frame drawn. The
        // pop is left out of the time, but each pass needs it: without it the state stack would
        // grow by one entry per iteration.
        push(id);
        runSceneWithID(top());
        probe.runFrames(1);
        kv::Director::getInstance()->drawScene();
        state.PauseTiming();
        pop();
        state.ResumeTiming();
    }
}

/// Builds a dialog over the running screen and draws the frame.
void dialog(benchmark::State& state, const std::function<kv::Node*()>& make) {
    launch();
    kv::Probe probe;
    for (auto _ : state) {
        // The dialog is made anew in each pass, so its construction is part of the time. If make
        // returns null or no scene is running, nothing is attached and only the scene's drawing is
        // measured.
        kv::Node* d = make();
        kv::Scene* s = kv::Director::getInstance()->getRunningScene();
        if (d && s) s->addChild(d, 25);
        kv::Director::getInstance()->drawScene();
        state.PauseTiming();
        // The old dialog is taken off and one frame run with the clock stopped, so the next pass
        // starts from the bare screen and dialogs do not pile up on it.
        if (d) d->removeFromParent();
        probe.runFrames(1);
        state.ResumeTiming();
    }
}

void BM_HomeScreen(benchmark::State& s) {
    screen_state(s, MAINSTATE);
}
void BM_NewGameScreen(benchmark::State& s) {
    screen_state(s, NEWGAME_STATE);
}
void BM_TeamSelectionScreen(benchmark::State& s) {
    screen_state(s, SELECT_HOME_STATE);
}
void BM_HelpScreen(benchmark::State& s) {
    screen_state(s, HELPSTATE);
}
void BM_ScoutingOneTeam(benchmark::State& s) {
    screen_state(s, SCOUT_ONE_TEAM_STATE);
}
void BM_ScoutingBothTeams(benchmark::State& s) {
    screen_state(s, SCOUTSTATE);
}
void BM_SavedGamesScreen(benchmark::State& s) {
    screen_state(s, SAVED_GAMES_STATE);
}
void BM_DeveloperScreen(benchmark::State& s) {
    screen_state(s, DEBUGSTATE);
}
// The lambda runs once per iteration, and the pointer it returns is converted to the kv::Node*
// that dialog attaches.
void BM_SettingsDialog(benchmark::State& s) {
    dialog(s, [] { return SettingsDialog::create(); });
}
void BM_SupportDialog(benchmark::State& s) {
    dialog(s, [] { return SupportDialog::create(); });
}
void BM_CustomizationDialog(benchmark::State& s) {
    dialog(s, [] { return GameCustomizationDialog::create(); });
}
void BM_OptionsDialog(benchmark::State& s) {
    dialog(s, [] { return GameOptionsDialog::create(); });
}

/// A finished seeded game in the game record, coached by the home side,
/// with animation off: what the game-flow screens show at their fullest.
void finished_game() {
    // The game is played once and shared by all the game-flow benchmarks, so fields they change in
    // the record stay changed until one of them sets them again.
    static bool done = false;
    if (done) return;
    done = true;
    computer_game_options_s o;
    o.seed = 4242, o.home = 5, o.visitor = 12;
    play_computer_game(o, nullptr);
    // The sides are handed out only after the game has been played to its end: the home side,
    // index 0, becomes the user's and the visitor stays with the computer.
    game.comp_controlled[0] = 0;
    game.comp_controlled[1] = 1;
    initStates();
    // The kickoff is pushed first and the home screen on top of it; screen_state then puts the
    // measured screen above both.
    push(KOSTATE);
    push(MAINSTATE);
    userPrefs[kPrefAnimation] = 0;
}

/// A game-flow screen built for its state over the kickoff, first frame drawn.
void game_screen(benchmark::State& state, int16_t id, int stats_view = 0) {
    // launch has to come first, because it resets the records that finished_game fills.
    launch();
    finished_game();
    // statsTeam is a static of the scene class, so it is set before the screen is built and put
    // back to 0 for the benchmarks that follow.
    StatsScene::statsTeam = stats_view;
    screen_state(state, id);
    StatsScene::statsTeam = 0;
}

/// A call screen of the home side: its offence's call (OCSTATE) or, the
/// visitor having the ball, its defence's (DCSTATE), hard core or casual, in
/// either interface; `set_up` sets the rest of the situation first.
void call_screen(benchmark::State& state, int16_t id, int hard_core, int interface,
                 const std::function<void()>& set_up) {
    launch();
    finished_game();
    // These fields are written on every call, not just once, because an earlier benchmark may have
    // left the shared game record in another situation.
    game.hard_core = static_cast<uint8_t>(hard_core);
    // Possession follows from the screen: OCSTATE gives the ball to the home side (0), and DCSTATE
    // gives it to the visitor (1), so that the home side defends.
    game.possession = id == OCSTATE ? 0 : 1;
    game.conversion_pending = 0;
    // set_up runs after the common fields, so it can override them, and before the loop, so it is
    // not timed.
    set_up();
    // Mode 0 is the interface with tabs and mode 1 the one with the diagram. The preference is
    // global, so it goes back to 0 once the screen has been measured.
    userPrefs[kPrefPlayCallingMode] = static_cast<uint8_t>(interface);
    screen_state(state, id);
    userPrefs[kPrefPlayCallingMode] = 0;
}

/// The offence's call of the home side, hard core, in either interface.
void offence_screen(benchmark::State& state, int interface) {
    call_screen(state, OCSTATE, 1, interface, [] { currentOffcallTab = 1; });
}

void BM_OffensiveCallTabs(benchmark::State& s) {
    offence_screen(s, 0);
}
void BM_OffensiveCallDiagram(benchmark::State& s) {
    offence_screen(s, 1);
}
/// The defence's call of the home side, hard core, in either interface.
void defence_screen(benchmark::State& state, int interface) {
    call_screen(state, DCSTATE, 1, interface, [] {
        // With the visitor in possession, offcall is the visitor's call, which the home side's
        // defence has to answer.
        game.offcall.kind = kKindPass;
        currentDefcallTab = 0;
    });
}

void BM_DefensiveCallTabs(benchmark::State& s) {
    defence_screen(s, 0);
}
void BM_DefensiveCallDiagram(benchmark::State& s) {
    defence_screen(s, 1);
}
/// The home side's defensive call, hard core, opened on tab 0-3 (Defense,
/// Coverage, Blitz, Key) against a pass in man coverage.
void defensive_tab_screen(benchmark::State& state, int tab) {
    // The tab is captured by value and chosen once per run, before the screen is built. It is set
    // back to 0 afterwards, because currentDefcallTab outlives the benchmark.
    call_screen(state, DCSTATE, 1, 0, [tab] {
        game.offcall.kind = kKindPass;
        game.offcall.play = kPlayShortPass;
        // Index 0 is the home side, the one defending here, so this is the coverage of the call
        // being made on the screen.
        game.team_defcall[0].coverage = kCoverMan;
        currentDefcallTab = static_cast<uint8_t>(tab);
    });
    currentDefcallTab = 0;
}

void BM_DefensiveCallTab(benchmark::State& s) {
    defensive_tab_screen(s, static_cast<int>(s.range(0)));
}
/// A casual call of the home side, in either interface: its offence's
/// (OCSTATE) or, against the visitor's run, its defence's (DCSTATE).
void casual_call_screen(benchmark::State& state, int16_t id, int interface) {
    call_screen(state, id, 0, interface, [id] {
        // The offence's screen needs nothing beyond what call_screen sets; only the defence needs
        // a call to face.
        if (id != DCSTATE) return;
        game.offcall.kind = kKindRun;
        game.offcall.play = kPlayOffRtTackle;
    });
    // call_screen restores the interface but not the game record. A casual DCSTATE run would leave
    // hard_core at 0 and possession at 1 for the screens measured after it, so both are put back
    // here.
    game.hard_core = 1;
    game.possession = 0;
}
void BM_CasualOffensiveCallTabs(benchmark::State& s) {
    casual_call_screen(s, OCSTATE, 0);
}
void BM_CasualOffensiveCallDiagram(benchmark::State& s) {
    casual_call_screen(s, OCSTATE, 1);
}
void BM_CasualDefensiveCallTabs(benchmark::State& s) {
    casual_call_screen(s, DCSTATE, 0);
}
void BM_CasualDefensiveCallDiagram(benchmark::State& s) {
    casual_call_screen(s, DCSTATE, 1);
}
void BM_ClockDialog(benchmark::State& s) {
    launch();
    finished_game();
    game.possession = 0;
    // Only the state stack is told of the offence's call. No runSceneWithID follows, so the dialog
    // is hung over whichever scene is already running.
    initStates();
    push(OCSTATE);
    dialog(s, [] { return ClockDialog::create(); });
}

void BM_CoinTossScreen(benchmark::State& s) {
    game_screen(s, KorRSTATE);
}
void BM_KickoffScreen(benchmark::State& s) {
    game_screen(s, KOSTATE);
}
void BM_KickReturnScreen(benchmark::State& s) {
    game_screen(s, KRSTATE);
}
void BM_ResultsScreen(benchmark::State& s) {
    game_screen(s, RESULTSSTATE);
}
void BM_PenaltyScreen(benchmark::State& s) {
    game_screen(s, PENSTATE);
}
void BM_InjuryScreen(benchmark::State& s) {
    game_screen(s, INJURYSTATE);
}
void BM_DriveSummaryScreen(benchmark::State& s) {
    game_screen(s, DRIVESUMMARYSTATE);
}
// This and the next benchmark open the same state and differ only in statsTeam: 0 shows the
// comparison, 1 the players.
void BM_GameStatsComparison(benchmark::State& s) {
    game_screen(s, GAMESTATSTATE, 0);
}
void BM_GameStatsPlayers(benchmark::State& s) {
    game_screen(s, GAMESTATSTATE, 1);
}
void BM_GameSummaryScreen(benchmark::State& s) {
    game_screen(s, FINAL_SUMMARY_STATE);
}
void BM_DrivesListScreen(benchmark::State& s) {
    game_screen(s, LIST_DRIVES_STATE);
}
void BM_GameAchievementsScreen(benchmark::State& s) {
    game_screen(s, INGAME_ACHIEVEMENTS_STATE);
}

/// The last play of the finished game rebuilt into the frame arrays, with
/// the field's and the players' sheets loaded, as a watched game has them.
void last_play_frames() {
    static bool done = false;
    if (done) return;
    done = true;
    // The sheets are loaded and the play rebuilt once, ahead of the timed loops, so the playback
    // benchmarks measure neither.
    kv::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_anim.plist");
    loadPlayerTextures();
    // The replay is built from the play the game record still holds, so finished_game must have
    // run. It fills the frame arrays and num_frames, by which BM_PlaybackFrame wraps its frame
    // index.
    instant_replay(0);
    userPrefs[kPrefWeatherEffects] = 1;
}

void BM_PlaybackScreen(benchmark::State& s) {
    launch();
    finished_game();
    last_play_frames();
    screen_state(s, ANIMATE_STATE);
}

/// One frame of the playback: the 26 figures placed, the field scrolled,
/// everything drawn with the scoreboard.
void BM_PlaybackFrame(benchmark::State& state) {
    launch();
    finished_game();
    last_play_frames();
    // Unlike screen_state, this builds the screen once, outside the loop, and then times only the
    // placing and drawing of frames.
    push(ANIMATE_STATE);
    runSceneWithID(top());
    kv::Probe probe;
    probe.runFrames(1);
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    // The screen is expected as the scene's first child. A missing scene, an empty one or a child
    // of another type all give null, and the benchmark is then reported as skipped with an error.
    AnimateScene* screen = scene && !scene->getChildren().empty()
                               ? dynamic_cast<AnimateScene*>(scene->getChildren().front())
                               : nullptr;
    if (!screen) {
        state.SkipWithError("no playback screen");
        return;
    }
    // The screen's own actions are stopped so that the loop alone decides which frame is shown.
    screen->stopAllActions();
    // Mid-play the banner has faded out and the results wait hidden.
    if (screen->banner) screen->banner->setOpacity(0);
    int f = 0;
    for (auto _ : state) {
        // Each play frame is drawn twice, first on the frame and then between it and the next.
        // With 100 frames, f = 0 and 1 both show frame 0, f = 2 moves on to frame 1, f = 199 shows
        // frame 99 and f = 200 starts again at frame 0.
        between_frames = static_cast<uint8_t>(f & 1);
        const int at = (f / 2) % num_frames;
        screen->placeFieldAtFrame(at);
        screen->positionPlayers(at);
        kv::Director::getInstance()->drawScene();
        ++f;
    }
    pop();
}

// Benchmarks run in the order in which they are registered, in one process, so records and
// preferences left by one are what the next one finds. A filter can also pick out a single
// benchmark, which is why each calls its own set-up functions.
BENCHMARK(BM_PlaybackScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackFrame)->Unit(benchmark::kMillisecond);
/// A new career with ten seasons in its file, in the tenth season: each row of
/// the record screens reads a whole season record.
void ten_season_career() {
    static bool done = false;
    if (done) return;
    done = true;
    career_s record{};
    record.user_team = 3;
    // The flag marks the season record as a career's before the career is created; the other two
    // career set-ups keep the same order.
    curr_season.career_flag = 1;
    CareerManager::createNewCareerFrom(record);
    createSeasonFile(0, 1);
    // The first season's file exists already, so nine rounds bring the total to ten. The count of
    // completed seasons is stored after each: the last round writes 9, which leaves the tenth
    // season in progress.
    for (int n = 1; n < 10; ++n) {
        newCareerSeason(0);
        curr_career.seasons_completed = static_cast<int8_t>(n);
        writeCareer();
    }
    readSeasonStruct();
}

void career_screen(benchmark::State& state, int16_t id) {
    launch();
    ten_season_career();
    // Team 3 is the user's team in ten_season_career, so the team screens show the coached team.
    teamViewing = 3;
    screen_state(state, id);
}

void BM_CareerSeasonsList(benchmark::State& s) {
    career_screen(s, CAREER_ALL_SEASONS_STATE);
}
void BM_CareerOneSeason(benchmark::State& s) {
    career_screen(s, CAREER_ONE_SEASON_STATE);
}
void BM_CareerTeamsList(benchmark::State& s) {
    career_screen(s, CAREER_ALL_TEAMS_STATE);
}
void BM_CareerTeamHistory(benchmark::State& s) {
    career_screen(s, CAREER_ONE_TEAM_ALL_SEASONS);
}
void BM_CareerPlayerHistory(benchmark::State& s) {
    // Both set-ups are called here as well as in career_screen, because the roster must be filled
    // before a player can be picked from it. The second calls return at once.
    launch();
    ten_season_career();
    // The team's first quarterback, on its roster in every season.
    CareerPlayerHistoryScene::selectedCareerPlayer = roster_entry(curr_season.roster[3], 0);
    CareerPlayerHistoryScene::offStatsCategory = 0;
    career_screen(s, CAREER_PLAYER_HISTORY_STATE);
}

BENCHMARK(BM_CoinTossScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffensiveCallTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffensiveCallDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefensiveCallTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefensiveCallDiagram)->Unit(benchmark::kMillisecond);
// DenseRange includes both ends, so this registers four runs, for tabs 0, 1, 2 and 3, and range(0)
// hands each run its tab.
BENCHMARK(BM_DefensiveCallTab)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CasualOffensiveCallTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CasualOffensiveCallDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CasualDefensiveCallTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CasualDefensiveCallDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KickoffScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KickReturnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenaltyScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InjuryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DriveSummaryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStatsComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStatsPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSummaryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrivesListScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameAchievementsScreen)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGameScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamSelectionScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoutingOneTeam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoutingBothTeams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedGamesScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeveloperScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SupportDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomizationDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptionsDialog)->Unit(benchmark::kMillisecond);
/// A new career of one team in its first week, stored, as the hub reads it.
void new_career() {
    static bool done = false;
    if (done) return;
    done = true;
    // Tips are turned off before the first career screen is built, so that none becomes part of
    // the measured frame.
    KvoTips::turnTipsOff();
    curr_season.career_flag = 1;
    career_s c{};
    c.user_team = 9;
    CareerManager::createNewCareerFrom(c);
}

/// A screen of a new career on the home screen's stack, first frame drawn.
void new_career_screen(benchmark::State& state, int16_t id) {
    launch();
    new_career();
    screen_state(state, id);
}

void BM_CareerHubScreen(benchmark::State& s) {
    new_career_screen(s, CAREER_MAIN_STATE);
}
void BM_CareerCoachScreen(benchmark::State& s) {
    new_career_screen(s, CAREER_COACH_STATE);
}

BENCHMARK(BM_CareerHubScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareerCoachScreen)->Unit(benchmark::kMillisecond);

/// The season screens on a whole simulated season (short quarters).
void season_screen(benchmark::State& state, int16_t id, int variant = 0) {
    launch();
    // The whole season is simulated on the first call only and before the timed loop; the later
    // season screens read the same result from curr_season.
    static bool simulated = false;
    if (!simulated) {
        simulated = true;
        curr_season.qtr_length_option = 3;
        simulateSeason(1);
    }
    // This preference picks the form of the standings: 0 is the single list, 1 the tables by
    // division. It returns to 0 so that the next screen starts from the list.
    userPrefs[22] = static_cast<uint8_t>(variant);
    weekViewing = 3;
    selectedSeasonTeam = 5;
    screen_state(state, id);
    userPrefs[22] = 0;
}

void BM_SeasonHubScreen(benchmark::State& s) {
    season_screen(s, SEASONMAINSTATE);
}
void BM_SeasonWeekScreen(benchmark::State& s) {
    season_screen(s, SEASON_WEEK_STATE);
}
void BM_StandingsListScreen(benchmark::State& s) {
    season_screen(s, SEASONRECSTATE, 0);
}
void BM_StandingsByDivisionScreen(benchmark::State& s) {
    season_screen(s, SEASONRECSTATE, 1);
}
void BM_TeamSeasonScreen(benchmark::State& s) {
    season_screen(s, SEASONTEAMSTATE);
}
void BM_LeadersScreen(benchmark::State& s) {
    season_screen(s, SEASONLDRSTATE);
}

BENCHMARK(BM_SeasonHubScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonWeekScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsListScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsByDivisionScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamSeasonScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeadersScreen)->Unit(benchmark::kMillisecond);

/// One frame of scrolling the standings list, the longest of the season tables.
void BM_ScrollStandingsList(benchmark::State& state) {
    launch();
    userPrefs[22] = 0;
    // No season is simulated here: the list shows whatever curr_season holds, which in the order
    // of registration is the season that season_screen played.
    push(SEASONRECSTATE);
    runSceneWithID(top());
    kv::Probe probe;
    probe.runFrames(1);
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    auto* screen = scene && !scene->getChildren().empty()
                       ? dynamic_cast<SeasonRankingsScene*>(scene->getChildren().front())
                       : nullptr;
    if (!screen || !screen->scrollView) {
        state.SkipWithError("no standings list");
        return;
    }
    kv::ScrollView* v = screen->scrollView;
    float step = 24;
    for (auto _ : state) {
        // The step is tried out first and turned round if it would pass either end. With a top
        // limit of 0 and the offset at -10, a step of 24 would reach 14, so the step becomes -24
        // and the list moves to -34. The scrolling thus goes back and forth for any number of
        // iterations.
        kv::Vec2 o = v->getContentOffset() + kv::Vec2(0, step);
        if (o.y > v->maxContainerOffset().y || o.y < v->minContainerOffset().y) step = -step;
        v->setContentOffset(v->getContentOffset() + kv::Vec2(0, step));
        probe.runFrames(1);
        kv::Director::getInstance()->drawScene();
    }
    pop();
}
BENCHMARK(BM_ScrollStandingsList)->Unit(benchmark::kMillisecond);

/// A career whose first season is simulated and wrapped up, moved on to
/// `phase` (Offseason, Draft with round 1 started, or Preseason).
void career_at(int phase) {
    // The first season is simulated once; later calls only move the same career onward.
    static bool started = false;
    if (!started) {
        started = true;
        curr_season.career_flag = 1;
        career_s record{};
        record.user_team = 5;
        CareerManager::createNewCareerFrom(record);
        createSeasonFile(0, 1);
        seasonViewing = 0;
        // The career and its season are both stored before the simulation begins, so the files
        // already describe this career when its games are played.
        writeCareer();
        actuallySaveSeason();
        simulateCareerSeason(1);
        initStates();
        push(KOSTATE);
        push(MAINSTATE);
    }
    // The career is read back from its file on every call, so the loop below starts from the
    // stored phase.
    readCareer();
    // The loop relies on the phase numbers rising in the order of play. It only moves forward: a
    // career already at or past the wanted phase stays where it is.
    while (curr_career.phase < phase) {
        CareerManager::advancePhase();
        // This also happens on the way to a later phase, when the career passes through the draft.
        // The round is saved at once so that the stored draft agrees with the one in memory.
        if (curr_career.phase == kPhaseDraft) {
            draftInfo.round = 1;
            DraftManager::save();
        }
    }
}

void BM_OffseasonReviewScreen(benchmark::State& s) {
    launch();
    career_at(kPhaseOffseason);
    screen_state(s, CAREER_OFFSEASON_ROSTER);
}
void BM_DraftHubScreen(benchmark::State& s) {
    launch();
    career_at(kPhaseDraft);
    screen_state(s, CAREER_DRAFT_MAIN);
}
void BM_DraftPickScreen(benchmark::State& s) {
    launch();
    career_at(kPhaseDraft);
    screen_state(s, CAREER_DRAFT_STATE);
}
void BM_PreseasonRosterScreen(benchmark::State& s) {
    launch();
    career_at(kPhasePreseason);
    screen_state(s, CAREER_PRESEASON_ROSTER);
}
/// The pick screen's switch to All Players: the pool table and its first frame.
void BM_DraftPoolTable(benchmark::State& s) {
    launch();
    career_at(kPhaseDraft);
    push(CAREER_DRAFT_STATE);
    runSceneWithID(top());
    kv::Probe probe;
    probe.runFrames(1);
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    auto* screen = scene && !scene->getChildren().empty()
                       ? dynamic_cast<CareerDraftScene*>(scene->getChildren().front())
                       : nullptr;
    // Both buttons are checked because the loop presses both: 4 opens All Players and 1 leaves it
    // again.
    if (!screen || !screen->modeButtons[4] || !screen->modeButtons[1]) {
        s.SkipWithError("no pick screen");
        pop();
        return;
    }
    for (auto _ : s) {
        screen->clickMode(screen->modeButtons[4], kv::Control::EventType::TOUCH_UP_INSIDE);
        probe.runFrames(1);
        kv::Director::getInstance()->drawScene();
        s.PauseTiming();
        // Leaving All Players is not timed. It is needed so that the next pass makes the switch
        // again instead of pressing a mode that is already chosen.
        screen->clickMode(screen->modeButtons[1], kv::Control::EventType::TOUCH_UP_INSIDE);
        s.ResumeTiming();
    }
    pop();
}

/// One frame of scrolling the pool table's 640 prospects.
void BM_ScrollDraftPoolTable(benchmark::State& s) {
    launch();
    career_at(kPhaseDraft);
    push(CAREER_DRAFT_STATE);
    runSceneWithID(top());
    kv::Probe probe;
    probe.runFrames(1);
    kv::Scene* scene = kv::Director::getInstance()->getRunningScene();
    auto* screen = scene && !scene->getChildren().empty()
                       ? dynamic_cast<CareerDraftScene*>(scene->getChildren().front())
                       : nullptr;
    if (!screen || !screen->modeButtons[4]) {
        s.SkipWithError("no pick screen");
        pop();
        return;
    }
    // The switch to All Players and one frame come before poolTableView is read, so that the loop
    // scrolls the table in the mode that shows it.
    screen->clickMode(screen->modeButtons[4], kv::Control::EventType::TOUCH_UP_INSIDE);
    probe.runFrames(1);
    kv::TableView* t = screen->poolTableView;
    float step = 24;
    for (auto _ : s) {
        // The step is tested and reversed at the ends as in the standings list, so the offset
        // stays within the table's limits.
        kv::Vec2 o = t->getContentOffset() + kv::Vec2(0, step);
        if (o.y > t->maxContainerOffset().y || o.y < t->minContainerOffset().y) step = -step;
        t->setContentOffset(t->getContentOffset() + kv::Vec2(0, step));
        probe.runFrames(1);
        kv::Director::getInstance()->drawScene();
    }
    pop();
}

BENCHMARK(BM_OffseasonReviewScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftHubScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftPickScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreseasonRosterScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftPoolTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollDraftPoolTable)->Unit(benchmark::kMillisecond);

/// 640 rows of a label each, as the long statistics tables show them.
struct LongTable : kv::TableViewDataSource {
    // With 48 points per row the 640 rows are 30720 points high. A step of 24 is half a row, so
    // scrolling brings in a new row on every second frame.
    kv::Size cellSizeForTable(kv::TableView*) override { return kv::Size(1000, 48); }
    kv::TableViewCell* tableCellAtIndex(kv::TableView* table, ssize_t idx) override {
        // A cell that has scrolled out of view is used again if there is one. A new cell with its
        // label is made only when none is free, so the labels number about as many as the visible
        // rows and not 640.
        kv::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = kv::TableViewCell::create();
            cell->setContentSize(kv::Size(1000, 48));
            kv::Label* l = kv::Label::createWithBMFont(smallFont, " ");
            l->setAnchorPoint({0, 0.5f});
            // The anchor lies at the middle of the label's left edge, so y = 24 centres the text
            // in the 48-point row.
            l->setPosition(8, 24);
            cell->addChild(l, 1, "text");
        }
        // The text is set for new and reused cells alike, since a reused cell still carries the
        // text of the row it showed before.
        if (auto* l = cell->getChildByName<kv::Label>("text"))
            l->setString("Row " + std::to_string(idx) + "   Player Name   12   345   6.7   89");
        return cell;
    }
    ssize_t numberOfCellsInTableView(kv::TableView*) override { return 640; }
};

void BM_ScrollLongTable(benchmark::State& state) {
    launch();
    LongTable rows;
    kv::Scene* scene = kv::Scene::create();
    kv::TableView* t = kv::TableView::create(&rows, kv::Size(1024, 640));
    t->setVerticalFillOrder(kv::TableView::VerticalFillOrder::TOP_DOWN);
    scene->addChild(t);
    // This scene belongs to no state, so it is shown directly and there is no push to undo at the
    // end.
    show_scene(scene);
    kv::Probe probe;
    probe.runFrames(1);
    // The rows are laid out again once the fill order is known and the scene is running, all
    // before the first timed pass.
    t->reloadData();
    float step = 24;
    for (auto _ : state) {
        kv::Vec2 o = t->getContentOffset() + kv::Vec2(0, step);
        if (o.y > t->maxContainerOffset().y || o.y < t->minContainerOffset().y) step = -step;
        t->setContentOffset(t->getContentOffset() + kv::Vec2(0, step));
        probe.runFrames(1);
        kv::Director::getInstance()->drawScene();
    }
}
// The three career set-ups each create their career once, in the same curr_career and the same
// directory. Benchmarks of one career must therefore stay together: another career's benchmark
// registered between them would replace the career, and the set-up's flag would keep it from being
// made again.
BENCHMARK(BM_CareerSeasonsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareerOneSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareerTeamsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareerTeamHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareerPlayerHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollLongTable)->Unit(benchmark::kMillisecond);

}  // namespace

// The macro defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
