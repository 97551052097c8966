#include "platform/speech/speech.h"

namespace platform {

namespace {

// Runs of blanks become one space and the ends are trimmed; a run that
// holds a line end becomes one line end, which voices read as a pause
// between a heading and its paragraph.
std::string normalized(std::string_view text) {
    std::string out;
    char pending = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!out.empty() && pending != '\n')
                pending = c == '\n' ? '\n' : ' ';
            continue;
        }
        if (pending)
            out += pending;
        pending = 0;
        out += c;
    }
    return out;
}

} // namespace

Speech::Speech(std::unique_ptr<SpeechOutput> output) : output_(std::move(output)) {}

Speech::~Speech() = default;

void Speech::say(std::string_view utf8) {
    if (!enabled_)
        return;
    std::string text = normalized(utf8);
    if (text.empty())
        return;
    if (output_)
        output_->say(text);
    recent_.push_back(std::move(text));
    while (recent_.size() > kRecentCount)
        recent_.pop_front();
}

void Speech::stop() {
    if (!enabled_)
        return;
    ++stops_;
    if (output_)
        output_->cancel();
}

void Speech::setEnabled(bool on) {
    enabled_ = on;
}

} // namespace platform
