#include "content.h"

namespace mkdisc {

bool WriteContent(Disc&, const std::string&, std::string*) { return true; }

} // namespace mkdisc
