// The fixed names of the two numberings of players: a team's roster slots
// (offence 0-13, defence 0-15) and a line-up's 30 field positions.
#pragma once

#include <cstdint>

extern const char* const position_str[30];       ///< field positions, short names
extern const char* const long_position_str[30];  ///< field positions, long names
extern const char* const off_roster_str[14];     ///< offensive roster slots ("QB1" .. "WR ")
extern const char* const holeString[10];         ///< hole names of the running plays
extern const char* const positionRunningDesignation[6];
extern const char* const ordinal_str[5];
extern const char* const down_str[4];      ///< entry d-1 for down (or quarter) d
extern const char* const down_num_str[4];  ///< entry d-1 for down (or quarter) d
extern const char* const direction_str[2];
extern const char* const weather_str[7];  ///< precipitation 0-3, then wind 4-6
extern const char* const rain_str[4];
extern const char* const wind_str[3];  ///< wind 4-6, indexed from 0

bool isBackupOffensivePlayer(int slot);
bool isOffensiveBC(int position);
const char* getHole(int hole);
const char* getPositionRunningDesignation(int position);
const char* getSimpleOffensiveRosterPosition(int slot, bool long_form);
const char* getShortOffensiveRosterPosition(int slot);
const char* getShortOffensiveRosterPosition2(int slot);
const char* getLongRosterOffensivePosition(int slot);
const char* getLongRosterDefensivePosition(int index);
const char* getShortRosterDefensivePosition(int index);
