#include "content/keyed_text.h"

#include "platform/base/text.h"

namespace keyedtext {

void AppendCp1253AsUtf8(std::string& out, std::string_view bytes) {
    size_t runStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80)
            continue;
        out.append(bytes.data() + runStart, i - runStart);
        platform::appendUtf8(out, platform::cp1253ToUnicode(c));
        runStart = i + 1;
    }
    out.append(bytes.data() + runStart, bytes.size() - runStart);
}

} // namespace keyedtext
