#include "platform/image/disc_image.h"

#include "platform/base/log.h"
#include "platform/image/cue_sheet.h"
#include "platform/image/iso_records.h"
#include "platform/image/nrg_footer.h"

#include <algorithm>
#include <cctype>
#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <cdio/logging.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint32_t kBlock = ISO_BLOCKSIZE; // 2048
constexpr uint64_t kMaxCueBytes = 64 * 1024;
// The smallest directory record: an entry costs at least this many bytes of
// the image, which bounds how many a walk can meet.
constexpr uint64_t kMinRecord = 34;

// libcdio reports through a process-wide handler; its warnings and errors
// since the last call are kept for the message of a failed call instead of
// going to stderr.
thread_local std::string lastCdioMessage;
cdio_log_handler_t cdioDefaultHandler = nullptr;
void keepCdioMessage(cdio_log_level_t level, const char* message) {
    // A failed assertion inside libcdio stops the program as libcdio means
    // it to; the directory checks below keep hostile images from reaching one.
    if (level >= CDIO_LOG_ASSERT && cdioDefaultHandler)
        return cdioDefaultHandler(level, message);
    if (level < CDIO_LOG_WARN || !message || lastCdioMessage.size() > 400)
        return;
    std::string text(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    lastCdioMessage += (lastCdioMessage.empty() ? "" : "; ") + text;
}
void quietCdio() {
    static std::once_flag once;
    std::call_once(once, [] { cdioDefaultHandler = cdio_log_set_handler(keepCdioMessage); });
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == tail;
}

// An ISO 9660 name as the title asks for it: without ";1" and a trailing '.'.
std::string displayName(std::string_view raw, bool rockRidge) {
    std::string name(raw);
    if (rockRidge)
        return name;
    size_t semi = name.rfind(';');
    if (semi != std::string::npos && semi + 1 < name.size() &&
        std::all_of(name.begin() + long(semi) + 1, name.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        name.resize(semi);
    if (name.size() > 1 && name.back() == '.')
        name.pop_back();
    return name;
}

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty() && part != ".")
                parts.push_back(part);
            part.clear();
        } else
            part += c;
    }
    if (!part.empty() && part != ".")
        parts.push_back(part);
    return parts;
}

const unsigned char kSync[12] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};

} // namespace

struct DiscImage::Listing {
    std::vector<std::pair<std::string, ImageEntry>> entries; // raw name, entry
    std::vector<std::string> lowered;                        // the names, for lookups
};

struct DiscImage::Impl {
    iso9660_t* iso = nullptr;
    int fd = -1;             // the .iso, or the .bin of a BIN/CUE pair
    uint64_t trackStart = 0; // byte of the data track's first sector in fd
    uint32_t sectorSize = kBlock;
    uint32_t headerBytes = 0; // before the 2048 user bytes of a raw sector
    uint64_t volumeBytes = 0; // as the volume descriptor gives it
    bool joliet = false;
    bool rockRidge = false;
    bool fromBytes = false; // directories read by iso_records, not libcdio
    ImageEntry root;
    std::map<std::string, Listing> listings; // by raw path

    ~Impl() {
        if (iso)
            iso9660_close(iso);
        if (fd >= 0)
            ::close(fd);
    }
};

DiscImage::DiscImage(std::string path, Format format)
    : path_(std::move(path)), format_(format), impl_(std::make_unique<Impl>()) {}

DiscImage::~DiscImage() = default;

bool DiscImage::fail(std::string* error, const std::string& what) const {
    if (error)
        *error = path_ + ": " + what;
    return false;
}

std::string DiscImage::nameSource() const {
    return impl_->joliet ? "Joliet" : impl_->rockRidge ? "Rock Ridge" : "ISO 9660";
}

std::unique_ptr<DiscImage> DiscImage::open(const std::string& path, std::string* error) {
    quietCdio();
    lastCdioMessage.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error)
            *error = path + ": " +
                     (::stat(path.c_str(), &st) != 0 ? "no such file" : "not a regular file");
        return nullptr;
    }
    uint64_t fileBytes = uint64_t(st.st_size);

    Format format = Format::Iso;
    unsigned char tail[12] = {};
    int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) {
        if (error)
            *error = path + ": cannot be opened (" + systemErrorText(errno) + ")";
        return nullptr;
    }
    if (fileBytes >= sizeof tail)
        (void)!::pread(probe, tail, sizeof tail, off_t(fileBytes - sizeof tail));
    ::close(probe);
    if (endsWith(path, ".cue"))
        format = Format::BinCue;
    else if (endsWith(path, ".nrg") || std::memcmp(tail, "NER5", 4) == 0 ||
             std::memcmp(tail + 4, "NERO", 4) == 0)
        format = Format::Nrg;

    std::unique_ptr<DiscImage> image(new DiscImage(path, format));
    Impl& d = *image->impl_;
    std::string why;
    // A data track read from its own bytes (BIN/CUE and Nero): its ISO 9660
    // volume is found in its sectors, and its directories are read from them.
    auto openTrack = [&](uint64_t start, uint32_t sectorSize, uint32_t headerBytes,
                         uint64_t sectors, const char* noVolume) -> std::unique_ptr<DiscImage> {
        d.trackStart = start;
        d.sectorSize = sectorSize;
        d.headerBytes = headerBytes;
        image->dataBytes_ = sectors * kBlock;
        d.fromBytes = true;
        auto volume = readIsoVolume([&](uint32_t lsn, unsigned char* out) {
            return image->readSectors(lsn, 1, out, nullptr);
        });
        if (!volume) {
            image->fail(error, noVolume);
            return nullptr;
        }
        d.joliet = volume->joliet;
        d.volumeBytes = volume->volumeBytes;
        d.root = {"/", true, volume->rootBytes, volume->rootSector};
        return std::move(image);
    };

    if (format == Format::BinCue) {
        if (fileBytes > kMaxCueBytes) {
            image->fail(error,
                        "too large for a CUE sheet (" + std::to_string(fileBytes) + " bytes)");
            return nullptr;
        }
        std::string text(fileBytes, '\0');
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        bool ok = fd >= 0 && ::pread(fd, text.data(), text.size(), 0) == ssize_t(text.size());
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            image->fail(error, "cannot be read");
            return nullptr;
        }
        auto track = checkCueSheet(path, text, error);
        if (!track)
            return nullptr;
        // The track is read from its own bytes, wherever the sheet puts it:
        // a file named otherwise than the sheet ("Disc (Track 1).bin"), or a
        // track after a pregap, which libcdio's CUE reader cannot open.
        d.fd = ::open(track->binPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (d.fd < 0) {
            image->fail(error,
                        "cannot open " + track->binPath + " (" + systemErrorText(errno) + ")");
            return nullptr;
        }
        return openTrack(track->startByte, track->sectorSize, track->sectorSize == 2352 ? 16 : 0,
                         track->sectors, "its first track holds no ISO 9660 volume");
    } else if (format == Format::Nrg) {
        // The footer is read here, not by libcdio, whose reader trusts its
        // lengths; libcdio cannot read a volume that starts inside a file,
        // so the directories are read from their bytes (iso_records.h).
        d.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (d.fd < 0) {
            image->fail(error, std::string("cannot be opened (") + systemErrorText(errno) + ")");
            return nullptr;
        }
        int fd = d.fd;
        auto track = readNrgFooter(
            fileBytes,
            [fd](uint64_t at, void* out, size_t n) {
                return ::pread(fd, out, n, off_t(at)) == ssize_t(n);
            },
            &why);
        if (!track) {
            image->fail(error, why);
            return nullptr;
        }
        return openTrack(track->offset, track->sectorSize, track->headerBytes, track->sectors,
                         "its data track holds no ISO 9660 volume");
    } else {
        if (fileBytes < 17 * uint64_t(kBlock)) {
            image->fail(error, "too short for an ISO 9660 image (" + std::to_string(fileBytes) +
                                   " bytes; its volume descriptor is at byte 32768)");
            return nullptr;
        }
        d.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (d.fd < 0) {
            image->fail(error, std::string("cannot be opened (") + systemErrorText(errno) + ")");
            return nullptr;
        }
        unsigned char vd[6] = {}, raw[12] = {}, rawVd[6] = {};
        (void)!::pread(d.fd, vd, sizeof vd, 16 * kBlock);
        (void)!::pread(d.fd, raw, sizeof raw, 0);
        (void)!::pread(d.fd, rawVd, sizeof rawVd, 16 * 2352 + 16);
        if (std::memcmp(vd + 1, "CD001", 5) != 0) {
            if (std::memcmp(raw, kSync, sizeof kSync) == 0 &&
                std::memcmp(rawVd + 1, "CD001", 5) == 0)
                image->fail(error,
                            "holds raw 2352-byte sectors: open the CUE sheet that goes with it");
            else
                image->fail(error, "not a disc image (no ISO 9660 volume descriptor at sector 16)");
            return nullptr;
        }
        image->dataBytes_ = fileBytes;
        d.iso = iso9660_open_ext(path.c_str(), ISO_EXTENSION_ALL);
        if (!d.iso) {
            image->fail(error, "its volume descriptors cannot be read" +
                                   (lastCdioMessage.empty() ? std::string()
                                                            : " (" + lastCdioMessage + ")"));
            return nullptr;
        }
        d.joliet = iso9660_ifs_get_joliet_level(d.iso) > 0;
    }

    iso9660_pvd_t pvd;
    if (iso9660_ifs_read_pvd(d.iso, &pvd))
        d.volumeBytes = uint64_t(iso9660_get_pvd_space_size(&pvd)) * kBlock;

    iso9660_stat_t* root = iso9660_ifs_stat(d.iso, "/");
    if (!root) {
        image->fail(error, "its root directory cannot be read");
        return nullptr;
    }
    d.root.name = "/";
    d.root.isDirectory = true;
    d.root.size = root->size;
    d.root.sector = uint32_t(root->lsn);
    iso9660_stat_free(root);
    return image;
}

bool DiscImage::readSectors(uint32_t lsn, uint32_t count, unsigned char* out, std::string* error) {
    Impl& d = *impl_;
    if (uint64_t(lsn + uint64_t(count)) * kBlock > ((dataBytes_ + kBlock - 1) / kBlock) * kBlock)
        return fail(error,
                    "sector " + std::to_string(lsn + count - 1) + " is past the end of the image");
    // One read for the whole run; raw sectors then give up their user bytes.
    size_t bytes = size_t(count) * d.sectorSize;
    unsigned char* into = out;
    std::vector<unsigned char> raw;
    if (d.sectorSize != kBlock) {
        raw.resize(bytes);
        into = raw.data();
    }
    uint64_t at = d.trackStart + uint64_t(lsn) * d.sectorSize;
    size_t got = 0;
    while (got < bytes) {
        ssize_t n = ::pread(d.fd, into + got, bytes - got, off_t(at + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(error, "sector " + std::to_string(lsn + got / d.sectorSize) +
                                   " cannot be read (" + systemErrorText(errno) + ")");
        if (n == 0)
            break;
        got += size_t(n);
    }
    if (got < bytes) // the partial last sector of a truncated image
        std::memset(into + got, 0, bytes - got);
    if (d.sectorSize != kBlock)
        for (uint32_t i = 0; i < count; ++i)
            std::memcpy(out + size_t(i) * kBlock,
                        raw.data() + size_t(i) * d.sectorSize + d.headerBytes, kBlock);
    return true;
}

// libcdio trusts a directory's records: each is checked first to lie within
// its sector, with its name and its Rock Ridge entries within itself.
bool DiscImage::checkRecords(const std::string& rawDir, const ImageEntry& dir, std::string* error) {
    uint32_t sectors = uint32_t((dir.size + kBlock - 1) / kBlock);
    std::vector<unsigned char> sector(kBlock);
    for (uint32_t i = 0; i < sectors; ++i) {
        if (!readSectors(dir.sector + i, 1, sector.data(), error))
            return false;
        for (size_t at = 0; at < kBlock && sector[at] != 0;) {
            size_t len = sector[at];
            auto broken = [&](const char* what) {
                return fail(error, "directory " + rawDir + " has a broken record (sector " +
                                       std::to_string(dir.sector + i) + ", byte " +
                                       std::to_string(at) + "): " + what);
            };
            if (len < 34)
                return broken("shorter than a record");
            if (at + len > kBlock)
                return broken("it runs past the end of its sector");
            size_t nameLen = sector[at + 32];
            if (nameLen == 0 || 33 + nameLen > len)
                return broken("its name runs past its end");
            // System-use entries (Rock Ridge) open with two capitals; CD-XA
            // attributes, which do not, are left alone.
            size_t su = at + 33 + nameLen + (nameLen % 2 == 0 ? 1 : 0);
            bool susp =
                su + 4 <= at + len && std::isupper(sector[su]) && std::isupper(sector[su + 1]);
            while (susp && su + 4 <= at + len && sector[su + 2] != 0) {
                size_t entryLen = sector[su + 2];
                if (entryLen < 4 || su + entryLen > at + len)
                    return broken("a Rock Ridge entry runs past its end");
                su += entryLen;
            }
            at += len;
        }
    }
    return true;
}

const DiscImage::Listing* DiscImage::listing(const std::string& rawDir, const ImageEntry& dir,
                                             std::string* error) {
    Impl& d = *impl_;
    auto cached = d.listings.find(rawDir);
    if (cached != d.listings.end())
        return &cached->second;
    // libcdio allocates a directory's whole extent before reading it: its
    // size is checked against the image first.
    uint64_t end = uint64_t(dir.sector) * kBlock + dir.size;
    if (dir.size > dataBytes_ || end > dataBytes_) {
        bool truncated = d.volumeBytes > dataBytes_ && end <= d.volumeBytes;
        fail(error, "directory " + rawDir + " (" + std::to_string(dir.size) + " bytes at sector " +
                        std::to_string(dir.sector) + ") " +
                        (truncated ? "lies past the end of the truncated image (it holds " +
                                         std::to_string(dataBytes_) + " of the volume's " +
                                         std::to_string(d.volumeBytes) + " bytes)"
                                   : "extends past the end of the image (" +
                                         std::to_string(dataBytes_) + " bytes)"));
        return nullptr;
    }
    if (!checkRecords(rawDir, dir, error))
        return nullptr;
    if (d.fromBytes) {
        Listing out;
        std::vector<unsigned char> sector(kBlock);
        std::vector<IsoRecord> records;
        for (uint32_t i = 0; i < uint32_t((dir.size + kBlock - 1) / kBlock); ++i) {
            if (!readSectors(dir.sector + i, 1, sector.data(), error))
                return nullptr;
            parseIsoRecords(sector.data(), kBlock, d.joliet, records);
        }
        for (IsoRecord& r : records) {
            if (r.rockRidge)
                d.rockRidge = true;
            ImageEntry e;
            e.name = displayName(r.name, r.rockRidge && !d.joliet);
            e.isDirectory = r.isDirectory;
            e.size = r.size;
            e.sector = r.sector;
            out.lowered.push_back(lower(e.name));
            out.entries.emplace_back(std::move(r.name), std::move(e));
        }
        return &d.listings.emplace(rawDir, std::move(out)).first->second;
    }
    lastCdioMessage.clear();
    CdioList_t* list = iso9660_ifs_readdir(d.iso, rawDir.c_str());
    if (!list) {
        fail(error, "directory " + rawDir + " cannot be read" +
                        (lastCdioMessage.empty() ? std::string() : " (" + lastCdioMessage + ")"));
        return nullptr;
    }
    Listing out;
    for (CdioListNode_t* node = _cdio_list_begin(list); node; node = _cdio_list_node_next(node)) {
        auto* s = static_cast<iso9660_stat_t*>(_cdio_list_node_data(node));
        std::string raw = s->filename;
        if (raw.empty() || raw == "." || raw == ".." || raw.find('/') != std::string::npos)
            continue;
        bool rock = s->rr.b3_rock == yep;
        if (rock)
            d.rockRidge = true;
        ImageEntry e;
        e.name = displayName(raw, rock && !d.joliet);
        e.isDirectory = s->type == iso9660_stat_s::_STAT_DIR;
        e.size = s->size;
        e.sector = uint32_t(s->lsn);
        out.lowered.push_back(lower(e.name));
        out.entries.emplace_back(raw, std::move(e));
    }
    iso9660_filelist_free(list);
    return &d.listings.emplace(rawDir, std::move(out)).first->second;
}

std::optional<std::pair<std::string, ImageEntry>>
DiscImage::resolve(std::string_view path, std::string* error, std::string* shown) {
    std::string raw = "/";
    if (shown)
        shown->clear();
    ImageEntry at = impl_->root;
    for (const std::string& part : splitPath(path)) {
        if (!at.isDirectory) {
            fail(error, std::string(path) + ": " + at.name + " is not a directory");
            return std::nullopt;
        }
        const Listing* l = listing(raw, at, error);
        if (!l)
            return std::nullopt;
        std::string want = lower(part);
        const std::pair<std::string, ImageEntry>* found = nullptr;
        for (const auto& e : l->entries)
            if (e.second.name == part) {
                found = &e;
                break;
            }
        if (!found)
            for (size_t i = 0; i < l->entries.size(); ++i)
                if (l->lowered[i] == want) {
                    found = &l->entries[i];
                    break;
                }
        if (!found) {
            fail(error, std::string(path) + ": no such file in the image");
            return std::nullopt;
        }
        raw += (raw.size() > 1 ? "/" : "") + found->first;
        at = found->second;
        if (shown)
            *shown += (shown->empty() ? "" : "/") + at.name;
    }
    return std::make_pair(raw, at);
}

std::optional<std::vector<ImageEntry>> DiscImage::list(std::string_view dir, std::string* error) {
    std::lock_guard lock(mutex_);
    auto at = resolve(dir, error);
    if (!at)
        return std::nullopt;
    if (!at->second.isDirectory) {
        fail(error, std::string(dir) + ": not a directory");
        return std::nullopt;
    }
    const Listing* l = listing(at->first, at->second, error);
    if (!l)
        return std::nullopt;
    std::vector<ImageEntry> out;
    for (const auto& e : l->entries)
        out.push_back(e.second);
    return out;
}

std::optional<ImageEntry> DiscImage::stat(std::string_view path, std::string* error,
                                          std::string* shown) {
    std::lock_guard lock(mutex_);
    auto at = resolve(path, error, shown);
    if (!at)
        return std::nullopt;
    return at->second;
}

std::optional<size_t> DiscImage::read(const ImageEntry& file, uint64_t offset, void* out,
                                      size_t length, std::string* error) {
    std::lock_guard lock(mutex_);
    if (file.isDirectory) {
        fail(error, file.name + ": is a directory");
        return std::nullopt;
    }
    uint64_t end = uint64_t(file.sector) * kBlock + file.size;
    if (end > dataBytes_) {
        bool truncated = impl_->volumeBytes > dataBytes_ && end <= impl_->volumeBytes;
        fail(error, file.name + " (" + std::to_string(file.size) + " bytes at sector " +
                        std::to_string(file.sector) + ") " +
                        (truncated ? "lies past the end of the truncated image (it holds " +
                                         std::to_string(dataBytes_) + " of the volume's " +
                                         std::to_string(impl_->volumeBytes) + " bytes)"
                                   : "has an extent past the end of the image (" +
                                         std::to_string(dataBytes_) + " bytes)"));
        return std::nullopt;
    }
    if (offset >= file.size || length == 0)
        return size_t(0);
    length = size_t(std::min<uint64_t>(length, file.size - offset));
    auto* dst = static_cast<unsigned char*>(out);
    constexpr uint32_t kChunk = 32;
    unsigned char buffer[kChunk * kBlock];
    size_t done = 0;
    while (done < length) {
        uint64_t at = offset + done;
        uint32_t lsn = file.sector + uint32_t(at / kBlock);
        uint32_t skip = uint32_t(at % kBlock);
        uint64_t want = std::min<uint64_t>(length - done, uint64_t(kChunk) * kBlock - skip);
        uint32_t count = uint32_t((skip + want + kBlock - 1) / kBlock);
        if (!readSectors(lsn, count, buffer, error))
            return std::nullopt;
        std::memcpy(dst + done, buffer + skip, size_t(want));
        done += size_t(want);
    }
    return done;
}

bool DiscImage::walk(const std::function<bool(const std::string&, const ImageEntry&)>& visit,
                     std::string* error, const std::function<void(const std::string&)>& problem) {
    std::lock_guard lock(mutex_);
    bool whole = true;
    auto leaveOut = [&](const std::string& message) {
        if (whole && error)
            *error = message;
        whole = false;
        if (problem)
            problem(message);
    };
    uint64_t budget = dataBytes_ / kMinRecord + 1;
    struct Frame {
        std::string raw, shown;
        ImageEntry dir;
        std::vector<uint32_t> ancestors; // sectors of the directories above, itself included
    };
    std::vector<Frame> stack{{"/", "", impl_->root, {impl_->root.sector}}};
    std::set<uint32_t> seen{impl_->root.sector};
    while (!stack.empty()) {
        Frame f = std::move(stack.back());
        stack.pop_back();
        std::string why;
        const Listing* l = listing(f.raw, f.dir, &why);
        if (!l) {
            leaveOut(why);
            continue;
        }
        std::vector<Frame> children;
        for (const auto& [raw, e] : l->entries) {
            if (budget-- == 0)
                return fail(
                    error, "more entries than an image of its size can hold (a directory repeats)");
            std::string shown = f.shown.empty() ? e.name : f.shown + "/" + e.name;
            if (e.isDirectory) {
                auto loop = std::find(f.ancestors.begin(), f.ancestors.end(), e.sector);
                if (loop != f.ancestors.end()) {
                    leaveOut(path_ + ": directory " + shown + " loops back to sector " +
                             std::to_string(e.sector) + ", a directory that holds it");
                    continue;
                }
                // Two directories never share sectors on a sound image; one
                // that does would be walked again and again.
                if (!seen.insert(e.sector).second) {
                    leaveOut(path_ + ": directory " + shown +
                             " repeats the sectors of another directory (sector " +
                             std::to_string(e.sector) + ")");
                    continue;
                }
            }
            if (!visit(shown, e))
                return whole;
            if (e.isDirectory) {
                Frame c{f.raw + (f.raw.size() > 1 ? "/" : "") + raw, shown, e, f.ancestors};
                c.ancestors.push_back(e.sector);
                children.push_back(std::move(c));
            }
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(std::move(*it));
    }
    return whole;
}

} // namespace platform
