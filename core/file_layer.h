// The file layer: every data file lives in one flat writable directory and
// is named by its bare name; read-only data shipped with the game is copied
// there the first time it is opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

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
/// Copies one file of the writable directory to another, byte for byte (atomically).
bool copyDocumentFile(const char* source, const char* dest);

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
