// Runs the media demo under a script, as the title's automation runs: the
// virtual clock moves only with `wait`, so positions, notifications and the
// picture on screen are exact.

#include "support/media_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stb/stb_image.h>
#include <sys/wait.h>

namespace {

struct DemoRun {
    int status = -1;
    std::string out;
};

DemoRun runDemo(const testsupport::TempDir& dir, const std::string& script,
                const std::string& files) {
    std::string path = dir.write("run.script", script);
    std::string cmd = "cd '" + dir.str() + "' && '" MEDIA_DEMO "' --headless --script '" + path +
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

// The pixel at x, y of a PNG as 0xRRGGBB, or -1.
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

bool near(long got, uint32_t want) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(got >> shift & 0xFF) - int(want >> shift & 0xFF)) > 8)
            return false;
    return true;
}

TEST(MediaDemo, APlayingVideoAndANarrationUnderAScript) {
    testsupport::TempDir dir;
    testsupport::MediaFixture clip; // 64 x 48, 15 frames a second, 1 s
    clip.videoCodec = "msvideo1";
    clip.width = 64;
    clip.height = 48;
    clip.frames = 15;
    testsupport::MediaFixture voice;
    voice.container = "wav";
    voice.audioCodec = "pcm_s16le";
    voice.audioMs = 700;
    std::string error;
    ASSERT_TRUE(testsupport::writeMediaFixture(dir / "clip.avi", clip, &error)) << error;
    ASSERT_TRUE(testsupport::writeMediaFixture(dir / "voice.wav", voice, &error)) << error;

    DemoRun r = runDemo(dir,
                        "wait 400\n"
                        "state\n"
                        "screenshot playing.png\n"
                        "wait 700\n"
                        "state\n"
                        "click 10 10\n"
                        "wait 100\n"
                        "state\n",
                        "clip.avi voice.wav");
    ASSERT_EQ(r.status, 0) << r.out;
    std::string avi = "clip.avi", wav = "voice.wav"; // as given, from the run's folder
    auto media = [&](const char* videoMode, int videoMs, const char* soundMode, int soundMs) {
        return "\"media\":[{\"file\":\"" + avi + "\",\"mode\":\"" + videoMode +
               "\",\"position\":" + std::to_string(videoMs) + "},{\"file\":\"" + wav +
               "\",\"mode\":\"" + soundMode + "\",\"position\":" + std::to_string(soundMs) + "}]";
    };
    EXPECT_NE(r.out.find(media("playing", 400, "playing", 400)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(media("stopped", 1000, "stopped", 700)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(media("playing", 100, "stopped", 700)), std::string::npos) << r.out;
    // The sound's end arrives once, with the success code and its device.
    EXPECT_NE(r.out.find("sound ended: 1\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("sound ended:"), r.out.rfind("sound ended:")) << r.out;
    // stopped on opening, playing, stopped at the end, playing after the click
    EXPECT_NE(r.out.find("video mode: 525\nvideo mode: 526\n"), std::string::npos) << r.out;

    // The video sits in the middle of the screen showing frame 6 at 400 ms.
    std::string shot = (dir.path() / "playing.png").string();
    EXPECT_TRUE(near(pixelAt(shot, 320, 240), testsupport::fixtureColour(6)))
        << std::hex << pixelAt(shot, 320, 240);
    EXPECT_TRUE(near(pixelAt(shot, 288, 216), testsupport::fixtureColour(6)));
    EXPECT_EQ(pixelAt(shot, 287, 240), 0x132B63) << "the screen around it";
    EXPECT_EQ(pixelAt(shot, 352, 240), 0x132B63);
    if (const char* keep = std::getenv("MEDIA_SCREENSHOT_DIR"))
        std::system(("cp '" + shot + "' '" + keep + "/media_demo.png'").c_str());
}

} // namespace
