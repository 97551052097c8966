#pragma once
// The trail editor: the current trail as a list of titles, with buttons to
// add the slide the screen below published, remove and reorder items, clear,
// save to and load from .tsi files, open the viewer at an item, read the help
// and go back. Enter on the list views its selected item, as VIEW does.

#include "platform/ui/list_box.h"
#include "shell/context_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "trails/trail_slide_title.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;
class CToolBox;

class CTrailSaveEdit : public CContextWindow {
public:
    enum CommandId {
        kAdd = 1,
        kRemove = 2,
        kReposition = 3,
        kLoad = 4,
        kSave = 5,
        kClear = 6,
        kView = 7,
        kListBox = 8,
        kRepositionDown = 9,
        kOk = 10,
        kHelp = 11,
    };
    static constexpr const char* kLayoutFile = "trailedit.cui";
    static constexpr const char* kFilter = "Αρχεία Διαδρομής (*.tsi)|*.tsi||";
    static constexpr const char* kBlankMessage =
        "Στην αποθήκευση ίχνους αποθηκεύονται μόνο αυστηρά καθορισμένες διαφάνειες. Η ενέργεια "
        "που επιλέξατε δεν καθορίζει αυστηρώς κάποια διαφάνεια και επομένως δε θα αποθηκευτεί "
        "στο ίχνος.";
    static constexpr platform::Rect kToolBoxClosed{2, 445, 136, 476};
    static constexpr platform::Rect kToolBoxOpen{2, 445, 639, 476};

    CTrailSaveEdit();
    ~CTrailSaveEdit() override; // the tool box is only declared here

    bool CreateContext(const CContextParam& param) override;
    // Back on view: another editor, opened from here or from the viewer
    // above, may have changed the trail meanwhile.
    bool Reactivate() override;
    std::string AutomationState() const override;

    // The commands, as the buttons send them.
    void Add();
    void Remove();
    void Reposition();
    void RepositionDown();
    void Clear();
    void Save();
    void Load();
    // Replaces the trail with the file's items; false, with a message naming
    // the file and nothing changed, when it is not a whole trail file.
    bool LoadFrom(const std::string& path);
    void View();
    void Help();

    platform::ListBox& List() { return list_; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;
    // Enter in the list views the selected item, as VIEW does.
    bool onKeyDown(int key) override;

private:
    void FillList();
    // The list refilled from the trail, keeping the selected line when it
    // still exists (else line 0); nothing when it already shows the trail.
    void SyncList();
    bool ListShowsTrail() const;
    void UpdateExtent();
    void Message(const std::string& text);

    CReligionApp* app_ = nullptr;
    CCUILayout layout_;
    std::array<CCUIButton, 10> buttons_;
    platform::ListBox list_;
    std::unique_ptr<CToolBox> toolBox_;
    bool helpOpen_ = false;
};
