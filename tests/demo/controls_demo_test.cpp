// Runs the controls demo under a script: every button state as the layout
// draws it, the commands the buttons send, the slider, the position bar on a
// real clip and the tracker, with screenshots of each state.

#include "demo_run.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Face colours of the demo's looks.
constexpr long kNormalFace = 0x3C6496, kPressedFace = 0xDC961E, kHoverFace = 0x64A0DC;

TEST(ControlsDemo, EveryButtonStateAndControlUnderAScript) {
    testsupport::TempDir dir;
    testsupport::MediaFixture clip; // one second
    clip.videoCodec = "msvideo1";
    clip.frames = 15;
    std::string error;
    ASSERT_TRUE(testsupport::writeMediaFixture(dir / "clip.avi", clip, &error)) << error;

    // HOVER at (40, 60)-(180, 100), PLAIN below it, TOGGLE at y 180, PRESS
    // at 240, OFF (disabled) at 300, CAPTION at 360.
    DemoRun r = runDemo(CONTROLS_DEMO, dir,
                        "screenshot normal.png\n"
                        "move 60 80\n"
                        "screenshot hover.png\n"
                        "down 60 80\n"
                        "screenshot pressed.png\n"
                        "up 60 80\n"
                        "screenshot released.png\n"
                        "move 300 300\n"
                        "press TOGGLE\n"
                        "screenshot toggled.png\n"
                        "press PLAIN\n"
                        "press PRESS\n"
                        "press OFF\n"
                        "press CAPTION\n"
                        "click 345 88\n"
                        "click 245 168\n"
                        "wait 500\n"
                        "screenshot playing.png\n"
                        "down 532 300\n"
                        "move 532 350\n"
                        "screenshot tracker.png\n"
                        "up 532 350\n"
                        "wait 1000\n"
                        "state\n",
                        "clip.avi");
    ASSERT_EQ(r.status, 0) << r.out;
    // The disabled button is on view but sends nothing.
    EXPECT_NE(r.out.find("command 1\ncommand 3\ncommand 2\ncommand 4\ncommand 6\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("slider 5 50\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tracker 101 at 8\ntracker 5 at 13\ntracker 4 at 13\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"buttons\":{\"HOVER\":0,\"PLAIN\":0,\"TOGGLE\":1,\"PRESS\":0,"
                         "\"OFF\":3,\"CAPTION\":0}"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"bar\":1000,\"playing\":false"), std::string::npos)
        << "the bar followed the clip to its end: " << r.out;

    auto shot = [&](const char* name) { return dir.str() + "/" + name; };
    const struct {
        const char* file;
        long face;
    } looks[] = {{"normal.png", kNormalFace},
                 {"hover.png", kHoverFace},
                 {"pressed.png", kPressedFace},
                 {"released.png", kHoverFace}};
    for (auto l : looks)
        EXPECT_EQ(pixelAt(shot(l.file), 45, 65), l.face) << l.file;
    EXPECT_EQ(pixelAt(shot("toggled.png"), 45, 185), kPressedFace);
    EXPECT_EQ(pixelAt(shot("normal.png"), 45, 185), kNormalFace);
    // The disabled button, dotted: every other pixel of its first row black.
    long a = pixelAt(shot("normal.png"), 44, 304), b = pixelAt(shot("normal.png"), 45, 304);
    EXPECT_TRUE((a == 0) != (b == 0)) << std::hex << a << " " << b;
    EXPECT_EQ(pixelAt(shot("normal.png"), 44, 305), kNormalFace) << "the row between";
    // Half way through the clip the bar's thumb is the playing one, half way.
    EXPECT_EQ(pixelAt(shot("playing.png"), 345, 163), 0xDC503C);
    EXPECT_EQ(pixelAt(shot("playing.png"), 245, 163), 0x0A141E) << "the strip where it was";
    EXPECT_EQ(pixelAt(shot("tracker.png"), 532, 350), 0xF0C83C) << "the pressed tracker thumb";

    if (const char* keep = std::getenv("CONTROLS_SCREENSHOT_DIR"))
        std::system(("cp '" + dir.str() + "'/*.png '" + keep + "/'").c_str());
}

} // namespace
