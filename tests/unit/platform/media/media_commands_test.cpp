#include "media_test_support.h"
#include "platform/media/media_commands.h"

#include <vector>

using namespace platform;

namespace {

class MediaCommandsTest : public mediatest::MediaTest {
protected:
    unsigned send(const std::string& command, NotifyWindow window = 0) {
        answer = "(untouched)";
        return commands.send(command, &answer, window);
    }
    void wait(int ms) {
        advance(ms);
        devices.update();
    }
    std::string openWav(int ms = 600) {
        std::string path = make("narration.wav", mediatest::sound(ms));
        return path;
    }

    MediaDevices devices{*audio, clock};
    std::vector<MediaNotification> notes;
    MediaCommands commands{devices, [this](const MediaNotification& n) { notes.push_back(n); }};
    std::string answer;
};

} // namespace

TEST_F(MediaCommandsTest, TheTutorialNarrationPlaysAndNotifiesItsWindowOnce) {
    std::string path = openWav(600);
    ASSERT_EQ(send("open \"" + path + "\" alias 0"), 0u);
    unsigned id = unsigned(std::stoul(answer));
    EXPECT_GE(id, 1u);
    ASSERT_EQ(send("set 0 time format milliseconds"), 0u);
    EXPECT_EQ(answer, "");
    ASSERT_EQ(send("play 0 notify", 42), 0u);
    ASSERT_EQ(send("status 0 mode"), 0u);
    EXPECT_EQ(answer, "playing");
    wait(250);
    ASSERT_EQ(send("status 0 position"), 0u);
    EXPECT_EQ(answer, "250");
    ASSERT_EQ(send("status 0 length"), 0u);
    EXPECT_EQ(answer, "600");
    EXPECT_TRUE(notes.empty());
    wait(400);
    wait(400);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], (MediaNotification{42, kNotifySuccessful, id}));
    ASSERT_EQ(send("status 0 mode"), 0u);
    EXPECT_EQ(answer, "stopped");
    ASSERT_EQ(send("stop 0"), 0u);
    ASSERT_EQ(send("close 0"), 0u);
    EXPECT_EQ(send("status 0 mode"), kMediaInvalidDeviceName);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(MediaCommandsTest, InterruptedPlaysAreAbortedOrSuperseded) {
    std::string path = openWav(600);
    ASSERT_EQ(send("open \"" + path + "\" alias 7"), 0u);
    unsigned id = devices.find("7");
    ASSERT_EQ(send("play 7 notify", 1), 0u);
    wait(100);
    ASSERT_EQ(send("stop 7"), 0u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], (MediaNotification{1, kNotifyAborted, id}));

    // A command that completes at once, with notify, supersedes the play's.
    ASSERT_EQ(send("play 7 notify", 1), 0u);
    ASSERT_EQ(send("status 7 position notify", 2), 0u);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1], (MediaNotification{1, kNotifySuperseded, id}));
    EXPECT_EQ(notes[2], (MediaNotification{2, kNotifySuccessful, id}));
    wait(1000);
    EXPECT_EQ(notes.size(), 3u);

    // A new play ends the old one; closing aborts what is pending.
    ASSERT_EQ(send("play 7 from 0 notify", 1), 0u);
    ASSERT_EQ(send("play 7 from 0 notify", 2), 0u);
    EXPECT_EQ(notes[3], (MediaNotification{1, kNotifyAborted, id}));
    ASSERT_EQ(send("close 7"), 0u);
    EXPECT_EQ(notes[4], (MediaNotification{2, kNotifyAborted, id}));
    EXPECT_EQ(notes.size(), 5u);
}

TEST_F(MediaCommandsTest, SeekThenPlayStartsWhereAsked) {
    std::string path = make("clip.avi", mediatest::silentVideo(15));
    ASSERT_EQ(send("open " + path + " type avivideo alias Clip"), 0u);
    ASSERT_EQ(send("status clip time format"), 0u);
    EXPECT_EQ(answer, "frames");
    ASSERT_EQ(send("seek CLIP to 6"), 0u);
    ASSERT_EQ(send("status clip position"), 0u);
    EXPECT_EQ(answer, "6");
    ASSERT_EQ(send("set clip time format ms"), 0u);
    ASSERT_EQ(send("play clip"), 0u);
    wait(100);
    ASSERT_EQ(send("status clip position"), 0u);
    EXPECT_EQ(answer, "500");
    ASSERT_EQ(send("pause clip"), 0u);
    ASSERT_EQ(send("status clip mode"), 0u);
    EXPECT_EQ(answer, "paused");
    ASSERT_EQ(send("resume clip"), 0u);
    ASSERT_EQ(send("seek clip to start"), 0u);
    ASSERT_EQ(send("status clip position"), 0u);
    EXPECT_EQ(answer, "0");
    ASSERT_EQ(send("play clip from 200 to 300 notify", 9), 0u);
    wait(150);
    ASSERT_EQ(send("status clip position"), 0u);
    EXPECT_EQ(answer, "300");
    EXPECT_EQ(notes.back().code, kNotifySuccessful);
    ASSERT_EQ(send("seek clip to end"), 0u);
    ASSERT_EQ(send("status clip position"), 0u);
    EXPECT_EQ(answer, "1000");
    ASSERT_EQ(send("step clip by 1 reverse"), 0u);
    ASSERT_EQ(send("setaudio clip volume to 250"), 0u);
    ASSERT_EQ(send("status clip volume"), 0u);
    EXPECT_EQ(answer, "250");
    ASSERT_EQ(send("info clip file"), 0u);
    EXPECT_EQ(answer, path);
}

TEST_F(MediaCommandsTest, ErrorsHaveTheirNumbers) {
    std::string wav = openWav(300);
    using namespace std::string_literals;
    std::string junk = dir.write("junk.wav", "RIFF\x20\0\0\0WAVEfmt nothing useful here"s);
    struct Case {
        std::string command;
        unsigned error;
    } cases[] = {
        {"", kMediaMissingCommandString},
        {"dance 1", kMediaUnrecognizedCommand},
        {"record 1", kMediaUnsupportedFunction},
        {"play", kMediaMissingDeviceName},
        {"close 99", kMediaInvalidDeviceName},
        {"open \"" + dir / "missing.wav" + "\" alias 2", kMediaFileNotFound},
        {"open \"" + junk + "\" alias 2", kMediaInvalidFile},
        {"open \"" + wav + " alias 2", kMediaNoClosingQuote},
        {"open \"" + wav + "\" alias", kMediaMissingStringArgument},
        {"open \"" + wav + "\" alias 1 loudly", kMediaUnrecognizedKeyword},
        {"open \"" + wav + "\" alias 1", kMediaOk},
        {"open \"" + wav + "\" alias 1", kMediaDuplicateAlias},
        {"seek 1 to 301", kMediaOutOfRange},
        {"seek 1 to soon", kMediaBadInteger},
        {"seek 1", kMediaMissingParameter},
        {"play 1 from 400", kMediaOutOfRange},
        {"play 1 from -5", kMediaBadInteger},
        {"play 1 wait", kMediaUnsupportedFunction},
        {"set 1 time format frames", kMediaBadTimeFormat},
        {"set 1 time format bytes", kMediaBadTimeFormat},
        {"set 1 colour blue", kMediaUnrecognizedKeyword},
        {"status 1", kMediaMissingParameter},
        {"status 1 colour", kMediaUnrecognizedKeyword},
        {"step 1", kMediaUnsupportedFunction},
        {"stop 1 now", kMediaUnrecognizedKeyword},
        {"close 1", kMediaOk},
        {"close 1", kMediaInvalidDeviceName},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send(c.command), c.error) << c.command;
        if (c.error != kMediaOk) {
            EXPECT_EQ(answer, "") << c.command;
        }
    }
    EXPECT_TRUE(devices.ids().empty());
    EXPECT_STREQ(mediaErrorText(kMediaFileNotFound), "The file was not found.");
}

TEST_F(MediaCommandsTest, AnswersMustFitTheReturnBuffer) {
    std::string path = make(std::string(150, 'n') + ".wav", mediatest::sound(100));
    ASSERT_EQ(send("open \"" + path + "\" alias long"), 0u);
    EXPECT_EQ(send("info long file"), kMediaParamOverflow);
    EXPECT_EQ(answer, "");
    std::string big;
    EXPECT_EQ(commands.send("info long file", &big, 0, 1000), 0u);
    EXPECT_EQ(big, path);
    char buffer[8];
    EXPECT_EQ(commands.send("status long mode", buffer, sizeof buffer, 0), 0u);
    EXPECT_STREQ(buffer, "stopped");
    EXPECT_EQ(commands.send("status long length", buffer, 3, 0), kMediaParamOverflow);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(commands.send("info long file", static_cast<char*>(nullptr), 0, 0),
              0u); // no answer wanted
}

TEST_F(MediaCommandsTest, CloseAllClosesWhatTheCommandsOpened) {
    std::string wav = openWav(300);
    unsigned windowDevice = devices.create("window");
    ASSERT_EQ(send("open \"" + wav + "\" alias a"), 0u);
    ASSERT_EQ(send("open waveaudio!" + wav + " alias b"), 0u);
    ASSERT_EQ(send("play a notify", 5), 0u);
    ASSERT_EQ(send("close all"), 0u);
    EXPECT_EQ(devices.ids(), std::vector<unsigned>{windowDevice});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].code, kNotifyAborted);
}
