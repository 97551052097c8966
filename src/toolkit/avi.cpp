#include "toolkit/avi.h"

// Without a position: the screen takes it as a press on itself.
void CAVI::onLeftDown(platform::Point, uint32_t) {
    if (parent())
        parent()->send(platform::Message{platform::kMsgLeftDown, 0, 0});
}

void CAVI::onLeftUp(platform::Point, uint32_t) {
    if (parent())
        parent()->send(platform::Message{platform::kMsgLeftUp, 0, 0});
}
