/*
 * Gives tests their data paths, scratch directories, whole-file reads and writes, golden
 * comparisons and shell commands. The folder paths come from KV_TEST_ macros, and expect_golden
 * builds on source_dir to find its files. Trouble with a scratch directory or a golden is recorded
 * with ADD_FAILURE, which marks the test failed but lets the caller run on.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/temp_directory.h"

namespace fs = std::filesystem;

namespace kvtest {

fs::path share_dir() {
    return KV_TEST_SHARE_DIR;
}
fs::path source_dir() {
    return KV_TEST_SOURCE_DIR;
}
fs::path bin_dir() {
    return KV_TEST_BIN_DIR;
}

TempDir::TempDir() {
    const std::string made = makeTemporaryDirectory("kvtest-");
    if (made.empty()) {
        ADD_FAILURE() << "cannot make a temporary directory";
        // path_ stays empty here, which tells the destructor that there is nothing to remove.
        return;
    }
    path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::vector<uint8_t> read_bytes(const fs::path& file) {
    // Read in one piece: the season files are megabytes, which a byte at a
    // time through the stream takes seconds to read in a sanitised build.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // A file that cannot be opened gives the same empty vector as an empty file.
    if (!in) return {};
    // The stream was opened at its end, so tellg is the file's size.
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

void write_bytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A final newline adds no extra line: "a\nb\n" and "a\nb" both give two lines.
static std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void expect_golden(const std::string& name, const std::string& actual) {
    fs::path golden = source_dir() / "tests" / "golden" / name;
    const char* update = std::getenv("KV_UPDATE_GOLDEN");
    // Only the value "1" rewrites the golden, and then nothing is compared.
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden file " << golden
                      << " (run with KV_UPDATE_GOLDEN=1 to write it)";
        return;
    }
    std::string expected((std::istreambuf_iterator<char>(in)), {});
    if (expected == actual) return;
    fs::path out = golden;
    // += extends the file name itself, so x.txt becomes x.txt.actual, where / would name a child
    // of it.
    out += ".actual";
    std::ofstream(out, std::ios::binary) << actual;
    std::vector<std::string> want = split_lines(expected), got = split_lines(actual);
    // Texts that differ only in a final newline run to the end of both lists, and the report shows
    // <end> on both sides.
    size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    ADD_FAILURE() << "differs from golden " << golden << " at line " << line + 1 << "\n"
                  << "  expected: " << (line < want.size() ? want[line] : "<end>") << "\n"
                  << "  actual:   " << (line < got.size() ? got[line] : "<end>") << "\n"
                  << "  (written to " << out << ")";
}

CommandResult run_command(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    // The output is read to its end first, so the command cannot block on a full pipe while pclose
    // waits for it.
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: exit 3 arrives as 768 on Linux. A shell
    // ended by a signal gives -1, as does a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kvtest
