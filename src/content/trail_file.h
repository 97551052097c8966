#pragma once
// .tsi trail files on disc. A file is read whole into a new list, so that a
// truncated or malformed file never leaves the current trail half replaced,
// and written through a temporary file renamed into place, so that a failed
// save never destroys the file it was replacing. Every reason names the file.

#include "content/trail_save_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a .tsi file holding `trail`.
std::string TrailFileBytes(const CTrailSaveList& trail);

// What a reading got: every item when `error` is empty, else the items read
// before the fault, and why it stopped.
struct CTrailFileRead {
    CTrailSaveList items;
    std::string error;
    // The item count the file gives; none when it is too short to hold one.
    std::optional<uint32_t> count;
    // The fault is a file cut short (see CTrailArchive::EndedEarly).
    bool endedEarly = false;
    bool Complete() const { return error.empty(); }
};

// Bytes in .tsi layout; `name` stands for them in the reason of a failure.
// Bytes after the last item are left alone, as the original reader did.
CTrailFileRead ReadTrailBytes(std::string_view bytes, std::string_view name);
CTrailFileRead ReadTrailFile(std::string_view path);

// Replaces `trail` with the file's items only when the whole file was read;
// otherwise `trail` is unchanged and `error`, when given, says why.
bool LoadTrailFile(std::string_view path, CTrailSaveList& trail, std::string* error = nullptr);

// Writes `trail` to `path`, replacing the file only once the new one is
// complete; on failure the old file is untouched and `error` says why.
bool SaveTrailFile(std::string_view path, const CTrailSaveList& trail,
                   std::string* error = nullptr);
