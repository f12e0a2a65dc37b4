// The pictures behind the image codes: every code shows a frame the shipped
// sheets hold, each side in its own picture set, and the field seen the other
// way round shows the mirrored frames.
#include "animation/image_sequence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "animation/animation_records.h"
#include "support/test_support.h"

namespace {

std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Picture code of pose p, step k, for the half h.
int picture(int h, int p, int k) {
    return sequence[h][img_set[p] + k];
}

TEST(ImageSequence, EveryCodeNamesAShippedPictureOrNone) {
    const std::string assets = read_text(kvtest::source_dir() / "assets/art/asset_list.txt");
    const std::string colour =
        read_text(kvtest::share_dir() / "images_players/iphone/colorset.plist");
    const std::string white =
        read_text(kvtest::share_dir() / "images_players/iphone/whiteset.plist");
    ASSERT_FALSE(assets.empty());
    for (int h = 0; h < 2; ++h) {
        for (int code = 0; code < kNumImageCodes; ++code) {
            SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(code));
            const int v = sequence[h][code];
            if (v == kHiddenPicture) continue;
            const std::string name = picture_name(v);
            ASSERT_FALSE(name.empty()) << v;
            if (v < kNumPlayerImages) {
                if (!colour.empty()) {
                    EXPECT_NE((v < 78 ? colour : white).find(name), std::string::npos) << name;
                }
            } else {
                EXPECT_NE(assets.find(name + " "), std::string::npos) << name;
            }
        }
    }
    EXPECT_EQ(playerImages[0], "players1_0_0.png");
    EXPECT_EQ(playerImages[155], "players2_5_12.png");
    EXPECT_EQ(getFrameName(164), "ball_08.png");
    EXPECT_EQ(getFrameName(167), "");
}

TEST(ImageSequence, OffenceAndDefenceWearTheirOwnSets) {
    // Running poses of each side, their pictures in the side's set.
    for (int h = 0; h < 2; ++h) {
        for (int p : {2, 3, 6, 7, 8, 19, 26, 27, 64, 66}) EXPECT_LT(picture(h, p, 0), 78) << p;
        for (int p : {38, 40, 41, 43, 46, 48, 49, 52, 65, 70}) {
            EXPECT_GE(picture(h, p, 0), 78) << p;
            EXPECT_LT(picture(h, p, 0), kNumPlayerImages) << p;
        }
    }
    // The ball, its shadow and the arrow; a hidden code draws nothing.
    EXPECT_EQ(picture(0, 74, 0), 165);
    EXPECT_EQ(picture(0, 74, 1), 166);
    EXPECT_EQ(picture(1, 74, 1), 166);
    EXPECT_EQ(picture(0, 75, 0), kHiddenPicture);
    EXPECT_GE(picture(0, 59, 0), 156);
    EXPECT_GE(picture(0, 61, 0), 169);
}

TEST(ImageSequence, TheOtherHalfMirrorsTheField) {
    // Running downfield faces right when the offence attacks toward larger
    // x and left the other way round; across the field the camera view and
    // the view from behind swap.
    const int group_right = 0, group_left = 1, group_camera = 2, group_away = 3;
    EXPECT_EQ(picture(0, 3, 0) / 13, group_right);
    EXPECT_EQ(picture(1, 3, 0) / 13, group_left);
    EXPECT_EQ(picture(0, 6, 0) / 13, group_left);
    EXPECT_EQ(picture(1, 6, 0) / 13, group_right);
    EXPECT_EQ(picture(0, 7, 0) / 13, group_camera);
    EXPECT_EQ(picture(1, 7, 0) / 13, group_away);
    EXPECT_EQ((picture(0, 49, 0) - 78) / 13, group_left);
    EXPECT_EQ((picture(1, 49, 0) - 78) / 13, group_right);
    // Celebrations face the camera both ways.
    EXPECT_EQ(picture(0, 64, 0) / 13, group_camera);
    EXPECT_EQ(picture(1, 64, 0) / 13, group_camera);
    // Every running cycle shows the stride frames 1-4.
    std::set<int> frames;
    for (int k = 0; k < img_set_size[3]; ++k) frames.insert(picture(0, 3, k) % 13);
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
