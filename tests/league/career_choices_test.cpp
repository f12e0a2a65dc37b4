#include "league/career_choices.h"

#include <gtest/gtest.h>

#include "dispatch/records_reset.h"
#include "league/season_record.h"
#include "records/career_record.h"
#include "records/season_record.h"

namespace {

class CareerChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_all_records(); }
};

// A stored quarter-length option outside 0-3 means 15:00 quarters, and the
// record is put right so the next write stores the option in force.
TEST_F(CareerChoicesTest, QuarterLengthOptionInForceRepairsAStrayValue) {
    const struct { uint8_t stored, in_force; } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 0}, {255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.stored});
        curr_career.qtr_length_option = c.stored;
        curr_season.qtr_length_option = c.stored;
        EXPECT_EQ(careerQtrLengthOptionInForce(), c.in_force);
        EXPECT_EQ(seasonQtrLengthOptionInForce(), c.in_force);
        EXPECT_EQ(curr_career.qtr_length_option, c.in_force);
        EXPECT_EQ(curr_season.qtr_length_option, c.in_force);
    }
}

// A value that is no option is refused before the career is read again.
TEST_F(CareerChoicesTest, QuarterLengthOptionRefusesAValueThatIsNoOption) {
    for (int bad : {4, -1, 255}) {
        curr_career.qtr_length_option = 2;
        setCareerQtrLengthOption(bad);
        EXPECT_EQ(curr_career.qtr_length_option, 2) << bad;
    }
}

}  // namespace
