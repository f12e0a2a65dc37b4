// The computer's draft picks under failing and stopped writes: one pick
// ("Choose for Me!"), a run of picks up to the user's turn and the hub's
// whole-year simulation from the middle of the draft each land whole or not
// at all. A failed one says so and leaves the draft in memory as its files
// hold it; no prospect is ever drafted twice, and "draftInfo" and
// "draftPool" always agree.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "core/file_layer.h"
#include "league/career_manager.h"
#include "league/draft.h"
#include "league/season_fixture.h"
#include "league/sim_workers.h"
#include "records/career_record.h"
#include "support/write_faults.h"

using kvtest::Files;
using kvtest::files_in;
using kvtest::put_back;
using kvtest::SeasonFixture;

namespace {

constexpr int kUser = 3;

struct PoolCopy {
    Draftee pool[kPoolSize];
};

// What is wrong with the draft in memory, "" when nothing: each drafted
// prospect holds a place of the order of his own, before the clock, and in
// the current round the choice of his place names him; every choice of the
// round names a drafted prospect. The choices emptied at the draft's end
// name nobody.
std::string draft_fault() {
    const DraftStatus_s& info = draftInfo;
    bool emptied = true;
    for (const DraftChoice_s& c : info.choices) emptied = emptied && c.position_type == -1;
    emptied = emptied && info.round == kDraftRounds && info.selector == kPicksPerRound;
    std::map<int, const Draftee*> by_overall;
    for (const Draftee& d : DraftPoolManager::draftPool) {
        if (d.round == -1) continue;
        const std::string who =
            std::string(d.first_name, strnlen(d.first_name, sizeof d.first_name)) + " " +
            std::string(d.last_name, strnlen(d.last_name, sizeof d.last_name));
        if (!by_overall.emplace(d.overall, &d).second)
            return who + " and another both drafted at pick " + std::to_string(d.overall);
        const int place = d.overall - 1 - (d.round - 1) * kPicksPerRound;
        if (d.round > info.round || place < 0 || place >= kPicksPerRound)
            return who + " drafted in a round not yet begun";
        if (d.round != info.round || emptied) continue;
        const DraftChoice_s& c = info.choices[place];
        if (place >= info.selector || info.order[place] != d.team ||
            c.position_type != d.position_type || std::memcmp(c.prospect, &d, sizeof c.prospect))
            return who + " drafted but not the choice of pick " + std::to_string(place + 1);
    }
    for (int s = 0; s < kPicksPerRound; ++s) {
        if (info.choices[s].position_type == -1) continue;
        if (s >= info.selector) return "a choice after the clock at pick " + std::to_string(s + 1);
        if (!by_overall.count((info.round - 1) * kPicksPerRound + s + 1))
            return "choice " + std::to_string(s + 1) + " names nobody drafted";
    }
    return "";
}

// Whether the draft in memory is the one its files hold, and sound.
bool draft_agrees_with_files() {
    const DraftStatus_s held = draftInfo;
    const auto pool = std::make_unique<PoolCopy>();
    std::memcpy(pool->pool, DraftPoolManager::draftPool, sizeof pool->pool);
    DraftManager::load();
    const bool same = std::memcmp(&held, &draftInfo, sizeof held) == 0 &&
                      std::memcmp(pool->pool, DraftPoolManager::draftPool, sizeof pool->pool) == 0;
    const std::string fault = draft_fault();
    if (!fault.empty()) std::fprintf(stderr, "draft: %s\n", fault.c_str());
    return same && !DraftManager::rebuiltOnLoad && fault.empty();
}

// The hub's whole-year simulation ("Everything!") and, when its writes
// fail, the career read back as the hub then reads it.
bool hub_sims_the_year() {
    simulatingSeasonThread.store(1);
    simulatingCareerThread.store(1);
    if (!startSimulationWorker(&simCareerThread, 4)) return false;
    waitForSimulationWorker();
    if (simulationWorkerSaved()) return true;
    CareerManager::reloadCareer();
    return false;
}

class DraftWritesTest : public SeasonFixture {
  protected:
    // A career in its draft, round 1 not yet begun.
    void SetUp() override {
        SeasonFixture::SetUp();
        new_career(kUser);
        record_season_until(99);
        CareerManager::wrapUpSeason();
        CareerManager::advancePhase();
        ASSERT_EQ(curr_career.phase, kPhaseDraft);
        draftInfo.round = 1;
        draftInfo.selector = 0;
        ASSERT_TRUE(DraftManager::save());
    }

    // The user's team at place `spot` of the order, saved.
    static void user_at(int spot) {
        const int from = DraftManager::draftPositionForTeam(kUser);
        std::swap(draftInfo.order[from], draftInfo.order[spot]);
        ASSERT_TRUE(DraftManager::save());
    }
};

TEST_F(DraftWritesTest, ComputerPicksLandWholeOrNotAtAllAndAFailureSaysSo) {
    const std::string dir = writableDirectory();
    const Files start = files_in(dir);
    struct Case {
        const char* what;
        void (*prepare)();
        bool (*op)();
    };
    const Case cases[] = {
        {"Choose for Me!", [] { user_at(0); },
         [] { return DraftManager::computerDraftsForTeam(kUser); }},
        {"the picks up to the user's turn", [] { user_at(kPicksPerRound - 1); },
         [] { return DraftManager::computerPicksUntilTeam(kUser); }},
        {"the hub's simulation from the middle of the draft",
         [] {
             // Round 3, its tenth pick on the clock.
             for (int round = 1; round <= 2; ++round) {
                 ASSERT_TRUE(DraftManager::computerPicksUntilTeam(-1));
                 ++draftInfo.round;
                 draftInfo.selector = 0;
                 DraftManager::clearDraftChoices();
             }
             for (int pick = 0; pick < 9; ++pick)
                 ASSERT_TRUE(DraftManager::computerDraftsForTeam(DraftManager::currentTeam()));
         },
         hub_sims_the_year},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_back(dir, start);
        setWritableDirectory(dir);
        DraftManager::load();
        c.prepare();
        ASSERT_TRUE(draft_agrees_with_files());
        kvtest::expect_whole_under_faults(c.what, dir, c.op, draft_agrees_with_files);
    }
}

}  // namespace
