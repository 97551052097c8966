#include "platform/base/lz_expand.h"

#include "platform/base/files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mspack.h>

namespace platform {
namespace {

constexpr size_t kHeaderSize = 14;
constexpr char kSignature[] = "SZDD\x88\xF0\x27\x33";
constexpr char kMethodLzss = 'A';

// libmspack does all its I/O through an mspack_system; ours works on memory so
// that nothing touches the disk until the result is known to be whole. The
// "file name" handed to the library is the address of one of these.
struct MemoryFile {
    std::string_view input;
    size_t pos = 0;
    std::string* output = nullptr;
    size_t outputLimit = 0; // the length the header states
    bool overran = false;
};

mspack_file* openFile(mspack_system*, const char* name, int mode) {
    auto* f = reinterpret_cast<MemoryFile*>(const_cast<char*>(name));
    bool wantsOutput = mode == MSPACK_SYS_OPEN_WRITE;
    if (!f || (mode != MSPACK_SYS_OPEN_READ && !wantsOutput) ||
        wantsOutput != (f->output != nullptr))
        return nullptr;
    return reinterpret_cast<mspack_file*>(f);
}

void closeFile(mspack_file*) {}

int readFile(mspack_file* file, void* buffer, int bytes) {
    auto* f = reinterpret_cast<MemoryFile*>(file);
    if (bytes < 0 || f->output)
        return -1;
    size_t n = std::min(size_t(bytes), f->input.size() - f->pos);
    std::memcpy(buffer, f->input.data() + f->pos, n);
    f->pos += n;
    return int(n);
}

int writeFile(mspack_file* file, void* buffer, int bytes) {
    auto* f = reinterpret_cast<MemoryFile*>(file);
    if (bytes < 0 || !f->output)
        return -1;
    // More than the header promised: stop rather than grow without bound.
    if (size_t(bytes) > f->outputLimit - f->output->size()) {
        f->overran = true;
        return -1;
    }
    f->output->append(static_cast<const char*>(buffer), size_t(bytes));
    return bytes;
}

int seekFile(mspack_file* file, off_t offset, int mode) {
    auto* f = reinterpret_cast<MemoryFile*>(file);
    if (f->output)
        return -1;
    off_t base = mode == MSPACK_SYS_SEEK_START ? 0
                 : mode == MSPACK_SYS_SEEK_CUR ? off_t(f->pos)
                 : mode == MSPACK_SYS_SEEK_END ? off_t(f->input.size())
                                               : -1;
    if (base < 0 || offset < -base || offset > off_t(f->input.size()) - base)
        return -1;
    f->pos = size_t(base + offset);
    return 0;
}

off_t tellFile(mspack_file* file) {
    auto* f = reinterpret_cast<MemoryFile*>(file);
    return f->output ? off_t(f->output->size()) : off_t(f->pos);
}

void message(mspack_file*, const char*, ...) {}
void* allocate(mspack_system*, size_t bytes) {
    return std::malloc(bytes);
}
void release(void* p) {
    std::free(p);
}
void copyBytes(void* src, void* dest, size_t bytes) {
    std::memmove(dest, src, bytes);
}

mspack_system memorySystem() {
    mspack_system s{};
    s.open = openFile;
    s.close = closeFile;
    s.read = readFile;
    s.write = writeFile;
    s.seek = seekFile;
    s.tell = tellFile;
    s.message = message;
    s.alloc = allocate;
    s.free = release;
    s.copy = copyBytes;
    s.null_ptr = nullptr;
    return s;
}

uint32_t statedLength(std::string_view data) {
    auto b = [&](size_t i) { return uint32_t(uint8_t(data[i])); };
    return b(10) | b(11) << 8 | b(12) << 16 | b(13) << 24;
}

bool setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

} // namespace

bool isSzdd(std::string_view data) {
    return data.size() >= 8 && data.substr(0, 8) == std::string_view(kSignature, 8);
}

std::optional<std::string> expandSzdd(std::string_view data, std::string* error) {
    if (!isSzdd(data)) {
        setError(error, "not an SZDD file");
        return std::nullopt;
    }
    if (data.size() < kHeaderSize) {
        setError(error, "the SZDD header is cut short");
        return std::nullopt;
    }
    if (data[8] != kMethodLzss) {
        setError(error, "unknown SZDD compression method");
        return std::nullopt;
    }
    const uint32_t length = statedLength(data);

    mspack_system system = memorySystem();
    msszdd_decompressor* d = mspack_create_szdd_decompressor(&system);
    if (!d) {
        setError(error, "out of memory");
        return std::nullopt;
    }
    std::string out;
    // LZSS yields at most 18 bytes for every 2 it reads (plus a flag byte per
    // eight items), so a header stating more than that is a lie we need not
    // reserve for.
    out.reserve(std::min<size_t>(length, (data.size() - kHeaderSize) * 9));
    MemoryFile in{data, 0, nullptr, 0, false};
    MemoryFile sink{{}, 0, &out, length, false};
    int status = MSPACK_ERR_OK;
    if (msszddd_header* h = d->open(d, reinterpret_cast<const char*>(&in))) {
        status = d->extract(d, h, reinterpret_cast<const char*>(&sink));
        d->close(d, h);
    } else {
        status = d->last_error(d);
    }
    mspack_destroy_szdd_decompressor(d);

    if (sink.overran) {
        setError(error, "damaged SZDD data: it expands past the " + std::to_string(length) +
                            " bytes its header states");
        return std::nullopt;
    }
    if (status != MSPACK_ERR_OK) {
        setError(error, "damaged SZDD data (libmspack error " + std::to_string(status) + ")");
        return std::nullopt;
    }
    if (out.size() != length) {
        setError(error, "damaged SZDD data: it expands to " + std::to_string(out.size()) +
                            " bytes, its header states " + std::to_string(length));
        return std::nullopt;
    }
    return out;
}

ExpandResult expandingCopy(std::string_view source, std::string_view destination) {
    ExpandResult r;
    auto data = readFile(source);
    if (!data) {
        r.error = "cannot read " + std::string(source);
        r.sourceFailed = true;
        return r;
    }
    std::string expanded;
    if (isSzdd(*data)) {
        std::string why;
        auto out = expandSzdd(*data, &why);
        if (!out) {
            r.error = std::string(source) + ": " + why;
            r.sourceFailed = true;
            return r;
        }
        expanded = std::move(*out);
        r.expanded = true;
    }
    std::string why;
    if (!writeFileAtomically(destination, r.expanded ? expanded : *data, &why)) {
        // The file layer's reasons mostly name the file already.
        r.error = why.rfind("cannot ", 0) == 0 ? why
                                               : "cannot write " + std::string(destination) +
                                                     (why.empty() ? "" : ": " + why);
        r.expanded = false;
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace platform
