#include "platform/web/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool endsText(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

size_t RtfTokenizer::scanText(std::string_view bytes, size_t pos) {
    size_t end = pos;
    while (end < bytes.size() && !endsText(bytes[end]))
        ++end;
    if (end > pos)
        sink_.text(bytes.substr(pos, end - pos));
    return end;
}

void RtfTokenizer::emitWord() {
    std::string_view name(name_, nameLength_);
    int32_t param = 0;
    if (hasParam_) {
        int64_t v = negative_ ? -param_ : param_;
        param = int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    }
    state_ = State::Text;
    // The data of \binN follows the delimiter directly; it is passed on as it
    // is, so that no byte of it is taken for RTF.
    if (name == "bin" && hasParam_ && param > 0)
        binaryLeft_ = uint64_t(param), state_ = State::Binary;
    sink_.controlWord(name, hasParam_, param);
}

void RtfTokenizer::feed(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        switch (state_) {
        case State::Text:
            switch (c) {
            case '\\':
                state_ = State::Escape;
                break;
            case '{':
                sink_.groupOpen();
                break;
            case '}':
                sink_.groupClose();
                break;
            case '\r':
            case '\n':
                break;
            default:
                i = scanText(bytes, i);
                continue;
            }
            ++i;
            break;
        case State::Escape:
            if (isLetter(c)) {
                name_[0] = c;
                nameLength_ = 1;
                hasParam_ = negative_ = false;
                param_ = 0;
                state_ = State::Word;
            } else if (c == '\'') {
                state_ = State::Hex1;
            } else if (c == '\r' || c == '\n') {
                // A backslash ending a line stands for \par.
                name_[0] = 'p', name_[1] = 'a', name_[2] = 'r';
                nameLength_ = 3;
                hasParam_ = false;
                emitWord();
            } else {
                state_ = State::Text;
                sink_.controlSymbol(c);
            }
            ++i;
            break;
        case State::Word:
            if (isLetter(c)) {
                if (nameLength_ < kMaxRtfWordLength)
                    name_[nameLength_++] = c;
                ++i;
            } else if (c == '-') {
                state_ = State::ParamSign;
                ++i;
            } else if (isDigit(c)) {
                state_ = State::Param;
                hasParam_ = true;
            } else {
                if (c == ' ')
                    ++i; // the delimiter belongs to the word
                emitWord();
            }
            break;
        case State::ParamSign:
            if (isDigit(c)) {
                negative_ = hasParam_ = true;
                state_ = State::Param;
            } else {
                emitWord();
                if (state_ == State::Text)
                    sink_.text("-");
            }
            break;
        case State::Param:
            if (isDigit(c)) {
                // Saturate: the digits go on, the value stops growing.
                param_ = std::min<int64_t>(param_ * 10 + (c - '0'), int64_t(1) << 32);
                ++i;
            } else {
                if (c == ' ')
                    ++i;
                emitWord();
            }
            break;
        case State::Hex1:
            if (rtfHexValue(c) >= 0) {
                hexHigh_ = uint8_t(rtfHexValue(c));
                state_ = State::Hex2;
                ++i;
            } else {
                state_ = State::Text; // a broken escape is dropped
            }
            break;
        case State::Hex2:
            state_ = State::Text;
            if (rtfHexValue(c) >= 0) {
                sink_.hexByte(uint8_t(hexHigh_ << 4 | rtfHexValue(c)));
                ++i;
            }
            break;
        case State::Binary: {
            uint64_t n = std::min<uint64_t>(binaryLeft_, bytes.size() - i);
            sink_.binary(bytes.substr(i, size_t(n)));
            binaryLeft_ -= n;
            i += size_t(n);
            if (binaryLeft_ == 0)
                state_ = State::Text;
            break;
        }
        }
    }
}

void RtfTokenizer::finish() {
    switch (state_) {
    case State::Word:
    case State::Param:
        emitWord();
        break;
    case State::ParamSign:
        emitWord();
        sink_.text("-");
        break;
    default:
        break;
    }
    state_ = State::Text;
}

int rtfHexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace platform
