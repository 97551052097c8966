#include "shell/content_location.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "shell/path_rule.h"

namespace {

// A section name longer than any the map can hold ends the walk: a header
// is one stored line piece, and each of its bytes is at most three in UTF-8.
constexpr size_t kLongestSectionName = CKeyedFile::kLinePiece * 3;

} // namespace

CContentLocation::CContentLocation()
    : programFolder_(platform::programFolder()), map_(std::make_unique<CKeyedFile>()) {}

void CContentLocation::SetProgramFolder(std::string folder) {
    programFolder_ = platform::withTrailingSeparator(platform::toNativeSeparators(folder));
}

std::string CContentLocation::folderOrProgram(std::optional<std::string_view> folder) const {
    if (!folder || folder->empty())
        return programFolder_;
    return platform::withTrailingSeparator(platform::toNativeSeparators(*folder));
}

void CContentLocation::SetBasePath(std::optional<std::string_view> folder) {
    base_ = folderOrProgram(folder);
}

void CContentLocation::SetRapidPath(std::optional<std::string_view> folder) {
    rapid_ = folderOrProgram(folder);
}

bool CContentLocation::LoadPathMap(std::optional<std::string_view> mapPath,
                                   std::optional<std::string_view> base,
                                   std::optional<std::string_view> rapid) {
    std::string path = mapPath ? std::string(*mapPath) : programFolder_ + "path.inf";
    if (!platform::fileExists(path) || platform::isDirectory(path)) {
        mapError_ = "no such file: " + path;
        platform::logLine("startup", "content map: " + mapError_);
        return false;
    }
    // Bare names mean the current folder here, not the keyed files' own one.
    if (path.find_first_of("/\\") == std::string::npos)
        path = "./" + path;
    auto map = std::make_unique<CKeyedFile>();
    if (!map->Load(path)) {
        mapError_ = map->LoadError();
        platform::logLine("startup", "content map: " + mapError_);
        return false;
    }
    platform::logLine("startup", "content map: " + path);
    mapError_.clear();
    map_ = std::move(map);
    mapPath_ = path;
    SetBasePath(base);
    SetRapidPath(rapid);
    return true;
}

bool CContentLocation::IsContentPresent() const {
    const char* test = map_->GetValue("Info", "Test File", "");
    if (!test || !*test) {
        platform::logLine("startup", "the content map names no test file ([Info] Test File)");
        return false;
    }
    std::string path = ResolveContentPath(test, false);
    bool present = platform::fileExists(path);
    platform::logLine("startup",
                      (present ? "content found: " : "no content here, no file ") + path);
    return present;
}

std::string CContentLocation::RelativeContentPath(std::string_view fileName) const {
    platform::PathParts parts = platform::splitPath(fileName);
    const std::string& name = parts.name;
    std::string relative;
    std::string section = "root";
    size_t pos = 0;

    // The section name grows at every step, so the walk ends at the first
    // section that the map does not hold.
    while (section.size() <= kLongestSectionName) {
        auto lines = map_->FindSection(section);
        if (!lines || lines->LineCount() == 0)
            break;
        bool matched = false;
        for (std::string_view line : *lines) {
            auto rule = CPathRule::Parse(line);
            size_t consumed = 0;
            if (!rule || !rule->Matches(name, pos, parts.extension, consumed))
                continue;
            if (rule->kind == CPathRule::Kind::Range)
                relative.append(name, pos, consumed);
            else
                relative += platform::toNativeSeparators(rule->value);
            relative += platform::kNativeSeparator;
            pos += consumed;
            section += '.';
            section += rule->value;
            matched = true;
            break;
        }
        if (!matched)
            break;
    }
    return platform::asciiLower(relative + name + parts.extension);
}

std::string CContentLocation::ResolveContentPath(std::string_view fileName,
                                                 bool preferRapid) const {
    std::string relative = RelativeContentPath(fileName);
    if (preferRapid) {
        std::string rapid = rapid_ + relative;
        if (platform::fileExists(rapid))
            return rapid;
    }
    return base_ + relative;
}

CContentLocation& ContentLocation() {
    static CContentLocation location;
    return location;
}

void SetBasePath(std::optional<std::string_view> folder) {
    ContentLocation().SetBasePath(folder);
}
void SetRapidPath(std::optional<std::string_view> folder) {
    ContentLocation().SetRapidPath(folder);
}
bool LoadPathMap(std::optional<std::string_view> mapPath, std::optional<std::string_view> base,
                 std::optional<std::string_view> rapid) {
    return ContentLocation().LoadPathMap(mapPath, base, rapid);
}
bool IsContentPresent() {
    return ContentLocation().IsContentPresent();
}
std::string ResolveContentPath(std::string_view fileName, bool preferRapid) {
    return ContentLocation().ResolveContentPath(fileName, preferRapid);
}
