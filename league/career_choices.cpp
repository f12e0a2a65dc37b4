/*
 * Sets and reads menu choices directly in the shared season and career records, so a choice
 * reaches disk only when other code writes that record.
 */
#include "league/career_choices.h"

#include <cstdint>
#include <cstring>

#include "core/game_options.h"
#include "records/career_record.h"
#include "records/season_record.h"

void markCareerSeason() {
    curr_season.career_flag = 1;
}

void markSingleSeason() {
    curr_season.career_flag = 0;
}

// The record holds the index in one signed byte, so it must not exceed 127.
void chooseCareerTeam(int team) {
    curr_career.user_team = static_cast<int8_t>(team);
}

int careerQtrLengthOptionInForce() {
    // Stored back as well as returned, so a later write of the record keeps the corrected option.
    curr_career.qtr_length_option =
        static_cast<uint8_t>(quarterLengthOptionOf(curr_career.qtr_length_option));
    return curr_career.qtr_length_option;
}

int seasonQtrLengthOptionInForce() {
    curr_season.qtr_length_option =
        static_cast<uint8_t>(quarterLengthOptionOf(curr_season.qtr_length_option));
    return curr_season.qtr_length_option;
}

void clearCareerRecord() {
    // A zero first_year marks the record as holding no career; the zeroed user_team cannot, since
    // 0 is a valid team index.
    std::memset(&curr_career, 0, sizeof curr_career);
}
