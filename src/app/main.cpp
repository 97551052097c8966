// The religion program.

#include "app/run_religion.h"

int main(int argc, char** argv) {
    return app::runReligion({argv + 1, argv + argc});
}
