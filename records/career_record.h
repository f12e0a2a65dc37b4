// The career record: the user's tenure as head coach, stored byte for byte
// at offset 72 of the career league file.
#pragma once

#include <cstdint>

#include "records/record_check.h"

#pragma pack(push, 1)
/// One career (112 bytes). Phases: 0 Offseason, 1 Draft, 2 Preseason, 3 Season Play.
struct career_s {
    uint8_t reserved_0[24];     // +0   zero
    char first_name[24];        // +24  coach's first name, at most 23 characters
    char last_name[24];         // +48  coach's last name
    char placeholder[24];       // +72  fixed word of the blank record, never shown
    int16_t first_year;         // +96  year of the first season; 0 means no career
    uint8_t unread_98[4];       // +98  25,7,8,7 blank; 25,5,5,5 in a new career
    int8_t user_team;           // +102 the user's league team (0-31)
    uint8_t unread_103[3];      // +103 1,1,1
    uint8_t unread_106;         // +106 0
    uint8_t qtr_length_option;  // +107 quarter-length option of the career's games (0-3)
    uint8_t reserved_108;       // +108
    int8_t seasons_completed;   // +109 index of the current career season
    int8_t week;                // +110 the current season's week
    int8_t phase;               // +111 0 Offseason .. 3 Season Play
};
#pragma pack(pop)
static_assert(sizeof(career_s) == 112);
KV_AT(career_s, first_name, 24);
KV_AT(career_s, last_name, 48);
KV_AT(career_s, placeholder, 72);
KV_AT(career_s, first_year, 96);
KV_AT(career_s, unread_98, 98);
KV_AT(career_s, user_team, 102);
KV_AT(career_s, unread_103, 103);
KV_AT(career_s, unread_106, 106);
KV_AT(career_s, qtr_length_option, 107);
KV_AT(career_s, seasons_completed, 109);
KV_AT(career_s, week, 110);
KV_AT(career_s, phase, 111);

extern career_s curr_career;  ///< the career being played (all zero outside a career)

/// The career season a screen shows (index from 0); -1 stands for the career
/// totals in the leader lists.
extern int32_t seasonViewing;
