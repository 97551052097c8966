// Runs the media demo under a script, as the title's automation runs: the
// virtual clock moves only with `wait`, so positions, notifications and the
// picture on screen are exact.

#include "demo_run.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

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

    DemoRun r = runDemo(MEDIA_DEMO, dir,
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
