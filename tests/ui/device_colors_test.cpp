// Device classes, the scale rule, the visible area, and the colour sets.
#include <gtest/gtest.h>

#include <utility>

#include "core/league_file.h"
#include "records/game_record.h"
#include "ui/colors.h"
#include "ui/device.h"
#include "ui/ui_fixture.h"

namespace kvtest {
namespace {

// Starts the UI at chosen pixel sizes to test device classes and layout measures, and fills the
// global colour tables to test which colours each side gets. Device functions answer for the
// screen most recently started, so every row of a size table calls start() before it reads them.
// For colours, loadUIColors() copies the sets named by the two team records into uiColorSet, so it
// has to run again after a team's number changes. The getters then choose between a slot and the
// neutral set.
class DeviceTest : public UiTest {};

TEST_F(DeviceTest, ClassTestsAndScaleRuleBySize) {
    struct Case {
        int w, h;
        bool hd, std_, i5, ihd, android, iphone, retina;
        float scale;
    };
    // A row has at most one device class set, while retina is a separate flag that can accompany
    // it. The last row matches no class and falls back to scale 1.
    const Case cases[] = {
        {2048, 1536, true, false, false, false, false, false, true, 4},
        {1024, 768, false, true, false, false, false, false, false, 2},
        {1136, 640, false, false, true, false, false, false, true, 2},
        {960, 640, false, false, false, true, false, false, true, 2},
        {480, 320, false, false, false, false, false, true, false, 1},
        {1024, 600, false, true, false, false, false, false, false, 2},  // the width alone decides
        {1334, 750, false, false, true, false, false, false, true, 2},
        {2208, 1242, false, false, true, false, false, false, true, 2},
        {1920, 1080, false, false, false, false, true, false, true, 2},
        {1080, 1080, false, false, false, false, false, false, false,
         1},  // neither above nor below 1080
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        start(c.w, c.h);
        EXPECT_EQ(isIpadHd(), c.hd);
        EXPECT_EQ(isIpadStd(), c.std_);
        EXPECT_EQ(isIphone5(), c.i5);
        EXPECT_EQ(isIphoneHd(), c.ihd);
        EXPECT_EQ(isHighResAndroid(), c.android);
        EXPECT_EQ(isIphone(), c.iphone);
        EXPECT_EQ(isRetinaDevice(), c.retina);
        // Comparing floats exactly works here because the factors are the whole numbers 1, 2 and
        // 4.
        EXPECT_EQ(deviceScale(), c.scale);
        // 312/156/78: the 2048 class takes 312 although it is a retina class too.
        EXPECT_EQ(scaled(78), 78 * c.scale);
    }
}

TEST_F(DeviceTest, VisibleAreaAndInformationStrip) {
    start(960, 640);
    EXPECT_EQ(screenCenter(), kv::Vec2(480, 320));
    EXPECT_EQ(screenRightX(), 960);
    EXPECT_EQ(screenTopY(), 640);
    // Entry i belongs to kDeviceSizes[i], so reordering that table means reordering these heights
    // too.
    const float strip[5] = {432, 216, 206, 206, 103};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kDeviceSizes[i].name);
        start(kDeviceSizes[i].width, kDeviceSizes[i].height);
        EXPECT_EQ(swipingDescriptionY(), strip[i]);
        EXPECT_EQ(swipingDescriptionLayerY(), strip[i]);
    }
}

class ColorsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Buttons hold i, labels 100 + i and borders 200 + i, so one red value tells both the set
        // and the part it came from. The largest of these fits a byte while i stays at or below
        // 55.
        for (int i = 0; i < kNumColourSets; ++i) {
            uint8_t v = static_cast<uint8_t>(i);
            colorsets[i] = UIColorSet_s{};
            colorsets[i].button[0] = v;
            colorsets[i].label[0] = static_cast<uint8_t>(100 + i);
            colorsets[i].border[0] = static_cast<uint8_t>(200 + i);
        }
        game.team_idx[0] = 3;
        game.team_idx[1] = 7;
        team[0].h.colour_set = 4;
        team[1].h.colour_set = 8;
        // This comes last because it copies the sets chosen by the colour numbers assigned just
        // above.
        loadUIColors();
    }
};

TEST_F(ColorsTest, SideGettersFollowTheSlotsAndMissingTeams) {
    EXPECT_EQ(buttonColorForTeam(0).r, 4);
    EXPECT_EQ(buttonColorForTeam(1).r, 8);
    // Side 1 uses set 8, so its label is 100 + 8; side 0 uses set 4, so its border is 200 + 4.
    EXPECT_EQ(labelColorForTeam(1).r, 108);
    EXPECT_EQ(borderColorForTeam(0).r, 204);
    // Side numbers other than 0, 1 and 2 are treated as side 0.
    EXPECT_EQ(buttonColorForTeam(7), buttonColorForTeam(0));
    EXPECT_EQ(buttonColorForTeam(-3), buttonColorForTeam(0));
    // Side 2 is neutral: set 0's fill, but always white text.
    EXPECT_EQ(buttonColorForTeam(2).r, 0);
    EXPECT_EQ(labelColorForTeam(2), kv::Color3B::WHITE);
    // No reload follows: the getters look at team_idx on each call, so the side turns neutral at
    // once.
    game.team_idx[1] = -1;
    EXPECT_EQ(buttonColorForTeam(1).r, 0);
    EXPECT_EQ(labelColorForTeam(1), kv::Color3B::WHITE);
}

TEST_F(ColorsTest, TeamNumbersOutsideTheTableUseTheNeutralSet) {
    struct Case {
        int8_t number;
        int slot_set;  // set shown in the slot
        int own_set;   // set of the getters that take the team record
    } cases[] = {{0, 0, 0},  {1, 1, 1},  {31, 31, 31}, {32, 32, 32},
                 {33, 0, 0}, {-2, 0, 0}, {100, 0, 0}};
    for (const Case& c : cases) {
        // The cast makes the trace print a number; an int8_t would be printed as a character.
        SCOPED_TRACE(int(c.number));
        team[0].h.colour_set = c.number;
        // No row expects 99, so a load that failed to write the slot could not pass unnoticed.
        uiColorSet[0].button[0] = 99;
        loadUIColors();
        EXPECT_EQ(uiColorSet[0].button[0], c.slot_set);
        EXPECT_EQ(buttonColorForTeam(team[0]).r, c.own_set);
        EXPECT_EQ(labelColorForTeam(team[0]).r, 100 + c.own_set);
    }
    // 100 names the neutral set; any other number outside the table leaves
    // the record as it was.
    for (const auto& [index, button] :
         {std::pair{32, 32}, {100, 0}, {33, 77}, {40, 77}, {-1, 77}}) {
        SCOPED_TRACE(index);
        UIColorSet_s filled{};
        filled.button[0] = 77;
        loadColors(filled, index);
        EXPECT_EQ(filled.button[0], button);
    }
    loadUIColors(5, 3);  // no such slot: nothing is written
    // Slot 2 still holds the neutral set, so the refused slot number did not spill into its
    // neighbour.
    EXPECT_EQ(uiColorSet[2].button[0], 0);
}

TEST_F(ColorsTest, CurrentSlotAndRows) {
    setUIColorset(1);
    // The setter ignores 3 and keeps slot 1. Writing 9 straight into the variable gets past that
    // check, and then the getter answers with 2.
    setUIColorset(3);
    EXPECT_EQ(getUiColorset(), 1);
    uiColorsetSlot = 9;
    EXPECT_EQ(getUiColorset(), 2);
    EXPECT_EQ(rowColor(5), kv::Color3B(156, 202, 255));
    EXPECT_EQ(rowColor(0), kv::Color3B::WHITE);
    EXPECT_EQ(rowTextColor(), kv::Color3B::BLACK);
}

}  // namespace
}  // namespace kvtest
