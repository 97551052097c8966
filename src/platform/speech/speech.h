#pragma once
// Speaking to the learner: one voice, one utterance at a time. A new
// utterance cancels the one in progress, so what is heard is always about
// what is on view now. The words go to an output (the desktop's speech
// service, or nothing in a scripted run); the last few are kept whatever the
// output, for scripted runs and tests to read.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where utterances go. Calls come from the program's one thread and must
// return at once: an output that talks to another process does it elsewhere.
class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // Speaks `utf8`, cutting off what was being spoken.
    virtual void say(const std::string& utf8) = 0;
    // Falls silent.
    virtual void cancel() = 0;
};

class Speech {
public:
    static constexpr size_t kRecentCount = 8;

    // Without an output the utterances are only recorded.
    explicit Speech(std::unique_ptr<SpeechOutput> output = nullptr);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    // Nothing is said or recorded while off. Blank text says nothing.
    void say(std::string_view utf8);
    void stop();
    // Turning it off lets what is being said finish (the words that say it
    // is off); stop() first cuts it short.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // The last utterances, oldest first.
    std::vector<std::string> recent() const { return {recent_.begin(), recent_.end()}; }
    // How many times speech was stopped while on (for scripted runs, which
    // hear nothing).
    int stops() const { return stops_; }

private:
    std::unique_ptr<SpeechOutput> output_;
    bool enabled_ = false;
    int stops_ = 0;
    std::deque<std::string> recent_;
};

} // namespace platform
