/*
 * Reads the command line, checks through the data folder whether a game is running already, and
 * otherwise plays until the engine stops. A second start passes its link to the running game and
 * ends successfully. A std::exception on the way is logged and becomes a failing exit code.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/build_info.h"
#include "base/log.h"
#include "device/folders.h"
#include "device/single_instance.h"

namespace {

void QuitOnSignals() {
    // The handler captures nothing, as std::signal takes a plain function pointer.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { engine::Engine::RequestQuit(); });
    // A peer that hangs up is an error of that one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

int Play(app::ApplicationOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = device::Folders::DefaultDataFolder();

    // Needs the final data folder, so the default is filled in first. It is declared before the
    // application and therefore outlives it.
    const device::SingleInstance instance(options.dataFolder);
    if (!instance.isFirst()) {
        if (!instance.HandOver(options.link)) throw base::Error("Yumora is running already, but does not answer");
        base::LogInfo("Yumora is running already.");
        return EXIT_SUCCESS;
    }

    QuitOnSignals();
    app::Application application(options);
    application.engine().Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    app::ApplicationOptions options{.display = engine::Display::Window};

    CLI::App commandLine("Yumora: steer the hole, swallow the food, feed the customers.", "yumora");
    commandLine.set_version_flag("--version", std::string(app::Version()));
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress is saved (default: the XDG data folder)")
        ->option_text("DIR");
    commandLine.add_option("--sandbox", options.sandboxFile, "YAML that overrides how the stand-in services behave")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    commandLine.add_flag("--debug", options.isDebug, "Debug mode: the developers' cheats, and the services' tracing");
    commandLine.add_option("link", options.link, "A link to open in the game")->option_text("URL");
    // CLI11 holds references to the fields of options and fills them here; --help, --version and
    // bad arguments return from main at this point.
    CLI11_PARSE(commandLine, argc, argv);

    return Play(options);
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
