#include "core/file_layer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

static std::string g_writable_dir;
static ShippedFileLocator g_locator;

void setWritableDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    g_writable_dir = dir;
    if (!g_writable_dir.empty() && g_writable_dir.back() != '/') g_writable_dir += '/';
    if (!g_writable_dir.empty()) rollBackInterruptedOperation();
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

static FILE* open_for_writing(const char* name, const char* mode);

FILE* openFile(const char* name, const char* mode, const char* /*message*/) {
    if (mode != nullptr && (mode[0] != 'r' || std::strchr(mode, '+') != nullptr))
        return open_for_writing(name, mode);
    return openRegularFile(writablePath(name), mode);
}

FILE* openOrCopy(const char* shipped, const char* name, const char* mode, const char* message) {
    if (!fileExists(name)) copyBundleFile(shipped, name);
    return openFile(name, mode, message);
}

FILE* openOrCopy(const char* name, const char* mode, const char* message) {
    return openOrCopy(name, name, mode, message);
}

bool readDescriptorAt(int fd, long offset, void* data, size_t size) {
    auto* p = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::pread(fd, p, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        offset += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool rangeIsHole(int fd, long from, long to) {
    const off_t data = ::lseek(fd, from, SEEK_DATA);
    if (data < 0) return errno == ENXIO;  // no data from `from` to the end
    return data >= to;
}

static bool write_atomically(const char* name, const void* data, size_t size);
static bool copy_in_blocks(const std::string& from, const char* dest, long limit);

void copyBundleFile(const char* shipped, const char* dest) {
    std::string from = shippedFilePath(shipped);
    if (from.empty() || writablePath(dest).empty()) return;
    copy_in_blocks(from, dest, -1);
}

void copyBundleFile(const char* name) {
    copyBundleFile(name, name);
}

bool copyDocumentFile(const char* source, const char* dest, long limit) {
    std::string from = writablePath(source);
    if (from.empty() || writablePath(dest).empty()) return false;
    return copy_in_blocks(from, dest, limit);
}

bool fileExists(const char* name) {
    std::string path = writablePath(name);
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

static bool delete_file(const char* name);

bool deleteFile(const char* name) {
    return delete_file(name);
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
    return !writablePath(name).empty() && write_atomically(name, data, size);
}

// ---------------------------------------------------------------------------
// Write points, failures and the fault hook

namespace {

constexpr char kJournal[] = "writeJournal";
constexpr char kUndoMark[] = ".undo";
constexpr char kDamagedJournal[] = "writeJournalDamaged";

std::mutex g_mutex;  // the operation, the open files and the failure text
std::atomic<long> g_points{0};
std::atomic<long> g_fault_at{0};
std::atomic<WriteFault> g_fault_kind{WriteFault::kNone};
std::string g_failure;
bool g_journal_stuck = false;  // a journal not played back is still "writeJournal"
FileSizeLimit g_size_limit;    // the most bytes a file can hold, by name

// A file the layer opened for writing: its bare name, and whether its
// changes are journaled (a temporary file's are not: it is not in place yet).
struct OpenFile {
    std::string name;
    bool journaled = true;
};
std::map<int, OpenFile> g_open;  // by descriptor

// What an operation has kept of one file.
struct KeptFile {
    bool whole = false;  // the file as it was is kept whole (or was absent): nothing more to keep
    long size = 0;       // its size before the operation
    std::vector<std::pair<long, long>> kept;  // byte ranges already in the journal, sorted
};

struct Operation {
    int depth = 0;
    bool failed = false;
    int error = 0;
    int journal = -1;
    bool unsynced = false;  // entries not yet synced
    long entries = 0;
    std::map<std::string, KeptFile> files;
    std::vector<std::string> undo;  // undo files to remove once the operation is done
};
Operation g_op;

bool in_operation() {
    return g_op.depth > 0;
}

// Keeps a failure's sentence; inside an operation the first one stands.
void note_failure(const std::string& name, int error) {
    if (in_operation()) {
        if (g_op.failed) return;
        g_op.failed = true;
        g_op.error = error;
    }
    g_failure = "cannot write '" + name + "': " + std::strerror(error);
}

// One write point: false (errno set) when the fault hook makes it fail or
// the operation has already failed, which refuses every later write.
bool pass_point() {
    if (in_operation() && g_op.failed) {
        errno = g_op.error;
        return false;
    }
    const long n = g_points.fetch_add(1) + 1;
    if (n != g_fault_at.load()) return true;
    switch (g_fault_kind.load()) {
        case WriteFault::kStop:
            std::raise(SIGKILL);
            break;
        case WriteFault::kNoSpace:
            errno = ENOSPC;
            return false;
        case WriteFault::kIoError:
            errno = EIO;
            return false;
        case WriteFault::kNone:
            break;
    }
    return true;
}

// A point and its step: false, with the failure noted for `name`, when
// either fails.
template <typename Step>
bool checked(const std::string& name, Step step) {
    if (!pass_point() || !step()) {
        note_failure(name, errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool write_all(int fd, const void* data, size_t size, long offset) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, p, size) : ::pwrite(fd, p, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
        if (offset >= 0) offset += n;
    }
    return true;
}

void sync_directory() {
    const int fd = ::open(g_writable_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// ---- the journal -----------------------------------------------------------
//
// A sequence of entries, each a fixed head, the file's name and, for kept
// bytes, the bytes. The head has a check of its own and the name and bytes
// another: an entry cut short by a stop (its change was never made, the
// entry comes first) can only be the last, and ends the journal there; any
// other entry that does not check marks the journal damaged.

enum EntryKind : uint8_t {
    kEntrySize = 1,    // the file existed with `offset` bytes
    kEntryAbsent = 2,  // the file did not exist
    kEntryBytes = 3,   // `length` bytes at `offset`, which follow
    kEntryZeros = 4,   // `length` zero bytes at `offset`
    kEntryKept = 5,    // the file as it was is at "<name>.undo<offset>"
};

#pragma pack(push, 1)
struct EntryHead {
    uint32_t magic;
    uint8_t kind;
    uint8_t reserved[3];
    uint32_t name_length;
    int64_t offset;
    int64_t length;
    uint32_t head_check;  // the head's own bytes, both checks zero
    uint32_t body_check;  // the name and the kept bytes
};
#pragma pack(pop)
static_assert(sizeof(EntryHead) == 36);
constexpr uint32_t kEntryMagic = 0x324e524a;  // "JRN2"
// Bytes are kept a megabyte at a time at most, so that a large range (the
// review area emptied at once) costs no more memory than that, kept or played back.
constexpr long kPiece = 1 << 20;

uint32_t crc(uint32_t c, const void* data, size_t size) {
    if (size == 0) return c;  // zlib reads a null buffer as a request for the start value
    return static_cast<uint32_t>(
        ::crc32(c, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

uint32_t head_check(EntryHead head) {
    head.head_check = 0;
    head.body_check = 0;
    return crc(0, &head, sizeof head);
}

std::string undo_name(const std::string& name, long number) {
    return name + kUndoMark + std::to_string(number);
}

void set_journal_aside();
void remove_stale_undo_files();

bool open_journal() {
    if (g_op.journal >= 0) return true;
    const std::string path = g_writable_dir + kJournal;
    if (!pass_point()) return false;
    // A journal not played back is set aside, its files staying marked,
    // before another is begun over it.
    if (g_journal_stuck) set_journal_aside();
    if (g_journal_stuck) {
        errno = EEXIST;
        return false;
    }
    // Undo files that an ended operation failed to remove would read as
    // entries missing from this journal.
    remove_stale_undo_files();
    g_op.journal =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (g_op.journal < 0) return false;
    struct stat st {};
    if (::fstat(g_op.journal, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(g_op.journal);
        g_op.journal = -1;
        errno = EEXIST;
        return false;
    }
    sync_directory();
    return true;
}

// Appends one entry; the failure is noted as the journal's.
bool append_entry(EntryKind kind, const std::string& name, long offset, long length,
                  const void* data) {
    EntryHead head{};
    head.magic = kEntryMagic;
    head.kind = kind;
    head.name_length = static_cast<uint32_t>(name.size());
    head.offset = offset;
    head.length = length;
    head.head_check = head_check(head);
    head.body_check = crc(crc(0, name.data(), name.size()), data,
                          kind == kEntryBytes ? static_cast<size_t>(length) : 0);
    std::vector<unsigned char> bytes(sizeof head + name.size());
    std::memcpy(bytes.data(), &head, sizeof head);
    std::memcpy(bytes.data() + sizeof head, name.data(), name.size());
    const bool ok =
        open_journal() && pass_point() && write_all(g_op.journal, bytes.data(), bytes.size(), -1) &&
        (kind != kEntryBytes || write_all(g_op.journal, data, static_cast<size_t>(length), -1));
    if (!ok) {
        note_failure(name, errno != 0 ? errno : EIO);  // the file whose change it guards
        return false;
    }
    ++g_op.entries;
    g_op.unsynced = true;
    return true;
}

// The journal's entries reach the disk before the change to `name` they guard.
bool sync_journal(const std::string& name) {
    if (!g_op.unsynced) return true;
    if (!checked(name, [] { return ::fdatasync(g_op.journal) == 0; })) return false;
    g_op.unsynced = false;
    return true;
}

bool all_zero(const std::vector<unsigned char>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == 0; });
}

// Keeps the bytes of [from, to) of `name` that this operation has not kept yet.
bool keep_bytes(const std::string& name, KeptFile& file, int fd, long from, long to) {
    to = std::min(to, file.size);
    std::vector<std::pair<long, long>> missing;
    long at = from;
    for (const auto& [a, b] : file.kept) {
        if (b <= at) continue;
        if (a >= to) break;
        if (a > at) missing.emplace_back(at, a);
        at = std::max(at, b);
    }
    if (at < to) missing.emplace_back(at, to);
    std::vector<std::pair<long, long>> pieces;
    for (const auto& [a, b] : missing)
        for (long p = a; p < b; p += kPiece) pieces.emplace_back(p, std::min(b, p + kPiece));
    std::vector<unsigned char> bytes;
    for (const auto& [a, b] : pieces) {
        const long size = b - a;
        bool zeros = rangeIsHole(fd, a, b);
        if (!zeros) {
            bytes.resize(static_cast<size_t>(size));
            if (!readDescriptorAt(fd, a, bytes.data(), bytes.size())) {
                note_failure(name, errno != 0 ? errno : EIO);
                return false;
            }
            zeros = all_zero(bytes);
        }
        if (!append_entry(zeros ? kEntryZeros : kEntryBytes, name, a, size, bytes.data()))
            return false;
        file.kept.emplace_back(a, b);
    }
    if (missing.empty()) return true;
    std::sort(file.kept.begin(), file.kept.end());
    std::vector<std::pair<long, long>> merged;
    for (const auto& r : file.kept) {
        if (!merged.empty() && r.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    file.kept = std::move(merged);
    return true;
}

// Before [offset, offset + size) of an open file changes in place. The
// stream is flushed first: the hole search moves the descriptor's offset,
// where a buffered write would otherwise land.
bool keep_region(const std::string& name, FILE* f, long offset, long size, bool sync = true) {
    if (!in_operation()) return true;
    if (std::fflush(f) != 0) {
        note_failure(name, errno != 0 ? errno : EIO);
        return false;
    }
    const int fd = fileno(f);
    auto [it, added] = g_op.files.try_emplace(name);
    KeptFile& file = it->second;
    if (added) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            note_failure(name, errno);
            return false;
        }
        file.size = static_cast<long>(st.st_size);
        if (!append_entry(kEntrySize, name, file.size, 0, nullptr)) return false;
    }
    const bool kept = file.whole || size <= 0 || keep_bytes(name, file, fd, offset, offset + size);
    return kept && (!sync || sync_journal(name));
}

// Before `name` is replaced, truncated or removed: the file as it stands is
// kept whole under an undo name (`move` renames it there, else it is linked,
// the caller then replacing it by a rename), or its absence noted.
bool keep_whole(const std::string& name, bool move) {
    if (!in_operation()) return true;
    auto [it, added] = g_op.files.try_emplace(name);
    KeptFile& file = it->second;
    const std::string path = g_writable_dir + name;
    if (file.whole) return !move || ::unlink(path.c_str()) == 0 || errno == ENOENT;
    if (!isRegularFile(path)) {
        if (!append_entry(kEntryAbsent, name, 0, 0, nullptr) || !sync_journal(name)) return false;
        file.whole = true;
        return true;
    }
    const long number = g_op.entries;
    const std::string undo = undo_name(name, number);
    if (!append_entry(kEntryKept, name, number, 0, nullptr) || !sync_journal(name)) return false;
    const std::string undo_path = g_writable_dir + undo;
    ::unlink(undo_path.c_str());
    if (!checked(name, [&] {
            return move ? ::rename(path.c_str(), undo_path.c_str()) == 0
                        : ::link(path.c_str(), undo_path.c_str()) == 0;
        }))
        return false;
    g_op.undo.push_back(undo);
    file.whole = true;
    return true;
}

// ---- playing a journal back -------------------------------------------------
//
// The journal is checked whole before the first byte is put back, and only
// regular files of the writable directory are touched: a journal that does
// not check, or that names a link, a pipe or a folder where a file goes, is
// played back not at all and set aside as "writeJournalDamaged", which
// marks the files it guarded as possibly mixed until they are replaced.

struct Entry {
    EntryHead head;
    std::string name;
    long data = 0;  // where the kept bytes start in the journal
};

// The entry's fields as the journal writes them.
bool entry_is_sound(const EntryHead& head) {
    if (head.kind < kEntrySize || head.kind > kEntryKept) return false;
    if (head.name_length == 0 || head.name_length > 255) return false;
    if (head.offset < 0 || head.length < 0) return false;
    return head.kind != kEntryBytes || head.length <= kPiece;
}

// Whether the `n` bytes (fewer than a head) that end a journal begin a sound
// head, as a stop while the head was written leaves them: each field they
// hold whole or in part is one the journal could have written, and so are
// the bytes of the head's check once its fields are all there.
bool begins_sound_head(const unsigned char* bytes, size_t n) {
    EntryHead head{};
    head.magic = kEntryMagic;
    head.kind = kEntrySize;
    head.name_length = 1;
    std::memcpy(&head, bytes, n);  // the fields cut off keep sound values
    if (head.magic != kEntryMagic || !entry_is_sound(head)) return false;
    constexpr size_t kChecked = offsetof(EntryHead, head_check);
    if (n <= kChecked) return true;
    const uint32_t check = head_check(head);
    return std::memcmp(&check, bytes + kChecked, std::min(n - kChecked, sizeof check)) == 0;
}

// Reads every entry of the open journal `fd`, each checked whole; false when
// the journal is damaged. A last entry cut short ends it.
bool read_entries(int fd, std::vector<Entry>& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const long size = static_cast<long>(st.st_size);
    std::vector<char> body;
    long at = 0;
    while (at < size) {
        Entry e;
        if (size - at < static_cast<long>(sizeof e.head)) {  // a head cut short, or damage
            unsigned char part[sizeof e.head];
            const auto n = static_cast<size_t>(size - at);
            return readDescriptorAt(fd, at, part, n) && begins_sound_head(part, n);
        }
        if (!readDescriptorAt(fd, at, &e.head, sizeof e.head)) return false;
        if (e.head.magic != kEntryMagic || head_check(e.head) != e.head.head_check ||
            !entry_is_sound(e.head))
            return false;
        const long body_size = static_cast<long>(e.head.name_length) +
                               (e.head.kind == kEntryBytes ? e.head.length : 0);
        at += static_cast<long>(sizeof e.head);
        if (size - at < body_size) return true;  // its name or bytes cut short
        body.resize(static_cast<size_t>(body_size));
        if (!readDescriptorAt(fd, at, body.data(), body.size()) ||
            crc(0, body.data(), body.size()) != e.head.body_check)
            return false;
        e.name.assign(body.data(), e.head.name_length);
        if (e.name.find('\0') != std::string::npos || !isBareFileName(e.name.c_str())) return false;
        e.data = at + static_cast<long>(e.head.name_length);
        out.push_back(std::move(e));
        at += body_size;
    }
    return true;
}

// Whether `path` is absent or a regular file (not followed if a link).
bool absent_or_regular(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

// The undo files of the writable directory ("<name>.undo<digits>").
std::vector<std::string> undo_files() {
    std::vector<std::string> found;
    DIR* d = ::opendir(g_writable_dir.c_str());
    if (d == nullptr) return found;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        const size_t mark = name.rfind(kUndoMark);
        if (mark == std::string::npos || mark == 0) continue;
        const std::string digits = name.substr(mark + sizeof kUndoMark - 1);
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit))
            found.push_back(name);
    }
    ::closedir(d);
    return found;
}

// Every undo file of the directory is one that an entry names. An undo file
// is made only once the entry naming it is synced, and the stale ones are
// removed before a journal is begun, so one that no entry names means that
// entries are missing: the journal ends where no stop could have cut it.
bool entries_name_every_undo_file(const std::vector<Entry>& entries) {
    std::set<std::string> named;
    for (const Entry& e : entries)
        if (e.head.kind == kEntryKept) named.insert(undo_name(e.name, e.head.offset));
    const std::vector<std::string> found = undo_files();
    return std::all_of(found.begin(), found.end(),
                       [&named](const std::string& name) { return named.count(name) != 0; });
}

// Every entry sizes or changes its file within what such a file can hold:
// the journal keeps only bytes the file had, so one past it is damage.
bool entries_fit_their_files(const std::vector<Entry>& entries) {
    if (!g_size_limit) return true;
    return std::all_of(entries.begin(), entries.end(), [](const Entry& e) {
        if (e.head.kind == kEntryAbsent || e.head.kind == kEntryKept) return true;
        const long limit = g_size_limit(e.name);
        return limit < 0 || (e.head.offset <= limit && e.head.length <= limit - e.head.offset);
    });
}

// Every file the entries change, and every undo file they put back, is
// absent or a regular file.
bool entries_name_files(const std::vector<Entry>& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const Entry& e) {
        return absent_or_regular(g_writable_dir + e.name) &&
               (e.head.kind != kEntryKept ||
                absent_or_regular(g_writable_dir + undo_name(e.name, e.head.offset)));
    });
}

bool write_zeros(int fd, long offset, long length) {
    if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, length) == 0)
        return true;
    const std::vector<unsigned char> zeros(65536, 0);
    while (length > 0) {
        const long n = std::min<long>(length, static_cast<long>(zeros.size()));
        if (!write_all(fd, zeros.data(), static_cast<size_t>(n), offset)) return false;
        offset += n;
        length -= n;
    }
    return true;
}

// Undoes one entry of the journal `journal`; false when it could not be
// undone. Undoing an entry again does nothing more, so a playback cut short
// is played again whole. Each change is a write point.
bool undo_entry(const Entry& e, int journal) {
    const std::string path = g_writable_dir + e.name;
    switch (e.head.kind) {
        case kEntryAbsent:
            return pass_point() && (::unlink(path.c_str()) == 0 || errno == ENOENT);
        case kEntryKept: {
            const std::string undo = g_writable_dir + undo_name(e.name, e.head.offset);
            struct stat kept {};
            if (::lstat(undo.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode))
                return true;  // stopped before it was kept: never changed
            if (!pass_point()) return false;
            // Still the same file as its link in place (the replacing rename
            // never happened): a rename between the two would do nothing.
            struct stat now {};
            if (::lstat(path.c_str(), &now) == 0 && now.st_ino == kept.st_ino &&
                now.st_dev == kept.st_dev)
                return ::unlink(undo.c_str()) == 0;
            return ::rename(undo.c_str(), path.c_str()) == 0;
        }
        default: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            if (fd < 0) return errno == ENOENT;
            struct stat st {};
            bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && pass_point();
            if (ok && e.head.kind == kEntrySize) {
                ok = ::ftruncate(fd, e.head.offset) == 0;
            } else if (ok && e.head.kind == kEntryBytes) {
                std::vector<char> bytes(static_cast<size_t>(e.head.length));
                ok = readDescriptorAt(journal, e.data, bytes.data(), bytes.size()) &&
                     write_all(fd, bytes.data(), bytes.size(), e.head.offset);
            } else if (ok) {
                ok = write_zeros(fd, e.head.offset, e.head.length);
            }
            ok = ok && pass_point() && ::fsync(fd) == 0;
            return ::close(fd) == 0 && ok;
        }
    }
}

// Removes the undo files an ended operation left; only once no journal that
// may name them is left to be judged.
void remove_stale_undo_files() {
    for (const std::string& name : undo_files()) ::unlink((g_writable_dir + name).c_str());
}

// Keeps the journal that could not be played back under its damaged name,
// over whatever stands there. A link, a pipe or a folder in the journal's
// place is removed and the mark made an empty file.
void set_journal_aside() {
    const std::string journal = g_writable_dir + kJournal;
    const std::string aside = g_writable_dir + kDamagedJournal;
    std::error_code ec;
    fs::remove_all(aside, ec);
    struct stat st {};
    if (::lstat(journal.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        g_journal_stuck = ::rename(journal.c_str(), aside.c_str()) != 0;
    } else {
        fs::remove_all(journal, ec);
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        g_journal_stuck = fd < 0 || ::fsync(fd) != 0;
        if (fd >= 0) ::close(fd);
    }
    sync_directory();
}

// Plays back the journal, if any; false when there was one that could not
// be played back whole: set aside when it does not check, else left for the
// next start.
bool play_back_journal() {
    const std::string path = g_writable_dir + kJournal;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    std::vector<Entry> entries;
    const bool whole = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       read_entries(fd, entries) && entries_fit_their_files(entries) &&
                       entries_name_files(entries) && entries_name_every_undo_file(entries);
    bool ok = whole;
    for (auto e = entries.rbegin(); whole && e != entries.rend(); ++e)
        ok = undo_entry(*e, fd) && ok;
    if (fd >= 0) ::close(fd);
    sync_directory();
    if (!whole) {
        set_journal_aside();
        return false;
    }
    if (!ok) {
        // A whole journal whose files failed to be put back: played again at
        // the next start; until then nothing is written over it.
        g_journal_stuck = true;
        return false;
    }
    ::unlink(path.c_str());
    sync_directory();
    return true;
}

// Ends the outermost operation: its changed files synced and the journal
// removed, or (failed) the files put back.
bool finish_operation() {
    bool ok = !g_op.failed;
    if (ok && g_op.journal >= 0) {
        for (const auto& [name, file] : g_op.files) {
            const std::string path = g_writable_dir + name;
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;  // removed by the operation
            ok = checked(name, [fd] { return ::fsync(fd) == 0; }) && ok;
            ::close(fd);
            if (!ok) break;
        }
        if (ok) sync_directory();
    }
    if (g_op.journal >= 0) ::close(g_op.journal);
    const bool had_journal = g_op.journal >= 0;
    const std::vector<std::string> undo = std::move(g_op.undo);
    g_op = Operation{};
    if (!had_journal) return ok;
    if (!ok) {
        play_back_journal();
        return false;
    }
    ::unlink((g_writable_dir + kJournal).c_str());
    sync_directory();
    for (const std::string& name : undo) ::unlink((g_writable_dir + name).c_str());
    return true;
}

std::string name_of(FILE* f, bool* journaled = nullptr) {
    if (f == nullptr) return {};
    auto it = g_open.find(fileno(f));
    if (it == g_open.end()) {
        if (journaled != nullptr) *journaled = false;  // not one of the data files
        return "a file";
    }
    if (journaled != nullptr) *journaled = it->second.journaled;
    return it->second.name;
}

void forget(FILE* f) {
    if (f != nullptr) g_open.erase(fileno(f));
}

}  // namespace

static FILE* open_for_writing(const char* name, const char* mode) {
    const std::string path = writablePath(name);
    if (path.empty()) return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (in_operation() && g_op.failed) return nullptr;
    // A truncating open replaces the file: kept whole first; one that may
    // create it notes its absence.
    if (mode[0] == 'w' && !keep_whole(name, true)) return nullptr;
    if (mode[0] == 'a' && !fileExists(name) && !keep_whole(name, false)) return nullptr;
    FILE* f = openRegularFile(path, mode);
    if (f == nullptr) {
        note_failure(name, errno != 0 ? errno : EACCES);
        return nullptr;
    }
    g_open[fileno(f)] = OpenFile{name, true};
    return f;
}

bool writeFileAt(FILE* f, long offset, const void* data, size_t size) {
    std::lock_guard<std::mutex> lock(g_mutex);
    bool journaled = true;
    const std::string name = name_of(f, &journaled);
    if (f == nullptr) return false;
    if (journaled && !keep_region(name, f, offset, static_cast<long>(size))) return false;
    return checked(name, [&] {
        return std::fseek(f, offset, SEEK_SET) == 0 &&
               (size == 0 || std::fwrite(data, 1, size, f) == size);
    });
}

bool prepareFileWrites(FILE* f, const std::vector<std::pair<long, long>>& ranges) {
    std::lock_guard<std::mutex> lock(g_mutex);
    bool journaled = true;
    const std::string name = name_of(f, &journaled);
    if (f == nullptr || !journaled || !in_operation()) return f != nullptr;
    for (const auto& [offset, size] : ranges)
        if (!keep_region(name, f, offset, size, false)) return false;
    return sync_journal(name);
}

bool flushWrittenFile(FILE* f) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string name = name_of(f);
    return f != nullptr && checked(name, [f] { return std::fflush(f) == 0; });
}

bool closeWrittenFile(FILE* f, bool ok) {
    if (f == nullptr) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string name = name_of(f);
    ok = checked(name, [f] { return std::fflush(f) == 0; }) && ok;
    forget(f);
    if (std::fclose(f) != 0) {
        note_failure(name, errno != 0 ? errno : EIO);
        ok = false;
    }
    return ok;
}

bool punchFileHole(FILE* f, long offset, long size) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string name = name_of(f);
    if (f == nullptr || std::fflush(f) != 0) return false;
    if (!keep_region(name, f, offset, size)) return false;
    if (!pass_point()) {
        note_failure(name, errno);
        return false;
    }
    return ::fallocate(fileno(f), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, size) == 0;
}

static bool rename_into_place(const std::string& from_path, const std::string& name) {
    const std::string to = writablePath(name.c_str());
    if (!keep_whole(name, false)) return false;
    return checked(name, [&] { return ::rename(from_path.c_str(), to.c_str()) == 0; });
}

bool renameFile(const char* from, const char* to) {
    const std::string a = writablePath(from);
    if (a.empty() || writablePath(to).empty()) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    return rename_into_place(a, to);
}

bool moveFileIn(const std::string& path, const char* name) {
    if (path.empty() || writablePath(name).empty()) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    return rename_into_place(path, name);
}

FILE* openTemporaryFile(const char* name) {
    const std::string path = writablePath(name);
    if (path.empty()) return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (in_operation() && g_op.failed) return nullptr;
    // The temporary is always a new file. Whatever stands in its place (one
    // left by a stop, a link, a folder) is removed first, and the open
    // refuses anything found there after all, so no write goes through a
    // link to somewhere else and a link is never renamed into a file's place.
    const std::string tmp = path + ".tmp";
    std::error_code ec;
    fs::remove_all(tmp, ec);
    if (!keep_whole(std::string(name) + ".tmp", false)) return nullptr;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (f == nullptr) {
        const int error = errno != 0 ? errno : EACCES;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
        }
        note_failure(name, error);
        return nullptr;
    }
    g_open[fileno(f)] = OpenFile{name, false};
    return f;
}

bool installTemporaryFile(FILE* f, const char* name, bool ok) {
    if (f == nullptr) return false;
    const std::string tmp = writablePath(name) + ".tmp";
    std::lock_guard<std::mutex> lock(g_mutex);
    ok = ok && checked(name, [f] { return std::fflush(f) == 0; });
    // Inside an operation the file is synced with the others at its end,
    // and until then the journal keeps the file it replaces.
    ok = ok && (in_operation() || checked(name, [f] { return ::fsync(fileno(f)) == 0; }));
    forget(f);
    if (std::fclose(f) != 0 && ok) {
        note_failure(name, errno != 0 ? errno : EIO);
        ok = false;
    }
    ok = ok && rename_into_place(tmp, name);
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

void setFileSizeLimit(FileSizeLimit limit) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_size_limit = std::move(limit);
}

void reportWriteFailure(const char* name, const char* reason) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (in_operation()) {
        if (g_op.failed) return;
        g_op.failed = true;
        g_op.error = EINVAL;
    }
    g_failure = std::string("cannot write '") + name + "': " + reason;
}

std::string lastWriteFailure() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_failure;
}

void beginFileOperation() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_op.depth++ == 0) g_failure.clear();
}

bool endFileOperation() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_op.depth == 0) return true;
    if (--g_op.depth > 0) return !g_op.failed;
    g_op.depth = 1;  // the commit's own syncs still belong to the operation
    return finish_operation();
}

bool fileOperationFailed() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return in_operation() && g_op.failed;
}

bool rollBackInterruptedOperation() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (in_operation() || g_writable_dir.empty()) return true;
    g_journal_stuck = false;
    const bool ok = play_back_journal();
    if (ok) remove_stale_undo_files();
    return ok;
}

std::string damagedJournal() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_writable_dir.empty()) return {};
    if (g_journal_stuck) return kJournal;
    struct stat st {};
    return ::lstat((g_writable_dir + kDamagedJournal).c_str(), &st) == 0 ? kDamagedJournal : "";
}

void discardDamagedJournal() {
    const std::string path = writablePath(kDamagedJournal);
    if (path.empty()) return;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        deleteFile(kDamagedJournal);  // kept by an operation, as any file it removes
        return;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
}

void setWriteFault(long k, WriteFault kind) {
    g_fault_at.store(k > 0 ? g_points.load() + k : 0);
    g_fault_kind.store(k > 0 ? kind : WriteFault::kNone);
}

long writePointCount() {
    return g_points.load();
}

void setWriteFaultFromEnvironment() {
    const char* text = std::getenv("KELVORANT_WRITE_FAULT");
    if (text == nullptr) return;
    if (std::strcmp(text, "count") == 0) {
        std::atexit([] { std::fprintf(stderr, "write points: %ld\n", writePointCount()); });
        return;
    }
    char* end = nullptr;
    const long k = std::strtol(text, &end, 10);
    if (end == text || *end != ':') return;
    const std::string kind = end + 1;
    if (kind == "nospace") setWriteFault(k, WriteFault::kNoSpace);
    if (kind == "eio") setWriteFault(k, WriteFault::kIoError);
    if (kind == "stop") setWriteFault(k, WriteFault::kStop);
}

// Copies the regular file `from` to a temporary file beside `dest` a block at
// a time (one write point for the whole copy) and renames it over `dest`; a
// source larger than `limit` (not negative) is refused before anything is
// written, and one that grows past it while it is read fails the copy.
static bool copy_in_blocks(const std::string& from, const char* dest, long limit) {
    FILE* in = openRegularFile(from, "rb");
    if (in == nullptr) return false;
    struct stat st {};
    const bool sized = ::fstat(fileno(in), &st) == 0;
    if (!sized || (limit >= 0 && st.st_size > limit)) {
        std::fclose(in);
        if (sized) reportWriteFailure(dest, "its source is larger than such a file can be");
        return false;
    }
    FILE* out = openTemporaryFile(dest);
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ok = checked(dest, [&] {
            std::vector<char> block(1 << 20);
            long copied = 0;
            size_t n;
            while ((n = std::fread(block.data(), 1, block.size(), in)) > 0) {
                copied += static_cast<long>(n);
                if (limit >= 0 && copied > limit) {
                    errno = EFBIG;
                    return false;
                }
                if (std::fwrite(block.data(), 1, n, out) != n) return false;
            }
            if (std::ferror(in) != 0) errno = EIO;
            return std::ferror(in) == 0;
        });
    }
    std::fclose(in);
    return installTemporaryFile(out, dest, ok);
}

// Writes `size` bytes to a temporary file beside `name`, syncs it and
// renames it over `name`. The temporary is removed on any failure.
static bool write_atomically(const char* name, const void* data, size_t size) {
    FILE* f = openTemporaryFile(name);
    if (f == nullptr) return false;
    bool ok = true;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ok = size == 0 || checked(name, [&] { return std::fwrite(data, 1, size, f) == size; });
    }
    return installTemporaryFile(f, name, ok);
}

// Inside an operation a removed file is kept under an undo name instead.
static bool delete_file(const char* name) {
    std::string path = writablePath(name);
    if (path.empty()) return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (in_operation() && isRegularFile(path)) return keep_whole(name, true);
    std::error_code ec;
    return fs::remove(path, ec);
}
