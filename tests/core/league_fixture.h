// A small synthetic league file for the core's tests: every player's names
// and ratings derive from his record index, so a test can tell them apart.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_layer.h"
#include "core/league_file.h"
#include "dispatch/records_reset.h"
#include "support/test_support.h"

namespace kvtest {

// The rating and shirt number repeat after 100 players, which keeps them in range, so it is the
// names and list_idx that tell two players apart.
inline MasterPlayer_s make_player(int index) {
    MasterPlayer_s m{};
    m.p.c.list_idx = index;
    std::snprintf(m.p.c.first_name, sizeof m.p.c.first_name, "First%d", index);
    std::snprintf(m.p.c.last_name, sizeof m.p.c.last_name, "Last%d", index);
    std::snprintf(m.p.c.number, sizeof m.p.c.number, "%d", index % 100);
    m.p.str = static_cast<int8_t>(index % 100);
    m.list_idx = index;
    return m;
}

/// League bytes: teams with rosters 36 x t + k, `players` players.
inline std::vector<uint8_t> make_league_bytes(int players) {
    // Bytes that are not filled in below stay zero. players must be above 0, because the roster
    // entries are taken modulo that count.
    std::vector<uint8_t> bytes(
        static_cast<size_t>(league_file::kPlayers) + sizeof(MasterPlayer_s) * players, 0);
    for (int t = 0; t < kNumTeams; ++t) {
        TeamAttrs_s a{};
        std::snprintf(a.h.name, sizeof a.h.name, "Team %d", t);
        std::snprintf(a.h.abbr, sizeof a.h.abbr, "T%s", std::to_string(t).c_str());
        a.h.colour_set = static_cast<int8_t>(t + 1);
        // Entries wrap at the end of the player list. With 1200 players team 31 ends at 1151 and
        // nobody is listed twice; with 1100, team 30 starts at 1080 and is back at player 0 from
        // its 21st entry.
        uint16_t entries[kRosterSize];
        for (int k = 0; k < kRosterSize; ++k)
            entries[k] = static_cast<uint16_t>((t * kRosterSize + k) % players);
        // The copy relies on the roster struct being 36 consecutive 16-bit indexes without
        // padding.
        std::memcpy(&a.h.roster, entries, sizeof entries);
        std::memcpy(bytes.data() + league_file::kTeams + sizeof(TeamAttrs_s) * t, &a, sizeof a);
    }
    for (int c = 0; c < kNumColourSets; ++c)
        bytes[league_file::kColours + 36 * c] = static_cast<uint8_t>(c);
    for (int i = 0; i < players; ++i) {
        MasterPlayer_s m = make_player(i);
        std::memcpy(bytes.data() + league_file::kPlayers + sizeof(MasterPlayer_s) * i, &m,
                    sizeof m);
    }
    return bytes;
}

/// A writable directory and a shipped-data folder holding a league file.
class LeagueDirs {
  public:
    // The global records are reset first, so that nothing loaded by an earlier test shows through.
    LeagueDirs() {
        reset_all_records();
        std::filesystem::create_directories(shipped_.path() / "files");
        setWritableDirectory(writable_.str());
        setSharedDataDirectory(shipped_.str());
    }
    // This changes the shipped file alone; a writable copy from an earlier load stays as it is.
    void ship(const std::string& name, const std::vector<uint8_t>& bytes) {
        write_bytes(shipped_.path() / "files" / name, bytes);
    }
    std::filesystem::path writable(const std::string& name) const {
        return writable_.path() / name;
    }
    std::filesystem::path shipped(const std::string& name) const {
        return shipped_.path() / "files" / name;
    }

  private:
    TempDir writable_;
    TempDir shipped_;
};

}  // namespace kvtest
