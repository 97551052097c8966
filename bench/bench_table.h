#pragma once
// One row of `make bench`'s summary table. Every benchmark, in-process or
// whole-process, appends its figures to the file named by RELIGION_BENCH_TABLE
// (tab-separated: measure, figure, aim, "yes" when the aim is met else "no");
// `make bench` prints the rows once every benchmark has run. Without the
// variable the row goes to standard output only.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

inline void tableRow(const std::string& measure, const std::string& figure, const std::string& aim,
                     bool met) {
    std::string line = measure + "\t" + figure + "\t" + aim + "\t" + (met ? "yes" : "no") + "\n";
    std::fputs(line.c_str(), stdout);
    if (const char* path = std::getenv("RELIGION_BENCH_TABLE"); path && *path) {
        if (std::FILE* f = std::fopen(path, "a")) {
            std::fputs(line.c_str(), f);
            std::fclose(f);
        }
    }
}

} // namespace bench
