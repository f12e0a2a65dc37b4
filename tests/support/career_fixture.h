// Careers the tests read, made once for every test process of a build of
// the test program and copied by each test into its own writable directory:
// the simulator's career of three whole seasons (seed 7, team 3), now in the
// fourth season's first week, and whatever a program makes with
// `sharedFixture`.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace kvtest {

/// Tells one build of this test program from the next, so a fixture made by
/// an earlier build (of other rules) is never read.
inline std::string buildStamp() {
    struct stat st {};
    if (::stat("/proc/self/exe", &st) != 0) return "unstamped";
    return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

/// The directory `name` ("KIND@STAMP" or "KIND") under the build's fixtures,
/// made by `make` the first time any test process asks for it. Processes
/// asking at once wait for the one making it (a lock of the kind's), which
/// fills a directory of its own and renames it into place once `make` has
/// succeeded; the kind's fixtures of other stamps go then. A fixture that
/// could not be made does not exist.
inline std::filesystem::path sharedFixture(
    const std::string& name, const std::function<bool(const std::filesystem::path&)>& make) {
    namespace fs = std::filesystem;
    const fs::path root = bin_dir() / "fixtures";
    const fs::path target = root / name;
    if (fs::exists(target)) return target;
    fs::create_directories(root);
    const std::string kind = name.substr(0, name.find('@'));
    const int lock =
        ::open((root / ("." + kind + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    if (!fs::exists(target)) {
        const fs::path work = target.string() + ".work" + std::to_string(::getpid());
        fs::remove_all(work);
        fs::create_directories(work);
        if (make(work)) {
            std::error_code ec;
            if (kind != name)
                for (const auto& e : fs::directory_iterator(root, ec))
                    if (e.path().filename().string().rfind(kind + "@", 0) == 0 && e.path() != work)
                        fs::remove_all(e.path(), ec);
            fs::rename(work, target, ec);
        }
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    if (lock >= 0) ::close(lock);
    return target;
}

/// The simulator's career, made once for every test; its directory holds
/// the career's files and what the simulator printed, "done.json".
inline const std::filesystem::path& careerFixture() {
    static const std::filesystem::path dir =
        sharedFixture("career-seed7-team3-years3@" + buildStamp(), [](const auto& work) {
            const CommandResult r =
                run_command((bin_dir() / "kelvorant-sim").string() +
                            " career --seed 7 --team 3 --years 3 --dir " + work.string());
            if (r.status != 0) return false;
            std::ofstream(work / "done.json") << r.out;
            return true;
        });
    return dir;
}

}  // namespace kvtest
