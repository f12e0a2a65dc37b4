/*
 * Defines the shared career state; the zeroed first_year means no career.
 */
#include "records/career_record.h"

career_s curr_career{};
int32_t seasonViewing = 0;
