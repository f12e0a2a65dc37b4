// Value-initialises every global record, as at launch. Test fixtures call it
// in SetUp so that each case starts from a zero state.
#pragma once

void reset_all_records();
