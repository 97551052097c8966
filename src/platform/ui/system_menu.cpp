#include "platform/ui/system_menu.h"

#include "platform/base/i18n.h"
#include "platform/ui/messages.h"

namespace platform {

std::string systemMenuText(int command) {
    switch (command & 0xFFF0) {
    case kSysRestore:
        return tr("&Restore");
    case kSysMove:
        return tr("&Move");
    case kSysSize:
        return tr("&Size");
    case kSysMinimize:
        return tr("Mi&nimize");
    case kSysMaximize:
        return tr("Ma&ximize");
    case kSysClose:
        return std::string(tr("&Close")) + "\tAlt+F4";
    default:
        return {};
    }
}

} // namespace platform
