// A career of three whole seasons made by the simulator (seed 7, team 3),
// now in the fourth season's first week, for the career screens' tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/json.h"
#include "support/test_support.h"

namespace kvtest {

constexpr int kSimulatedCareerTeam = 3;

/// The simulator's directory, made once for every test: it writes into a
/// directory of its own, which is renamed into place when it is complete.
inline const std::filesystem::path& simulatedCareer() {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        const fs::path target = bin_dir() / "fixtures" / "career-seed7-team3-years3";
        if (!fs::exists(target / "done.json")) {
            fs::create_directories(target.parent_path());
            const fs::path work = target.string() + ".work" + std::to_string(::getpid());
            fs::create_directories(work);
            const CommandResult r =
                run_command((bin_dir() / "kelvorant-sim").string() +
                            " career --seed 7 --team 3 --years 3 --dir " + work.string());
            if (r.status == 0) {
                std::ofstream(work / "done.json") << r.out;
                std::error_code ec;
                fs::rename(work, target, ec);
                if (ec) fs::remove_all(work);
            }
        }
        return target;
    }();
    return dir;
}

/// Copies the simulated career's files into `to`; false when the simulator made none.
inline bool copySimulatedCareer(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path from = simulatedCareer();
    if (!fs::exists(from / "done.json")) return false;
    for (const auto& e : fs::directory_iterator(from))
        fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
    return true;
}

/// What the simulator printed for the career.
inline Json simulatedCareerJson() {
    std::ifstream in(simulatedCareer() / "done.json");
    return parse_json(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace kvtest
