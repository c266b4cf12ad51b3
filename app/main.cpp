// duel: the Ragdoll Duel program.
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "content/weapons/Catalogue.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "duel: %s\n", parsed.error.c_str());
        return 2;
    }
    // Help is tested first, so it wins when listWeapons is set too; neither of them starts a run.
    if (parsed.options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.listWeapons) {
        std::fputs(content::weapons::listing().c_str(), stdout);
        return 0;
    }
    app::RunHooks hooks;
    // Holds because main returns run's result as the exit code and does nothing after it.
    hooks.processEndsAfterRun = true;
    return app::run(parsed.options, hooks);
}
