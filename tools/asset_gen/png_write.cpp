/*
 * Puts finished bytes on disk: pictures and texts are first turned into bytes, and write_file then
 * creates the parent folder under a lock shared between threads and replaces the target, throwing
 * if that fails.
 */
#include "png_write.h"

#include <filesystem>
#include <stdexcept>

#include "common/output_file.h"
#include "parallel.h"

namespace ag {

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::lock_guard<std::mutex> lock(folder_mutex());
        std::filesystem::create_directories(p.parent_path());
    }
    if (!kvtool::replace_file(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void write_text(const std::string& path, const std::string& text) {
    write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void write_png(const std::string& path, const Image& img, bool opaque) {
    write_file(path, kvtool::encode_png(img, opaque));
}

}  // namespace ag
