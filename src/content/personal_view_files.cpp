#include "content/personal_view_files.h"

#include "content/title_texts.h"
#include "content/vocabulary.h"
#include "platform/base/paths.h"

CPViewFiles PersonalViewFiles(std::string_view root, int religion, std::string_view view) {
    std::string folder =
        std::string(root) + "data\\personal\\" + std::string(ReligionShortName(religion)) + "\\";
    CPViewFiles files;
    files.portrait =
        platform::toNativeSeparators(folder + std::string(ReligionShortName(religion)) + ".bmp");
    std::string base = platform::toNativeSeparators(folder + std::string(view));
    files.page = base + ".html";
    files.recording = base + ".wav";
    return files;
}

int PersonalViewCaptionId(int religion) {
    switch (religion) {
    case 1:
        return kTextPViewChristianity;
    case 2:
        return kTextPViewJudaism;
    case 3:
        return kTextPViewSikhism;
    case 4:
        return kTextPViewBuddhism;
    case 8:
        return kTextPViewIslam;
    default:
        return 0;
    }
}

std::string PersonalViewCaption(int religion) {
    int id = PersonalViewCaptionId(religion);
    return id ? std::string(TitleText(id)) : std::string();
}
