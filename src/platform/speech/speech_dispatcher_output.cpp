#include "platform/speech/speech_dispatcher_output.h"

#include "platform/base/log.h"

#include <chrono>
#include <cstdlib>
#include <libspeechd.h>

namespace platform {

// What the two threads share. `text` is the one request waiting: a newer
// one replaces it, since only the latest utterance is meant to be heard.
struct SpeechDispatcherOutput::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    bool quit = false;
    bool cancelPending = false;
    std::optional<std::string> text;
    bool busy = false; // the worker is inside a call to the service
    uint64_t posted = 0;
    uint64_t done = 0;
};

namespace {

constexpr const char* kClientName = "religion";

// Says `text`, first cutting off what the service is still saying of ours.
// The text priority lets a later utterance of ours interrupt this one too.
void speak(SPDConnection* c, const std::string& text, bool& spoke) {
    if (spoke)
        spd_cancel(c);
    if (spd_say(c, SPD_TEXT, text.c_str()) >= 0)
        spoke = true;
}

} // namespace

SpeechDispatcherOutput::SpeechDispatcherOutput(std::string language)
    : shared_(std::make_shared<Shared>()) {
    worker_ = std::thread(&SpeechDispatcherOutput::run, shared_, std::move(language));
}

SpeechDispatcherOutput::~SpeechDispatcherOutput() {
    bool stuck = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->quit = true;
        shared_->text.reset();
        shared_->wake.notify_all();
        // A service that stopped answering holds the worker in a read; the
        // program does not wait for it at its end.
        stuck =
            !shared_->idle.wait_for(lock, std::chrono::seconds(1), [&] { return !shared_->busy; });
    }
    if (stuck)
        worker_.detach();
    else
        worker_.join();
}

void SpeechDispatcherOutput::post(std::optional<std::string> text) {
    std::lock_guard lock(shared_->mutex);
    if (text)
        shared_->text = std::move(text);
    else {
        shared_->text.reset();
        shared_->cancelPending = true;
    }
    ++shared_->posted;
    shared_->wake.notify_all();
}

void SpeechDispatcherOutput::say(const std::string& utf8) {
    post(utf8);
}

void SpeechDispatcherOutput::cancel() {
    post(std::nullopt);
}

bool SpeechDispatcherOutput::drain(int timeoutMs) {
    std::unique_lock lock(shared_->mutex);
    return shared_->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return shared_->done == shared_->posted && !shared_->busy;
    });
}

void SpeechDispatcherOutput::run(std::shared_ptr<Shared> shared, std::string language) {
    SPDConnection* connection = nullptr;
    bool failed = false;
    bool spoke = false;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock,
                          [&] { return shared->quit || shared->text || shared->cancelPending; });
        if (shared->quit)
            break;
        std::optional<std::string> text = std::move(shared->text);
        shared->text.reset();
        bool cancel = shared->cancelPending;
        shared->cancelPending = false;
        uint64_t upTo = shared->posted;
        shared->busy = true;
        lock.unlock();
        if (!connection && !failed) {
            char* error = nullptr;
            // The address comes from SPEECHD_ADDRESS or the user's own
            // service, started on demand as screen readers have it.
            connection =
                spd_open2(kClientName, "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
            if (!connection) {
                failed = true;
                logLine("speech", std::string("no speech service: ") +
                                      (error ? error : "it could not be reached") +
                                      "; the title stays silent");
            } else if (spd_set_language(connection, language.c_str()) != 0) {
                logLine("speech", "the speech service has no voice for language " + language);
            }
            std::free(error);
        }
        if (connection) {
            if (cancel && !text && spoke) {
                spd_cancel(connection);
                spoke = false;
            }
            if (text)
                speak(connection, *text, spoke);
        }
        lock.lock();
        shared->busy = false;
        shared->done = upTo;
        shared->idle.notify_all();
    }
    shared->busy = true;
    lock.unlock();
    if (connection)
        spd_close(connection);
    lock.lock();
    shared->busy = false;
    shared->idle.notify_all();
}

} // namespace platform
