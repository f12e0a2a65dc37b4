// Ratings changes with age: at the end of every career season each rostered
// player of the league ages a year and his ratings may rise or fall, by his
// position group and age; each team's two line units change by rating level.
#pragma once

#include "records/league_records.h"

/// The yearly ratings pass over `allPlayers` and `allTeams`.
class CareerRatingsManager {
  public:
    /// Every team in order: its lines, then its listed players (a player
    /// listed twice changes twice).
    static void agePlayersOneYear();
    // Each returns whether anything changed.
    static bool updateRatingsForOffLine(TeamAttrs_s& team);
    static bool updateRatingsForDefLine(TeamAttrs_s& team);
    /// `slot` is the offence roster slot (0-1 quarterbacks, 2-5 backs, 6-13 receivers).
    static bool updateRatingsForOffensivePlayer(player_s& p, int slot);
    static bool updateRatingsForDefensivePlayer(player_s& p);
    static bool updateRatingsForKicker(player_s& p);
    static bool updateRatingsForPunter(player_s& p);
    static bool updateRatingsForKickReturner(player_s& p);
    static bool updateRatingsForPuntReturner(player_s& p);
    /// A player's age this career year: his age at entry plus the seasons since.
    static int playerAge(const player_s& p);
};
