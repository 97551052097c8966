#pragma once
// One slide's picture at full window size, with the slide's caption across
// the top. The aspect and issue screens open it when the learner clicks a
// slide picture; a click anywhere, Escape or Backspace goes back to them.

#include "shell/context_window.h"
#include "toolkit/dib.h"

#include <cstdint>
#include <string>

// What the opening screen pushes this screen with.
struct CFullPicParams {
    std::string baseName; // the slide's base name, without extension
    std::string caption;
};

class CFullPic : public CContextWindow {
public:
    static constexpr platform::Rect kPictureRect{0, 0, 640, 480};
    static constexpr platform::Rect kCaptionRect{0, 0, 640, 40};
    static constexpr int kCaptionHeight = -16;

    // Takes a CFullPicParams only.
    bool AcceptsParam(const CContextParam& param) const override {
        return ParamAs<CFullPicParams>(param) != nullptr;
    }
    bool CreateContext(const CContextParam& param) override;

    const std::string& Caption() const { return caption_; }
    const CDib& Picture() const { return picture_; }

    // The caption font's height on a screen of `dpi` logical pixels per inch,
    // as the title's caption fonts are scaled.
    static int CaptionFontHeight(int dpi);
    // What the screen paints: the picture over the whole window, then the
    // caption in one line across the top, clipped at the edges.
    static void Draw(platform::DeviceContext& dc, const CDib& picture, const std::string& caption);

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    // Without a tool box, the keys go back as a click does.
    bool GoBackFromKeyboard() override;

private:
    std::string caption_;
    CDib picture_;
};

// Adds CFullPic to the screens that can be made by name.
bool RegisterFullPicScreens();
