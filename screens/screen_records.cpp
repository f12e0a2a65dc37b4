#include "screens/screen_records.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "screens/career/career_draft_scene.h"
#include "screens/career/career_offseason_scene.h"
#include "screens/career/career_player_history_scene.h"
#include "screens/career/career_roster_management_scene.h"
#include "screens/career/career_seasons_list_scene.h"
#include "screens/career/career_team_scene.h"
#include "screens/career/career_teams_list_scene.h"
#include "screens/menus/drives_list_scene.h"
#include "screens/menus/game_customization_dialog.h"
#include "screens/menus/stats_scene.h"
#include "screens/menus/team_selection_scene.h"
#include "screens/play/defensive_scene.h"
#include "screens/play/kick_or_receive_scene.h"
#include "screens/play/offensive_scene.h"
#include "screens/season/season_leaders_scene.h"
#include "screens/season/season_rankings_scene.h"
#include "screens/season/season_screens.h"
#include "screens/season/season_team_scene.h"
#include "screens/season/season_week_scene.h"

namespace {

// Each global back at the value it held when first restored: by then every
// unit's start-up has run (a global built at start-up included) and no screen
// has, as the first test begins with the restore.
template <class T>
std::function<void()> keep(T& value) {
    if constexpr (std::is_array_v<T>) {
        std::optional<decltype(std::to_array(value))> start;
        return [&value, start]() mutable {
            if (!start) start = std::to_array(value);
            std::copy(start->begin(), start->end(), std::begin(value));
        };
    } else {
        std::optional<T> start;
        return [&value, start]() mutable {
            if (!start) start = value;
            value = *start;
        };
    }
}

// Every writable global of this library is here, a constant (kUpperCamel),
// or one that the check of the library names as carrying nothing from one
// test to the next (tests/support/check_screen_globals.sh): a global added to
// the screens without a place here fails that check.
const std::vector<std::function<void()>> kRestore = {
    // Play calling.
    keep(currentOffcallTab),
    keep(currentDefcallTab),
    keep(previousFormation),
    keep(previousPlay),
    keep(activeFormation),
    keep(WhosInputting),
    // Menus and the game's information.
    keep(DrivesListScene::resetScrollerToTop),
    keep(GameCustomizationDialog::currentCustomizationTab),
    keep(StatsScene::statsCategory),
    keep(StatsScene::statsTeam),
    keep(TeamSelectionScene::showHelpAtStart),
    keep(TeamSelectionScene::careerScoutedTeam),
    // The season.
    keep(weekViewing),
    keep(selectedSeasonTeam),
    keep(season_tm_idx),
    keep(per_game),
    keep(selectedRankingsConference),
    keep(selectedRankingsDivision),
    keep(SeasonWeekScene::mode),
    keep(SeasonWeekScene::resetScrollerToTop),
    keep(SeasonTeamScene::resetScrollerToTop),
    keep(SeasonRankingsScene::resetScrollerToTop),
    keep(SeasonLeadersScene::dataRowHt),
    // The career.
    keep(teamsListSortColumn),
    keep(teamsListSortOrder),
    keep(teamViewing),
    keep(CareerTeamsListScene::resetScrollerToTop),
    keep(CareerSeasonsListScene::resetScrollerToTop),
    keep(CareerOffseasonScene::resetScrollerToTop),
    keep(CareerDraftScene::resetScrollerToTop),
    keep(CareerRosterManagementScene::resetScrollerToTop),
    keep(CareerPlayerHistoryScene::resetScrollerToTop),
    keep(CareerPlayerHistoryScene::offStatsCategory),
    keep(CareerPlayerHistoryScene::selectedCareerPlayer),
    keep(CareerTeamScene::resetScrollerToTop),
    keep(CareerTeamScene::mode),
    keep(CareerTeamScene::indCategory),
    keep(CareerTeamScene::teamSortingCategory),
    keep(CareerTeamScene::teamSortOrder),
    keep(CareerTeamScene::playerSortingCategory),
    keep(CareerTeamScene::playerSortOrder),
};

}  // namespace

void reset_screen_records() {
    for (const auto& restore : kRestore) restore();
}
