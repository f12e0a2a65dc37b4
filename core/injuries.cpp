#include "core/injuries.h"

#include "core/call_predicates.h"
#include "core/league_file.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/side_setup.h"
#include "records/call_codes.h"
#include "records/game_record.h"

const char* const injurytype_str[8] = {
    "He just got his bell rung",    "He had his wind knocked out", "It seems to be his ankle",
    "It could be serious",          "It looks like his hamstring", "They're taping his ankle",
    "They say he has a concussion", "They're wrapping his ribs",
};

namespace {

constexpr int8_t kFree = -1;      // 255 in the block: no man in the category
constexpr int kOutForGame = 100;  // durations from 100 up last the whole game

injury_s& block() {
    return game.injury;
}

/// The side that had the ball at the snap.
int snap_side() {
    return game.play_display.offense_side != 0 ? 1 : 0;
}

/// The team player of roster slot `slot`: offence slots 0-13, defence indexes
/// 0-15 (team slots 14-29).
const player_s* roster_player(int side, int slot, bool offence) {
    int max = offence ? kOffenceSlots : kDefenceSlots;
    if (slot < 0 || slot >= max) return nullptr;
    return &team[side].players[offence ? slot : kSlotFirstDefender + slot];
}

int durability_of(int side, int slot, bool offence) {
    const player_s* p = roster_player(side, slot, offence);
    return p != nullptr ? p->c.durability : 0;
}

/// A man whose count ran out comes back; true when he takes a field position
/// again (and nothing more happens on this play).
bool return_injured_men() {
    injury_s& b = block();
    for (int side = 0; side < 2; ++side) {
        for (int cat = 0; cat < kInjuryCategories; ++cat) {
            if (b.injured_slot[side][cat] == kFree) continue;
            if (b.duration[side][cat] >= kOutForGame) continue;
            // A count of 1 (or a damaged 0) means he is due back now.
            bool due = b.duration[side][cat] <= 1;
            if (!due) {
                b.duration[side][cat] = static_cast<uint8_t>(b.duration[side][cat] - 1);
                continue;
            }
            b.duration[side][cat] = 0;
            int8_t slot = b.injured_slot[side][cat];
            int8_t position = b.injured_pos[side][cat];
            b.injured_slot[side][cat] = kFree;
            if (position < 0 || position >= kLineupPositions) continue;
            b.state = kInjuryReturns;
            b.side = static_cast<uint8_t>(side);
            b.roster_slot = static_cast<uint8_t>(slot);
            b.lineup_pos = static_cast<uint8_t>(position);
            game.lineup[side][position] = slot;
            if (position == 0 && side == snap_side()) current_qb = slot;
            return true;
        }
    }
    return false;
}

/// Plays on which nobody gets hurt: kicks, scores, kneel-downs and tries.
bool injury_free_play() {
    const offcall_s& c = game.offcall;
    const result_s& r = game.result;
    if (c.kind >= kKindKickoff && c.kind <= kKindPunt) return true;
    if (r.result_code == kResultTouchdown || r.result_code == kResultKickGood) return true;
    if (r.scoring_code == kScoringTouchdown || r.scoring_code == kScoringSafety) return true;
    if (c.kind == kKindRun && c.play == kPlayKneel) return true;
    return game.conversion_pending != 0 || game.injuries_on == 0;
}

/// Formation slot of the offensive man who gets hurt; above 21 none.
int offensive_slot() {
    int g = Random(100);
    bool hb_pass = game.offcall.play == kPlayHBPass;
    if (g <= 54) return game.offcall.carrier;
    if (g <= 59 && !hb_pass) return 0;
    if (g <= 79) {
        if (Random(100) <= 49) return 1;
        return just_one_back() ? 1 : 2;
    }
    if (Random(100) <= 24) return just_one_back() ? 2 : 3 + Random(3);
    return 3 + Random(3);
}

}  // namespace

bool an_offensive_player(int position) {
    return (position >= 0 && position <= 10) || (position >= 22 && position <= 24);
}

void check_for_injury_report() {
    block().state = kInjuryNone;
    if (return_injured_men()) return;
    if (injury_free_play()) return;
    if (Random(100) <= 8) determine_injury();
}

void determine_injury() {
    injury_s& b = block();
    b.state = kInjuryOnLastPlay;
    int poss = snap_side();
    int side;
    int position;
    bool offence;
    bool stands;
    if (Random(100) > 54) {
        // A linebacker (formation slots 4-6) or a defensive back (7-10).
        side = 1 - poss;
        offence = false;
        int entry = Random(100) <= 49 ? 15 + Random(3) : 18 + Random(4);
        position = game.roles[entry];
        int slot = position < kLineupPositions ? game.lineup[side][position] : -1;
        stands = Random(20) <= 12 - durability_of(side, slot, false);
    } else {
        side = poss;
        offence = true;
        int formation_slot = offensive_slot();
        if (formation_slot < 0 || formation_slot > 21) {
            b.state = kInjuryNone;
            return;
        }
        position = game.roles[formation_slot];
        determine_available_off_ends(game.offcall.strength);
        int slot = position < kLineupPositions ? game.lineup[side][position] : -1;
        stands = Random(20) < 12 - durability_of(side, slot, true);
    }
    if (!stands || position >= kLineupPositions) {
        b.state = kInjuryNone;
        return;
    }
    int category = injury_category[position];
    int8_t man = game.lineup[side][position];
    int8_t replacement = available_men[position][0];
    if (replacement == man) replacement = available_men[position][1];
    // No replacement for the position (the offensive line): nobody leaves.
    if (category < 0 || category >= kInjuryCategories || b.injured_slot[side][category] != kFree ||
        replacement < 0) {
        b.state = kInjuryNone;
        return;
    }
    b.injured_slot[side][category] = man;
    b.injured_pos[side][category] = static_cast<int8_t>(position);
    b.side = static_cast<uint8_t>(side);
    b.roster_slot = static_cast<uint8_t>(man);
    b.replacement_slot = static_cast<uint8_t>(replacement);
    b.lineup_pos = static_cast<uint8_t>(position);
    game.lineup[side][position] = replacement;
    b.duration[side][category] = static_cast<uint8_t>(compute_duration(offence ? 1 : 0));
    if (position == 0) current_qb = replacement;
}

int compute_duration(int offence) {
    injury_s& b = block();
    int side = b.side != 0 ? 1 : 0;
    int slot = static_cast<int8_t>(b.roster_slot);
    bool off = offence != 0;
    int durability = durability_of(side, slot, off);
    int c = Random(100);
    if (c >= 13 - durability) {
        int plays = 3 + c / 8;
        b.extent = plays <= 8 ? 0 : 2;
        return plays;
    }
    b.extent = 3;
    if (game.season_game != 1 || c >= (13 - durability) / 2) return kOutForGame;
    // Out for weeks of the season. The game's week is the season's current
    // week for every season game that is played.
    int week = game.week;
    int d;
    if (c > 0) {
        d = Random(2);
        if (Random(100) <= 49) d += 1 + Random(3);
        d += week + 1;
    } else {
        d = week <= 15 ? 16 + Random(3) : 22;
    }
    if (roster_player(side, slot, off) != nullptr) {
        int blk = off ? slot : kFirstDefenceBlock + slot;
        game.stats[side].player[blk].injured_through = d + 1;
    }
    return kOutForGame + d - week;
}

void returnInjuredManToLineup() {
    const int side = game.injury.side;
    const int pos = game.injury.lineup_pos;
    if ((side == 0 || side == 1) && pos < kLineupPositions && game.injury.roster_slot < kRosterSize)
        game.lineup[side][pos] = static_cast<int8_t>(game.injury.roster_slot);
}
