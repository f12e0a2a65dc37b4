#include "core/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

static std::string g_writable_dir;
static ShippedFileLocator g_locator;

void setWritableDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    g_writable_dir = dir;
    if (!g_writable_dir.empty() && g_writable_dir.back() != '/') g_writable_dir += '/';
}

const std::string& writableDirectory() {
    return g_writable_dir;
}

void setShippedFileLocator(ShippedFileLocator locator) {
    g_locator = std::move(locator);
}

void setSharedDataDirectory(const std::string& dir) {
    setShippedFileLocator([dir](const std::string& name) -> std::string {
        fs::path p = fs::path(dir) / "files" / name;
        std::error_code ec;
        return fs::is_regular_file(p, ec) ? p.string() : std::string();
    });
}

std::string shippedFilePath(const char* name) {
    if (!g_locator || !isBareFileName(name)) return {};
    return g_locator(name);
}

bool isBareFileName(const char* name) {
    if (name == nullptr || name[0] == '\0') return false;
    if (std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

std::string writablePath(const char* name) {
    if (g_writable_dir.empty() || !isBareFileName(name)) return {};
    return g_writable_dir + name;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FILE* openRegularFile(const std::string& path, const char* mode) {
    if (path.empty() || mode == nullptr || mode[0] == '\0') return nullptr;
    const bool plus = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode[0]) {
        case 'r':
            flags |= plus ? O_RDWR : O_RDONLY;
            break;
        case 'w':
            flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
            break;
        default:
            return nullptr;
    }
    // A directory, a pipe or a device in a file's place is refused before
    // anything is read or truncated; O_NONBLOCK keeps a pipe from stalling the open.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) ::close(fd);
    return f;
}

FILE* openFile(const char* name, const char* mode, const char* /*message*/) {
    return openRegularFile(writablePath(name), mode);
}

FILE* openOrCopy(const char* shipped, const char* name, const char* mode, const char* message) {
    if (!fileExists(name)) copyBundleFile(shipped, name);
    return openFile(name, mode, message);
}

FILE* openOrCopy(const char* name, const char* mode, const char* message) {
    return openOrCopy(name, name, mode, message);
}

static bool read_all(const std::string& path, std::vector<char>& out) {
    FILE* f = openRegularFile(path, "rb");
    if (f == nullptr) return false;
    out.clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

// Writes `size` bytes to a temporary file beside `path`, flushes it to disk
// and renames it over `path`. The temporary is removed on any failure.
static bool write_atomically(const std::string& path, const void* data, size_t size) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    ok = ok && fs::file_size(tmp, ec) == size && !ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

void copyBundleFile(const char* shipped, const char* dest) {
    std::string from = shippedFilePath(shipped);
    std::string to = writablePath(dest);
    if (from.empty() || to.empty()) return;
    std::vector<char> content;
    if (!read_all(from, content)) return;
    write_atomically(to, content.data(), content.size());
}

void copyBundleFile(const char* name) {
    copyBundleFile(name, name);
}

bool copyDocumentFile(const char* source, const char* dest) {
    std::string from = writablePath(source);
    std::string to = writablePath(dest);
    if (from.empty() || to.empty()) return false;
    std::vector<char> content;
    if (!read_all(from, content)) return false;
    return write_atomically(to, content.data(), content.size());
}

bool fileExists(const char* name) {
    std::string path = writablePath(name);
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool deleteFile(const char* name) {
    std::string path = writablePath(name);
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec);
}

long fileSize(const char* name) {
    std::string path = writablePath(name);
    std::error_code ec;
    if (path.empty()) return 0;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<long>(size);
}

void setSkipBackupAttribute(const char* /*path*/) {}

bool writeWholeFile(const char* name, const void* data, size_t size) {
    std::string path = writablePath(name);
    return !path.empty() && write_atomically(path, data, size);
}
