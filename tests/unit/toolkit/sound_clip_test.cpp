// Sound clips over the media command strings, watched on the command
// interface: the strings each step sends, in order, and what they did.

#include "platform/backend/headless/headless_backend.h"
#include "platform/media/media_library.h"
#include "platform/ui/window_system.h"
#include "toolkit/sound_clip.h"
#include "unit/platform/media/media_test_support.h"

using namespace platform;

namespace {

class SoundClipTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        ASSERT_EQ(mediaLibraryStart(), 0);
        mediaSystem()->commands().setObserver([this](std::string_view command, unsigned result) {
            sent.emplace_back(command);
            results.push_back(result);
        });
        a = make("a.wav", mediatest::sound(400));
        b = make("b.wav", mediatest::sound(400));
    }
    void TearDown() override { mediaLibraryStop(); }
    // The strings sent since the last call.
    std::vector<std::string> take() {
        for (unsigned r : results)
            EXPECT_EQ(r, 0u) << "a command failed";
        results.clear();
        return std::exchange(sent, {});
    }
    std::string mode() {
        std::string answer;
        mediaSystem()->commands().send("status " + alias() + " mode", &answer);
        sent.pop_back(), results.pop_back();
        return answer;
    }
    static std::string alias() { return std::to_string(CSoundClip::GetAlias()); }
    static std::string quoted(const std::string& s) { return "\"" + s + "\""; }

    HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    std::vector<std::string> sent;
    std::vector<unsigned> results;
    std::string a, b;
};

TEST_F(SoundClipTest, SelectingAnotherClipClosesTheCurrentOneFirst) {
    CSoundClip clipA(a), clipB(b);
    unsigned n = CSoundClip::GetAlias();
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 65535u);
    std::string N = alias();

    clipA.Select();
    EXPECT_EQ(take(), (std::vector<std::string>{"open " + quoted(a) + " alias " + N,
                                                "set " + N + " time format milliseconds"}));
    EXPECT_EQ(CSoundClip::GetCurrent(), &clipA);
    EXPECT_TRUE(clipA.IsOpen());
    ASSERT_EQ(mediaSystem()->commands().send("play " + N), 0u);
    take();
    ui.runFor(100);
    EXPECT_EQ(mode(), "playing");

    clipB.Select();
    EXPECT_EQ(take(), (std::vector<std::string>{"stop " + N, "seek " + N + " to start",
                                                "close " + N, "open " + quoted(b) + " alias " + N,
                                                "set " + N + " time format milliseconds"}));
    EXPECT_EQ(CSoundClip::GetCurrent(), &clipB);
    EXPECT_FALSE(clipA.IsOpen());
    EXPECT_EQ(mode(), "stopped");

    // Selecting the current clip again sends nothing.
    clipB.Select();
    EXPECT_TRUE(take().empty());
    // The alias never changes.
    CSoundClip later;
    EXPECT_EQ(CSoundClip::GetAlias(), n);
}

TEST_F(SoundClipTest, ClosingAClipThatIsNotCurrentSendsOnlyClose) {
    CSoundClip clip(a);
    ASSERT_TRUE(clip.Open());
    take();
    EXPECT_EQ(CSoundClip::GetCurrent(), nullptr);
    clip.Close();
    EXPECT_EQ(take(), (std::vector<std::string>{"close " + alias()}));
    // Closed already: nothing more.
    clip.Close();
    EXPECT_TRUE(take().empty());

    // The current clip is stopped and rewound before it closes, and is no
    // longer current.
    clip.Select();
    take();
    clip.Close();
    EXPECT_EQ(take(), (std::vector<std::string>{"stop " + alias(), "seek " + alias() + " to start",
                                                "close " + alias()}));
    EXPECT_EQ(CSoundClip::GetCurrent(), nullptr);
}

TEST_F(SoundClipTest, MissingFilesDoNotOpen) {
    CSoundClip clip(a);
    clip.Select();
    take();
    // A new name closes the clip first; a missing one is still taken, so the
    // old sound cannot play in its place.
    EXPECT_FALSE(clip.SetFile((dir / "missing.wav")));
    EXPECT_EQ(take(), (std::vector<std::string>{"stop " + alias(), "seek " + alias() + " to start",
                                                "close " + alias()}));
    EXPECT_FALSE(clip.Open());
    clip.Select();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(clip.IsOpen());
    EXPECT_EQ(CSoundClip::GetCurrent(), &clip);

    // Found whatever the case of its name.
    EXPECT_TRUE(clip.SetFile(dir / "B.WAV"));
    EXPECT_TRUE(clip.Open());
    EXPECT_EQ(take().size(), 2u);
    EXPECT_TRUE(clip.IsOpen());
}

TEST_F(SoundClipTest, AClipGoingAwayClosesItself) {
    {
        CSoundClip clip(a);
        clip.Select();
        take();
    }
    EXPECT_EQ(take(), (std::vector<std::string>{"stop " + alias(), "seek " + alias() + " to start",
                                                "close " + alias()}));
    EXPECT_EQ(CSoundClip::GetCurrent(), nullptr);
    // The alias is free again.
    CSoundClip other(b);
    other.Select();
    EXPECT_TRUE(other.IsOpen());
    take();
}

} // namespace
