/*
 * Resolves short file names to full paths, and reads, measures, removes and writes files. The
 * reading calls go through fullPathForFilename, which answers from found_ when it can and
 * otherwise has searchFor probe the disk, so even const lookups may change shared state. Folders
 * are stored with a trailing slash, which lets paths be built by plain joining. Changing the root,
 * adding a search path or setting the resolution order empties found_.
 */
#include "engine/file_utils.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/main_thread.h"

namespace fs = std::filesystem;

namespace kv {

static FileUtils* g_files = nullptr;

FileUtils* FileUtils::getInstance() {
    if (!g_files) g_files = new FileUtils();
    return g_files;
}

void FileUtils::destroyInstance() {
    delete g_files;
    g_files = nullptr;
}

// An empty string stays empty, so an unset folder does not turn into "/", the root of the file
// system.
static std::string with_slash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

void FileUtils::setDefaultResourceRootPath(const std::string& root) {
    root_ = with_slash(root);
    found_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(with_slash(path));
    found_.clear();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
    resolutions_.clear();
    for (const std::string& r : order) resolutions_.push_back(with_slash(r));
    found_.clear();
}

// The error_code form makes a failed look count as "no file" instead of throwing. Folders are
// refused too.
static bool is_file(const std::string& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolutePath(name)) return is_file(name) ? name : std::string();
    auto known = found_.find(name);
    if (known != found_.end()) {
        // The file may have gone since it was found; then the entry is dropped and the full search
        // runs again.
        if (is_file(known->second)) return known->second;
        found_.erase(known);
    }
    std::string p = searchFor(name);
    // Misses are not remembered, so a file that appears later is still found.
    if (!p.empty()) found_[name] = p;
    return p;
}

// With root "/d/", search path "a/" and resolution "hd/", the name "x" is tried as /d/a/hd/x,
// /d/a/x, /d/hd/x and /d/x.
std::string FileUtils::searchFor(const std::string& name) const {
    std::vector<std::string> bases;
    for (const std::string& s : searchPaths_) bases.push_back(isAbsolutePath(s) ? s : root_ + s);
    bases.push_back(root_);
    for (const std::string& base : bases) {
        for (const std::string& res : resolutions_) {
            std::string p = base + res + name;
            if (is_file(p)) return p;
        }
        std::string p = base + name;
        if (is_file(p)) return p;
    }
    return {};
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) return {};
    std::ifstream in(full, std::ios::binary);
    // Copies raw bytes without skipping blanks. A stream that failed to open gives an empty
    // vector, the same as an empty file.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<uint8_t> d = getDataFromFile(name);
    return std::string(d.begin(), d.end());
}

std::string FileUtils::getWritablePath() const {
    return writable_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = with_slash(dir);
}

bool FileUtils::isFileExist(const std::string& name) const {
    if (isAbsolutePath(name)) return is_file(name);
    return !fullPathForFilename(name).empty();
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // The path is used as given, without a search. A path that was not there also returns false.
    return fs::remove(path, ec) && !ec;
}

long FileUtils::getFileSize(const std::string& path) const {
    std::string p = isAbsolutePath(path) ? path : fullPathForFilename(path);
    std::error_code ec;
    if (p.empty() || !fs::is_regular_file(p, ec)) return -1;
    auto n = fs::file_size(p, ec);
    return ec ? -1 : static_cast<long>(n);
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& bytes) const {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before "&& ok" so that it runs even after a failed write; fclose below must
    // run to release the handle.
    ok = std::fflush(f) == 0 && ok;
    // fflush hands the buffer to the system and fsync asks for it to reach the disk. Both must
    // come before the rename, or the final name could point at incomplete data after a power cut.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The measuring pass uses up its va_list, so it gets a copy and the writing pass keeps the
    // original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        // One byte more for the closing null, trimmed afterwards: for "abc" the size goes 4, then
        // 3.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

}  // namespace kv
