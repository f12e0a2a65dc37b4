// A career of three whole seasons made by the simulator (seed 7, team 3),
// now in the fourth season's first week: made once for every test program
// that reads it, and copied by each test into its own writable directory.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace kvtest {

// Made once for every test: the simulator writes into a directory of its
// own, which is renamed into place when it is complete.
inline const std::filesystem::path& careerFixture() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path target = bin_dir() / "fixtures" / "career-seed7-team3-years3";
        if (!std::filesystem::exists(target / "done.json")) {
            std::filesystem::create_directories(target.parent_path());
            const std::filesystem::path work =
                target.string() + ".work" + std::to_string(::getpid());
            std::filesystem::create_directories(work);
            const CommandResult r =
                run_command((bin_dir() / "kelvorant-sim").string() +
                            " career --seed 7 --team 3 --years 3 --dir " + work.string());
            if (r.status == 0) {
                std::ofstream(work / "done.json") << r.out;
                std::error_code ec;
                std::filesystem::rename(work, target, ec);
                if (ec) std::filesystem::remove_all(work);
            }
        }
        return target;
    }();
    return dir;
}

}  // namespace kvtest
