// The voice: what reaches the output, what is kept, and silence when off.

#include "platform/speech/speech.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down each call as the output sees it.
struct Calls {
    std::vector<std::string> log;
};

class RecordingOutput : public platform::SpeechOutput {
public:
    explicit RecordingOutput(Calls& calls) : calls_(calls) {}
    void say(const std::string& utf8) override { calls_.log.push_back("say " + utf8); }
    void cancel() override { calls_.log.push_back("cancel"); }

private:
    Calls& calls_;
};

TEST(Speech, OffByDefaultAndSilentWhileOff) {
    Calls calls;
    platform::Speech speech(std::make_unique<RecordingOutput>(calls));
    EXPECT_FALSE(speech.enabled());
    speech.say("Κουίζ");
    speech.stop();
    EXPECT_TRUE(calls.log.empty());
    EXPECT_TRUE(speech.recent().empty());
}

TEST(Speech, SaysToTheOutputAndKeepsTheLastFewNewestLast) {
    Calls calls;
    platform::Speech speech(std::make_unique<RecordingOutput>(calls));
    speech.setEnabled(true);
    for (int i = 1; i <= 10; ++i)
        speech.say(std::to_string(i) + " από 10");
    EXPECT_EQ(calls.log.front(), "say 1 από 10");
    EXPECT_EQ(calls.log.back(), "say 10 από 10");
    std::vector<std::string> expected;
    for (size_t i = 10 - platform::Speech::kRecentCount + 1; i <= 10; ++i)
        expected.push_back(std::to_string(i) + " από 10");
    EXPECT_EQ(speech.recent(), expected);
}

TEST(Speech, BlanksAreTidiedAndBlankTextSaysNothing) {
    struct Case {
        const char* in;
        const char* said; // null: nothing
    };
    const Case cases[] = {
        {"  Γενικά  ", "Γενικά"},
        {"Τίτλος\n\n  Πρώτη   παράγραφος.\r\n", "Τίτλος\nΠρώτη παράγραφος."},
        {"α \n β", "α\nβ"},
        {"", nullptr},
        {" \n\t ", nullptr},
    };
    for (const Case& c : cases) {
        Calls calls;
        platform::Speech speech(std::make_unique<RecordingOutput>(calls));
        speech.setEnabled(true);
        speech.say(c.in);
        if (c.said) {
            EXPECT_EQ(calls.log, std::vector<std::string>{std::string("say ") + c.said}) << c.in;
            EXPECT_EQ(speech.recent(), std::vector<std::string>{c.said}) << c.in;
        } else {
            EXPECT_TRUE(calls.log.empty()) << c.in;
            EXPECT_TRUE(speech.recent().empty()) << c.in;
        }
    }
}

TEST(Speech, StopCancelsTheOutputAndTurningOffLetsTheLastWordsFinish) {
    Calls calls;
    platform::Speech speech(std::make_unique<RecordingOutput>(calls));
    speech.setEnabled(true);
    speech.say("Ομιλία ενεργή");
    speech.stop();
    speech.say("Ομιλία ανενεργή");
    speech.setEnabled(false);
    speech.say("ακούγεται;");
    EXPECT_EQ(calls.log,
              (std::vector<std::string>{"say Ομιλία ενεργή", "cancel", "say Ομιλία ανενεργή"}));
    speech.stop();
    EXPECT_EQ(speech.stops(), 1);
}

TEST(Speech, RecordsWithoutAnOutput) {
    platform::Speech speech;
    speech.setEnabled(true);
    speech.say("Ευρετήριο");
    speech.stop();
    EXPECT_EQ(speech.recent(), std::vector<std::string>{"Ευρετήριο"});
}

} // namespace
