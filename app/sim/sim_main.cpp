// kelvorant-sim: runs the game engine without any screen and prints one
// JSON document per subcommand on standard output.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_layer.h"
#include "core/release.h"
#include "sim/sim_common.h"

static const char kUsage[] =
    "usage: kelvorant-sim league|game|season|career|frames [--dir DIR [--replace]] [--share DIR] "
    "[options]\n"
    "       (season and career refuse a --dir that holds a career or season: --replace overwrites "
    "it)\n"
    "       kelvorant-sim --help | --version\n";

struct Subcommand {
    const char* name;
    int (*run)(int argc, char** argv, JsonWriter& out);
};

static const Subcommand kSubcommands[] = {
    {"league", cmdLeague}, {"game", cmdGame},     {"season", cmdSeason},
    {"career", cmdCareer}, {"frames", cmdFrames},
};

static int print_usage() {
    std::fputs(kUsage, stdout);
    return 0;
}

static int print_version() {
    std::printf("kelvorant-sim %d\n", static_cast<int>(releaseVersion));
    return 0;
}

int main(int argc, char** argv) {
    // Alone, --help and --version answer at once; after a subcommand they
    // answer once its line has been read as sound.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return print_usage();
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return print_version();
    if (argc < 2 || argv[1][0] == '-') {
        if (argc >= 2)
            std::fprintf(stderr,
                         "kelvorant-sim: '%s' where a subcommand or a lone --help belongs\n",
                         argv[1]);
        std::fputs(kUsage, stderr);
        return 2;
    }
    for (const Subcommand& sub : kSubcommands) {
        if (std::strcmp(argv[1], sub.name) != 0) continue;
        JsonWriter out;
        setWriteFaultFromEnvironment();
        try {
            int status = sub.run(argc, argv, out);
            // A failed write outside the subcommand's operations fails it too.
            if (!lastWriteFailure().empty()) throw DataError(lastWriteFailure());
            std::string doc = out.str();
            std::fwrite(doc.data(), 1, doc.size(), stdout);
            return status;
        } catch (const HelpRequest& h) {
            return h.kind == HelpRequest::kUsage ? print_usage() : print_version();
        } catch (const UsageError& e) {
            std::fprintf(stderr, "kelvorant-sim %s: %s\n%s", sub.name, e.what(), kUsage);
            return 2;
        } catch (const DataError& e) {
            std::fprintf(stderr, "kelvorant-sim %s: %s\n", sub.name, e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "kelvorant-sim: unknown subcommand '%s'\n%s", argv[1], kUsage);
    return 2;
}
