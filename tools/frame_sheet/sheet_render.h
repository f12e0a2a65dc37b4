// Drawing the frame arrays of the last build as a contact sheet: one cell a
// frame, the field as the playback's view shows it (its yard lines slanted by
// the same projection), the offence in red, the defence in blue, the ball,
// its shadow and the carrier's ring.
#pragma once

#include "common/png_image.h"

namespace sheet {

/// Which frames and how they are laid out.
struct Layout {
    int every = 1;    ///< draw every n-th frame (the last one always)
    int columns = 4;  ///< cells a row
};

/// The contact sheet of frames 0..num_frames-1 as they are in the arrays,
/// every pixel opaque.
kvtool::Image draw_sheet(const Layout& layout);

}  // namespace sheet
