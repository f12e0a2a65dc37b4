// Weather particle definitions and their textures.
#pragma once

#include <string>

#include "canvas.h"

namespace ag {

/// The definition text of "snowflakes.plist" or "driving_rain.plist" for a
/// screen class that covers cover_w x cover_h design units.
std::string particle_text(const std::string& name, int cover_w, int cover_h);

void draw_snowflake(Canvas& c);
void draw_raindrop(Canvas& c);

}  // namespace ag
