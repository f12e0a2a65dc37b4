/*
 * Gives the fuzz targets a scratch directory and puts their input there as files for the loaders
 * to open. setUp() has to run first, since it sets the writable directory in which the other
 * helpers work. putFile() replaces a file whole, while PatchedFile writes its sound bytes once and
 * then only patches them, noting each change in touched_ and cut_ so that restore() can undo it.
 * Each apply() therefore needs a restore() before the next one. A write that falls short aborts
 * the process.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/file_layer.h"
#include "dispatch/records_reset.h"

namespace fs = std::filesystem;

namespace kvfuzz {

static std::string g_dir;
static std::string g_share;

static void remove_dir() {
    std::error_code ec;
    if (!g_dir.empty()) fs::remove_all(g_dir, ec);
}

void setUp() {
    if (!g_dir.empty()) return;
    // In memory where there is such a folder: the loaders flush what they rewrite to disk.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "kelvorant-fuzz-XXXXXX").string();
    // mkdtemp() fills in the X's of `pattern` in place, so g_dir can take the name only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    g_dir = pattern;
    std::atexit(remove_dir);
    const char* share = std::getenv("KV_FUZZ_SHARE");
    // A variable that is set but empty counts as not set.
    g_share = share != nullptr && *share != '\0' ? share : KV_FUZZ_SHARE_DIR;
    setWritableDirectory(g_dir);
    setSharedDataDirectory(g_share);
    reset_all_records();
}

const std::string& shareDir() {
    return g_share;
}

void putFile(const char* name, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(writablePath(name).c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void removeFile(const char* name) {
    deleteFile(name);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return out;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    std::fclose(f);
    return out;
}

static uint32_t read_u32(const uint8_t*& p, const uint8_t* end) {
    uint32_t v = 0;
    // Input that ends early leaves the high bytes 0: the two bytes 0x10 0x02 alone give 0x0210, or
    // 528.
    for (int i = 0; i < 4 && p < end; ++i) v |= uint32_t(*p++) << (8 * i);
    return v;
}

PatchedFile::PatchedFile(const char* name, std::vector<uint8_t> sound)
    : name_(name), path_(writablePath(name)), sound_(std::move(sound)) {
    putFile(name, sound_.data(), sound_.size());
}

void PatchedFile::apply(const uint8_t* data, size_t size) {
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    int fd = ::open(path_.c_str(), O_WRONLY);
    if (fd < 0) std::abort();
    const uint32_t cut = read_u32(p, end);
    while (p < end && !sound_.empty()) {
        const size_t at = read_u32(p, end) % sound_.size();
        size_t len = p < end ? *p++ : 0;
        // Clipped to the input left and to the end of the sound bytes, so a patch never lengthens
        // the file. With 1000 sound bytes, offset 2500 lands at 500; at offset 900 a length of 200
        // shrinks to 100, and the input bytes left over are read as the next patch.
        len = std::min({len, static_cast<size_t>(end - p), sound_.size() - at});
        if (len == 0) continue;
        if (::pwrite(fd, p, len, static_cast<off_t>(at)) != static_cast<ssize_t>(len)) std::abort();
        touched_.emplace_back(at, len);
        p += len;
    }
    // Cutting comes after the patches, as a write past the cut would lengthen the file again.
    if (size >= 4 && cut < sound_.size()) {
        if (::ftruncate(fd, cut) != 0) std::abort();
        cut_ = cut;
    }
    ::close(fd);
}

void PatchedFile::restore() {
    // A loader that rewrote the file (a damaged one replaced) gets it back
    // whole; a cut one gets its tail back.
    std::error_code ec;
    const auto now = fs::file_size(path_, ec);
    const size_t expected = cut_ == kNoCut ? sound_.size() : cut_;
    if (ec || now != expected) {
        putFile(name_.c_str(), sound_.data(), sound_.size());
    } else {
        // Writing the tail at cut_ grows the file back to its full size.
        if (cut_ != kNoCut) touched_.emplace_back(cut_, sound_.size() - cut_);
        int fd = ::open(path_.c_str(), O_WRONLY);
        if (fd < 0) std::abort();
        for (auto [at, len] : touched_)
            if (::pwrite(fd, sound_.data() + at, len, static_cast<off_t>(at)) !=
                static_cast<ssize_t>(len))
                std::abort();
        ::close(fd);
    }
    touched_.clear();
    cut_ = kNoCut;
}

}  // namespace kvfuzz
