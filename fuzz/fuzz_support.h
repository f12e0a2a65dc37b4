// What the fuzz targets share: a writable directory of their own, the
// shipped data of the build, and two ways of handing an input to a loader:
// as the whole file, or as patches over a sound file too large to rewrite on
// every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvfuzz {

/// Once per process: a new writable directory (removed at exit), the build's
/// shipped data as the shipped folder, every record reset.
void setUp();
/// The shipped-data folder of the build.
const std::string& shareDir();
/// Writes the input as file `name` of the writable directory.
void putFile(const char* name, const uint8_t* data, size_t size);
/// Removes file `name` of the writable directory.
void removeFile(const char* name);
/// The bytes of a file ("" when missing).
std::vector<uint8_t> readFile(const std::string& path);

/// A sound file of the writable directory that each run damages by patches
/// and then restores. The input is read as: a 4-byte little-endian size (the
/// file is cut to it when it is smaller than the sound one), then any number of patches,
/// each a 4-byte offset (taken modulo the size), a length byte and that
/// many bytes.
class PatchedFile {
  public:
    /// `sound` is the file's content as the game writes it.
    PatchedFile(const char* name, std::vector<uint8_t> sound);
    /// Applies the input to the file on disk.
    void apply(const uint8_t* data, size_t size);
    /// Puts the sound bytes back where the last input changed them.
    void restore();

  private:
    std::string name_;
    std::string path_;
    std::vector<uint8_t> sound_;
    std::vector<std::pair<size_t, size_t>> touched_;
    static constexpr size_t kNoCut = static_cast<size_t>(-1);
    size_t cut_ = kNoCut;
};

}  // namespace kvfuzz
