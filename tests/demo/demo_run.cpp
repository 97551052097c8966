#include "demo_run.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <array>
#include <cstdio>
#include <stb/stb_image.h>
#include <sys/wait.h>

DemoRun runDemo(const char* program, const testsupport::TempDir& dir, const std::string& script,
                const std::string& files) {
    std::string path = dir.write("run.script", script);
    std::string cmd = "cd '" + dir.str() + "' && '" + program + "' --headless --script '" + path +
                      "' " + files + " 2>stderr.txt";
    DemoRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

long pixelAt(const std::string& file, int x, int y) {
    int w, h, n;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!data)
        return -1;
    long v = -1;
    if (x < w && y < h) {
        const unsigned char* p = data + (size_t(y) * w + x) * 3;
        v = (long(p[0]) << 16) | (p[1] << 8) | p[2];
    }
    stbi_image_free(data);
    return v;
}
