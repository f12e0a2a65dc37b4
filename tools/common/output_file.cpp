/*
 * Writes the bytes to a sibling ".part" file, renames it over the target only once closed cleanly,
 * and removes it on failure.
 */
#include "common/output_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kvtool {

bool replace_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string tmp = path + ".part";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    bool ok = n == bytes.size();
    // fclose flushes buffered bytes, so a full disk may only show here.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace kvtool
