#include "app/game/game_main.h"

#include <cstdio>
#include <filesystem>

#include "app/game/app_delegate.h"
#include "app/game/command_line.h"
#include "app/game/game_hooks.h"
#include "app/game/script_reader.h"
#include "app/game/script_runner.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/view.h"

namespace fs = std::filesystem;

namespace kvgame {

// A failed launch says why on standard error and, with a window, in a box
// the player sees.
static void report_failure(const Options& opt, const std::string& message) {
    std::fprintf(stderr, "kelvorant: %s\n", message.c_str());
    if (!opt.headless) kv::showErrorMessage("Kelvorant", message);
}

int game_main(int argc, const char* const* argv) {
    Options opt;
    std::string error;
    if (!parse_command_line(argc, argv, opt, error)) {
        std::fprintf(stderr, "kelvorant: %s\n%s\n", error.c_str(), kUsage);
        return 2;
    }
    if (opt.help) {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    if (opt.version) {
        std::printf("kelvorant %s\n", version_text().c_str());
        return 0;
    }
    std::error_code ec;
    fs::create_directories(opt.data_dir, ec);
    if (!fs::is_directory(opt.data_dir, ec)) {
        std::fprintf(stderr, "kelvorant: cannot make the data directory %s\n",
                     opt.data_dir.c_str());
        return 1;
    }
    if (!fs::is_directory(opt.share_dir, ec)) {
        report_failure(opt, "no shipped data in " + opt.share_dir + " (--share DIR names it)");
        return 1;
    }
    // The script is read whole before the launch: a file that cannot be
    // read or a line that is no command ends the run before its first frame.
    std::string script;
    if (!opt.script.empty()) {
        std::vector<ScriptCommand> commands;
        if (!read_script_file(opt.script, script, error) ||
            !parse_script(script, commands, error)) {
            std::fprintf(stderr, "kelvorant: %s\n", error.c_str());
            return 1;
        }
    }
    kv::Director* d = kv::Director::getInstance();
    kv::FileUtils* files = kv::FileUtils::getInstance();
    files->setDefaultResourceRootPath(fs::absolute(opt.share_dir, ec).string());
    files->setWritablePath(fs::absolute(opt.data_dir, ec).string());

    if (opt.has_seed && game_hooks.use_seed) game_hooks.use_seed(opt.seed);
    AppDelegate app(opt.width, opt.height);
    app.setScript(std::move(script));
    int status = 0;
    if (opt.headless) {
        kv::Audio::setDeviceAllowed(false);
        kv::HeadlessView* view = kv::HeadlessView::create(opt.width, opt.height);
        if (!view) {
            std::fprintf(stderr, "kelvorant: cannot make a %dx%d picture\n", opt.width, opt.height);
            kv::Director::destroyInstance();
            return 1;
        }
        d->setView(view);
        if (!app.applicationDidFinishLaunching()) {
            std::fprintf(stderr, "kelvorant: %s\n", app.error().c_str());
            status = 1;
        }
    } else {
        kv::Audio::setDeviceAllowed(true);
        status = app.run();
        // A failed script is the scripted run's own: no box waits for a player.
        if (status != 0 && app.scriptFailed())
            std::fprintf(stderr, "kelvorant: %s\n", app.error().c_str());
        else if (status != 0)
            report_failure(opt, app.error());
    }
    // A simulation still running finishes its game and is joined first.
    if (game_hooks.before_exit) game_hooks.before_exit();
    kv::Director::destroyInstance();
    return status;
}

}  // namespace kvgame
