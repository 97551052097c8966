#include "trails/trail_save_edit.h"

#include "content/trail_file.h"
#include "platform/backend/keys.h"
#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/gfx/font.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "shell/content_location.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "shell/tool_box.h"
#include "trails/trail_help.h"
#include "trails/trail_save_view.h"

#include <algorithm>

namespace {

constexpr const char* kCaption = "Religion";

struct ButtonSpec {
    const char* name;
    int id;
};
// In the order they are made.
constexpr ButtonSpec kButtons[] = {
    {"ADD", CTrailSaveEdit::kAdd},
    {"REMOVE", CTrailSaveEdit::kRemove},
    {"REPOSITION", CTrailSaveEdit::kReposition},
    {"REPOSITIONDOWN", CTrailSaveEdit::kRepositionDown},
    {"OK", CTrailSaveEdit::kOk},
    {"LOAD", CTrailSaveEdit::kLoad},
    {"SAVE", CTrailSaveEdit::kSave},
    {"CLEAR", CTrailSaveEdit::kClear},
    {"VIEW", CTrailSaveEdit::kView},
    {"HELP", CTrailSaveEdit::kHelp},
};

platform::FileDialogOptions TrailDialogOptions(bool save) {
    platform::FileDialogOptions options;
    options.save = save;
    options.filter = CTrailSaveEdit::kFilter;
    options.defaultExtension = "tsi";
    options.fileName = "*.tsi";
    options.overwritePrompt = true;
    return options;
}

} // namespace

CTrailSaveEdit::CTrailSaveEdit()
    : toolBox_(std::make_unique<CToolBox>(kToolBoxClosed, kToolBoxOpen)) {
    for (CCUIButton& b : buttons_)
        b.SetLayout(&layout_);
}

CTrailSaveEdit::~CTrailSaveEdit() = default;

bool CTrailSaveEdit::CreateContext(const CContextParam&) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    app_ = frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
    if (!app_)
        return false;
    // Nothing here can be exported as a page.
    app_->currentPageName.clear();
    if (!layout_.Load(ResolveContentPath(kLayoutFile)))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        std::string name = kButtons[i].name;
        std::string mid = name + "_MID";
        // A button missing from the layout is left out; the others still work.
        buttons_[i].CreateNamed(*this, kButtons[i].id, name, name + "_HI", nullptr, mid.c_str());
    }
    toolBox_->Create(*this);
    CCUIRect at;
    layout_.FindRect("LISTBOX", at);
    using namespace platform;
    if (!list_.createList(*this, kListBox, at.GetRect(),
                          kStyleVisible | kStyleVScroll | kStyleHScroll | kListBoxNotify |
                              kListBoxNoIntegralHeight))
        return false;
    FillList();
    return true;
}

void CTrailSaveEdit::FillList() {
    list_.resetContent();
    for (size_t i = 0; i < app_->trail.GetCount(); ++i)
        list_.addString(app_->trail.GetAt(ptrdiff_t(i))->GetTitle());
    if (list_.count() > 0)
        list_.setCurrentSelection(0);
    UpdateExtent();
}

bool CTrailSaveEdit::ListShowsTrail() const {
    if (size_t(list_.count()) != app_->trail.GetCount())
        return false;
    for (int i = 0; i < list_.count(); ++i) {
        if (list_.getText(i) != app_->trail.GetAt(i)->GetTitle())
            return false;
    }
    return true;
}

void CTrailSaveEdit::SyncList() {
    if (ListShowsTrail())
        return;
    const int selected = list_.currentSelection();
    FillList();
    if (selected >= 0 && selected < list_.count())
        list_.setCurrentSelection(selected);
}

bool CTrailSaveEdit::Reactivate() {
    // The page of a screen visited through the tool box is not the editor's.
    app_->currentPageName.clear();
    SyncList();
    return CContextWindow::Reactivate();
}

void CTrailSaveEdit::UpdateExtent() {
    // So that the horizontal bar reaches the end of the longest title.
    std::optional<platform::DeviceContext> dc = list_.deviceContext();
    if (!dc)
        return;
    dc->selectFont(list_.font() ? list_.font() : platform::Font::systemFont());
    int widest = 0;
    for (int i = 0; i < list_.count(); ++i)
        widest = std::max(widest, dc->textExtent(list_.getText(i)).cx + 4);
    list_.setHorizontalExtent(widest);
}

void CTrailSaveEdit::Message(const std::string& text) {
    if (system())
        platform::messageBox(*system(), this, text, kCaption);
}

void CTrailSaveEdit::Add() {
    // What the screen below published; the trail viewer publishes "blank".
    CPublishedSlide slide{app_->currentSlideName, app_->currentSlideNumber,
                          app_->slideAvailable != 0, app_->quoteSlideName};
    std::optional<CTrailTitleSource> source = TrailTitleSource(slide);
    if (!source) {
        Message(kBlankMessage);
        return;
    }
    std::string title = ReadTrailTitle(*source, ResolveContentPath(source->textFile));
    if (!app_->trail.Add(slide.slideName, title))
        return;
    int line = list_.addString(title);
    list_.setCurrentSelection(line);
    UpdateExtent();
}

void CTrailSaveEdit::Remove() {
    int s = list_.currentSelection();
    app_->trail.RemoveAt(s);
    list_.deleteString(s);
    list_.setCurrentSelection(s < 1 || list_.count() < 2 ? 0 : s - 1);
    if (list_.count() == 0)
        list_.setCurrentSelection(-1);
}

void CTrailSaveEdit::Reposition() {
    int s = list_.currentSelection();
    if (s > 0 && list_.count() > 1) {
        std::string text = list_.getText(s);
        list_.deleteString(s);
        list_.insertString(s - 1, text);
        list_.setCurrentSelection(s - 1);
    }
    app_->trail.MoveUp(s);
}

void CTrailSaveEdit::RepositionDown() {
    int s = list_.currentSelection(), n = list_.count();
    if (s < 0 || n <= 1 || s + 1 >= n)
        return;
    std::string text = list_.getText(s);
    list_.deleteString(s);
    list_.insertString(s + 1, text);
    list_.setCurrentSelection(s + 1);
    app_->trail.MoveDown(s);
}

void CTrailSaveEdit::Clear() {
    for (int i = int(app_->trail.GetCount()) - 1; i >= 0; --i) {
        list_.deleteString(i);
        app_->trail.RemoveAt(i);
    }
    // Lines without an item go too, so that line n stays item n.
    list_.resetContent();
}

void CTrailSaveEdit::Save() {
    if (!system())
        return;
    std::optional<std::string> path =
        platform::runFileDialog(*system(), this, TrailDialogOptions(true));
    if (!path)
        return;
    std::string why;
    if (!SaveTrailFile(*path, app_->trail, &why)) {
        // The system's words go to the log; the learner reads what to check.
        platform::logLine("content", why);
        Message(platform::trFormat("The trail was not saved to the file \"{file}\".",
                                   {{"file", *path}}) +
                "\n" +
                platform::tr("Check that the folder exists, that you may save in it and that the "
                             "disk has room."));
    }
}

void CTrailSaveEdit::Load() {
    if (!system())
        return;
    platform::FileDialogOptions options = TrailDialogOptions(false);
    std::optional<std::string> path = platform::runFileDialog(*system(), this, options);
    if (path)
        LoadFrom(*path);
}

bool CTrailSaveEdit::LoadFrom(const std::string& path) {
    // A file that can't be opened changes nothing, quietly.
    std::optional<std::string> bytes = platform::readFile(path);
    if (!bytes)
        return false;
    // Read whole before anything is replaced, so that a bad file loses nothing.
    CTrailFileRead read = ReadTrailBytes(*bytes, path);
    if (!read.Complete()) {
        // Where the reading stopped goes to the log; the learner reads what it means.
        platform::logLine("content", read.error);
        Message(
            platform::trFormat(
                "The file \"{file}\" is not a complete trail file; the trail was left as it was.",
                {{"file", path}}) +
            "\n" +
            (read.endedEarly
                 ? platform::tr("The file ends too early: it may have been saved or copied only "
                                "in part.")
                 : platform::tr("The file is damaged or is not a trail file.")));
        return false;
    }
    Clear();
    app_->trail = std::move(read.items);
    FillList();
    return true;
}

void CTrailSaveEdit::View() {
    int s = list_.currentSelection();
    if (!app_->trail.GetAt(s)) {
        // A line without an item is dropped.
        list_.deleteString(s);
        return;
    }
    if (s >= 0) {
        SwitchTo("CTrailSaveView", CTrailSaveViewParams{s});
    }
}

void CTrailSaveEdit::Help() {
    if (helpOpen_ || !system())
        return;
    helpOpen_ = true;
    platform::OwnedWindow<CTrailHelp> help;
    help.Run(*system(), this);
    helpOpen_ = false;
}

bool CTrailSaveEdit::onCommand(const platform::Command& c) {
    // Every command acts on line n as on item n: never on a stale list.
    if (c.id != kListBox)
        SyncList();
    switch (c.id) {
    case kAdd:
        Add();
        break;
    case kRemove:
        Remove();
        break;
    case kReposition:
        Reposition();
        break;
    case kRepositionDown:
        RepositionDown();
        break;
    case kClear:
        Clear();
        break;
    case kSave:
        Save();
        break;
    case kLoad:
        Load();
        break;
    case kView:
        View();
        break;
    case kHelp:
        Help();
        break;
    case kOk:
        GoBack();
        return true;
    default:
        break;
    }
    return true;
}

bool CTrailSaveEdit::onKeyDown(int key) {
    if (key != platform::kKeyEnter || !list_.hasFocus())
        return false;
    SyncList();
    View();
    return true;
}

void CTrailSaveEdit::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
}

std::string CTrailSaveEdit::AutomationState() const {
    platform::JsonObject out;
    std::string lines = "[";
    for (int i = 0; i < list_.count(); ++i)
        lines += (i ? "," : "") + platform::jsonString(list_.getText(i));
    out.setRaw("lines", lines + "]");
    out.set("selected", int64_t{list_.currentSelection()});
    return out.str();
}
