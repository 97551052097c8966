#include "toolkit/rich_text_file.h"

#include "platform/base/files.h"

#include <cstdio>
#include <filesystem>
#include <memory>

bool StreamInRtfFile(platform::RichTextView& view, int format, std::string_view path) {
    if (format != kStreamFormatText && format != kStreamFormatRtf)
        return false;
    // Only a regular file: a folder or a device has nothing to stream.
    auto real = platform::resolvePath(path);
    std::error_code ec;
    if (!real || !std::filesystem::is_regular_file(*real, ec))
        return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(real->c_str(), "rb"),
                                                         &std::fclose);
    if (!file || !platform::fileSize(*real))
        return false;
    // The view asks for chunks until a read gives nothing; it bounds the total.
    view.streamIn(
        [&file](char* buffer, size_t size) { return std::fread(buffer, 1, size, file.get()); });
    return true;
}
