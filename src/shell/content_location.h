#pragma once
// Where the content lies: the base folder (normally the disc), an optional
// faster copy of it (the rapid folder), and path.inf, which maps a content
// file name to the sub-folder that holds it. Every screen opens its data files
// through ResolveContentPath, so the file layout of the disc is decided here.

#include "content/content_paths.h"
#include "content/keyed_file.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CContentLocation : public CContentPaths {
public:
    CContentLocation();

    // Either folder set to nothing or to an empty text becomes the program's
    // folder. A folder always ends with a separator once set.
    void SetBasePath(std::optional<std::string_view> folder);
    void SetRapidPath(std::optional<std::string_view> folder);
    const std::string& BasePath() const { return base_; }
    const std::string& RapidPath() const { return rapid_; }

    // Loads the map (nothing: the program's folder and "path.inf") and then
    // sets both folders from the other arguments. False, with nothing
    // changed, when the file is missing or is not a keyed file.
    bool LoadPathMap(std::optional<std::string_view> mapPath = std::nullopt,
                     std::optional<std::string_view> base = std::nullopt,
                     std::optional<std::string_view> rapid = std::nullopt);
    const CKeyedFile& PathMap() const { return *map_; }
    const std::string& PathMapPath() const { return mapPath_; }
    // Why the last LoadPathMap failed; empty after one that succeeded.
    const std::string& PathMapError() const { return mapError_; }

    // True when the "Test File" of section "Info" names a file that exists in
    // the base folder (the rapid folder is not asked).
    bool IsContentPresent() const;

    // The full path of a content file; any folder in the name is ignored.
    // Never fails: the path may name a missing file.
    std::string ResolveContentPath(std::string_view fileName, bool preferRapid) const override;

    // The path relative to either folder, lowered, as the map gives it.
    std::string RelativeContentPath(std::string_view fileName) const;

    // What "the program's folder" means; the running program's by default.
    void SetProgramFolder(std::string folder);
    const std::string& ProgramFolder() const { return programFolder_; }

private:
    std::string folderOrProgram(std::optional<std::string_view> folder) const;

    std::string programFolder_;
    std::string base_;
    std::string rapid_;
    std::string mapPath_;
    std::string mapError_;
    std::unique_ptr<CKeyedFile> map_;
};

// The process's one content location, which the screens use.
CContentLocation& ContentLocation();

// The process-wide operations, on ContentLocation().
void SetBasePath(std::optional<std::string_view> folder);
void SetRapidPath(std::optional<std::string_view> folder);
bool LoadPathMap(std::optional<std::string_view> mapPath = std::nullopt,
                 std::optional<std::string_view> base = std::nullopt,
                 std::optional<std::string_view> rapid = std::nullopt);
bool IsContentPresent();
std::string ResolveContentPath(std::string_view fileName, bool preferRapid = true);
