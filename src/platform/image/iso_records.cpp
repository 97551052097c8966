#include "platform/image/iso_records.h"

namespace platform {
namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// UCS-2, big-endian, as UTF-8.
std::string fromUcs2(const unsigned char* p, size_t bytes) {
    std::string out;
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        unsigned c = unsigned(p[i]) << 8 | p[i + 1];
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

bool parseVolumeDescriptor(const unsigned char* vd, IsoVolume& volume, bool& primary) {
    // Joliet: a supplementary descriptor whose escape sequence names UCS-2
    // level 1, 2 or 3.
    bool joliet = vd[0] == 2 && vd[88] == '%' && vd[89] == '/' &&
                  (vd[90] == '@' || vd[90] == 'C' || vd[90] == 'E');
    if (vd[0] != 1 && !joliet)
        return false;
    primary = vd[0] == 1;
    const unsigned char* root = vd + 156;
    volume.rootSector = le32(root + 2);
    volume.rootBytes = le32(root + 10);
    volume.volumeBytes = uint64_t(le32(vd + 80)) * 2048;
    volume.joliet = joliet;
    return true;
}

void parseIsoRecords(const unsigned char* s, size_t bytes, bool joliet,
                     std::vector<IsoRecord>& out) {
    for (size_t at = 0; at + 34 <= bytes && s[at] != 0;) {
        size_t len = s[at];
        if (len < 34 || at + len > bytes)
            return;
        size_t nameLen = s[at + 32];
        if (nameLen == 0 || 33 + nameLen > len)
            return;
        const unsigned char* name = s + at + 33;
        bool self = nameLen == 1 && (name[0] == 0 || name[0] == 1);
        if (!self) {
            IsoRecord r;
            r.sector = le32(s + at + 2);
            r.size = le32(s + at + 10);
            r.isDirectory = (s[at + 25] & 2) != 0;
            r.name = joliet ? fromUcs2(name, nameLen)
                            : std::string(reinterpret_cast<const char*>(name), nameLen);
            if (!joliet) {
                // Rock Ridge: the NM entries of the system use area, joined.
                size_t su = at + 33 + nameLen + (nameLen % 2 == 0 ? 1 : 0);
                std::string alternate;
                bool named = false;
                while (su + 4 <= at + len && s[su + 2] >= 4 && su + s[su + 2] <= at + len) {
                    size_t entry = s[su + 2];
                    if (s[su] == 'N' && s[su + 1] == 'M' && entry >= 5 && (s[su + 4] & 6) == 0) {
                        alternate.append(reinterpret_cast<const char*>(s + su + 5), entry - 5);
                        named = true;
                    }
                    su += entry;
                }
                if (named && !alternate.empty()) {
                    r.name = alternate;
                    r.rockRidge = true;
                }
            }
            if (!r.name.empty())
                out.push_back(std::move(r));
        }
        at += len;
    }
}

} // namespace platform
