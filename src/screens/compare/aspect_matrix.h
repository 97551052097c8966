#pragma once
// The religion-by-theme matrix of the aspects: the chosen pair selects a
// series of slides, shown one at a time as a picture and a text page, with
// buttons to page through the series, to pick a slide from a list and to go
// on to the comparison.

#include "screens/compare/slide_pane.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/picture_hotspot.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;

class CAspectMatrix : public CContextWindow {
public:
    static constexpr int kFirstReligion = 1025;
    static constexpr int kFirstTheme = 1036;
    static constexpr int kCompare = 1046;
    static constexpr int kSlideLeft = 1048;
    static constexpr int kSlideRight = 1049;
    static constexpr int kSelect = 1050;

    CAspectMatrix();
    ~CAspectMatrix() override; // the tool box is only declared here

    bool CreateContext(const CContextParam& param) override;
    void Deactivate() override;
    bool Reactivate() override;

    std::string AutomationState() const override;
    std::string SpokenOnView() const override { return spokenSlide_; }

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;

private:
    // What a click on the picture does: the picture in full.
    void OpenFullPicture();
    void ShowSlide();
    void ChooseSlide();
    void EnableReligion(int religion, bool on);
    void EnableTheme(int theme, bool on);

    CReligionApp* app_ = nullptr;
    CCUILayout layout_;
    std::array<CCUIButton, 10> religions_;
    std::array<CCUIButton, 9> themes_;
    CCUIButton compare_, left_, right_, select_;
    std::unique_ptr<CToolBox> toolBox_;
    int slideCount_ = 0;
    // The slide's place and title, as a voice says them.
    std::string spokenSlide_;
    CSlidePane slide_;
    CPictureHotspot pictureKey_;
    int savedReligion_ = 0, savedTheme_ = 0, savedSlide_ = 1;
    bool selecting_ = false;
    int shows_ = 0;
};

bool RegisterAspectMatrix();
