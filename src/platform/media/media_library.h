#pragma once
// The media library as the program calls it: started once after the window
// system exists, it makes the media system on the window system's clock
// (silent in headless runs), runs playback on every turn of the event loop,
// posts the command strings' notifications to their windows, and makes media
// windows. Entries: mediaLibraryStart (2), mediaLibraryStop (3),
// mediaWindowRegisterClass (5), mediaWindowCreate (6), mediaWindowSend (7),
// mediaNotifyValue (14).

#include "platform/media/media_system.h"
#include "platform/media/media_window.h"
#include "platform/ui/window.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class WindowSystem;

// 0 when the library is ready (also when it already was); non-zero when there
// is no window system or this build cannot decode the title's media.
int mediaLibraryStart();
// Destroys the windows made by mediaWindowCreate, closes every device and
// leaves the event loop. Nothing happens when the library is not running.
void mediaLibraryStop();
// The running media system, or none.
MediaSystem* mediaSystem();

// True once the library runs; the instance is only remembered.
bool mediaWindowRegisterClass(const void* instance);
// A media window made and owned by the library (deleted after its window is
// destroyed), a child of `parent`, opened on `file` when one is given; 0 when
// the library is not running or the parent does not exist.
WindowHandle mediaWindowCreate(WindowHandle parent, const void* instance, uint32_t style,
                               const char* file);
// Sends a message to a window; 0 when it does not exist.
int64_t mediaWindowSend(WindowHandle window, uint32_t message, uint64_t wParam, int64_t lParam);
// The media window of a handle, or none.
MediaWindow* findMediaWindow(WindowHandle window);
// The file name carried by a media notification (empty when it closed).
std::string mediaNotifyValue(int64_t param);

// A command string, answered into `buffer` (`length` characters with the
// terminator); "notify" reports to `notify` with kMediaNotifyMessage.
// 0 or an error number.
unsigned mediaSendString(std::string_view command, char* buffer, size_t length,
                         WindowHandle notify);
// A command by number to a device (kMciClose, kMciStop, kMciPause,
// kMciResume, kMciPlay); 0 or an error number.
unsigned mediaSendCommand(unsigned deviceId, uint32_t command, uint32_t flags = kMciWait);

// The sink that posts kMediaNotifyMessage to the window named by a handle.
MediaNotifySink windowNotifySink(WindowSystem& windows);

} // namespace platform
