// Shared helpers of the test programs: where the shipped data, the sources
// and the programs are, scratch directories, golden files and commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvtest {

/// The generated shipped-data folder of this build (build/share/kelvorant).
std::filesystem::path share_dir();
/// The repository's root folder.
std::filesystem::path source_dir();
/// The folder holding the built programs (build/bin).
std::filesystem::path bin_dir();

/// A fresh, empty directory removed again when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

std::vector<uint8_t> read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

/// Compares `actual` with tests/golden/<name>. On a difference it writes
/// <name>.actual beside the golden and fails with a short diff; with the
/// environment variable KV_UPDATE_GOLDEN=1 it rewrites the golden instead.
void expect_golden(const std::string& name, const std::string& actual);

/// Runs a shell command; returns its exit status and standard output.
struct CommandResult {
    int status = -1;
    std::string out;
};
CommandResult run_command(const std::string& command);

}  // namespace kvtest
