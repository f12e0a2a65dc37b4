/*
 * Tests side, slot and code before touching a table. The name lookups build on each other: last
 * name from name block, name block from player record, so the range test sits in one place.
 */
#include "ui/game_lookup.h"

#include <cstring>

#include "core/league_file.h"
#include "core/positions.h"
#include "records/game_record.h"
#include "ui/display_texts.h"

bool validSide(int side) {
    return side == 0 || side == 1;
}

std::string sideTeamName(int side) {
    if (!validSide(side)) return kUnknownText;
    return field_text(team[side].h.name);
}

std::string sideTeamNameCap(int side) {
    return capitalizeString(sideTeamName(side));
}

std::string sideTeamAbbr(int side) {
    if (!validSide(side)) return kUnknownText;
    return field_text(team[side].h.abbr);
}

const player_s* sidePlayer(int side, int slot) {
    if (!validSide(side) || slot < 0 || slot >= kRosterSize) return nullptr;
    return &team[side].players[slot];
}

name_s sideName(int side, int slot) {
    if (const player_s* p = sidePlayer(side, slot)) return nameOf(*p);
    // Zeroed first, so bytes after the copied fallback text stay zero.
    name_s n{};
    std::memcpy(n.last, kUnknownText.c_str(), kUnknownText.size());
    return n;
}

std::string sideLastName(int side, int slot) {
    name_s n = sideName(side, slot);
    return field_text(n.last);
}

std::string positionShort(int code) {
    // A code in range can still have a null entry, from which no string may be built.
    if (code < 0 || code >= 30 || !position_str[code]) return kUnknownText;
    return position_str[code];
}

std::string positionLong(int code) {
    if (code < 0 || code >= 30 || !long_position_str[code]) return kUnknownText;
    return long_position_str[code];
}
