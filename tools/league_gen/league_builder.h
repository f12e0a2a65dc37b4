// Builds the shipped league from its checked sources: the 32 team records,
// the 33 colour sets and every player, then the byte image of the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league_sources.h"
#include "records/league_records.h"

namespace league_gen {

/// The seeded generator of the tool (splitmix64): the same seed gives the
/// same draws on every machine, so the same sources give the same file.
class Dice {
  public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 to n-1; 0 when n is not positive.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    /// lo to hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    /// True with a chance of `pct` percent.
    bool percent(int pct) { return below(100) < pct; }

  private:
    uint64_t state_;
};

/// Players per team roster and the free agents after them.
constexpr int kRosteredPlayers = kNumTeams * kRosterSize;  // 1152
constexpr int kFreeAgents = 128;
constexpr int kLeaguePlayers = kRosteredPlayers + kFreeAgents;

/// A player's position group, which decides the ratings he carries.
enum class Role : int { QB, HB, FB, TE, WR, DL, LB, DB, K, P, KR, PR };

/// The built league, every player under his own (intended) name.
struct League {
    TeamAttrs_s teams[kNumTeams] = {};
    UIColorSet_s colours[kNumColourSets] = {};
    std::vector<MasterPlayer_s> players;
    std::vector<Role> roles;  ///< by player index
};

League build_league(const LeagueSources& sources);

/// The names as the file must hold them: the loader swaps the first and
/// last names of records i and i + 512 (i < 512), so each of records 0-1023
/// is written with its partner's names.
void exchange_names(std::vector<MasterPlayer_s>& players);

/// The whole file: header, blank career record, teams, blank previous
/// ratings, colour sets, then the players with exchanged names.
std::vector<uint8_t> league_file_image(const League& league);

/// The readable roster: one line per player, "index, first, last, number,
/// team (-1 free agent), role", tab-separated, under the intended names.
std::string roster_listing(const League& league);

}  // namespace league_gen
