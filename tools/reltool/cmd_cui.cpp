// reltool cui: layout files listed, searched, rendered and built.

#include "command.h"
#include "cui_pack.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/png.h"
#include "toolkit/cui_layout.h"

#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

std::string summary() {
    std::string s = "list, look up or render a layout file, or pack one from a description;\n";
    for (char c : std::string(kCuiPackFormat) + "\n") {
        if (s.back() == '\n')
            s.append(32, ' ');
        s += c;
    }
    s.pop_back();
    return s;
}

Registration reg({"cui", "dump FILE | find FILE NAME | png FILE OUT [NAME] | pack OUT DESC",
                  summary(), run});

int load(CCUILayout& layout, const std::string& path) {
    if (!layout.Load(path))
        return fail("cui", path + ": " + layout.LoadError());
    return 0;
}

int dump(const std::string& path) {
    CCUILayout layout;
    if (int status = load(layout, path))
        return status;
    const CMaskedDib& pic = layout.Picture();
    std::cout << "picture " << pic.Width() << " " << pic.Height() << " " << pic.BitCount() << "\n";
    for (const auto& item : layout.Items())
        std::cout << item->GetTypeName() << "\t" << item->GetName() << "\t" << item->GetValueText()
                  << "\n";
    return 0;
}

int find(const std::string& path, const std::string& name) {
    CCUILayout layout;
    if (int status = load(layout, path))
        return status;
    CCUIRect r;
    if (!layout.FindRect(name, r))
        return fail("cui", path + ": no rectangle \"" + name + "\"");
    std::cout << r.left << " " << r.top << " " << r.right << " " << r.bottom << "\n";
    return 0;
}

int png(const Args& a) {
    CCUILayout layout;
    if (int status = load(layout, a[1]))
        return status;
    platform::Rect src{0, 0, layout.Picture().Width(), layout.Picture().Height()};
    if (a.size() == 4) {
        CCUIRect r;
        if (!layout.FindRect(a[3], r))
            return fail("cui", a[1] + ": no rectangle \"" + a[3] + "\"");
        src = r;
    }
    if (src.width() <= 0 || src.height() <= 0)
        return fail("cui", a[1] + ": the region is empty");
    platform::Surface surface(src.width(), src.height());
    platform::DeviceContext dc(surface);
    if (!layout.Draw(dc, {0, 0, src.width(), src.height()}, src, nullptr, 0))
        return fail("cui", a[1] + ": cannot draw the picture");
    std::string error;
    if (!platform::writePng(surface, a[2], &error))
        return fail("cui", a[2] + ": " + error);
    return 0;
}

int pack(const std::string& out, const std::string& description) {
    std::string error;
    auto pkg = readCuiDescription(description, error);
    if (!pkg)
        return fail("cui", error);
    if (!SaveCuiFile(out, pkg->contents, &error))
        return fail("cui", out + ": " + error);
    return 0;
}

int run(const Args& a) {
    const std::string verb = a.empty() ? "" : a[0];
    if (verb == "dump" && a.size() == 2)
        return dump(a[1]);
    if (verb == "find" && a.size() == 3)
        return find(a[1], a[2]);
    if (verb == "png" && (a.size() == 3 || a.size() == 4))
        return png(a);
    if (verb == "pack" && a.size() == 3)
        return pack(a[1], a[2]);
    return usage(reg.command);
}

} // namespace
} // namespace reltool
