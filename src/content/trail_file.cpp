#include "content/trail_file.h"

#include "content/trail_archive.h"
#include "platform/base/files.h"

std::string TrailFileBytes(const CTrailSaveList& trail) {
    CTrailArchive ar;
    trail.Write(ar);
    return ar.Bytes();
}

CTrailFileRead ReadTrailBytes(std::string_view bytes, std::string_view name) {
    CTrailFileRead result;
    CTrailArchive peek(bytes);
    result.count = peek.ReadCount("the item count");
    CTrailArchive ar(bytes);
    if (!result.items.Read(ar)) {
        result.error = std::string(name) + ": " + ar.Error();
        result.endedEarly = ar.EndedEarly();
    }
    return result;
}

CTrailFileRead ReadTrailFile(std::string_view path) {
    std::string where(path);
    if (platform::isDirectory(path))
        return {{}, where + " is a folder, not a trail file", {}};
    if (!platform::fileExists(path))
        return {{}, where + ": no such file", {}};
    auto bytes = platform::readFile(path);
    if (!bytes)
        return {{}, "cannot read " + where, {}};
    return ReadTrailBytes(*bytes, where);
}

bool LoadTrailFile(std::string_view path, CTrailSaveList& trail, std::string* error) {
    CTrailFileRead read = ReadTrailFile(path);
    if (!read.Complete()) {
        if (error)
            *error = read.error;
        return false;
    }
    trail = std::move(read.items);
    if (error)
        error->clear();
    return true;
}

bool SaveTrailFile(std::string_view path, const CTrailSaveList& trail, std::string* error) {
    std::string why;
    if (!platform::writeFileAtomically(path, TrailFileBytes(trail), &why)) {
        if (error)
            *error = "cannot save the trail to " + std::string(path) + " (" + why + ")";
        return false;
    }
    if (error)
        error->clear();
    return true;
}
