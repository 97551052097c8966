#pragma once
// Message numbers and the payloads of the standard messages. The numbers are
// the traditional ones, because the title's windows speak to one another in
// them (a media window answers numbers from kMsgUser = 0x400 on).

#include <cstdint>

namespace platform {

class Window;

enum Msg : uint32_t {
    kMsgCreate = 0x0001,
    kMsgDestroy = 0x0002,
    kMsgMove = 0x0003,
    kMsgSize = 0x0005,
    kMsgSetFocus = 0x0007,
    kMsgKillFocus = 0x0008,
    kMsgEnable = 0x000A,
    kMsgSetText = 0x000C,
    kMsgPaint = 0x000F,
    kMsgClose = 0x0010,
    kMsgEraseBackground = 0x0014,
    kMsgActivateApp = 0x001C, // wParam 1: the program became active, 0: another one did
    kMsgSetFont = 0x0030,
    kMsgKeyDown = 0x0100,
    kMsgKeyUp = 0x0101,
    kMsgChar = 0x0102,
    kMsgCommand = 0x0111,
    kMsgSysCommand = 0x0112, // wParam: a SysCommand (or a window's own item); lParam: its key
    kMsgTimer = 0x0113,
    kMsgHScroll = 0x0114,
    kMsgVScroll = 0x0115,
    kMsgMouseMove = 0x0200,
    kMsgLeftDown = 0x0201,
    kMsgLeftUp = 0x0202,
    kMsgLeftDoubleClick = 0x0203,
    kMsgMouseWheel = 0x020A,
    kMsgCaptureChanged = 0x0215,
    kMsgDeviceChange = 0x0219,
    kMsgUser = 0x0400,
};

// A message of the generic path: a number and two parameters. `source` is the
// window a notification comes from, when there is one.
struct Message {
    uint32_t id = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    Window* source = nullptr;
};

// A command from a control or a menu: the control identifier, the
// notification code, the sending window (none for accelerators and posted
// commands) and a value (what posted commands carry in their second parameter).
struct Command {
    int id = 0;
    int code = 0;
    Window* sender = nullptr;
    int64_t value = 0;
};

// The commands of a top-level window's system menu, with their traditional
// numbers; the low 4 bits are free for the system's use, so handlers compare
// the number with those bits cleared. kSysKeyMenu asks the window to open its
// system menu from the keyboard (Alt+Space, the key's character in lParam).
enum SysCommand : int {
    kSysSize = 0xF000,
    kSysMove = 0xF010,
    kSysMinimize = 0xF020,
    kSysMaximize = 0xF030,
    kSysClose = 0xF060,
    kSysKeyMenu = 0xF100,
    kSysRestore = 0xF120,
};

// Scroll codes of the scroll messages.
enum ScrollCode : int {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};

// Key and button state flags of mouse messages.
enum MouseKeys : uint32_t {
    kMouseLeftButton = 0x0001,
    kMouseShift = 0x0004,
    kMouseControl = 0x0008,
};

// Device-change events and the volume report they carry.
enum DeviceEvent : uint32_t {
    kDeviceArrival = 0x8000,
    kDeviceQueryRemove = 0x8001,
    kDeviceRemoveComplete = 0x8004,
};
inline constexpr uint32_t kDeviceTypeVolume = 2;
struct DeviceReport {
    uint32_t deviceType = kDeviceTypeVolume;
    uint32_t unitMask = 0; // bit n = drive letter 'a' + n
};

// Results of modal dialogs and message boxes.
enum DialogResult : int {
    kResultOk = 1,
    kResultCancel = 2,
    kResultYes = 6,
    kResultNo = 7,
};

// Commands that the platform itself sends.
inline constexpr int kCommandToggleFullScreen = 32773; // the frame's F4 accelerator

inline constexpr uint64_t makeParam(uint16_t low, uint16_t high) {
    return uint64_t(low) | (uint64_t(high) << 16);
}
inline constexpr uint16_t lowWord(uint64_t v) {
    return uint16_t(v & 0xFFFF);
}
inline constexpr uint16_t highWord(uint64_t v) {
    return uint16_t((v >> 16) & 0xFFFF);
}

} // namespace platform
