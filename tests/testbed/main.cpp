// The religion program as tests build it: the same program, with screens that
// exist only for tests, and `--first-screen CLASS` to start on one of them
// instead of the intro.

#include "app/run_religion.h"
#include "testbed_screens.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args;
    app::ProgramExtras extras;
    extras.registerScreens = [] { RegisterTestbedScreens(); };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--first-screen" || a.rfind("--first-screen=", 0) == 0) {
            if (a.size() > 14) {
                extras.firstScreen = a.substr(15);
            } else if (i + 1 < argc) {
                extras.firstScreen = argv[++i];
            } else {
                std::cerr << "religion_testbed: --first-screen needs a class name\n";
                return 2;
            }
            continue;
        }
        args.push_back(std::move(a));
    }
    return app::runReligion(args, extras);
}
