#pragma once
// The lexical layer of RTF: braces, control words with their numeric
// parameter, control symbols, \'xx escapes and plain text. It is fed in pieces
// of any size (a file arrives chunk by chunk), so everything that can straddle
// two pieces is kept in its state. Binary data after \binN goes to the sink as
// it is, never taken for RTF.

#include <cstdint>
#include <string_view>

namespace platform {

class RtfTokenSink {
public:
    virtual ~RtfTokenSink() = default;
    virtual void groupOpen() = 0;
    virtual void groupClose() = 0;
    // `name` is letters only, cut to kMaxRtfWordLength; the parameter is
    // clamped to the 32-bit range.
    virtual void controlWord(std::string_view name, bool hasParam, int32_t param) = 0;
    // A backslash and one non-letter: \\ \{ \} \~ \- \_ \* \: \| ...
    virtual void controlSymbol(char symbol) = 0;
    virtual void hexByte(uint8_t byte) = 0;
    // Never holds a brace, a backslash, CR or LF.
    virtual void text(std::string_view bytes) = 0;
    // The bytes of \binN, in as many pieces as they arrived in.
    virtual void binary(std::string_view) {}
};

inline constexpr size_t kMaxRtfWordLength = 32;

// The value of one hexadecimal digit, or -1.
int rtfHexValue(char c);

class RtfTokenizer {
public:
    explicit RtfTokenizer(RtfTokenSink& sink) : sink_(sink) {}

    void feed(std::string_view bytes);
    // The end of the stream: a control word still being read is delivered;
    // a cut \'x escape is dropped.
    void finish();

private:
    enum class State : uint8_t { Text, Escape, Word, ParamSign, Param, Hex1, Hex2, Binary };

    void emitWord();
    size_t scanText(std::string_view bytes, size_t pos);

    RtfTokenSink& sink_;
    State state_ = State::Text;
    char name_[kMaxRtfWordLength];
    size_t nameLength_ = 0;
    bool negative_ = false;
    bool hasParam_ = false;
    int64_t param_ = 0;
    uint8_t hexHigh_ = 0;
    uint64_t binaryLeft_ = 0;
};

} // namespace platform
