#pragma once
// The desktop's speech service (speech-dispatcher, through libspeechd): the
// one screen readers use, so the learner's own voice, rate and settings
// apply. Every call to the service runs on a worker thread of its own: the
// program's thread only hands over the latest request, so a service that is
// slow to start, or hangs, never holds up the title. The connection is made
// with the first request; when no service answers, one line goes to the
// diagnostic log and everything after is dropped in silence.

#include "platform/speech/speech.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class SpeechDispatcherOutput final : public SpeechOutput {
public:
    // `language` is sent once connected ("el" for the title's Greek).
    explicit SpeechDispatcherOutput(std::string language);
    ~SpeechDispatcherOutput() override;

    void say(const std::string& utf8) override;
    void cancel() override;

    // Waits until the worker has handed everything asked so far to the
    // service (or given up on it); false after `timeoutMs`. For tests.
    bool drain(int timeoutMs);

private:
    struct Shared;
    void post(std::optional<std::string> text);
    static void run(std::shared_ptr<Shared> shared, std::string language);

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace platform
