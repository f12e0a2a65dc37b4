// The user-defaults file: what is read must write back and read the same.
#include <string>

#include "engine/user_default.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto values =
        kv::UserDefault::decode(std::string(reinterpret_cast<const char*>(data), size));
    if (kv::UserDefault::decode(kv::UserDefault::encode(values)) != values) __builtin_trap();
    return 0;
}
