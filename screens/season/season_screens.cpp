/*
 * Holds what the season screens share: the selection globals one screen sets for the next, the
 * state-to-scene registrations, and the small text and label helpers of the tables. A screen is
 * chosen when its state runs, so a changed preference or selection takes effect the next time that
 * state is run. Text helpers return a harmless text for bad indexes instead of reading outside the
 * tables.
 */
#include "screens/season/season_screens.h"

#include <algorithm>
#include <cstdio>

#include "core/league_file.h"
#include "core/settings_files.h"
#include "dispatch/state_machine.h"
#include "league/season_record.h"
#include "league/stat_format.h"
#include "screens/menus/menu_screens.h"
#include "screens/season/season_leaders_scene.h"
#include "screens/season/season_main_scene.h"
#include "screens/season/season_rankings_by_division.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_team_scene.h"
#include "screens/season/season_week_scene.h"
#include "ui/display_texts.h"
#include "ui/label_fit.h"
#include "ui/screen_hooks.h"

int weekViewing = 0;
int selectedSeasonTeam = 0;
int season_tm_idx = 0;
int16_t per_game = 1;
int selectedRankingsConference = 0;
int selectedRankingsDivision = 0;

const char* const divName[8] = {"EAST", "NORTH", "SOUTH", "WEST", "EAST", "NORTH", "SOUTH", "WEST"};

// The standings-view preference byte of the settings.
constexpr int kStandingsViewPref = 22;

void register_season_screens(SceneRegistry& registry) {
    registry.add(SEASONMAINSTATE,
                 [](const SceneRequest&) { show_scene(SeasonMainScene::createScene()); });
    registry.add(SEASON_WEEK_STATE,
                 [](const SceneRequest&) { show_scene(SeasonWeekScene::createScene()); });
    registry.add(SEASONRECSTATE, [](const SceneRequest&) {
        // One state serves both standings screens; the saved preference is looked at on every run,
        // which is why toggling it and running the state again switches views.
        if (userPrefs[kStandingsViewPref] != 0)
            show_scene(SeasonRankingsByDivision::createScene());
        else
            show_scene(SeasonRankingsScene::createScene());
    });
    registry.add(SEASONTEAMSTATE,
                 [](const SceneRequest&) { show_scene(SeasonTeamScene::createScene()); });
    registry.add(SEASONLDRSTATE,
                 [](const SceneRequest&) { show_scene(SeasonLeadersScene::createScene()); });
}

std::string possessionText(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

std::string puntsText(int punts, int yards) {
    if (punts <= 0) return "0-0.0";
    char buf[32];
    // Integer division drops the fraction: 5 punts for 214 yards give "5-42". The test above also
    // keeps zero from being the divisor.
    std::snprintf(buf, sizeof buf, "%d-%d", punts, yards / punts);
    return buf;
}

std::string longestCell(int value) {
    const std::string text = longest_text(value);
    // A text of blanks alone makes the search return npos; the min turns that into the text's
    // length, giving an empty cell instead of an out-of-range throw.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

void keepTouchdownMarkRoom(kv::Label* label) {
    // Only right-aligned labels qualify, since only there does the text's end fix where the digits
    // stand.
    if (!label || label->getAnchorPoint().x != 1) return;
    const std::string& text = label->getString();
    if (text.size() < 3 || text.compare(text.size() - 2, 2, "  ") != 0) return;
    // The engine gives a line's closing blanks no width, so the room is the mark's own.
    kv::Label* mark = kv::Label::createWithBMFont(label->getBMFontFilePath(), "T");
    const float room = mark ? mark->getContentSize().width * label->getScaleX() : 0;
    label->setString(trimString(text));
    label->setPositionX(label->getPositionX() - room);
}

std::string recordText(int team) {
    if (team < 0 || team >= kNumTeams) return "";
    const season_standing_s& s = curr_season.standings[team];
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%d-%d-%d)", s.wins, s.losses, s.ties);
    return buf;
}

std::string teamName(int team) {
    // The name table is bounded by its own row count, not by the number of teams with standings.
    if (team < 0 || team >= kNameRows) return "";
    return field_text(names[team], sizeof names[team]);
}

std::string teamAbbr(int team) {
    if (team < 0 || team >= kNameRows) return "";
    return field_text(abbrs[team], sizeof abbrs[team]);
}

int visitorOfGame(int week, int team) {
    if (week < 0 || week >= kSeasonWeeks || team < 0 || team >= kNumTeams) return -1;
    const int8_t code = curr_season.schedule[week][team].opponent;
    if (!opp_has_game(code)) return -1;
    // A positive code means the team travels, to team code - 1; a negative one means it is at
    // home, to team ~code. Code 8 is a trip to team 7, and -8 is a visit from team 7, since ~(-8)
    // is 7.
    if (code > 0) return team;
    const int v = ~code;
    return v >= 0 && v < kNumTeams ? v : -1;
}

kv::Label* addRoomLabel(kv::Node* node, const std::string& text, const std::string& font,
                        float scale, const kv::Color3B& colour, float x, float y, int z,
                        const kv::Vec2& anchor, float room) {
    if (!node) return nullptr;
    kv::Label* label = kv::Label::createWithBMFont(font, text);
    if (!label) return nullptr;
    label->setScale(scale);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    // Fitting comes first because the room for the "T" is measured with the label's final scale.
    fitLabelWidth(label, room);
    keepTouchdownMarkRoom(label);
    node->addChild(label, z);
    return label;
}
