// A particle definition.
#include <string>

#include "engine/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::ParticleDefinition d;
    if (!kv::ParticleDefinition::parse(std::string(reinterpret_cast<const char*>(data), size), d))
        return 0;
    // Both ends are allowed: an accepted definition may hold 0 or 10000 particles, and refused
    // input never gets here.
    if (d.max_particles < 0 || d.max_particles > 10000) __builtin_trap();
    return 0;
}
