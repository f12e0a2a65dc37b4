/*
 * Holds the one definition of the release number that other code links against.
 */
#include "core/release.h"

const int32_t releaseVersion = 20151105;
