#pragma once
// The diagnostic log: why a file did not load, where the content was found,
// what a device refused. Off unless the user asks for it; each line belongs
// to a named channel, and only the channels asked for are written.

#include <string>
#include <string_view>

namespace platform {

// Where the log goes and which channels it takes.
struct LogSettings {
    // Empty: standard error; otherwise the file, replaced at start.
    std::string file;
    // Channel names separated by commas; empty or "all" for every channel.
    std::string channels;
};

// Starts (or restarts) the log. False, with `error` saying why, when the
// file cannot be opened; the log stays off then.
bool startLog(const LogSettings& settings, std::string& error);
// Ends the log, closing its file.
void stopLog();

// Whether a line on `channel` would be written: callers that build a costly
// message ask first.
bool logging(std::string_view channel);

// Writes "[channel] message" as one line when the channel is on.
void logLine(std::string_view channel, std::string_view message);

// The system's reason for an errno value, in English like the rest of the
// log: strerror follows the learner's language, and without a UTF-8 locale
// comes out transliterated.
std::string systemErrorText(int error);

} // namespace platform
