// Runs the demo program as a user would, under a script, and looks at what
// it printed and drew.

#include "demo_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(UiDemo, ButtonChangesStateUnderAScriptAndTheScreenshotsShowIt) {
    testsupport::TempDir dir;
    DemoRun r = runDemo(UI_DEMO, dir,
                        "screenshot before.png\n"
                        "click 320 240\n"
                        "wait 1000\n"
                        "state\n"
                        "screenshot after.png\n"
                        "press Quit\n"
                        "state\n"
                        "press Yes\n");
    EXPECT_EQ(r.status, 0) << testsupport::TempDir::read(dir / "stderr.txt");
    EXPECT_NE(
        r.out.find(
            "{\"t\":1000,\"stack\":[\"DemoWindow\"],\"modal\":null,"
            "\"counter\":{\"caption\":\"Πατήθηκε 1×\",\"clicks\":1},"
            "\"chosen\":\"Καμία επιλογή\",\"name\":\"Μαθητής\",\"result\":\"\",\"process\":{"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"modal\":{\"kind\":\"message\",\"title\":\"Demo\""), std::string::npos);
    // The panel round the button turned from grey to green.
    EXPECT_EQ(pixelAt(dir / "before.png", 235, 212), 0xC8C8C8);
    EXPECT_EQ(pixelAt(dir / "after.png", 235, 212), 0x00A000);
}

TEST(UiDemo, FailedExpectationGivesTheLineAndExitStatusOne) {
    testsupport::TempDir dir;
    DemoRun r =
        runDemo(UI_DEMO, dir, "# check the screen\nclick 1 1\nexpect-screen CMainMenu\nstate\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(testsupport::TempDir::read(dir / "stderr.txt"),
              dir / "run.script" +
                  ":3: expect-screen CMainMenu: the screen on view is DemoWindow\n");
    EXPECT_EQ(r.out, "") << "nothing ran after the failure";
}

TEST(UiDemo, ControlsAndTheSaveDialogWorkFromAScript) {
    testsupport::TempDir dir;
    dir.write("old.tsi", "x");
    DemoRun r = runDemo(UI_DEMO, dir,
                        "dblclick 60 140\n" // the fifth religion
                        "key Down\n"
                        "click 600 109\n" // the name field, after its text
                        "key Backspace\n"
                        "type ς2\n"
                        "press Save...\n"
                        "state\n"
                        "key Enter\n" // saves as \"Μαθητής2.tsi\"
                        "state\n"
                        "press Save...\n"
                        "type old\n"
                        "key Enter\n"
                        "state\n" // asks before replacing
                        "press Yes\n"
                        "state\n"
                        "screenshot end.png\n");
    EXPECT_EQ(r.status, 0) << testsupport::TempDir::read(dir / "stderr.txt");
    std::vector<std::string> lines;
    for (size_t start = 0, nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(r.out.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_NE(lines[0].find("\"modal\":{\"kind\":\"save\",\"title\":\"Save As\""),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"chosen\":\"Επιλογή: Σιχισμός\",\"name\":\"Μαθητής2\","
                            "\"result\":\"Save: " +
                            dir.str() + "/Μαθητής2.tsi\""),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("\"kind\":\"message\""), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"result\":\"Save: " + dir.str() + "/old.tsi\""), std::string::npos)
        << lines[3];
    // The list's selected line is highlighted in the system's dark blue.
    EXPECT_EQ(pixelAt(dir / "end.png", 150, 156), 0x000080);
}
