#pragma once
// The numbers a media window speaks: its own messages (from kMsgUser + 100
// on), the media commands it takes as messages, its style bits (the low word
// of the window style), the notifications it sends its owner and the mode
// numbers they carry. The values are the traditional ones, because callers
// pass them as raw numbers.

#include "platform/ui/messages.h"

#include <cstdint>

namespace platform {

enum MediaWindowMsg : uint32_t {
    kMwGetDeviceId = kMsgUser + 100,
    kMwSendString = kMsgUser + 101,  // lParam: command without the device name
    kMwGetPosition = kMsgUser + 102, // wParam, lParam: optional text buffer
    kMwGetStart = kMsgUser + 103,
    kMwGetLength = kMsgUser + 104,
    kMwGetEnd = kMsgUser + 105,
    kMwGetMode = kMsgUser + 106, // wParam length, lParam buffer
    kMwEject = kMsgUser + 107,
    kMwSetZoom = kMsgUser + 108, // lParam percent
    kMwGetZoom = kMsgUser + 109,
    kMwSetVolume = kMsgUser + 110,
    kMwGetVolume = kMsgUser + 111,
    kMwSetSpeed = kMsgUser + 112,
    kMwGetSpeed = kMsgUser + 113,
    kMwSetRepeat = kMsgUser + 114,
    kMwGetRepeat = kMsgUser + 115,
    kMwRealize = kMsgUser + 118,       // wParam: background
    kMwSetTimeFormat = kMsgUser + 119, // lParam: "ms", "milliseconds" or "frames"
    kMwGetTimeFormat = kMsgUser + 120, // wParam length, lParam buffer
    kMwValidateMedia = kMsgUser + 121,
    kMwPlayFrom = kMsgUser + 122,
    kMwPlayTo = kMsgUser + 123,
    kMwGetFileName = kMsgUser + 124, // wParam length, lParam buffer
    kMwGetDevice = kMsgUser + 125,   // wParam length, lParam buffer
    kMwGetPalette = kMsgUser + 126,  // result: const Palette*, or 0
    kMwSetPalette = kMsgUser + 127,  // wParam: const Palette*
    kMwGetError = kMsgUser + 128,    // wParam length, lParam buffer
    kMwSetTimers = kMsgUser + 129,   // wParam active ms, lParam inactive ms
    kMwSetActiveTimer = kMsgUser + 130,
    kMwSetInactiveTimer = kMsgUser + 131,
    kMwGetActiveTimer = kMsgUser + 132,
    kMwGetInactiveTimer = kMsgUser + 133,
    kMwNew = kMsgUser + 134,
    kMwChangeStyles = kMsgUser + 135, // wParam mask, lParam styles
    kMwGetStyles = kMsgUser + 136,
    kMwGetAlias = kMsgUser + 137,
    kMwReturnString = kMsgUser + 138, // wParam length, lParam buffer
    kMwPlayReverse = kMsgUser + 139,
    kMwGetSource = kMsgUser + 140, // lParam: Rect*
    kMwPutSource = kMsgUser + 141,
    kMwGetDest = kMsgUser + 142,
    kMwPutDest = kMsgUser + 143,
    kMwSetOwner = kMsgUser + 152, // wParam: the owner's WindowHandle
    kMwOpen = kMsgUser + 153,     // wParam flags, lParam: file (const char*), or -1

    // Sent to the owner; wParam is the media window's handle.
    kMwNotifyMode = kMsgUser + 200,  // lParam: MediaModeNumber
    kMwNotifyPos = kMsgUser + 201,   // lParam: position
    kMwNotifySize = kMsgUser + 202,  // lParam: 0
    kMwNotifyMedia = kMsgUser + 203, // lParam: see mediaNotifyValue
    kMwNotifyError = kMsgUser + 205, // lParam: error number
};

// Media commands taken as messages; the result is 0 or an error number.
enum MediaCommandMsg : uint32_t {
    kMciClose = 0x0804, // taken as a message too, and by mediaSendCommand
    kMciPlay = 0x0806,
    kMciSeek = 0x0807, // lParam: position, kSeekToStart or kSeekToEnd
    kMciStop = 0x0808,
    kMciPause = 0x0809,
    kMciStep = 0x080E, // lParam: frames
    kMciRecord = 0x080F,
    kMciSave = 0x0813,
    kMciResume = 0x0855,
};
inline constexpr int64_t kSeekToStart = -1;
inline constexpr int64_t kSeekToEnd = -2;
// lParam of kMwOpen (and of kMciSave) asking for a file dialog.
inline constexpr int64_t kAskForFile = -1;
// wParam flag of kMwOpen: make a new file rather than open one.
inline constexpr uint64_t kOpenNew = 0x0001;

enum MediaWindowStyle : uint32_t {
    kMwNoAutoSizeWindow = 0x0001,
    kMwNoPlayBar = 0x0002,
    kMwNoAutoSizeMovie = 0x0004,
    kMwNoMenu = 0x0008,
    kMwNotifyModeStyle = 0x0100,
    kMwNotifyPosStyle = 0x0200,
    kMwNotifySizeStyle = 0x0400,
    kMwNotifyMediaStyle = 0x0800,
    kMwNotifyErrorStyle = 0x1000,
    kMwRecord = 0x2000,
    kMwNoErrorDialog = 0x4000,
    kMwNoOpen = 0x8000,
    kMwStyleMask = 0xFFFF,
};

enum MediaModeNumber : int64_t {
    kModeNotReady = 524,
    kModeStopped = 525,
    kModePlaying = 526,
    kModeRecording = 527,
    kModeSeeking = 528,
    kModePaused = 529,
    kModeOpen = 530,
};

// Time formats as kMwGetTimeFormat answers them.
inline constexpr int64_t kTimeFormatMilliseconds = 0;
inline constexpr int64_t kTimeFormatFrames = 3;

// The wait flag of mediaSendCommand (commands complete at once here anyway).
inline constexpr uint32_t kMciWait = 0x0002;

} // namespace platform
