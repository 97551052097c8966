#include "platform/base/code_page.h"

#include "platform/base/text.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <mutex>

namespace platform {
namespace {

// The code pages documents of the time name. Others are not looked up at all:
// a damaged or hostile file must not make us try converters by the thousand.
bool isWindowsCodePage(int codePage) {
    switch (codePage) {
    case 437:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
    case 1361:
    case 10000:
    case 20127:
    case 28591:
    case 28597:
    case 65001:
        return true;
    default:
        return false;
    }
}

std::string iconvName(int codePage) {
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 20127:
        return "ASCII";
    case 28591:
        return "ISO-8859-1";
    case 28597:
        return "ISO-8859-7";
    default:
        return "CP" + std::to_string(codePage);
    }
}

// One converter per code page for the life of the program; opening one loads
// a module, which is too slow to repeat for every run of text.
class Converters {
public:
    ~Converters() {
        for (auto& [cp, cd] : open_)
            if (cd != invalid())
                iconv_close(cd);
    }
    iconv_t get(int codePage) {
        auto it = open_.find(codePage);
        if (it == open_.end())
            it = open_.emplace(codePage, iconv_open("UTF-8", iconvName(codePage).c_str())).first;
        return it->second;
    }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    std::mutex mutex;

private:
    std::map<int, iconv_t> open_;
};

Converters& converters() {
    static Converters all;
    return all;
}

std::string validUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();) {
        // Runs of ASCII are copied whole; only the rest is decoded.
        size_t run = pos;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80)
            ++run;
        out.append(bytes.substr(pos, run - pos));
        pos = run;
        if (pos < bytes.size())
            appendUtf8(out, nextUtf8(bytes, pos));
    }
    return out;
}

std::string throughIconv(iconv_t cd, std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, size_t(o - buffer));
        if (r != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // An undefined byte, or a lead byte with nothing after it.
        appendUtf8(out, 0xFFFD);
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

} // namespace

bool isCodePageSupported(int codePage) {
    if (codePage == kCodePageGreek || codePage == kCodePageUtf8)
        return true;
    if (!isWindowsCodePage(codePage))
        return false;
    std::lock_guard lock(converters().mutex);
    return converters().get(codePage) != Converters::invalid();
}

std::string codePageToUtf8(std::string_view bytes, int codePage) {
    bool ascii = true;
    for (char c : bytes)
        ascii = ascii && (unsigned char)c < 0x80;
    if (ascii)
        return std::string(bytes);
    if (codePage == kCodePageUtf8)
        return validUtf8(bytes);
    if (codePage != kCodePageGreek && isWindowsCodePage(codePage)) {
        std::lock_guard lock(converters().mutex);
        iconv_t cd = converters().get(codePage);
        if (cd != Converters::invalid())
            return throughIconv(cd, bytes);
    }
    return cp1253ToUtf8(bytes);
}

} // namespace platform
