#include "platform/backend/mount_table.h"

#include "platform/base/text.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// mountinfo escapes blanks, tabs, new lines and backslashes as \ooo.
std::string unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            std::string_view d = s.substr(i + 1, 3);
            if (d.size() == 3 && d[0] >= '0' && d[0] <= '3' && d[1] >= '0' && d[1] <= '7' &&
                d[2] >= '0' && d[2] <= '7') {
                out += char((d[0] - '0') * 64 + (d[1] - '0') * 8 + (d[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

} // namespace

std::vector<MountEntry> parseMountInfo(std::string_view text) {
    std::vector<MountEntry> out;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        auto f = fields(line);
        // id parent dev root mount-point options [optional...] - type source super-options
        size_t dash = 6;
        while (dash < f.size() && f[dash] != "-")
            ++dash;
        if (f.size() < 7 || dash + 1 >= f.size())
            continue;
        MountEntry e;
        e.mountPoint = unescape(f[4]);
        e.fsType = std::string(f[dash + 1]);
        e.source = dash + 2 < f.size() ? unescape(f[dash + 2]) : std::string();
        if (e.mountPoint.empty() || e.mountPoint[0] != '/')
            continue;
        out.push_back(std::move(e));
    }
    return out;
}

bool isPseudoMount(const MountEntry& e) {
    static constexpr std::array<std::string_view, 24> kPseudo{
        "proc",        "sysfs",    "devtmpfs",   "devpts",  "tmpfs",      "ramfs",
        "cgroup",      "cgroup2",  "securityfs", "pstore",  "bpf",        "debugfs",
        "tracefs",     "mqueue",   "hugetlbfs",  "fusectl", "configfs",   "autofs",
        "binfmt_misc", "efivarfs", "squashfs",   "nsfs",    "rpc_pipefs", "selinuxfs"};
    for (std::string_view t : kPseudo)
        if (e.fsType == t)
            return true;
    if (istartsWith(e.fsType, "fuse.") && e.fsType != "fuse.sshfs")
        return e.fsType == "fuse.portal" || e.fsType == "fuse.gvfsd-fuse";
    for (std::string_view p : {"/proc", "/sys", "/dev"})
        if (e.mountPoint == p || istartsWith(e.mountPoint, std::string(p) + "/"))
            return true;
    return false;
}

MountTable::MountTable(std::string path) : path_(std::move(path)) {
    fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
}

MountTable::~MountTable() {
    if (fd_ >= 0)
        close(fd_);
}

std::optional<std::vector<MountEntry>> MountTable::read() {
    if (fd_ < 0 || lseek(fd_, 0, SEEK_SET) != 0)
        return std::nullopt;
    // The table is a few kilobytes; a bound keeps a runaway file harmless.
    constexpr size_t kLimit = 4 << 20;
    std::string text;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        text.append(buf, size_t(n));
        if (text.size() > kLimit)
            return std::nullopt;
    }
    return parseMountInfo(text);
}

} // namespace platform
