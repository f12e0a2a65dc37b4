/*
 * Gives the shared pass-assignment table its single storage, zeroed at start-up.
 */
#include "records/call_records.h"

int8_t curr_pass_assignment[30] = {};
