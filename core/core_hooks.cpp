#include "core/core_hooks.h"

core_hooks_s core_hooks{};
