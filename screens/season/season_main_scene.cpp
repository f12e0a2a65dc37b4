/*
 * Builds a hub of eight buttons in two columns, each of which opens a dialog or pushes another
 * screen's state. While the simulation worker runs, curr_season is left to it: the eight buttons'
 * handlers and updateScoreboard return at once, and the live week comes from simulationProgress().
 * A simulation goes from its confirmation dialog to the overlay, then to startSeasonWorker, and
 * ends in fadeSeasonIn, which is also the way out when the worker does not start. Other screens
 * take their input from shared variables such as weekViewing and scoutTeamIdx, so these are set
 * before the push.
 */
#include "screens/season/season_main_scene.h"

#include "core/league_file.h"
#include "core/saved_games.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "league/simulation.h"
#include "screens/menus/clock_speed_dialog.h"
#include "screens/season/new_season_dialog.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_screens.h"
#include "screens/season/season_week_scene.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_dialog.h"
#include "ui/flex_dialog_config.h"
#include "ui/fonts.h"
#include "ui/handler.h"
#include "ui/kvo_tips.h"
#include "ui/node_helpers.h"
#include "ui/screen_hooks.h"

// The hub's buttons are built with the screen, so the week label and the
// worker's poll always have them.
bool SeasonMainScene::init() {
    if (!KvoBaseLayer::init()) return false;
    addHomeBackButton("Home");
    addHelpButton(5);
    addContent();
    addTabLayerMessage();
    return true;
}

// The scene's scheduled callbacks stop and the overlay is left before the base class exits,
// because the overlay holds callbacks that capture this scene.
void SeasonMainScene::onExit() {
    unscheduleAllCallbacks();
    simulation_.leave();
    KvoBaseLayer::onExit();
}

void SeasonMainScene::addContent() {
    addHeader("SEASON PLAY", true);
    if (headerLabel) headerLabel->setPositionY(headerLabel->getPositionY() + scaled(50));
    const float w = visibleSize().width;
    const float left = w / 4, right = w * 3 / 4;
    // Counted in scaled units from the middle of the screen, the four rows sit at 90, 30, -30 and
    // -90, so both columns are centred on it.
    const float top = visibleSize().height / 2 + scaled(90);
    const float step = scaled(60);
    const int p = curr_season.primary_team;
    // A primary team outside 0 to kNumTeams - 1 means none is chosen. The number is used to read a
    // team only after this test.
    const bool has_primary = p >= 0 && p < kNumTeams;
    if (has_primary) {
        team_s primary{};
        readTeam(static_cast<int16_t>(p), primary);
        const int set = primary.h.colour_set;
        // An out-of-range colour set falls back to set 0. The colours are loaded before the
        // buttons are made, since the team-coloured ones take colour set 0 as they are built.
        loadUIColors(0, set >= 0 && set < kNumColourSets ? set : 0);
    }
    // Returns the button so that the caller can keep it and change its value later. The result may
    // be null, so users of scheduleButton test it first.
    auto two_line = [&](const char* caption, const std::string& value, kv::Control::Handler h,
                        float x, float y, bool team) {
        KvoButtonConfig c = doubleButtonConfig();
        c.width = scaled(190);
        c.captionText = caption;
        c.valueText = value;
        c.teamColors = team ? 1 : 0;
        if (!team) c.fillColor = kv::Color3B(46, 100, 168);
        KvoFlexButton* b = KvoFlexButton::create(c, this, h);
        if (!b) return b;
        if (team) b->changeColorset(0, false);
        b->setPosition(kv::Vec2(x, y));
        addChild(b, 3, caption);
        return b;
    };
    auto tall = [&](const char* caption, kv::Control::Handler h, float x, float y) {
        KvoButtonConfig c = tallButtonConfig();
        c.teamColors = 0;
        c.fillColor = kv::Color3B(46, 100, 168);
        c.captionColor = c.valueColor = kv::Color3B::WHITE;
        c.valueText = caption;
        KvoFlexButton* b = KvoFlexButton::create(c, this, h);
        if (!b) return;
        b->setPosition(kv::Vec2(x, y));
        addChild(b, 3, caption);
    };
    // The left column's two value buttons wear the team's colours only when there is a primary
    // team; otherwise they get the same blue as the rest.
    two_line("Primary Team", has_primary ? teamName(p) : "None", H(&SeasonMainScene::clickPrimary),
             left, top, has_primary);
    qtrLengthButton =
        two_line("Default Qtr Length", quarterLengthString(),
                 H(&SeasonMainScene::clickQtrLengthButton), left, top - step, has_primary);
    tall("Simulate Season", H(&SeasonMainScene::clickSimSeason), left, top - 2 * step);
    tall("New Season", H(&SeasonMainScene::clickClearSchedule), left, top - 3 * step);
    // The :: is needed: inside this class the plain name weekLabel means the label member, not the
    // function that words a week.
    scheduleButton = two_line("Weekly Schedule", ::weekLabel(curr_season.week, false),
                              H(&SeasonMainScene::clickRecap), right, top, false);
    tall("Teams / Standings", H(&SeasonMainScene::clickRankings), right, top - step);
    tall("League Leaders", H(&SeasonMainScene::clickLeaders), right, top - 2 * step);
    tall("Resumed Saved Game", H(&SeasonMainScene::clickLoadGame), right, top - 3 * step);
    setUIColorset(2);
}

void SeasonMainScene::addTabLayerMessage() {
    if (tabLayer)
        addLabel(tabLayer, "New games can be played\nfrom Weekly or Teams screens", smallFont, 1.0f,
                 kv::Color3B(255, 228, 2), visibleSize().width / 2, scaled(20) - (isIpad() ? 4 : 0),
                 6, {0.5f, 0.5f});
}

void SeasonMainScene::updateScoreboard() {
    // The week is not worked out again during a simulation, as that would touch the season while
    // the worker is changing it.
    if (simulationRunning()) return;
    determineScheduleWeek(1);
    if (scheduleButton) scheduleButton->setValueString(::weekLabel(curr_season.week, false));
}

void SeasonMainScene::tapHelpButton(kv::Ref*, Event) {
    // Clearing the seen mark first makes tip 0 count as new, so the help button can bring it up
    // again and again.
    KvoTips::seen[0] = 0;
    KvoTips::displayTip(this, 0);
}

void SeasonMainScene::tapBackButton(kv::Ref* sender, Event event) {
    if (simulationRunning()) return;
    homeGoesHome = 1;
    tapHomeButton(sender, event);
}

// -- links ------------------------------------------------------------------

static void pushAndRun(int16_t state) {
    push(state);
    runSceneWithID(top());
}

void SeasonMainScene::clickRecap(kv::Ref*, Event) {
    // The order of the tests matters in these handlers: during a simulation the first one ends the
    // check, so takeTap() is not called for a tap that is refused anyway.
    if (simulationRunning() || !takeTap()) return;
    // The week is brought up to date before it is copied to weekViewing, so the week screen opens
    // on the current week and not on an older one.
    determineScheduleWeek(1);
    weekViewing = curr_season.week;
    SeasonWeekScene::resetScrollerToTop = 1;
    SeasonWeekScene::mode = 0;
    pushAndRun(SEASON_WEEK_STATE);
}

void SeasonMainScene::clickToday(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    weekViewing = curr_season.week;
    pushAndRun(SEASON_WEEK_STATE);
}

void SeasonMainScene::clickRankings(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    SeasonRankingsScene::resetScrollerToTop = 1;
    pushAndRun(SEASONRECSTATE);
}

void SeasonMainScene::clickLeaders(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    pushAndRun(SEASONLDRSTATE);
}

void SeasonMainScene::clickSchedule(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    pushAndRun(SEASONSCHEDSTATE);
}

void SeasonMainScene::clickLoadGame(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    savedGamesMode = 1;
    pushAndRun(SAVED_GAMES_STATE);
}

void SeasonMainScene::clickPrimary(kv::Ref*, Event) {
    if (simulationRunning() || !takeTap()) return;
    scoutTeamIdx = static_cast<int16_t>(getSeasonPrimaryTeam());
    // Team 0 in memory fills scratch_team first, so it holds a whole record even when there is no
    // primary team and readTeam is skipped.
    scratch_team = team[0];
    if (scoutTeamIdx >= 0 && scoutTeamIdx < kNumTeams) readTeam(scoutTeamIdx, scratch_team);
    pushAndRun(SELECT_PRIMARY_SEASON_STATE);
}

void SeasonMainScene::clickQtrLengthButton(kv::Ref*, Event) {
    if (simulationRunning()) return;
    // The dialog gives the button that opened it the new length when it closes.
    if (ClockSpeedDialog* d = ClockSpeedDialog::create()) {
        d->openerButton = qtrLengthButton;
        addChild(d, 24);
    }
}

// -- a new season -----------------------------------------------------------

bool SeasonMainScene::seasonInProgress() {
    determineScheduleWeek(1);
    const int w = curr_season.week;
    if (w > 0) return true;
    if (seasonGameExistsForWeek(0)) return true;
    // Only week 0 can get this far with a valid index, since later weeks have returned already. A
    // negative week skips the loop and gives false.
    for (int t = 0; w >= 0 && w < kSeasonWeeks && t < kNumTeams; ++t) {
        const new_opp_s& s = curr_season.schedule[w][t];
        // An entry without a real opponent is passed over, whatever its played mark says.
        if (opp_has_game(s.opponent) && s.played) return true;
    }
    return false;
}

void SeasonMainScene::clickClearSchedule(kv::Ref*, Event) {
    if (simulationRunning()) return;
    // The question is asked only when there is something to lose; an untouched season goes
    // straight to the new season dialog. Neither this handler nor clickEraseSeasonOption erases
    // anything itself.
    if (seasonInProgress()) {
        DialogConfig_s c = confirmationConfig(
            "Start a New Season?",
            "You have a season in progress.  Do you want to delete the season and create a new "
            "one?",
            {"Oops, No!"}, H(&SeasonMainScene::clickEraseSeasonOption), 300);
        c.okLabel = "Yes, Start Over!";
        c.okFirst = false;
        openDialog(c);
        return;
    }
    if (NewSeasonDialog* d = NewSeasonDialog::create()) addChild(d, 6, "newSeasonDialog");
}

void SeasonMainScene::clickEraseSeasonOption(kv::Ref* sender, Event) {
    // The number is read before the dialog closes, because the sender is one of the dialog's
    // buttons. Only -1 goes on to the new season; any other number just closes the question.
    const int option = buttonNumber(sender);
    closeCurrentDialog();
    if (option != -1) return;
    if (NewSeasonDialog* d = NewSeasonDialog::create()) addChild(d, 6, "newSeasonDialog");
}

// -- the season on a worker -------------------------------------------------

void SeasonMainScene::clickSimSeason(kv::Ref*, Event) {
    if (simulationRunning()) return;
    DialogConfig_s c =
        confirmationConfig("Simulate Rest of Season?",
                           "You can simulate the regular season alone, or simulate everything.",
                           {"Oops, No!", "Just Regular Season", "Yes, Playoffs, too!"},
                           H(&SeasonMainScene::clickSimSeasonOption));
    openDialog(c);
}

void SeasonMainScene::clickSimSeasonOption(kv::Ref* sender, Event) {
    const int option = buttonNumber(sender);
    closeCurrentDialog();
    // Option 1 stops after the regular season and option 2 plays on through the playoffs. Any
    // other number leaves the season as it is. The overlay goes up before the worker starts, so
    // its callbacks are in place for the first progress and for the end.
    if (option == 1) {
        fadeSeasonOut();
        simRegularSeason();
    } else if (option == 2) {
        fadeSeasonOut();
        simWholeSeason();
    }
}

void SeasonMainScene::fadeSeasonOut() {
    addSimulationLayer();
}

void SeasonMainScene::addSimulationLayer() {
    // The pointer is cleared first, so that if no layer or label can be made, updateWeekLabel
    // finds null and not a label from an earlier run.
    weekLabel = nullptr;
    // The overlay gets two callbacks: one refreshes the week while the worker runs, the other
    // closes the run through fadeSeasonIn. Both ignore the values they could be given.
    TouchLayer* layer = simulation_.cover(
        this, "SIMULATING ...", [this] { updateWeekLabel(0); },
        [this](SimKind, bool) { fadeSeasonIn(); });
    if (!layer) return;
    const float cx = visibleSize().width / 2, cy = visibleSize().height / 2;
    weekLabel = kv::Label::createWithBMFont(smallFont, ::weekLabel(curr_season.week, false));
    if (weekLabel) {
        weekLabel->setColor(kv::Color3B(255, 228, 2));
        weekLabel->setPosition(cx, cy - scaled(40));
        layer->addChild(weekLabel, 2, "weekLabel");
    }
}

void SeasonMainScene::startSeasonWorker(SimKind kind) {
    // The week is settled here, before the worker starts, because nothing on this side may change
    // the season afterwards.
    determineScheduleWeek(1);
    // Every game left is played, so every in-progress save goes.
    clearSeasonGames();
    // A worker that does not start will not report an end, so the screen is put back from here.
    if (!simulation_.start(kind)) fadeSeasonIn();
}

void SeasonMainScene::simRegularSeason() {
    startSeasonWorker(SimKind::SeasonRegular);
}

void SeasonMainScene::simWholeSeason() {
    startSeasonWorker(SimKind::SeasonWhole);
}

void SeasonMainScene::updateWeekLabel(float) {
    // Only the week the worker publishes is read while it runs.
    const std::string label = ::weekLabel(simulationProgress().week, false);
    if (weekLabel) weekLabel->setString(label);
    if (scheduleButton) scheduleButton->setValueString(label);
}

void SeasonMainScene::fadeSeasonIn() {
    // The label belongs to the overlay's layer, so the pointer is dropped here and later updates
    // cannot reach it through this scene.
    weekLabel = nullptr;
    // The run is over, so the week can be read from curr_season again instead of the published
    // progress.
    if (scheduleButton) scheduleButton->setValueString(::weekLabel(curr_season.week, false));
}
