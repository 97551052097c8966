#pragma once
// Running a demo program under a script from a test, and reading back the
// pixels of the screenshots it wrote.

#include "support/temp_dir.h"

#include <string>

struct DemoRun {
    int status = -1;
    std::string out;
};

// Runs `program --headless --script SCRIPT FILES` in `dir` (its standard error
// goes to dir/stderr.txt): the exit status and standard output.
DemoRun runDemo(const char* program, const testsupport::TempDir& dir, const std::string& script,
                const std::string& files = {});

// The pixel at x, y of a PNG as 0xRRGGBB, or -1.
long pixelAt(const std::string& file, int x, int y);
