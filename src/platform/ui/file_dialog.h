#pragma once
// The open and save dialogs, drawn by the program itself so that they work
// full screen and without a display: a name field, the files of the folder on
// view that match the chosen filter, the folders to walk, and the list of
// filters. Typing a whole path in the name field works; a name without an
// extension gets the default one; saving over a file asks first.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_filter.h"
#include "platform/ui/list_box.h"
#include "platform/ui/static_text.h"

#include <optional>
#include <string>

namespace platform {

struct FileDialogOptions {
    bool save = false;
    std::string title;            // empty: "Open" or "Save As"
    std::string filter;           // "description|patterns|...||"
    std::string defaultExtension; // without the dot
    std::string fileName;         // proposed name
    std::string initialFolder;    // empty: the working folder
    bool overwritePrompt = true;  // save: ask before replacing a file
    bool fileMustExist = true;    // open: refuse names that are not there
};

class FileDialog : public Dialog {
public:
    static constexpr int kFileListId = 0x460;
    static constexpr int kFolderListId = 0x461;
    static constexpr int kTypeListId = 0x470;
    static constexpr int kNameId = 0x480;
    static constexpr int kFolderLabelId = 0x440;

    explicit FileDialog(FileDialogOptions options);

    // kResultOk with path() set, kResultCancel, or -1 when the window could not be made.
    int doModal(WindowSystem& system, Window* owner);
    const std::string& path() const { return result_; }
    const std::string& currentFolder() const { return current_; }

    Edit& nameField() { return name_; }
    ListBox& fileList() { return files_; }
    ListBox& folderList() { return folders_; }

    std::string automationKind() const override { return options_.save ? "save" : "open"; }
    std::string automationText() const override { return current_; }

protected:
    void onInitDialog() override;
    bool onCommand(const Command& c) override;
    bool onDialogKey(int key) override;

private:
    bool build(WindowSystem& system, Window* owner);
    void enterFolder(const std::string& folder);
    void fillLists();
    void tryAccept();
    std::string withDefaultExtension(const std::string& path) const;

    FileDialogOptions options_;
    std::vector<FileFilter> filters_;
    std::optional<FileFilter> typed_; // a wildcard typed in the name field
    std::string current_;
    std::string result_;
    StaticText nameLabel_;
    Edit name_;
    ListBox files_;
    StaticText foldersLabel_;
    StaticText folderLabel_;
    ListBox folders_;
    StaticText typeLabel_;
    ListBox types_;
    Button ok_;
    Button cancel_;
};

// Runs an open or save dialog; the chosen path, or nullopt when cancelled.
std::optional<std::string> runFileDialog(WindowSystem& system, Window* owner,
                                         const FileDialogOptions& options);

} // namespace platform
