// The two bitmap fonts every label of the game is drawn in.
#pragma once

#include <string>

inline const std::string smallFont = "colaborate_light_14.fnt";  ///< body text, captions
inline const std::string largeFont = "colaborate_light_32.fnt";  ///< titles, scores, the clock
