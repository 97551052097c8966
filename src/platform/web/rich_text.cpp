#include "platform/web/rich_text.h"

namespace platform {

std::string Paragraph::text() const {
    std::string all;
    for (const TextRun& r : runs)
        all += r.text;
    return all;
}

std::string RichTextDocument::plainText() const {
    std::string out;
    for (const Paragraph& p : paragraphs) {
        for (const TextRun& r : p.runs)
            for (char c : r.text)
                out += c == '\n' ? ' ' : c;
        out += '\n';
    }
    return out;
}

} // namespace platform
