// mkdisc DIR: writes the sample disc, a complete content folder in the
// title's own formats, into DIR.

#include "content.h"
#include "disc.h"
#include "labels.h"
#include "layouts.h"
#include "platform/base/files.h"

#include <chrono>
#include <cstdio>
#include <string>

#ifndef MKDISC_DATA_DIR
#define MKDISC_DATA_DIR "."
#endif

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: mkdisc DIR\nWrites the sample disc into DIR.\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    const std::string data = MKDISC_DATA_DIR;
    std::string error;
    mkdisc::TextTable labels;
    if (!mkdisc::LoadTextTable(data + "/labels.txt", labels, &error)) {
        std::fprintf(stderr, "mkdisc: %s\n", error.c_str());
        return 1;
    }
    mkdisc::SetLabels(std::move(labels));
    auto pathInf = platform::readFile(data + "/path.inf");
    mkdisc::Disc disc;
    if (!pathInf || !disc.Open(argv[1], *pathInf)) {
        std::fprintf(stderr, "mkdisc: %s\n", pathInf ? disc.Error().c_str() : "no path.inf");
        return 1;
    }
    if (!mkdisc::WriteShellLayouts(disc, &error) || !mkdisc::WriteCompareLayouts(disc, &error) ||
        !mkdisc::WriteContent(disc, data, &error)) {
        std::fprintf(stderr, "mkdisc: %s\n", error.c_str());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mkdisc: %d files, %.1f MB in %s (%.1f s)\n", disc.FilesWritten(),
                double(disc.BytesWritten()) / 1e6, argv[1], seconds);
    return 0;
}
