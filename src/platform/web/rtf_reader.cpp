#include "platform/web/rtf_reader.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/web/rtf_parser.h"
#include "platform/web/rtf_tokenizer.h"

#include <vector>

namespace platform {

namespace {

constexpr std::string_view kRtfSignature = "{\\rtf";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Text that is not RTF: Windows-1253, a paragraph per line.
class PlainTextBuilder {
public:
    void feed(std::string_view bytes) {
        size_t start = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            char c = bytes[i];
            if (c != '\r' && c != '\n')
                continue;
            if (i > start)
                afterCr_ = false;
            line_.append(bytes.substr(start, i - start));
            start = i + 1;
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            endLine();
        }
        if (start < bytes.size()) {
            afterCr_ = false;
            line_.append(bytes.substr(start));
        }
    }
    RichTextDocument finish() {
        if (!line_.empty())
            endLine();
        return std::move(document_);
    }

private:
    void endLine() {
        Paragraph p;
        if (!line_.empty())
            p.runs.push_back(TextRun{cp1253ToUtf8(line_), TextStyle{}, nullptr});
        document_.paragraphs.push_back(std::move(p));
        line_.clear();
    }
    std::string line_;
    bool afterCr_ = false;
    RichTextDocument document_;
};

} // namespace

class RtfReader::Impl {
public:
    enum class Mode { Sniffing, Rtf, Plain, Finished };

    void feed(std::string_view bytes) {
        if (mode_ == Mode::Sniffing) {
            head_.append(bytes);
            sniff(false);
            return;
        }
        if (mode_ == Mode::Rtf)
            tokenizer_.feed(bytes);
        else if (mode_ == Mode::Plain)
            plain_.feed(bytes);
    }

    RichTextDocument finish() {
        if (mode_ == Mode::Sniffing)
            sniff(true);
        RichTextDocument doc;
        if (mode_ == Mode::Rtf) {
            tokenizer_.finish();
            doc = parser_.finish();
            complete_ = parser_.isComplete();
        } else if (mode_ == Mode::Plain) {
            doc = plain_.finish();
            complete_ = true;
        }
        wasRtf_ = mode_ == Mode::Rtf;
        mode_ = Mode::Finished;
        return doc;
    }

    bool isRtf() const { return mode_ == Mode::Finished ? wasRtf_ : mode_ == Mode::Rtf; }
    bool isComplete() const { return complete_; }

private:
    // Decides between RTF and plain text once the signature can be judged.
    void sniff(bool atEnd) {
        size_t start = 0;
        while (start < head_.size() && isBlank(head_[start]))
            ++start;
        std::string_view rest = std::string_view(head_).substr(start);
        size_t n = std::min(rest.size(), kRtfSignature.size());
        bool matches = rest.substr(0, n) == kRtfSignature.substr(0, n);
        if (matches && n < kRtfSignature.size() && !atEnd)
            return; // need more bytes
        std::string head = std::move(head_);
        head_.clear();
        if (matches && n == kRtfSignature.size()) {
            mode_ = Mode::Rtf;
            tokenizer_.feed(head);
        } else {
            mode_ = Mode::Plain;
            plain_.feed(head);
        }
    }

    Mode mode_ = Mode::Sniffing;
    std::string head_;
    RtfParser parser_;
    RtfTokenizer tokenizer_{parser_};
    PlainTextBuilder plain_;
    bool wasRtf_ = false;
    bool complete_ = false;
};

RtfReader::RtfReader() : impl_(std::make_unique<Impl>()) {}
RtfReader::~RtfReader() = default;
void RtfReader::feed(std::string_view bytes) {
    impl_->feed(bytes);
}
RichTextDocument RtfReader::finish() {
    return impl_->finish();
}
bool RtfReader::isRtf() const {
    return impl_->isRtf();
}
bool RtfReader::isComplete() const {
    return impl_->isComplete();
}

RichTextDocument readRtf(std::string_view bytes) {
    RtfReader reader;
    reader.feed(bytes);
    return reader.finish();
}

bool streamFileInto(std::string_view path, RtfReader& reader, size_t chunkSize) {
    // Only a regular file (in a folder or on a disc image): a device or a
    // pipe could stream without end.
    auto file = openFile(path);
    if (!file)
        return false;
    std::vector<char> buffer(std::max<size_t>(chunkSize, 1));
    uint64_t at = 0;
    while (auto n = file->readAt(at, buffer.data(), buffer.size())) {
        if (*n == 0)
            break;
        reader.feed(std::string_view(buffer.data(), *n));
        at += *n;
    }
    return true;
}

std::optional<RichTextDocument> readRtfFile(std::string_view path) {
    RtfReader reader;
    if (!streamFileInto(path, reader))
        return std::nullopt;
    return reader.finish();
}

} // namespace platform
