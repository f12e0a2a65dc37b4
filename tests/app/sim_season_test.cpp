// kelvorant-sim season and career, run as programs over the shipped data
// (at the shortest quarter length, to keep them quick).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/json.h"
#include "support/test_support.h"

using namespace kvtest;

namespace {

// Runs the season and career commands as child processes and holds the printed results to the
// arithmetic of a league of 32 teams. run_json turns a successful run into a document, and
// expect_whole_season checks one season's standings, seeds and playoffs for either schedule. The
// career test walks the years in order, because its running sums and player counts build on the
// year before. Refused arguments bypass run_json, which expects exit 0.
std::string sim() {
    return (bin_dir() / "kelvorant-sim").string();
}

Json run_json(const std::string& args, std::string* raw = nullptr) {
    CommandResult r = run_command(sim() + " " + args);
    EXPECT_EQ(r.status, 0) << r.out;
    std::string error;
    Json doc = parse_json(r.out, &error);
    EXPECT_TRUE(error.empty()) << error;
    if (raw != nullptr) *raw = r.out;
    return doc;
}

void expect_whole_season(const Json& doc) {
    // 32 teams with 16 games each make 32 * 16 / 2 = 256 regular games, and the 11 playoff games
    // bring it to 267.
    EXPECT_EQ(doc["games"].integer(), 267);
    const Json& standings = doc["standings"];
    ASSERT_EQ(standings.size(), 32u);
    long long wins = 0, losses = 0, ties = 0;
    for (const Json& row : standings.items) {
        EXPECT_EQ(row["w"].integer() + row["l"].integer() + row["t"].integer(), 16);
        wins += row["w"].integer();
        losses += row["l"].integer();
        ties += row["t"].integer();
    }
    EXPECT_EQ(wins, losses);
    // Each game enters two rows, as a win and a loss or as two ties, so the rows add up to 32 * 16
    // = 512.
    EXPECT_EQ(wins + losses + ties, 512);

    // Collects the seeded teams of both conferences. Twelve different ones mean that nobody is
    // seeded twice, and the playoff games below may only use teams from this set.
    std::set<long long> playoff_teams;
    ASSERT_EQ(doc["seeds"].size(), 2u);
    for (const Json& conference : doc["seeds"].items) {
        ASSERT_EQ(conference.size(), 6u);
        for (const Json& t : conference.items) playoff_teams.insert(t.integer());
    }
    EXPECT_EQ(playoff_teams.size(), 12u);

    const Json& playoffs = doc["playoffs"];
    ASSERT_EQ(playoffs.size(), 11u);
    // Rounds of 4, 4, 2 and 1 games, one week each.
    const int weeks[11] = {17, 17, 17, 17, 18, 18, 18, 18, 19, 19, 20};
    for (size_t g = 0; g < 11; ++g) {
        const Json& game = playoffs[g];
        // Playoff games are numbered on from the regular ones, 0 to 255, so the final is game 266.
        EXPECT_EQ(game["game"].integer(), 256 + static_cast<long long>(g));
        EXPECT_EQ(game["week"].integer(), weeks[g]);
        EXPECT_TRUE(playoff_teams.count(game["home"].integer()));
        EXPECT_TRUE(playoff_teams.count(game["visitor"].integer()));
        // A playoff game needs a winner. The choice of the champion below relies on it, since a
        // level score there would count for the visitor.
        EXPECT_NE(game["home_score"].integer(), game["visitor_score"].integer());
    }
    EXPECT_TRUE(playoff_teams.count(doc["champion"].integer()));
    const Json& final_game = playoffs[10];
    const long long winner =
        final_game["home_score"].integer() > final_game["visitor_score"].integer()
            ? final_game["home"].integer()
            : final_game["visitor"].integer();
    EXPECT_EQ(doc["champion"].integer(), winner);
    EXPECT_EQ(doc["files"]["singleSeason"].integer(), 13937536);
    EXPECT_EQ(doc["leaders"]["passing_yards"].size(), 5u);
}

}  // namespace

TEST(SimSeason, AWholeSeasonEachScheduleTheSameEveryRun) {
    for (const char* schedule : {"", " --random-schedule"}) {
        SCOPED_TRACE(schedule);
        std::string first, second;
        const std::string args = std::string("season --seed 11 --quarter-length 3") + schedule;
        Json doc = run_json(args, &first);
        expect_whole_season(doc);
        // The second document is dropped: equal text carries the checks made on the first run over
        // to this one.
        run_json(args, &second);
        EXPECT_EQ(first, second);
    }
}

TEST(SimCareer, ThreeYearsOfTheCycle) {
    Json doc = run_json("career --seed 5 --team 21 --years 3 --quarter-length 3");
    const Json& years = doc["years"];
    ASSERT_EQ(years.size(), 3u);
    long long w = 0, l = 0, t = 0;
    for (size_t y = 0; y < 3; ++y) {
        SCOPED_TRACE(y);
        const Json& year = years[y];
        EXPECT_EQ(year["season"].integer(), static_cast<long long>(y));
        // The season index counts from 0 and the completed seasons from 1, so the first entry has
        // season 0 and one completed.
        EXPECT_EQ(year["seasons_completed"].integer(), static_cast<long long>(y + 1));
        EXPECT_EQ(year["phase"].text, "Season Play");
        // The state reported is the start of the next season: the week is back at 0 although all
        // 267 games of the year are counted.
        EXPECT_EQ(year["week"].integer(), 0);
        EXPECT_EQ(year["games"].integer(), 267);
        EXPECT_TRUE(year["rosters_valid"].boolean);

        const Json& picks = year["draft_picks"];
        // 32 teams with 7 picks each.
        ASSERT_EQ(picks.size(), 224u);
        std::map<long long, int> per_team;
        std::set<long long> overall;
        for (const Json& p : picks.items) {
            per_team[p["team"].integer()]++;
            overall.insert(p["overall"].integer());
            // Overall numbers start at 1 and a round has 32 picks: pick 32 gives 31 / 32 + 1 = 1
            // and pick 33 gives 2. Without the - 1, pick 32 would land in round 2.
            EXPECT_EQ((p["overall"].integer() - 1) / 32 + 1, p["round"].integer());
        }
        EXPECT_EQ(per_team.size(), 32u);
        for (auto [team, n] : per_team) {
            EXPECT_EQ(n, 7) << "team " << team;
        }
        // 224 different numbers with 1 the lowest and 224 the highest leave no gap. The set is
        // ordered, so its ends are the extremes.
        EXPECT_EQ(overall.size(), 224u);
        EXPECT_EQ(*overall.begin(), 1);
        EXPECT_EQ(*overall.rbegin(), 224);

        const Json& files = year["files"];
        EXPECT_EQ(files["draftInfo"].integer(), 1928);
        EXPECT_EQ(files["draftPool"].integer(), 107520);
        EXPECT_EQ(files["extendedRoster"].integer(), 5456);
        // The file grows by 622848 bytes a year, and after the first year it already counts two
        // such blocks: 13314688 + 2 * 622848 = 14560384.
        EXPECT_EQ(files["careerSeasons"].integer(),
                  13314688LL + static_cast<long long>(y + 2) * 622848LL);

        // The career record is the sum of the seasons.
        w += year["user_record"][0].integer();
        l += year["user_record"][1].integer();
        t += year["user_record"][2].integer();
        EXPECT_EQ(year["career_record"][0].integer(), w);
        EXPECT_EQ(year["career_record"][1].integer(), l);
        EXPECT_EQ(year["career_record"][2].integer(), t);
        EXPECT_EQ(w + l + t, 16 * static_cast<long long>(y + 1));
        // The first year has no earlier one to compare with; after it the player count must rise
        // strictly.
        if (y > 0) {
            EXPECT_GT(year["players"].integer(), years[y - 1]["players"].integer());
        }
    }
}

TEST(SimSeason, BadArguments) {
    for (const char* args :
         {"season", "season --seed x", "season --seed 1 --quarter-length 4", "career --seed 1",
          "career --seed 1 --team 32 --years 1", "career --seed 1 --team 3 --years 0"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(run_command(sim() + " " + args + " 2>/dev/null").status, 2);
    }
}
