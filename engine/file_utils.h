// Finding shipped files and the writable directory. A name is looked for in
// each search path in turn, and inside each in the resolution folders in
// their order before the bare folder; last in the shipped-data root itself.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

class FileUtils {
  public:
    static FileUtils* getInstance();
    static void destroyInstance();

    /// The folder of the shipped data (build/share/kelvorant).
    void setDefaultResourceRootPath(const std::string& root);
    const std::string& getDefaultResourceRootPath() const { return root_; }
    /// Folders below the root (or absolute), searched in order.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void addSearchPath(const std::string& path);
    /// Resolution folders ("ipadhd", "ipad" ...), searched in order.
    void setSearchResolutionsOrder(const std::vector<std::string>& order);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutions_; }

    /// The full path of a shipped file, or "" when none is found. An absolute
    /// path that exists is its own answer.
    std::string fullPathForFilename(const std::string& name) const;
    /// The whole file (a name or a path); empty when it cannot be read.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    /// The writable directory, ending in '/'; "" while none is set.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    bool isFileExist(const std::string& name) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    bool removeFile(const std::string& path) const;
    /// Bytes of the file, or -1 when there is none.
    long getFileSize(const std::string& path) const;
    /// Writes a whole file through a temporary file and a rename, so a crash
    /// mid-write leaves the old one.
    bool writeFileAtomically(const std::string& path, const std::string& bytes) const;

  private:
    FileUtils() = default;
    std::string root_;
    std::string writable_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutions_;
    // Names already found, by name: checked again with one look before use,
    // and forgotten whenever the places searched change.
    std::string searchFor(const std::string& name) const;
    mutable std::unordered_map<std::string, std::string> found_;
};

/// printf-style formatting into a string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kv
