#include "core/season_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/game_fixture.h"
#include "league/season_record.h"
#include "records/career_record.h"

namespace fs = std::filesystem;
using kvtest::stack;

class SeasonFilesTest : public kvtest::GameFixture {
  protected:
    std::vector<uint8_t> file(const char* name) { return kvtest::read_whole(writable(name)); }

    // A career whose league file says `completed` seasons are done.
    void start_career(int completed) {
        std::vector<uint8_t> league = kvtest::make_league_bytes(kvtest::kFixturePlayers);
        kvtest::write_bytes(writable("careerLeague"), league);
        curr_career = career_s{};
        curr_career.first_year = 2015;
        curr_career.user_team = 9;
        curr_career.qtr_length_option = 2;
        curr_career.seasons_completed = static_cast<int8_t>(completed);
        ASSERT_EQ(writeCareer(), 1);
        curr_season.career_flag = 1;
    }
    void set_completed(int completed) {
        curr_career.seasons_completed = static_cast<int8_t>(completed);
        ASSERT_EQ(writeCareer(), 1);
    }
    static int16_t stored_wins(const std::vector<uint8_t>& bytes, int season) {
        int16_t wins;
        std::memcpy(
            &wins,
            bytes.data() + season_file::kSeasons + season * season_file::kSeasonBytes + 621760 + 4,
            sizeof wins);
        return wins;
    }
};

TEST_F(SeasonFilesTest, NewSingleSeasonFile) {
    EXPECT_STREQ(getSeasonFilename(), "singleSeason");
    ASSERT_EQ(createSeasonFile(0, 0), 1);
    std::vector<uint8_t> bytes = file("singleSeason");
    ASSERT_EQ(bytes.size(), 13937536u);
    for (size_t i = 0; i < static_cast<size_t>(season_file::kSeasons); ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(std::memcmp(bytes.data() + season_file::kSeasons, &curr_season, sizeof curr_season),
              0);

    // Every team's roster, and each season player block names its player.
    for (int t : {0, 17, 31}) {
        SCOPED_TRACE(t);
        const roster_idx_s& r = curr_season.roster[t];
        EXPECT_EQ(std::memcmp(&r, &allTeams[t].h.roster, sizeof r), 0);
        for (int k : {0, 13, 14, 29, 30, 31, 35}) {
            int32_t id;
            std::memcpy(&id, curr_season.stats[t].bytes + 336 + 512 * k, sizeof id);
            EXPECT_EQ(id, roster_entry(r, k)) << k;
        }
        EXPECT_EQ(allPlayers[r.offence[0]].slot_code, 0);
        EXPECT_EQ(allPlayers[r.defence[0]].slot_code, 13);
        EXPECT_EQ(allPlayers[r.punter].slot_code, 32);
        EXPECT_EQ(allPlayers[r.punt_returner[1]].slot_code, 34);
    }

    // An existing file is kept unless forced.
    bytes[100] = 0x77;
    kvtest::write_bytes(writable("singleSeason"), bytes);
    EXPECT_EQ(createSeasonFile(0, 0), 0);
    EXPECT_EQ(file("singleSeason")[100], 0x77);
    EXPECT_EQ(createSeasonFile(0, 1), 1);
    EXPECT_EQ(file("singleSeason")[100], 0);
    EXPECT_FALSE(fs::exists(writable("singleSeason.tmp")));
}

TEST_F(SeasonFilesTest, CareerSeasonsFollowEachOther) {
    start_career(0);
    EXPECT_STREQ(getSeasonFilename(), "careerSeasons");
    ASSERT_EQ(createSeasonFile(0, 1), 1);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 1);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        if (k > 0) {
            ASSERT_EQ(newCareerSeason(1), 1);
            set_completed(k);
        }
        curr_season.standings[0].wins = static_cast<int16_t>(10 + k);
        ASSERT_EQ(writeSeasonStruct(), 1);
        std::vector<uint8_t> bytes = file("careerSeasons");
        ASSERT_EQ(static_cast<long>(bytes.size()), 13314688 + (k + 1) * 622848L);
        EXPECT_EQ(numberOfExistingCareerSeasons(), k + 1);
        for (int j = 0; j <= k; ++j) EXPECT_EQ(stored_wins(bytes, j), 10 + j);
    }

    // Each season is read from its place; a number past the count reads the last.
    auto season = std::make_unique<new_season_s>();
    for (int n : {0, 1, 2, 5}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(readSeasonStruct(n, *season), 1);
        EXPECT_EQ(season->standings[0].wins, 10 + std::min(n, 2));
        EXPECT_EQ(season->career_flag, 1);
        EXPECT_EQ(season->primary_team, 9);
        EXPECT_EQ(season->qtr_length_option, 2);
    }

    // Writing: the third record in place; nothing at or past the end, which
    // only a new season appends (a career counting a season its file lacks
    // is damaged, and never given a copy of the season before).
    ASSERT_EQ(readSeasonStruct(), 1);
    curr_season.standings[0].wins = 22;
    ASSERT_EQ(writeSeasonStruct(), 1);
    EXPECT_EQ(stored_wins(file("careerSeasons"), 2), 22);
    const std::vector<uint8_t> before = file("careerSeasons");
    for (int beyond : {3, 5}) {
        SCOPED_TRACE(beyond);
        set_completed(beyond);
        EXPECT_EQ(writeSeasonStruct(), 0);
        EXPECT_EQ(file("careerSeasons"), before);
    }
}

TEST_F(SeasonFilesTest, NewCareerSeasonKeepsRostersAndEmptiesTheGameSlots) {
    start_career(0);
    ASSERT_EQ(createSeasonFile(0, 1), 1);
    curr_season.roster[4].kicker = 1111;
    game.season_game = 1;
    ASSERT_EQ(saveCurrentGame(0), 1);
    ASSERT_EQ(seasonGameExistsForWeek(game.week), 1);
    curr_season.week = 20;
    ASSERT_EQ(newCareerSeason(1), 1);
    EXPECT_EQ(curr_season.week, 0);
    EXPECT_EQ(curr_season.roster[4].kicker, 1111);
    EXPECT_EQ(curr_season.career_flag, 1);
    EXPECT_EQ(seasonGameExistsForWeek(game.week), 0);
    EXPECT_EQ(numberOfExistingCareerSeasons(), 2);

    // No career file, or one too short to hold the slots: nothing is appended.
    fs::remove(writable("careerSeasons"));
    EXPECT_EQ(numberOfExistingCareerSeasons(), -1);
    EXPECT_EQ(newCareerSeason(1), 0);
    EXPECT_FALSE(fs::exists(writable("careerSeasons")));
    kvtest::write_bytes(writable("careerSeasons"), std::vector<uint8_t>(5000, 1));
    EXPECT_EQ(newCareerSeason(1), 0);
    EXPECT_EQ(fs::file_size(writable("careerSeasons")), 5000u);
}

TEST_F(SeasonFilesTest, ShortOrDamagedSeasonFileChangesNothing) {
    ASSERT_EQ(createSeasonFile(0, 1), 1);
    const std::vector<uint8_t> good = file("singleSeason");
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    auto season_byte = [](long offset) {
        return static_cast<size_t>(season_file::kSeasons + offset);
    };
    const Case cases[] = {
        {"missing file", nullptr},
        {"cut inside the season record",
         [](std::vector<uint8_t>& b) { b.resize(13314688 + 1000); }},
        {"cut inside the reviews", [](std::vector<uint8_t>& b) { b.resize(755008 + 100); }},
        {"week", [&](std::vector<uint8_t>& b) { b[season_byte(43)] = 30; }},
        {"primary team", [&](std::vector<uint8_t>& b) { b[season_byte(44)] = 40; }},
        {"schedule code",
         [&](std::vector<uint8_t>& b) { b[season_byte(60 + 640 * 3 + 20 * 7 + 5)] = 50; }},
        {"schedule team", [&](std::vector<uint8_t>& b) { b[season_byte(60 + 640 * 20 + 4)] = 32; }},
        {"game number",
         [&](std::vector<uint8_t>& b) {
             b[season_byte(60 + 5)] = 3;     // team 0 visits team 2 in week 1 ...
             b[season_byte(60 + 1)] = 0x02;  // ... as game 512
         }},
        {"roster index",
         [&](std::vector<uint8_t>& b) { b[season_byte(13504 + 72 * 6 + 61)] = 0xff; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        if (c.damage) {
            c.damage(bytes);
            kvtest::write_bytes(writable("singleSeason"), bytes);
        } else {
            fs::remove(writable("singleSeason"));
        }
        curr_season.week = 7;
        curr_season.standings[3].wins = 5;
        reviewGames[12].used = 1;
        auto season_before = std::make_unique<new_season_s>(curr_season);
        auto reviews_before = std::make_unique<review_slot_s[]>(kSeasonGames);
        std::memcpy(reviews_before.get(), reviewGames, sizeof reviewGames);

        EXPECT_EQ(readSeasonStruct(), 0);
        EXPECT_EQ(std::memcmp(season_before.get(), &curr_season, sizeof curr_season), 0);
        EXPECT_EQ(std::memcmp(reviews_before.get(), reviewGames, sizeof reviewGames), 0);
        if (c.damage) {
            EXPECT_EQ(loadSeasonReviewArray(), &c == &cases[2] ? 0 : 1);
        }
        std::memcpy(reviewGames, reviews_before.get(), sizeof reviewGames);
    }
    // The sound file reads.
    kvtest::write_bytes(writable("singleSeason"), good);
    EXPECT_EQ(readSeasonStruct(), 1);
    EXPECT_EQ(curr_season.week, 0);
    EXPECT_EQ(reviewGames[12].used, 0);
}

class ReviewTest : public SeasonFilesTest {
  protected:
    void SetUp() override {
        SeasonFilesTest::SetUp();
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        curr_season.week = 2;
        pair(2, 5, 3, 40);
        pair(2, 6, 7, 266);
        pair(2, 8, 9, 267);  // a number no review slot has
        curr_season.schedule[2][10].opponent = kOppBye;
        game.season_game = 1;
        game.week = 2;
    }
    // `visitor` plays at `home` in `week` as game `number`.
    void pair(int week, int visitor, int home, int number) {
        curr_season.schedule[week][visitor].opponent = static_cast<int8_t>(home + 1);
        curr_season.schedule[week][home].opponent = static_cast<int8_t>(~visitor);
        curr_season.schedule[week][visitor].game_number = number;
        curr_season.schedule[week][home].game_number = number;
    }
    void play(int home, int visitor) {
        new_game(home, visitor);
        game.season_game = 1;
        game.week = 2;
        game.ball_on = static_cast<int16_t>(home + 10);
    }
};

TEST_F(ReviewTest, FinishedGamesAreCopiedOnceIntoTheirSlot) {
    play(3, 5);
    saveSeasonReviewInMemory();
    ASSERT_EQ(reviewGames[40].used, 1);
    EXPECT_EQ(std::memcmp(&reviewGames[40].game, &game, sizeof game), 0);
    game.ball_on = 99;
    saveSeasonReviewInMemory();  // a used slot is never overwritten
    EXPECT_EQ(reviewGames[40].game.ball_on, 13);

    play(7, 6);
    saveSeasonReviewInMemory();
    EXPECT_EQ(reviewGames[266].used, 1);
    play(9, 8);
    saveSeasonReviewInMemory();
    play(11, 10);  // the visitor has a bye: its slot names no game
    saveSeasonReviewInMemory();
    int used = 0;
    for (const review_slot_s& r : reviewGames) used += r.used;
    EXPECT_EQ(used, 2);
    EXPECT_EQ(reviewGames[0].used, 0);

    // The reviews reach the file with the season and come back with it (a
    // stored game number past the reviews would make the record damaged).
    pair(2, 8, 9, 100);
    ASSERT_EQ(writeSeasonStruct(), 1);
    std::memset(reviewGames, 0, sizeof reviewGames);
    ASSERT_EQ(readSeasonStruct(), 1);
    EXPECT_EQ(reviewGames[40].used, 1);
    EXPECT_EQ(reviewGames[40].game.ball_on, 13);
}

// A season write puts on file only the review slots that differ from it, so
// the file must end as a whole write would leave it: after slots are filled,
// changed and emptied, and when the file's review area is cut short.
TEST_F(ReviewTest, TheFileHoldsEveryReviewAsInMemoryAfterEachWrite) {
    // The season record as in memory too, but for the new file, which the
    // set-up's schedule changed after.
    auto expect_file_as_memory = [this](const char* when, bool with_season = true) {
        SCOPED_TRACE(when);
        std::vector<uint8_t> bytes = file("singleSeason");
        ASSERT_EQ(bytes.size(), static_cast<size_t>(season_file::kSingleSeasonBytes));
        for (size_t i = 0; i < static_cast<size_t>(season_file::kReviews); ++i)
            ASSERT_EQ(bytes[i], 0) << i;
        EXPECT_EQ(
            std::memcmp(bytes.data() + season_file::kReviews, reviewGames, sizeof reviewGames), 0);
        if (with_season) {
            EXPECT_EQ(
                std::memcmp(bytes.data() + season_file::kSeasons, &curr_season, sizeof curr_season),
                0);
        }
    };
    expect_file_as_memory("new file", false);
    play(3, 5);
    saveSeasonReviewInMemory();
    play(7, 6);
    saveSeasonReviewInMemory();
    ASSERT_EQ(writeSeasonStruct(), 1);
    expect_file_as_memory("two slots filled");

    reviewGames[40].game.ball_on = 77;
    std::memset(&reviewGames[266], 0, sizeof reviewGames[266]);
    reviewGames[0].used = 1;
    curr_season.week = 3;
    ASSERT_EQ(writeSeasonStruct(), 1);
    expect_file_as_memory("one changed, one emptied, one new");

    fs::resize_file(writable("singleSeason"), season_file::kReviews + 1000);
    reviewGames[12].used = 1;
    ASSERT_EQ(writeSeasonStruct(), 1);
    expect_file_as_memory("review area cut short");
}

// The season file's review slots are compared with memory slot by slot,
// each as far as its first difference, and a slot in a hole of the new
// (sparse) file is taken for zeros unread: whatever each side holds, a write
// leaves the file as memory and a read leaves memory as the file.
TEST_F(ReviewTest, TheReviewComparisonMissesNoDifference) {
    constexpr long kSlot = sizeof(review_slot_s);
    enum Holds { kHole, kZeros, kGame, kGameLastByte, kGameFirstByte };
    // What slot g holds under each case, in the file or in memory.
    auto fill = [&](Holds holds, review_slot_s& slot, int g) {
        std::memset(&slot, 0, sizeof slot);
        if (holds == kHole || holds == kZeros) return;
        slot.used = 1;
        std::memset(&slot.game, g + 1, sizeof slot.game);
        auto* bytes = reinterpret_cast<uint8_t*>(&slot);
        if (holds == kGameLastByte) bytes[kSlot - 1] ^= 0x40;
        if (holds == kGameFirstByte) bytes[8] ^= 0x40;
    };
    const std::pair<Holds, Holds> cases[] = {
        // {file, memory}
        {kHole, kHole},         {kHole, kGame},         {kZeros, kHole},
        {kZeros, kGame},        {kGame, kHole},         {kGame, kGame},
        {kGame, kGameLastByte}, {kGameLastByte, kGame}, {kGame, kGameFirstByte},
    };
    const int n = static_cast<int>(std::size(cases));
    // Slot 3k + 1 holds case k; the file is written in place, keeping its holes.
    auto set_up = [&] {
        ASSERT_EQ(createSeasonFile(0, 1), 1);
        FILE* f = std::fopen(writable("singleSeason").c_str(), "rb+");
        ASSERT_NE(f, nullptr);
        review_slot_s slot;
        for (int k = 0; k < n; ++k) {
            const int g = 3 * k + 1;
            if (cases[k].first == kHole) continue;
            fill(cases[k].first, slot, g);
            ASSERT_EQ(std::fseek(f, season_file::kReviews + g * kSlot, SEEK_SET), 0);
            ASSERT_EQ(std::fwrite(&slot, 1, sizeof slot, f), sizeof slot);
        }
        ASSERT_EQ(std::fclose(f), 0);
        for (int k = 0; k < n; ++k) fill(cases[k].second, reviewGames[3 * k + 1], 3 * k + 1);
    };
    auto file_reviews = [&] {
        std::vector<uint8_t> bytes = file("singleSeason");
        return std::vector<uint8_t>(bytes.begin() + season_file::kReviews,
                                    bytes.begin() + season_file::kSeasons);
    };
    auto memory_reviews = [] {
        const auto* p = reinterpret_cast<const uint8_t*>(reviewGames);
        return std::vector<uint8_t>(p, p + sizeof reviewGames);
    };

    set_up();
    ASSERT_EQ(writeSeasonStruct(), 1);
    EXPECT_TRUE(file_reviews() == memory_reviews());

    set_up();
    const std::vector<uint8_t> on_file = file_reviews();
    ASSERT_EQ(readSeasonStruct(), 1);
    EXPECT_TRUE(memory_reviews() == on_file);

    set_up();
    ASSERT_EQ(loadSeasonReviewArray(), 1);
    EXPECT_TRUE(memory_reviews() == on_file);
}

// Emptying the reviews leaves zeros on file, the record around them as it
// was; a file cut inside the review area is written out to its whole length.
TEST_F(ReviewTest, EmptiedReviewsReadAsZerosOnFile) {
    play(3, 5);
    saveSeasonReviewInMemory();
    ASSERT_EQ(writeSeasonStruct(), 1);
    const std::vector<uint8_t> before = file("singleSeason");
    ASSERT_EQ(initReviews(), 1);
    std::vector<uint8_t> bytes = file("singleSeason");
    ASSERT_EQ(bytes.size(), before.size());
    EXPECT_EQ(reviewGames[40].used, 0);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + season_file::kReviews, bytes.begin()));
    EXPECT_TRUE(std::all_of(bytes.begin() + season_file::kReviews,
                            bytes.begin() + season_file::kSeasons,
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(before.begin() + season_file::kSeasons, before.end(),
                           bytes.begin() + season_file::kSeasons));
    reviewGames[40].used = 1;
    ASSERT_EQ(loadSeasonReviewArray(), 1);
    EXPECT_EQ(reviewGames[40].used, 0);

    fs::resize_file(writable("singleSeason"), season_file::kReviews + 1000);
    reviewGames[40].used = 1;
    ASSERT_EQ(initReviews(), 1);
    bytes = file("singleSeason");
    EXPECT_EQ(bytes.size(), static_cast<size_t>(season_file::kSeasons));
    EXPECT_TRUE(std::all_of(bytes.begin() + season_file::kReviews, bytes.end(),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(reviewGames[40].used, 0);
}

TEST_F(ReviewTest, LoadingAReview) {
    play(3, 5);
    saveSeasonReviewInMemory();
    const game_s recorded = game;

    // No review of that week: nothing changes.
    play(20, 21);
    kvtest::set_stack({2, 63});
    const game_s before = game;
    EXPECT_EQ(loadSeasonReview(3, 3), 1);
    EXPECT_EQ(loadSeasonReview(2, 10), 1);  // a bye
    EXPECT_EQ(loadSeasonReview(21, 3), 1);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);

    // A damaged review is reported and not used.
    reviewGames[40].game.lineup[0][3] = 40;
    EXPECT_EQ(loadSeasonReview(2, 3), 0);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
    reviewGames[40].game.lineup[0][3] = recorded.lineup[0][3];

    // Either team finds it; the game summary is the only state left.
    EXPECT_EQ(loadSeasonReview(2, 3), 1);
    EXPECT_EQ(stack(), (std::vector<int16_t>{82}));
    EXPECT_EQ(game.team_idx[0], 3);
    EXPECT_EQ(game.ball_on, 13);
    EXPECT_EQ(team[1].h.roster.kicker, allTeams[5].h.roster.kicker);
    play(20, 21);
    EXPECT_EQ(loadSeasonReview(2, 5), 1);
    EXPECT_EQ(game.team_idx[1], 5);
}

// The reset empties the review area in memory to its last byte, whether the
// bytes were written just now or long before, in whole pages or at the ends.
TEST(ReviewMemory, TheResetLeavesNoByteOfTheReviews) {
    auto* bytes = reinterpret_cast<uint8_t*>(reviewGames);
    const size_t size = sizeof reviewGames;
    auto all_zero = [&] {
        return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            std::memset(bytes, 0x5a, size);
        } else {
            for (size_t at : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size / 2,
                              size - 4097, size - 1})
                bytes[at] = 0x5a;
            reviewGames[100].used = 1;
        }
        reset_season_files_records();
        EXPECT_TRUE(all_zero());
    }
    reset_season_files_records();  // nothing to empty
    EXPECT_TRUE(all_zero());
}

TEST_F(SeasonFilesTest, SeasonGamesReadTheirTeamsFromTheSeasonRosters) {
    ASSERT_EQ(createSeasonFile(0, 1), 1);
    curr_season.roster[4].kicker = 77;
    readTeam(4, team[0]);
    EXPECT_EQ(team[0].players[kSlotKicker].c.list_idx, allTeams[4].h.roster.kicker);
    game.season_game = 1;
    readTeam(4, team[0]);
    EXPECT_EQ(team[0].players[kSlotKicker].c.list_idx, 77);

    // A career's teams are read as the loaded season rosters them.
    game.season_game = 0;
    readTeamAtSeason(4, team[1], 0);
    EXPECT_EQ(team[1].players[kSlotKicker].c.list_idx, allTeams[4].h.roster.kicker);
    curr_season.career_flag = 1;
    readTeamAtSeason(4, team[1], 0);
    EXPECT_EQ(team[1].players[kSlotKicker].c.list_idx, 77);
}
