// The readable sources of the shipped league (assets/league/*.txt): teams,
// colour sets, play-calling weights, offence styles, team profiles and the
// name lists, read and checked before anything is built from them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace league_gen {

constexpr int kTeamCount = 32;
constexpr int kColourSetCount = 33;
constexpr int kPlayKinds = 5;       ///< inside run, outside run, short, medium, long pass
constexpr int kTendencyRows = 36;   ///< 3 field zones x 3 downs x 4 distance categories
constexpr int kMaxNameLength = 23;  ///< a 24-byte name field keeps its terminator
constexpr int kMaxAbbrLength = 7;

/// One row of teams.txt.
struct TeamSource {
    int index = 0;
    std::string abbr, city, nickname, division;
    int home_jersey = 0;  ///< 0 team colour, 1 white
    int wind = 0;         ///< 0 indoors, 1 calm, 2 windy
    int snow = 0;         ///< 0 cold, 1 moderate, 2 none
    int rain = 0;         ///< level 0-3
    std::string home;     ///< the town, in words
    std::string name() const { return city + " " + nickname; }
};

/// One row of colours.txt, red-green-blue triples.
struct ColourSource {
    int set = 0;
    std::array<uint8_t, 3> button{}, label{}, secondary{}, border{};
};

/// One row of tendencies.txt.
struct TendencyRow {
    int zone = 0, down = 1, category = 0;
    std::array<int, kPlayKinds> weight{};
};

/// One `style` row of styles.txt: percentages applied to the five weights.
struct StyleSource {
    std::string name;
    std::array<int, kPlayKinds> scale{};
};

/// Unit levels of a team's starters, 4 poor to 8 great.
struct UnitLevels {
    int qb = 6, rb = 6, rec = 6, ol = 6, dl = 6, lb = 6, db = 6, k = 6, p = 6, ret = 6;
};

/// One `team` row of styles.txt.
struct ProfileSource {
    int index = 0;
    std::string style;
    int formation_style = 0, pass_formation_style = 0;
    int run_front = 2, coverage = 2, blitz = 2;
    int penalty_pct = 6, fumble_pct = 3, opp_fumble_pct = 3;
    UnitLevels level;
};

/// Everything the builder needs, checked: 32 teams and profiles in index
/// order, 33 colour sets in set order, all 36 tendency rows in file order.
struct LeagueSources {
    std::vector<TeamSource> teams;
    std::vector<ColourSource> colours;
    std::vector<TendencyRow> tendencies;
    std::vector<StyleSource> styles;
    std::vector<ProfileSource> profiles;
    std::vector<std::string> first_names, last_names;

    const StyleSource& style(const std::string& name) const;
};

/// Reads and checks every source in `dir`; on any fault prints the file,
/// line and reason and ends the program with status 1.
LeagueSources read_league_sources(const std::filesystem::path& dir);

/// Prints "league_gen: <message>" and ends the program with status 1.
[[noreturn]] void die(const std::string& message);

}  // namespace league_gen
