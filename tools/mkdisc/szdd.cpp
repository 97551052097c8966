#include "szdd.h"

namespace mkdisc {

std::string SzddPack(std::string_view data, char lastChar) {
    std::string o("SZDD\x88\xF0\x27\x33", 8);
    o += 'A';
    o += lastChar;
    uint32_t n = uint32_t(data.size());
    for (int i = 0; i < 4; ++i)
        o += char(n >> (8 * i) & 255);
    for (size_t at = 0; at < data.size(); at += 8) {
        size_t len = std::min<size_t>(8, data.size() - at);
        o += char((1u << len) - 1); // every bit set: literal bytes
        o.append(data.substr(at, len));
    }
    return o;
}

} // namespace mkdisc
