#pragma once
// Files packed in the format of the old "compress.exe" (SZDD), which the
// title's export expands. Written with literal bytes only: valid, simple,
// and the same on every run.

#include <string>
#include <string_view>

namespace mkdisc {

// `lastChar` is the name's last character that the packed name replaces by '_'.
std::string SzddPack(std::string_view data, char lastChar);

} // namespace mkdisc
