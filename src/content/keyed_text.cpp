#include "content/keyed_text.h"

#include "platform/base/text.h"

#include <array>

namespace keyedtext {

namespace {

// The UTF-8 form of every byte from 0x80 up. The code page's characters all
// lie in the basic plane, so three bytes always suffice.
struct Utf8Form {
    char bytes[3];
    unsigned char size;
};

const std::array<Utf8Form, 128>& highForms() {
    static const std::array<Utf8Form, 128> forms = [] {
        std::array<Utf8Form, 128> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            std::string s;
            platform::appendUtf8(s, platform::cp1253ToUnicode(static_cast<unsigned char>(0x80 + i)));
            if (s.size() > 3) {
                s.clear();
                platform::appendUtf8(s, 0xFFFD);
            }
            t[i].size = static_cast<unsigned char>(s.size());
            for (size_t k = 0; k < s.size(); ++k)
                t[i].bytes[k] = s[k];
        }
        return t;
    }();
    return forms;
}

} // namespace

void AppendCp1253AsUtf8(std::string& out, std::string_view bytes) {
    // Greek text is mostly high bytes: write straight into room for the
    // longest result and cut it to what was written.
    const auto& forms = highForms();
    const size_t start = out.size();
    out.resize(start + 3 * bytes.size());
    char* dst = out.data() + start;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            *dst++ = ch;
            continue;
        }
        const Utf8Form& f = forms[c - 0x80];
        dst[0] = f.bytes[0];
        dst[1] = f.bytes[1];
        dst[2] = f.bytes[2];
        dst += f.size;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
}

} // namespace keyedtext
