#pragma once
// Reads rich text (RTF) into a RichTextDocument: fonts and their character
// sets, colours, bold, italic, the kinds of underline, strike-through,
// superscript, subscript and raised or lowered text, sizes, paragraphs with
// alignment, indents and tab stops, the default tab stop, \'xx escapes in the
// font's or the document's code page (Windows Greek, 1253, unless the
// document says otherwise), \uN characters and pictures (rtf_picture.h), Word's
// shape pictures in place of their fallbacks. Destinations it does not show
// (style sheets, document info, any other \* group) are skipped, and control
// words it does not know are ignored.
//
// The reader takes its input in pieces, as a file is streamed in, and never
// fails: a damaged document yields what could be read. Input that does not
// start with {\rtf is taken as plain text in code page 1253, one paragraph a
// line, as the rich edit control of the title's time showed it.

#include "platform/web/rich_text.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class RtfReader {
public:
    RtfReader();
    ~RtfReader();
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    void feed(std::string_view bytes);
    // Ends the stream and hands the document over; the reader is spent.
    RichTextDocument finish();

    // Known once the first bytes are in (or after finish).
    bool isRtf() const;
    // True when the outermost group was closed: nothing was cut off.
    bool isComplete() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The document of a whole file's bytes.
RichTextDocument readRtf(std::string_view bytes);

// Streams a file into a reader in chunks of `chunkSize` bytes. False, with the
// reader untouched, when the file cannot be opened; a read error part way
// ends the stream there.
bool streamFileInto(std::string_view path, RtfReader& reader, size_t chunkSize = 4096);

// The document of a file, or nullopt when it cannot be opened.
std::optional<RichTextDocument> readRtfFile(std::string_view path);

} // namespace platform
