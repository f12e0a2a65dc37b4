// The pictures of the image codes: which sprite frame the playback shows for
// each image code of a frame entry. The player frames are "players<t>_<g>_<f>"
// (team set t 1 or 2, group g 0-5, frame f 0-12): group 0 faces right, 1 left,
// 2 the camera, 3 away, 4 and 5 the set plays facing right and left. Offence
// poses use team set 1, defence poses set 2 (the playback swaps the sets for
// the jersey option).
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kNumPlayerImages = 156;  ///< 78 frames a team set
constexpr int kHiddenPicture = 167;    ///< the code of "not drawn"

/// Picture code of each image code: [0] when the offence attacks toward larger
/// x, [1] when toward smaller x (the field seen the other way round).
extern const std::array<std::array<uint8_t, 199>, 2> sequence;

/// Sprite-frame names of the player pictures 0-155, "players1_0_0.png" first.
extern const std::array<std::string, kNumPlayerImages> playerImages;

/// Sprite-frame name of a ball, shadow or arrow picture code 156-177; empty
/// for any other code.
std::string getFrameName(int code);

/// Sprite-frame name of any picture code: a player, the ball, the shadow or
/// the arrow; empty for the hidden code and codes that name no picture.
std::string picture_name(int code);
