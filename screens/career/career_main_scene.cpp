/*
 * Runs the career's hub: it checks that the stored career can be read, shows its records and its
 * last and next game, and leads on to what the current phase calls for. createScene() and init()
 * prepare the shared records curr_career and curr_season, from which the texts and click handlers
 * work. The panels are built first and updateHeader() then fills in their texts. Links push a
 * state and run the scene on top of the stack, while simulations, backups, recovery and a new
 * career first ask in a dialog whose button number picks the next step.
 */
#include "screens/career/career_main_scene.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "core/saved_games.h"
#include "core/season_files.h"
#include "dispatch/season_game.h"
#include "dispatch/state_machine.h"
#include "engine/file_utils.h"
#include "league/career_manager.h"
#include "league/season_record.h"
#include "league/sim_workers.h"
#include "records/career_record.h"
#include "records/game_record.h"
#include "screens/career/career_offseason_scene.h"
#include "screens/career/career_roster_management_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/menus/team_selection_scene.h"
#include "ui/button_config.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/display_texts.h"
#include "ui/flex_panel.h"
#include "ui/fonts.h"
#include "ui/framed_buttons.h"
#include "ui/handler.h"
#include "ui/kvo_tips.h"
#include "ui/label_fit.h"
#include "ui/node_helpers.h"

namespace {

// The hub's questions: the usual confirmation, its body centred, that keeps
// its full 220-point height rather than fitting the text.
constexpr int kCareerPlayTip = 1;
// Fill of the sidebar's two action buttons, which keep this grey whatever the team's colours are.
const kv::Color3B kGrey(151, 151, 151);

// Team indexes run from 0 to kNumTeams - 1; every index taken from a record passes through here
// before it is used on an array.
bool valid_team(int t) {
    return t >= 0 && t < kNumTeams;
}

// A stored team outside the league falls back to team 0, so the schedule and standings can be
// indexed with the result without a further check.
int user_team() {
    return valid_team(curr_career.user_team) ? curr_career.user_team : 0;
}

// The week the hub reads its schedule slot from, inside the grid.
int current_week() {
    // A week before the first or past the last is moved to the nearest end, because callers index
    // curr_season.schedule with it directly.
    return std::clamp<int>(curr_season.week, 0, kSeasonWeeks - 1);
}

// Weeks count from 0, so the regular season is 0 to kRegularWeeks - 1 and week kRegularWeeks is
// the first of the playoffs.
bool playoff_week(int w) {
    return w >= kRegularWeeks;
}

// Gives an empty string for an index outside the league, so names[] is not read out of bounds.
std::string team_name(int t) {
    if (!valid_team(t)) return "";
    return capitalizeString(field_text(names[t]));
}

// The league team a schedule code names; -1 for no game or a bye.
int opponent_of(int8_t code) {
    // The sign of a code tells away (positive) from home, and the team is stored one off so that
    // team 0 can carry a sign. Code 5 gives team 4 as 5 - 1, and code -5 gives the same team as
    // ~(-5) = 4.
    if (!opp_has_game(code)) return -1;
    int t = code > 0 ? code - 1 : ~code;
    return valid_team(t) ? t : -1;
}

// A tie counts as half a win: 10 wins, 5 losses and 1 tie make 10.5 / 16, shown as 0.656. With no
// games played the share is 0, which avoids dividing by zero.
std::string record_line(const char* prefix, const season_standing_s& s) {
    const int w = s.wins, l = s.losses, t = s.ties;
    const int games = w + l + t;
    const double pct = games > 0 ? (w + t / 2.0) / games : 0.0;
    return kv::format("%s%d-%d-%d (%0.03f)", prefix, w, l, t, pct);
}

// The user team's standings in the season before the current one; false
// when there is none or it cannot be read.
bool completed_season_standing(season_standing_s& out) {
    // Seasons are numbered from 0, so after 3 completed seasons the last one is number 2. In a
    // career's first season this is -1 and there is nothing to read.
    const int n = curr_career.seasons_completed - 1;
    if (n < 0) return false;
    const int team = user_team();
    // The read takes the career record from its file as well: the one in
    // memory stays as it is.
    const career_s career = curr_career;
    // The season goes into a record of its own on the heap, so curr_season keeps the season in
    // progress.
    auto season = std::make_unique<new_season_s>();
    const bool read = readSeasonRecord(n, *season) == 1;
    // Put back before the result is looked at, so a failed read leaves curr_career unchanged too.
    curr_career = career;
    if (read) out = season->standings[team];
    return read;
}

// A label of the sidebar inside its panel's width: a little smaller, or on
// two lines at the size of the lines above it.
void fit_label(kv::Label* label, float width) {
    // The scale returns to 1 before each fit; otherwise a label once shrunk for a long text would
    // stay small when a shorter one replaced it. The box is two lines high, which is what lets a
    // long text wrap.
    if (!label || !label->font()) return;
    label->setScale(1.0f);
    fitLabelInBox(label, width, 2.0f * float(label->font()->lineHeight()));
}

// The content size leaves out the label's own scale, so it is multiplied in to get the height on
// screen. A missing label takes up no height.
float shown_height(const kv::Label* label) {
    return label ? label->getContentSize().height * label->getScale() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Texts

std::string CareerMainScene::careerRecordText() {
    const int t = user_team();
    return kv::format("Career Record: %d-%d-%d (%0.03f)", CareerManager::careerWins(t),
                      CareerManager::careerLosses(t), CareerManager::careerTies(t),
                      static_cast<double>(CareerManager::careerWinPct(t)));
}

// The count of completed seasons goes up before the Offseason, so that phase names the season just
// ended and the others the one under way. With a first year of 2020 and 3 seasons completed, the
// Offseason shows "Season 3 (2022)" and the other phases "Season 4 (2023)".
std::string CareerMainScene::seasonText() {
    const int count = curr_career.seasons_completed;
    const int year = curr_career.first_year + count;
    switch (curr_career.phase) {
        case kPhaseSeasonPlay:
            return kv::format("Season %d (%d)", count + 1, year);
        case kPhaseOffseason:
            return kv::format(
                "Season %d (%d), %s", count, year - 1,
                playoffResults(curr_season.standings[user_team()].playoff_result & 0xff, true)
                    .c_str());
        default:
            return kv::format("Season %d (%d), %s", count + 1, year,
                              CareerManager::phaseString(false).c_str());
    }
}

std::string CareerMainScene::seasonRecordText() {
    if (curr_career.phase == kPhaseDraft || curr_career.phase == kPhasePreseason) {
        // The season in memory is the new one, not begun yet: the line is
        // the record of the season just completed, read from its file.
        const int year = curr_career.first_year + curr_career.seasons_completed - 1;
        season_standing_s completed{};
        // When the finished season cannot be read, the line gives just the year, as in "2022
        // Season", rather than a false 0-0-0 record.
        if (!completed_season_standing(completed)) return kv::format("%d Season", year);
        return record_line(kv::format("%d Season: ", year).c_str(), completed);
    }
    return record_line("Season Record: ", curr_season.standings[user_team()]);
}

// The action button's caption: the week to be played during the season, otherwise the name of the
// phase that clickNextAction() will open.
std::string CareerMainScene::actionText() {
    if (curr_career.phase == kPhaseSeasonPlay) return weekLabel(current_week(), false);
    return CareerManager::phaseString(true);
}

// Describes the week before the current one. In the first week there is no such week, so the text
// is "Preseason" and the schedule is not read at index -1.
std::string CareerMainScene::lastGameText() {
    if (curr_career.phase != kPhaseSeasonPlay) return CareerManager::previousPhaseString(false);
    const int week = current_week();
    if (week <= 0) return "Preseason";
    const int w = week - 1;
    const new_opp_s& slot = curr_season.schedule[w][user_team()];
    const int opp = opponent_of(slot.opponent);
    // A week without an opponent is a bye in the regular season; in the playoffs just the round's
    // label is shown.
    if (opp < 0) return playoff_week(w) ? weekLabel(w, false) : "Bye Week";
    const int p = slot.points[5], o = slot.opp_points[5];
    const std::string n = team_name(opp);
    // Ties are dealt with first, so the lines below need only tell a loss from a win. In both of
    // those the higher score comes first: 17 points against 24 reads "Lost to" the opponent "24 -
    // 17".
    if (p == o) return kv::format("Tied %s %d - %d", n.c_str(), p, o);
    if (playoff_week(w)) {
        const std::string l = weekLabel(w, false);
        return p < o ? kv::format("Lost %s %d - %d", l.c_str(), o, p)
                     : kv::format("Won %s %d - %d", l.c_str(), p, o);
    }
    return p < o ? kv::format("Lost to %s %d - %d", n.c_str(), o, p)
                 : kv::format("Defeated %s %d - %d", n.c_str(), p, o);
}

// Outside the season this repeats the action button's text. During it the line is made of the
// week, then the opponent, with "at" before the name when a positive schedule code makes it an
// away game.
std::string CareerMainScene::nextGameText() {
    if (curr_career.phase != kPhaseSeasonPlay) return actionText();
    const int w = current_week();
    const new_opp_s& slot = curr_season.schedule[w][user_team()];
    const int opp = opponent_of(slot.opponent);
    const std::string label = weekLabel(w, false);
    if (opp < 0) return playoff_week(w) ? label : "Bye Week";
    // A playoff label is followed by a line break, so the opponent's name starts on the second
    // line that fit_label() allows for.
    const std::string p = playoff_week(w) ? label + ",\n" : label + ", ";
    const std::string n = team_name(opp);
    return slot.opponent > 0 ? p + "at " + n : p + n;
}

// ---------------------------------------------------------------------------
// Building

// What the career's files held when `createScene` looked, for the `init` of
// the hub it builds: the files are judged once a build.
static std::optional<CareerState> builtState;

kv::Scene* CareerMainScene::createScene() {
    // No career stored: straight to the new career's team selection, with
    // nothing written (a blank record would read as an empty Offseason on the
    // next launch). The hub's own state gives way to it, so the list's
    // Cancel leads back to where the hub was opened from. A career that
    // cannot be read is not "no career": the hub says so (see init).
    CareerManager::useCareerSeason();
    // The verdict is kept for init(), which runs inside kvoCreateScene() below and would otherwise
    // have to judge the same files again.
    builtState = CareerManager::careerState();
    if (*builtState == CareerState::kNone) {
        // No hub is built on this path, so the verdict is dropped here; left in place, it would be
        // taken up by a later init().
        builtState.reset();
        CareerManager::initBlankCareer();
        loadNonCareerLeague();
        TeamSelectionScene::showHelpAtStart = 1;
        // Popped only when the hub is on top, so a state that belongs to another screen is not
        // removed from the stack.
        if (top() == CAREER_MAIN_STATE) pop();
        push(CAREER_SELECT_PRIMARY_TEAM_STATE);
        runSceneWithID(top());
        // The team selection is already running at this point, so there is no hub scene to hand
        // back.
        return nullptr;
    }
    return kvoCreateScene<CareerMainScene>();
}

bool CareerMainScene::init() {
    if (!KvoBaseLayer::init()) return false;
    CareerManager::useCareerSeason();
    markSeasonGame();
    // The career's files must read back sound before the hub writes any of
    // them: the records in memory may hold another season (the single
    // season's), and writing them would replace the career's.
    const CareerState stored = builtState ? *builtState : CareerManager::careerState();
    // Used once: a later init() that does not come through createScene() has to look at the files
    // afresh.
    builtState.reset();
    // The || stops at the first failure, so readCareer() is not called for files already judged
    // unreadable, nor is the season read below once the career is known to be damaged.
    careerDamaged = stored != CareerState::kReadable || readCareer() == 0;
    // The season shown: the current one, or in the Offseason the one just
    // finished (never an index below the first season).
    seasonViewing =
        std::max(0, curr_career.seasons_completed - (curr_career.phase == kPhaseOffseason ? 1 : 0));
    careerDamaged = careerDamaged || actuallyReadSeason() == 0;
    homeGoesHome = 1;
    // This branch leaves before the week is saved and before any panel is made. Returning true
    // keeps the scene alive, so the player can answer the dialog or use the buttons.
    if (careerDamaged) {
        addHomeBackButton("Home");
        addHelpButton(1);
        addRecoverButton(5);
        displayDamagedCareer();
        return true;
    }
    // Comes before the week is saved and before the header texts, which read curr_season.week.
    determineScheduleWeek(1);
    // A failure is only noted here and reported at the end of init(), when the whole hub stands
    // behind the alert.
    const bool week_saved = CareerManager::saveCareerWeek();

    // The team's colours have to be loaded before addContent(), because the buttons and panels
    // take their fill from uiColorSet[0] as they are created.
    readTeam(static_cast<int16_t>(user_team()), userTeam_);
    loadUIColors(0, userTeam_.h.colour_set);
    addContent();

    addHomeBackButton("Home");
    addHelpButton(1);
    addSettingsButton(2);
    addScoutingButton(3);
    addBackupButton(4);
    addRecoverButton(5);
    updateHeader();
    KvoTips::displayTip(this, kCareerPlayTip);
    if (!week_saved) alertWeekNotSaved();
    return true;
}

// Callbacks are cancelled before the base class leaves the stage, so none still pending runs on a
// hub that is no longer shown.
void CareerMainScene::onExit() {
    unscheduleAllCallbacks();
    KvoBaseLayer::onExit();
}

// The base goes first, so whatever it sets for the tab bar is overridden here.
void CareerMainScene::setIncludeOptions() {
    KvoBaseLayer::setIncludeOptions();
    includeTabBar = 1;
}

void CareerMainScene::setSceneColorset() {
    setUIColorset(kNeutralSlot);
}

std::string CareerMainScene::backgroundImageName() {
    return "stadium.jpg";
}

// The screen is split in half: the logo and link buttons are centred in the left part, at a
// quarter of the width, and the sidebar fills the right part.
float CareerMainScene::dividerX() const {
    return visibleSize().width / 2;
}

// Gives null when the button cannot be made, so callers that keep the pointer have to test it. A
// button with a name can later be found among the children by that name; the handler is called on
// this scene.
kv::Node* CareerMainScene::leftButton(const std::string& text, float y,
                                      kv::Control::Handler handler, const char* name) {
    KvoButtonConfig c;
    initButtonConfig(c);
    c.frameName = "btn_white_up.png";
    c.border = 1;
    c.opacity = 204;
    c.teamColors = 0;
    c.fillColor = buttonColorOf(uiColorSet[0]);
    c.valueColor = labelColorOf(uiColorSet[0]);
    c.width = scaled(188);
    c.height = scaled(32);
    c.valuePosition = {0.5f, 0.5f};
    c.valueText = text;
    KvoFlexButton* b = KvoFlexButton::create(c, this, handler);
    if (!b) return nullptr;
    b->setPosition(visibleSize().width / 4, y);
    if (name)
        addChild(b, 2, name);
    else
        addChild(b, 2);
    return b;
}

// Places the left column from the top down, with y as the running position. If the logo image
// cannot be loaded, y is not lowered for it and the three links move up into its place.
void CareerMainScene::addContent() {
    const float h = visibleSize().height;
    float y = h - scaled(10);
    if (kv::Sprite* logo = kv::Sprite::create("KVO_Career_logo.png")) {
        logo->setScale(0.8f);
        logo->setAnchorPoint({0.5f, 1});
        logo->setPosition(visibleSize().width / 4, y);
        addChild(logo, 1, "logo");
        // The content size is the unscaled one, so the logo's 0.8 scale is applied again to get
        // the height it really takes.
        y -= logo->getContentSize().height * 0.8f;
    }
    y -= scaled(8) + scaled(16);
    leftButton("Current and Past Seasons", y, H(&CareerMainScene::clickSeasons), "seasons");
    leftButton("Teams' Histories", y - scaled(44), H(&CareerMainScene::clickTeams), "teams");
    // This button and the new career button are kept in members because addSidebar() lines its own
    // two buttons up with them, which is why the sidebar is built last.
    careerLeadersButton_ = leftButton("Career Leaders", y - scaled(88),
                                      H(&CareerMainScene::clickLeaders), "careerLeaders");
    newCareerButton_ = leftButton("Start Over, New Career", scaled(40) + scaled(24),
                                  H(&CareerMainScene::clickNewCareer), "newCareer");
    addSidebar();
}

// Two panels stacked in the right half. At a scale of 1 on a 480 by 320 screen, left is 246, width
// 226 and text_width 210; the upper panel spans 312 down to 256, and the lower one 250 down to 46,
// a height of 204.
void CareerMainScene::addSidebar() {
    const kv::Size vs = visibleSize();
    const float left = dividerX() + scaled(6);
    const float width = vs.width - left - scaled(8);
    const float text_width = width - scaled(16);
    const kv::Color3B fill = buttonColorOf(uiColorSet[0]);
    const float upper_h = scaled(56);
    const float upper_top = vs.height - scaled(8);

    kv::Scale9Sprite* upper = createPanel(width, upper_h, 204, fill, "btn_white_up.png", false);
    upper->setAnchorPoint({0, 1});
    upper->setPosition(left, upper_top);
    addChild(upper, 1, "teamPanel");
    // Adds a line of text 8 points in from the panel's left edge. The anchor is the top left
    // corner, so y is where the line's top lies, measured up from the panel's bottom. Gives null
    // if the label cannot be created.
    auto add_text = [&](kv::Node* panel, const std::string& text, float y) {
        kv::Label* l = kv::Label::createWithBMFont(smallFont, text);
        if (!l) return l;
        l->setColor(kv::Color3B::WHITE);
        l->setAnchorPoint({0, 1});
        l->setPosition(scaled(8), y);
        panel->addChild(l, 1);
        return l;
    };
    teamNameLabel = add_text(upper, team_name(user_team()), upper_h - scaled(8));
    fit_label(teamNameLabel, text_width);
    // The words used here and in the lower panel are placeholders that updateHeader() replaces,
    // apart from the "Last: " and "Next: " prefixes, which stay.
    careerRecordLabel = add_text(upper, "Career Record", upper_h - scaled(28));

    const float lower_top = upper_top - upper_h - scaled(6);
    const float lower_bottom = scaled(40) + scaled(6);
    const float lower_h = lower_top - lower_bottom;
    kv::Scale9Sprite* lower = createPanel(width, lower_h, 204, fill, "btn_white_up.png", false);
    lower->setAnchorPoint({0, 1});
    lower->setPosition(left, lower_top);
    addChild(lower, 1, "seasonPanel");
    lowerPanel_ = lower;
    float y = lower_h - scaled(8);
    seasonLabel = add_text(lower, "Season", y);
    // The subtraction inside the call also lowers y for the lines after it, each 18 points below
    // the last.
    seasonRecordLabel = add_text(lower, "Season Record", y -= scaled(18));
    if (seasonRecordLabel) seasonRecordLabel->setVisible(false);
    if ((lastPrefix_ = add_text(lower, "Last: ", y -= scaled(18)))) {
        // Uses the same y as its prefix, so both stand on one row. The prefix starts at 8 points,
        // so an x of 12 plus its width leaves a gap of 4 between them.
        lastLabel = add_text(lower, "Last", y);
        if (lastLabel) lastLabel->setPositionX(scaled(12) + lastPrefix_->getContentSize().width);
    }
    if ((nextPrefix_ = add_text(lower, "Next: ", y -= scaled(18)))) {
        nextLabel = add_text(lower, "Next", y);
        if (nextLabel) nextLabel->setPositionX(scaled(12) + nextPrefix_->getContentSize().width);
    }

    // One configuration serves both buttons; just the caption changes between the two create
    // calls.
    KvoButtonConfig c = flatButtonConfig("btn_white_up.png", kGrey, true);
    c.width = scaled(160);
    c.height = scaled(32);
    c.valuePosition = {0.5f, 0.5f};
    const float cx = left + width / 2;
    c.valueText = "Week 1";
    actionButton = KvoFlexButton::create(c, this, H(&CareerMainScene::clickNextAction));
    if (actionButton) {
        // Level with "Career Leaders" on the left, or at a fixed height if that button could not
        // be made. The simulate button below follows "Start Over, New Career" in the same way, and
        // its fallback of 64 equals that button's usual 40 + 24.
        actionButton->setPosition(
            cx, careerLeadersButton_ ? careerLeadersButton_->getPositionY() : scaled(124));
        addChild(actionButton, 3, "actionButton");
    }
    c.valueText = "Simulate Current Season";
    if (KvoFlexButton* b = KvoFlexButton::create(c, this, H(&CareerMainScene::clickSimSeason))) {
        b->setPosition(cx, newCareerButton_ ? newCareerButton_->getPositionY() : scaled(64));
        addChild(b, 3, "simSeason");
    }
}

// The Backup and Recover arrows stand 15 points lower than a tab's icon, at
// three quarters of its size, but never on their caption: they go down no
// further than the top of the caption's line. Returns the icon (null without
// one).
static kv::Node* lowerArrowIcon(KvoNavBarButton* b) {
    kv::Node* g = b->getGraphic();
    if (!g) return nullptr;
    g->setScale(0.75f);
    // For example, an icon at 40 with the caption's top at 30 would drop to 25, but is held at 30;
    // with the caption's top at 20 it goes the full way to 25.
    float y = g->getPositionY() - scaled(15);
    if (const kv::Label* caption = b->getValueLabel())
        y = std::max(y, caption->getBoundingBox().getMaxY());
    g->setPositionY(y);
    return g;
}

void CareerMainScene::addBackupButton(int position) {
    KvoNavBarButton* b = KvoNavBarButton::create("right_arrow.png", "Backup", this,
                                                 H(&CareerMainScene::tapBackup), false, 6);
    if (!b) return;
    if (kv::Node* g = lowerArrowIcon(b)) g->setColor(kv::Color3B(0, 255, 0));
    addTabButtonAtPosition(b, position, 6);
}

void CareerMainScene::addRecoverButton(int position) {
    // Kept in a member, unlike the Backup button, because a backup made while the hub is open has
    // to change its state.
    recoverButton = KvoNavBarButton::create("left_arrow.png", "Recover", this,
                                            H(&CareerMainScene::tapRecover), false, 6);
    if (!recoverButton) return;
    lowerArrowIcon(recoverButton);
    addTabButtonAtPosition(recoverButton, position, 6);
    updateRecoverButton();
}

// Enables the button and colours its arrow according to whether a backup exists now. Called when
// the button is built and again after each backup attempt.
void CareerMainScene::updateRecoverButton() {
    if (!recoverButton) return;
    const bool present = CareerManager::careerBackupExists() != 0;
    recoverButton->setEnabled(present);
    if (kv::Node* g = recoverButton->getGraphic())
        g->setColor(present ? kv::Color3B::WHITE : kv::Color3B(111, 111, 111));
}

// Refills the labels and then stacks the lower panel's rows again. Each label is tested on its
// own, so one that could not be created does not keep the others from being updated.
void CareerMainScene::updateHeader() {
    seasonViewing =
        std::max(0, curr_career.seasons_completed - (curr_career.phase == kPhaseOffseason ? 1 : 0));
    // Has to equal text_width in addSidebar(): on a 480-point screen 480 - 240 - 6 - 8 - 16 is
    // again 210. If the panel's margins change there, this line must follow.
    const float text_width = visibleSize().width - dividerX() - scaled(6) - scaled(8) - scaled(16);
    if (careerRecordLabel) {
        careerRecordLabel->setString(careerRecordText());
        fit_label(careerRecordLabel, text_width);
    }
    if (seasonLabel) {
        seasonLabel->setString(seasonText());
        fit_label(seasonLabel, text_width);
    }
    if (seasonRecordLabel) {
        seasonRecordLabel->setString(seasonRecordText());
        fit_label(seasonRecordLabel, text_width);
        seasonRecordLabel->setVisible(true);
    }
    if (actionButton) actionButton->setValueString(actionText());
    if (lastLabel) {
        lastLabel->setString(lastGameText());
        // What is left of the row beside the prefix. The label's x counts from the panel's edge
        // and text_width from 8 points in, hence the 8 added back: at x = 46 the width is 210 - 46
        // + 8 = 172, which ends at 218, 8 short of a 226-point panel.
        fit_label(lastLabel, text_width - lastLabel->getPositionX() + scaled(8));
    }
    if (nextLabel) {
        nextLabel->setString(nextGameText());
        fit_label(nextLabel, text_width - nextLabel->getPositionX() + scaled(8));
    }
    // Each row below the one above, as high as its text has become.
    if (seasonLabel && seasonRecordLabel && lastPrefix_ && lastLabel && nextPrefix_ && nextLabel) {
        // The season line stays put and the others are measured from it, so repeated calls do not
        // make the rows drift. A row takes at least 18 points, and more when its text has wrapped
        // onto two lines.
        float y = seasonLabel->getPositionY() - std::max(scaled(18), shown_height(seasonLabel));
        seasonRecordLabel->setPositionY(y);
        y -= std::max(scaled(18), shown_height(seasonRecordLabel));
        lastPrefix_->setPositionY(y);
        lastLabel->setPositionY(y);
        y -= std::max(scaled(18), shown_height(lastLabel));
        nextPrefix_->setPositionY(y);
        nextLabel->setPositionY(y);
    }
}

// ---------------------------------------------------------------------------
// Tab bar

void CareerMainScene::tapHelpButton(kv::Ref*, Event) {
    howToPlayCareer();
}

// The flag is set again just before leaving, in case another screen has changed it since init().
void CareerMainScene::tapBackButton(kv::Ref* sender, Event event) {
    homeGoesHome = 1;
    tapHomeButton(sender, event);
}

// As in the links below, nothing is pushed unless takeTap() accepts the tap, so a refused one
// leaves the state stack alone.
void CareerMainScene::tapScoutingButton(kv::Ref*, Event) {
    if (!takeTap()) return;
    scoutTeamIdx = static_cast<int16_t>(user_team());
    push(SELECT_SCOUT_TEAM_STATE);
    runSceneWithID(top());
}

// ---------------------------------------------------------------------------
// Links

void CareerMainScene::clickSeasons(kv::Ref*, Event) {
    if (!takeTap()) return;
    // The season list reads the career back from its file when it opens, so the results in memory
    // are written out first. In the other phases nothing is written here.
    if (curr_career.phase == kPhaseSeasonPlay) {
        writeCareerStats();
        writeSeasonStruct();
    }
    push(CAREER_ALL_SEASONS_STATE);
    runSceneWithID(top());
}

void CareerMainScene::clickTeams(kv::Ref*, Event) {
    if (!takeTap()) return;
    // The teams list opens sorted on its first column, best first.
    teamsListSortColumn = 0;
    teamsListSortOrder = -1;
    push(CAREER_ALL_TEAMS_STATE);
    runSceneWithID(top());
}

void CareerMainScene::clickLeaders(kv::Ref*, Event) {
    if (!takeTap()) return;
    // No season has this index, as init() and updateHeader() keep it at 0 or above; it is how the
    // leaders screen is opened for the career and not for one season. The hub sets a real index
    // again when it is next built.
    seasonViewing = -1;
    CareerManager::useCareerSeason();
    push(SEASONLDRSTATE);
    runSceneWithID(top());
}

// ---------------------------------------------------------------------------
// The phase action

void CareerMainScene::clickNextAction(kv::Ref*, Event) {
    // Uses the same phase as actionText(), so the button does what its caption says. A phase
    // outside these four does nothing.
    switch (curr_career.phase) {
        case kPhaseOffseason:
            goOffseason();
            break;
        case kPhaseDraft:
            goDraft();
            break;
        case kPhasePreseason:
            goPreseason();
            break;
        case kPhaseSeasonPlay:
            displayThisWeekPopup();
            break;
        default:
            break;
    }
}

// The flag belongs to the screen about to open and is passed by reference. It is raised only for
// an accepted tap, and before the scene runs, since that screen looks at it while it is being
// built.
void CareerMainScene::openAtTop(int& scroll_reset, int16_t state) {
    if (!takeTap()) return;
    scroll_reset = 1;
    push(state);
    runSceneWithID(top());
}

void CareerMainScene::goOffseason() {
    openAtTop(CareerOffseasonScene::resetScrollerToTop, CAREER_OFFSEASON_ROSTER);
}

void CareerMainScene::goDraft() {
    openOver(CAREER_DRAFT_MAIN);
}

void CareerMainScene::goPreseason() {
    openAtTop(CareerRosterManagementScene::resetScrollerToTop, CAREER_PRESEASON_ROSTER);
}

// The order of the options is a contract with clickThisWeekOption(): 0 cancels, 1 simulates and 2
// coaches. A week without an opponent offers just the first two.
void CareerMainScene::displayThisWeekPopup() {
    const int w = current_week();
    const int me = user_team();
    const new_opp_s& slot = curr_season.schedule[w][me];
    const int opp = opponent_of(slot.opponent);
    const std::string label = weekLabel(w, false);
    DialogConfig_s c;
    c.width = scaled(440);
    c.height = scaled(230);
    c.bodyAnchor = {0, 0.5f};
    c.handler = H(&CareerMainScene::clickThisWeekOption);
    if (opp < 0) {
        c.title = (playoff_week(w) ? "No Opponent, " : "Bye, ") + label;
        c.body = "All other games for this week will be simulated.";
        c.options = {"Cancel", "Sim it"};
    } else {
        const bool away = slot.opponent > 0;
        c.title = away ? label + ", at " + team_name(opp) : label + " vs " + team_name(opp);
        // A game in progress is looked up by its visiting team and week, so for a home game the
        // opponent's index has to be used.
        const int visitor = away ? me : opp;
        const bool saved = seasonGameExistsForTeamAndWeek(visitor, w) != 0;
        if (saved) {
            c.title += " (in Progress)";
            // Sets the opening paragraph only for a saved game; the general text below is
            // appended, and stands alone when there is none.
            c.body =
                "You have a game in progress.  If you tap Coach it, you'll resume that game.\n\n";
        }
        c.body +=
            "You can sim your game (wipes out any saved game and starts over) or coach it "
            "yourself.  Simulated games "
            "always play every down.\n\nIf you choose to coach it, there is always the option to "
            "let the computer "
            "finish it, on the Situation tab of the Offense and Defense playcalling "
            "screens.\n\nAll other games for "
            "this week will be simulated.";
        c.options = {"Cancel", "Sim it", saved ? "Coach Saved Game" : "Coach it"};
    }
    // A long team name with " (in Progress)" would run past the title bar.
    if (c.title.size() > 40) c.titleScale = 0.5f;
    openDialog(c);
}

// Cancel and any number other than 1 or 2 end here, with the dialog already closed by
// takeAnswer(). Answer 1 passes true to simThisWeek() and 2 passes false, which is the choice to
// coach.
void CareerMainScene::clickThisWeekOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    if (n != 1 && n != 2) return;
    readCareer();
    fadeOut("Simulating Week's games");
    simThisWeek(n == 1);
}

void CareerMainScene::clickSimSeason(kv::Ref*, Event) {
    askHubQuestion(
        "Simulate Rest of Season?",
        "Remember, you can Save your career first.\n\nYou can simulate the regular season alone, "
        "simulate through "
        "the playoffs, or the whole year (including the draft and roster changes).\n\nSimulate the "
        "regular season "
        "and step thru the playoffs and postseason.\n\nSimulate the playoffs, too, and take over "
        "the draft and "
        "roster changes.\n\nSim Everything to let the AI manage your draft choices and roster "
        "changes.",
        {"Oops, No!", "Regular Season", "Playoffs, too!", "Everything!"},
        H(&CareerMainScene::clickSimSeasonOption), 440);
}

// The first two choices need a season being played; in another phase they just close the dialog.
// "Everything!" is accepted in each phase, and "Oops, No!" is number 0, which matches no branch.
void CareerMainScene::clickSimSeasonOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    const bool season_play = curr_career.phase == kPhaseSeasonPlay;
    if (n == 1 && season_play) {
        fadeOut("Simulating Regular Season");
        simRegularSeason();
    } else if (n == 2 && season_play) {
        fadeOut("Simulating Whole Season");
        simWholeSeason();
    } else if (n == 3) {
        fadeOut("Simulating Whole Year");
        simEverything();
    }
}

// ---------------------------------------------------------------------------
// Backup, recovery, a new career

void CareerMainScene::askHubQuestion(const std::string& title, const std::string& body,
                                     std::vector<std::string> options, kv::Control::Handler handler,
                                     float width) {
    // The position of an option in the list is the number its handler gets, counted from 0, so
    // reordering the captions means changing the handler too. In each of the hub's questions the
    // first option is the one that backs out.
    DialogConfig_s c = confirmationConfig(title, body, std::move(options), handler, width, true);
    openDialog(c);
}

// The number is read before the dialog closes, because the sender is one of its buttons and may go
// away with it.
int CareerMainScene::takeAnswer(kv::Ref* sender) {
    const int n = buttonNumber(sender);
    closeCurrentDialog();
    return n;
}

void CareerMainScene::tapBackup(kv::Ref*, Event) {
    askHubQuestion(
        "Backup Career?",
        "You should periodically back up your career.  Note that you have only ONE backup, so "
        "saving a new backup "
        "overwrites the existing one.\n\nDo you want to back up your career now?",
        {"No, thanks", "Yes!"}, H(&CareerMainScene::clickBackupOption));
}

void CareerMainScene::clickBackupOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    if (n != 1) return;
    const bool ok = CareerManager::backupCareer() != 0;
    // Refreshed whatever the outcome: after a career's first backup this is what turns the Recover
    // button on.
    updateRecoverButton();
    // The backup is one operation: refused or failed, it leaves the career
    // and the last backup as they were.
    if (!ok)
        displayAlert("Backup Failed",
                     "Your career could not be backed up.  Your career and your last backup "
                     "are as they were.",
                     "Ok");
}

void CareerMainScene::tapRecover(kv::Ref*, Event) {
    askHubQuestion("Recover Career?",
                   "If you reload the career backup, your current career will be replaced with the "
                   "backup.\n\nDo you want to "
                   "reload your backup now?",
                   {"No, thanks", "Yes!"}, H(&CareerMainScene::clickRecoverOption));
}

void CareerMainScene::clickRecoverOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    if (n == 1) recoverFromBackup();
}

// The recovery is one operation: refused or failed, every career file is as
// it was, and so is the career in memory.
void CareerMainScene::recoverFromBackup() {
    if (!CareerManager::recoverCareer()) {
        // The two messages tell apart a backup that could not be loaded, with no write failure
        // recorded, from one that could not be written into place.
        displayAlert("Recovery Failed",
                     lastWriteFailure().empty()
                         ? "The career backup could not be reloaded.  Your career is as it was."
                         : "The career backup could not be put in place: the device may be full "
                           "or its data folder read-only.  Your career is as it was.",
                     "Ok");
        return;
    }
    // Runs the state already on top again without pushing, so the hub is built anew from the
    // recovered files. This also gets the player out of the damaged career screen.
    runSceneWithID(top());
}

// A career whose files do not read back: nothing of it is shown or written,
// and the player chooses what happens to it.
void CareerMainScene::displayDamagedCareer() {
    // Without a backup the "Recover" option is left out, which moves "Start Over" from number 2 to
    // number 1; clickDamagedOption() has to allow for that.
    const bool backup = CareerManager::careerBackupExists() != 0;
    askHubQuestion(
        "Career Damaged",
        backup ? "Your career could not be read.  Nothing has been changed.\n\nYou can "
                 "reload your backup, or start over with a new career."
               : "Your career could not be read, and there is no backup to reload.  Nothing "
                 "has been changed.\n\nYou can start over with a new career.",
        backup ? std::vector<std::string>{"Home", "Recover", "Start Over"}
               : std::vector<std::string>{"Home", "Start Over"},
        H(&CareerMainScene::clickDamagedOption));
}

void CareerMainScene::clickDamagedOption(kv::Ref* sender, Event) {
    const int n = buttonNumber(sender);
    const bool backup = CareerManager::careerBackupExists() != 0;
    closeCurrentDialog();
    if (n == 0) {
        tapBackButton(nullptr, Event::TOUCH_UP_INSIDE);
    } else if (n == 1 && backup) {
        recoverFromBackup();
    } else {
        // Reached by 2 when there is a backup, and by 1 when there is none.
        createNewCareer();
    }
}

void CareerMainScene::clickNewCareer(kv::Ref*, Event) {
    askHubQuestion(
        "Start a new Career?",
        "You have a career in progress.  You can delete this career and start a new one, even with "
        "a different "
        "team.\n\nContinue?",
        {"Oops, No!", "Yes, Let's Do it!"}, H(&CareerMainScene::clickNewCareerOption), 326);
}

void CareerMainScene::clickNewCareerOption(kv::Ref* sender, Event) {
    const int n = takeAnswer(sender);
    if (n == 1) createNewCareer();
}

void CareerMainScene::createNewCareer() {
    // Tested before anything is cleared, so a refused tap leaves the career in memory intact.
    // Unlike createScene(), this does not pop the hub's state: it stays under the team selection,
    // and on the way back init() reads the stored career again.
    if (!takeTap()) return;
    // Only in memory: the stored career is replaced when the coach screen's
    // Go has built the new one.
    CareerManager::initBlankCareer();
    loadNonCareerLeague();
    readSeasonStruct(0, curr_season);
    TeamSelectionScene::showHelpAtStart = 1;
    push(CAREER_SELECT_PRIMARY_TEAM_STATE);
    runSceneWithID(top());
}

// ---------------------------------------------------------------------------
// Banners

kv::Node* CareerMainScene::careerHeader(int team, float height, const std::string& text) {
    // The team is read into a local record, but its colours go into the shared slot 0, where they
    // remain after the call. An index outside the league gives team 0's banner.
    team_s t{};
    readTeam(static_cast<int16_t>(valid_team(team) ? team : 0), t);
    loadUIColors(0, t.h.colour_set);
    KvoFlexPanel* banner = createBannerLayer(height, false, buttonColorOf(uiColorSet[0]),
                                             labelColorOf(uiColorSet[0]), true);
    if (!banner) return nullptr;
    if (!text.empty()) {
        if (kv::Label* l = kv::Label::createWithBMFont(smallFont, text)) {
            l->setColor(kv::Color3B::WHITE);
            l->setAnchorPoint({0.5f, 0.5f});
            l->setPosition(banner->getContentSize().width / 2, height / 2);
            banner->addChild(l, 1, "label");
        }
    }
    // The banner is not attached to any parent; the caller has to add it to its scene, and to
    // expect null if it could not be made.
    return banner;
}

// Chooses the banner's text by phase: with a first year of 2020 and 3 seasons completed, "Season 4
// (2023)" while one is being played, and "You've completed 3 seasons" at other times. Only a count
// of exactly 1 drops the plural.
kv::Node* CareerMainScene::careerHeader(int team, float height) {
    const int count = curr_career.seasons_completed;
    const std::string text =
        curr_career.phase == kPhaseSeasonPlay
            ? kv::format("Season %d (%d)", count + 1, curr_career.first_year + count)
            : kv::format("You've completed %d season%s", count, count == 1 ? "" : "s");
    return careerHeader(team, height, text);
}
