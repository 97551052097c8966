#pragma once
// The byte stream of a .tsi file: little-endian 32-bit counts and length-
// prefixed strings of Windows-1253 bytes, with no header, class information or
// version stamp, so that files pass unchanged between this program and the
// original. Text is UTF-8 on this side; a character that Windows-1253 cannot
// hold is written as '?'.
//
// A loading archive treats its bytes as hostile: every length is checked
// against what is left before anything is allocated, and the first fault
// stops the reading with a reason.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CTrailArchive {
public:
    // A storing archive, appending to its own buffer.
    CTrailArchive() = default;
    // A loading archive over `bytes`, which must outlive it.
    explicit CTrailArchive(std::string_view bytes) : loading_(true), input_(bytes) {}

    bool IsStoring() const { return !loading_; }
    bool IsLoading() const { return loading_; }

    // Storing.
    void WriteCount(uint32_t n);
    void WriteString(std::string_view utf8);
    const std::string& Bytes() const { return output_; }

    // Loading. `what` names the value in the reason of a failure ("the count",
    // "item 3's title"). After the first failure every read fails.
    std::optional<uint32_t> ReadCount(std::string_view what);
    std::optional<std::string> ReadString(std::string_view what);
    // Records a fault found by the caller (for example a count the file can't
    // hold); `endsEarly` when the file is shorter than what it holds says.
    void Fail(std::string reason, bool endsEarly = false);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Whether the fault is a file cut short, rather than bytes that make no sense.
    bool EndedEarly() const { return endedEarly_; }
    // Bytes not yet read.
    size_t Remaining() const { return input_.size() - pos_; }
    size_t Position() const { return pos_; }

private:
    bool Take(size_t n, std::string_view what, std::string_view& out);
    std::optional<uint64_t> ReadUInt(size_t width, std::string_view what);

    bool loading_ = false;
    std::string output_;
    std::string_view input_;
    size_t pos_ = 0;
    std::string error_;
    bool endedEarly_ = false;
};

// The encoded size of a string of `length` bytes: its length prefix plus the bytes.
size_t TrailStringSize(size_t length);
// "1 byte", "2 bytes": for reasons.
std::string TrailByteCount(size_t n);
