#include "league/career_choices.h"

#include <cstdint>
#include <cstring>

#include "records/career_record.h"
#include "records/season_record.h"

void markCareerSeason() {
    curr_season.career_flag = 1;
}

void markSingleSeason() {
    curr_season.career_flag = 0;
}

void chooseCareerTeam(int team) {
    curr_career.user_team = static_cast<int8_t>(team);
}

int careerQtrLengthOptionInForce() {
    if (curr_career.qtr_length_option > 3) curr_career.qtr_length_option = 0;
    return curr_career.qtr_length_option;
}

int seasonQtrLengthOptionInForce() {
    if (curr_season.qtr_length_option > 3) curr_season.qtr_length_option = 0;
    return curr_season.qtr_length_option;
}

void clearCareerRecord() {
    std::memset(&curr_career, 0, sizeof curr_career);
}
