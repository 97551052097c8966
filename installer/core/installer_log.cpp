#include "installer/core/installer_log.h"

#include "installer/core/names.h"

#include <cstdarg>
#include <cstdio>

namespace installer {

std::string joinWindowsPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    char last = folder.back();
    if (last == '\\' || last == '/')
        return folder + name;
    return folder + "\\" + name;
}

bool InstallerLog::open() {
    SystemTime now = system_.systemTime();
    system_.seedRandom(static_cast<unsigned>(now.second | now.milliseconds));
    std::string temp = system_.temporaryFolder();
    if (!system_.canOpenForReading(joinWindowsPath(temp, names::launcherLogName))) {
        enabled_ = false;
        return false;
    }
    std::string path = joinWindowsPath(temp, "VTPluginInstaller_" +
                                                 std::to_string(system_.randomNumber()) + ".log");
    if (!system_.appendToFile(path, "")) {
        enabled_ = false;
        return false;
    }
    path_ = path;
    return true;
}

void InstallerLog::printf(const char* format, ...) {
    if (!enabled_)
        return;
    if (path_.empty() && !open())
        return;

    SystemTime now = system_.systemTime();
    char prefix[128];
    std::snprintf(prefix, sizeof prefix,
                  "[%2.2d/%2.2d/%2.2d %2.2d:%2.2d:%2.2d.%2.3d] VTPluginInstaller: ", now.month,
                  now.day, now.year, now.hour, now.minute, now.second, now.milliseconds);
    system_.appendToFile(path_, prefix);

    auto& buffer = buffers_[next_];
    next_ = (next_ + 1) % buffers_.size();
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    system_.appendToFile(path_, buffer.data());
}

} // namespace installer
