#include "toolkit/rich_text_file.h"

#include "platform/base/files.h"

#include <memory>

bool StreamInRtfFile(platform::RichTextView& view, int format, std::string_view path) {
    if (format != kStreamFormatText && format != kStreamFormatRtf)
        return false;
    // Only a regular file (in a folder or on a disc image): a folder or a
    // device has nothing to stream.
    std::unique_ptr<platform::ReadableFile> file = platform::openFile(path);
    if (!file)
        return false;
    // The view asks for chunks until a read gives nothing; it bounds the total.
    uint64_t at = 0;
    view.streamIn([&file, &at](char* buffer, size_t size) -> size_t {
        auto n = file->readAt(at, buffer, size);
        if (!n)
            return 0;
        at += *n;
        return *n;
    });
    return true;
}
