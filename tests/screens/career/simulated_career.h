// A career of three whole seasons made by the simulator (seed 7, team 3),
// now in the fourth season's first week, for the career screens' tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/career_fixture.h"
#include "support/json.h"
#include "support/test_support.h"

namespace kvtest {

constexpr int kSimulatedCareerTeam = 3;

/// The simulator's directory, made once for every test.
inline const std::filesystem::path& simulatedCareer() {
    return careerFixture();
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
