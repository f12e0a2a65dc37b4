// The file layer: every data file lives in one flat writable directory and
// is named by its bare name; read-only data shipped with the game is copied
// there the first time it is opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Sets the writable directory (created when missing). Until the engine
/// supplies it, the programs pass it from their command line.
void setWritableDirectory(const std::string& dir);
/// The writable directory, ending with a separator; empty until set.
const std::string& writableDirectory();

/// Finds a shipped file by name: returns its full path, or "" when there is
/// none. The default looks in `<shared dir>/files/`; the engine replaces it
/// with its own resource search.
using ShippedFileLocator = std::function<std::string(const std::string& name)>;
void setShippedFileLocator(ShippedFileLocator locator);
/// Sets the default locator over a shipped-data folder (`<dir>/files/<name>`).
void setSharedDataDirectory(const std::string& dir);
/// Full path of a shipped file, or "" when it cannot be found.
std::string shippedFilePath(const char* name);

/// True when `name` is a bare file name (no separator, not "." or "..").
bool isBareFileName(const char* name);
/// The path of a bare name in the writable directory ("" for a bad name).
std::string writablePath(const char* name);

/// True when `path` names a regular file (a link to one included); never blocks.
bool isRegularFile(const std::string& path);
/// Opens `path` with a C stdio mode, refusing anything but a regular file
/// (a directory, a pipe, a device) without blocking; null on failure.
FILE* openRegularFile(const std::string& path, const char* mode);
/// `size` bytes at `offset` of an open descriptor, or false.
bool readDescriptorAt(int fd, long offset, void* data, size_t size);
/// Whether [from, to) of an open file at least `to` bytes long lies in a
/// hole, which reads as zeros unread; a file system that keeps no holes
/// reports data everywhere. Moves the descriptor's offset.
bool rangeIsHole(int fd, long from, long to);
/// Opens a file of the writable directory with a C stdio mode; null on
/// failure or when the name is not a regular file.
FILE* openFile(const char* name, const char* mode, const char* message = nullptr);
/// Opens `name`, first copying the shipped file `shipped` there when it is missing.
FILE* openOrCopy(const char* shipped, const char* name, const char* mode, const char* message);
/// The same with the shipped file of the same name.
FILE* openOrCopy(const char* name, const char* mode, const char* message = nullptr);

/// Copies a shipped file into the writable directory. The copy goes through a
/// temporary file and a rename, so a failure never leaves a truncated file.
void copyBundleFile(const char* shipped, const char* dest);
void copyBundleFile(const char* name);
/// Copies one file of the writable directory to another, byte for byte
/// (atomically), a block at a time. A source larger than `limit` bytes (when
/// `limit` is not negative) is refused, as a failed write of `dest`.
bool copyDocumentFile(const char* source, const char* dest, long limit = -1);

bool fileExists(const char* name);
/// Removes a file; true when it was removed.
bool deleteFile(const char* name);
/// Size in bytes; 0 when the file is missing.
long fileSize(const char* name);
/// Kept for the callers that mark files after writing them; it does nothing.
void setSkipBackupAttribute(const char* path);

/// Writes a whole small file through a temporary file and a rename, so a crash
/// mid-write leaves the old file intact. False when anything failed.
bool writeWholeFile(const char* name, const void* data, size_t size);

// Checked writes. Every write, flush, sync, rename and hole punch of the data
// files goes through these; a failure is kept as a message naming the file
// (`lastWriteFailure`) and, inside an operation, fails the whole operation.

/// Writes `size` bytes at `offset` of a file opened by `openFile` for writing.
bool writeFileAt(FILE* f, long offset, const void* data, size_t size);
/// Journals at once the ranges (offset, size) that a run of `writeFileAt`
/// calls is about to change: one sync of the journal for many small writes.
bool prepareFileWrites(FILE* f, const std::vector<std::pair<long, long>>& ranges);
/// Flushes a file opened for writing (the file stays open).
bool flushWrittenFile(FILE* f);
/// Flushes and closes a file opened for writing; false when `ok` is false
/// or the flush or the close failed. Closes in every case.
bool closeWrittenFile(FILE* f, bool ok = true);
/// Makes [offset, offset + size) of an open file a hole, which reads as
/// zeros. False when the file system cannot (nothing changed then) or it failed.
bool punchFileHole(FILE* f, long offset, long size);
/// Renames one file of the writable directory over another.
bool renameFile(const char* from, const char* to);
/// Renames a file from elsewhere on the same file system (a folder built
/// beside the data files) over `name` of the writable directory.
bool moveFileIn(const std::string& path, const char* name);
/// A new temporary file beside `name` (its name with ".tmp"), for a file
/// written piece by piece and put in place whole by `installTemporaryFile`.
FILE* openTemporaryFile(const char* name);
/// Syncs and closes the temporary file of `name` and renames it over
/// `name`; when `ok` is false or a step fails the temporary is removed and
/// `name` is left as it was.
bool installTemporaryFile(FILE* f, const char* name, bool ok);

/// Notes a write refused by its caller (`reason` says why) as a failure of `name`.
void reportWriteFailure(const char* name, const char* reason);
/// The last failed write as a sentence naming the file ("cannot write
/// 'careerSeasons': No space left on device"); "" when none failed.
std::string lastWriteFailure();

// Operations: the writes between `beginFileOperation` and `endFileOperation`
// land together or not at all. Before a file's bytes are first changed in an
// operation they are kept in the journal "writeJournal" (a file replaced or
// removed is kept under an ".undo" name); the operation ends by syncing the
// files it changed and removing the journal. After a failed write every later
// write of the operation is refused, and the end puts the files back as they
// were before it began. A journal left by a process that stopped mid-operation
// is played back when the writable directory is next set.

/// Starts an operation (nested calls join the outer one).
void beginFileOperation();
/// Ends the operation begun last: the outermost one commits, or rolls back
/// when any of its writes failed. True when its writes are all on disk.
bool endFileOperation();
/// True while an operation runs and one of its writes has failed.
bool fileOperationFailed();
/// Puts back the files of an operation interrupted by a stopped process, and
/// removes undo files left by one that ended; run by `setWritableDirectory`.
/// Only a journal that checks whole (or is cut short at its end) is played
/// back, one naming every undo file of the directory and each entry within
/// its file's limit (`setFileSizeLimit`), and it touches only regular files
/// of the writable directory; any other is played back not at all and kept
/// as "writeJournalDamaged". A whole one whose files fail to be put back
/// stays to be played again at the next start. False in both cases.
bool rollBackInterruptedOperation();
/// The most bytes the data file `name` can hold, or a negative number when
/// any size will do; it must not call the file layer. A journal entry that
/// sizes or changes a file past its limit is damage: the journal is judged
/// damaged and played back not at all.
using FileSizeLimit = std::function<long(const std::string& name)>;
/// Sets the limits a journal is judged by (none by default); the programs
/// set them before the writable directory.
void setFileSizeLimit(FileSizeLimit limit);
/// The name of a journal left by a stopped operation that was not played
/// back ("writeJournalDamaged", or "writeJournal" while one waits to be
/// played again): the files it guards may be mixed. "" when there is none.
std::string damagedJournal();
/// Removes the damaged journal, once the files it guarded are replaced whole.
void discardDamagedJournal();

/// A test hook: how the k-th write point (a write, flush, sync, rename, link
/// or hole punch) from now fails.
enum class WriteFault : uint8_t {
    kNone,
    kNoSpace,  ///< fails with ENOSPC
    kIoError,  ///< fails with EIO
    kStop,     ///< the process is killed there (SIGKILL)
};
/// Makes the k-th write point from now (1 = the next) fail as `kind`; 0 clears.
void setWriteFault(long k, WriteFault kind);
/// Write points passed since the program started.
long writePointCount();
/// The programs' hook for their tests: KELVORANT_WRITE_FAULT="K:nospace",
/// "K:eio" or "K:stop" sets the fault; "count" prints the number of write
/// points to standard error at exit. Nothing when the variable is not set.
void setWriteFaultFromEnvironment();
