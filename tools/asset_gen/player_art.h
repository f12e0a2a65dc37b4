// Player and official figures drawn from the pose table
// (assets/art/player_poses.txt), and the player sheets of every colour set.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art.h"

namespace ag {

enum class View { side, front, back };

/// One figure's pose: joints in the 24 x 28 frame at 1x.
struct Pose {
    View view = View::side;
    Vec head, shoulders, hips;
    Vec near_elbow, near_hand, far_elbow, far_hand;
    Vec near_knee, near_foot, far_knee, far_foot;
    bool bare = false;  ///< no helmet on the head
    bool held = false;  ///< a helmet held at `helmet_at`
    Vec helmet_at;
    bool mirrored = false;
};

constexpr int kGroups = 6, kFramesPerGroup = 13;
using PoseTable = std::array<std::array<Pose, kFramesPerGroup>, kGroups>;

/// Reads the table; throws naming the line of a malformed or missing frame.
PoseTable read_poses(const std::string& path);

/// The colours a figure is painted in.
struct Kit {
    Rgba jersey, trim, pants, helmet, stripe, sock;
    bool striped = false;  ///< an official's black-and-white stripes
};

/// The colour-jersey and the white-jersey kits of one colour set.
Kit colour_kit(const TeamColours& t);
Kit white_kit(const TeamColours& t);
Kit official_kit();

/// Draws a figure over the canvas: pose coordinates times `k`, moved by
/// (ox, oy), in base units of the canvas.
void draw_figure(Canvas& c, const Pose& pose, const Kit& kit, float ox, float oy, float k);

/// Writes images_players/<res>/colorset.plist, whiteset.plist and the 64
/// textures, one pair per colour set 1..32 of the league.
void write_player_sheets(const std::string& share, const PoseTable& poses,
                         const std::vector<TeamColours>& sets);

/// Pictures of the officials (ref_td.png, ref_penalty.png); keeps the table
/// for the pictures that show a player.
void add_person_art(DrawerTable& t, const PoseTable* poses);
/// The table given to add_person_art.
const PoseTable& poses();

}  // namespace ag
