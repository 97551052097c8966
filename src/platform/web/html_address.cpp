#include "platform/web/html_address.h"

#include "platform/base/text.h"

#include <cctype>
#include <vector>

namespace platform {
namespace {

// A scheme of two letters or more: one letter is a drive ("C:\").
size_t schemeLength(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '+' ||
                            s[i] == '-' || s[i] == '.'))
        ++i;
    if (i >= 2 && i < s.size() && s[i] == ':' && std::isalpha(static_cast<unsigned char>(s[0])))
        return i;
    return 0;
}

std::string percentDecoded(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() &&
            std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += char(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool isAbsolute(std::string_view p) {
    return (!p.empty() && (p[0] == '/' || p[0] == '\\')) ||
           (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':');
}

} // namespace

PageAddress parsePageAddress(std::string_view address) {
    PageAddress out;
    std::string_view rest = address;
    size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        out.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    size_t scheme = schemeLength(rest);
    if (scheme == 0) {
        out.path = std::string(rest);
        return out;
    }
    if (!iequals(rest.substr(0, scheme), "file")) {
        out.isFile = false;
        out.path = std::string(address);
        out.fragment.clear();
        return out;
    }
    rest.remove_prefix(scheme + 1);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        // file://host/path: only the local host is ours.
        size_t slash = rest.find('/');
        std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !iequals(host, "localhost") && !(host.size() == 2 && host[1] == ':')) {
            out.isFile = false;
            out.path = std::string(address);
            return out;
        }
        if (host.size() == 2 && host[1] == ':')
            slash = 0; // file://C:/x
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        // file:///C:/x
        if (rest.size() >= 3 && rest[0] == '/' &&
            std::isalpha(static_cast<unsigned char>(rest[1])) && (rest[2] == ':' || rest[2] == '|'))
            rest.remove_prefix(1);
    }
    out.path = percentDecoded(rest);
    return out;
}

std::string normalizePath(std::string_view path) {
    std::string prefix;
    std::string_view rest = path;
    if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        prefix = std::string(rest.substr(0, 2));
        rest.remove_prefix(2);
    }
    bool absolute = !rest.empty() && (rest[0] == '/' || rest[0] == '\\');
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : rest) {
        if (c == '/' || c == '\\')
            flush();
        else
            part += c;
    }
    flush();
    std::string out = prefix + (absolute ? "/" : "");
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    return out;
}

std::string resolveLink(std::string_view href, std::string_view pagePath) {
    while (!href.empty() && std::isspace(static_cast<unsigned char>(href.front())))
        href.remove_prefix(1);
    while (!href.empty() && std::isspace(static_cast<unsigned char>(href.back())))
        href.remove_suffix(1);
    if (href.empty())
        return std::string(pagePath);
    if (href[0] == '#')
        return std::string(pagePath) + std::string(href);
    if (schemeLength(href) != 0 || isAbsolute(href))
        return std::string(href);
    std::string_view folder = pagePath;
    size_t slash = folder.find_last_of("/\\");
    folder = slash == std::string_view::npos ? std::string_view() : folder.substr(0, slash + 1);
    return normalizePath(std::string(folder) + percentDecoded(href));
}

} // namespace platform
