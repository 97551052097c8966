#include "platform/ui/folder_browsing.h"

#include "platform/backend/drive_table.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string withoutTrailingSeparator(std::string_view folder) {
    std::string s(folder);
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string parentFolder(std::string_view folder) {
    std::string s = withoutTrailingSeparator(folder);
    size_t slash = s.rfind('/');
    if (slash == std::string::npos)
        return s;
    return slash == 0 ? "/" : s.substr(0, slash);
}

std::string existingFolderFor(std::string_view folder) {
    std::string s(folder);
    if (s.empty() || s[0] != '/') {
        std::error_code ec;
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        s = ec ? "/" + s : joinPath(cwd.string(), s);
    }
    s = withoutTrailingSeparator(s);
    while (!s.empty() && s != "/") {
        if (isDirectory(s))
            return s;
        s = parentFolder(s);
    }
    if (folder.empty()) {
        if (const char* home = std::getenv("HOME"); home && isDirectory(home))
            return withoutTrailingSeparator(home);
    }
    return "/";
}

std::vector<std::string> subfolders(std::string_view folder) {
    std::vector<std::string> out;
    for (const DirEntry& e : listDirectory(folder))
        if ((e.isDirectory || e.isImage) && !e.name.empty() && e.name[0] != '.')
            out.push_back(e.name);
    return out;
}

std::string volumeFolder(char letter) {
    auto f = driveTable().folderOf(letter);
    return f ? withoutTrailingSeparator(*f) : std::string();
}

char lowestDrive(uint32_t unitMask) {
    for (int bit = 0; bit < 26; ++bit)
        if (unitMask & (1u << bit))
            return char('a' + bit);
    return 0;
}

} // namespace platform
