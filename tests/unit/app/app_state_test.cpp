// The title's fields of the automation state line.

#include "app/app_state.h"
#include "platform/base/profile.h"
#include "shell/religion_app.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

std::string stateOf(const CReligionApp& app) {
    platform::JsonObject state;
    app::fillAppState(state, app);
    return state.str();
}

TEST(AppState, ShowsTheSelectionAndWhatIsOnView) {
    testsupport::TempDir dir;
    platform::Profile profile(dir / "religion.ini");
    CShellServices services;
    services.profile = &profile;
    CReligionApp app(services, nullptr);
    app.religion = 3;
    app.slide2 = 7;
    app.currentSlideName = "Ναός";
    app.currentPageName = "intro";
    std::string s = stateOf(app);
    EXPECT_NE(
        s.find(
            R"("selection":{"religion":3,"religion2":0,"theme":0,"issue":0,"slide":1,"slide2":7})"),
        std::string::npos)
        << s;
    EXPECT_NE(s.find(R"("published":{"currentSlideName":"Ναός","currentSlideNumber":1,)"
                     R"("currentPageName":"intro","slideAvailable":1,"quoteSlideName":""})"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(R"("init":null)"), std::string::npos) << "no sequence yet: " << s;
}

TEST(AppState, ShowsTheCurrentTrailInOrder) {
    testsupport::TempDir dir;
    platform::Profile profile(dir / "religion.ini");
    CShellServices services;
    services.profile = &profile;
    CReligionApp app(services, nullptr);
    EXPECT_NE(stateOf(app).find(R"("trail":[])"), std::string::npos) << "empty at start";
    app.trail.Add("ASCHCO", "Ο \"ναός\"");
    app.trail.Add("CICHCO", "Θ (Quote)");
    std::string s = stateOf(app);
    EXPECT_NE(s.find(R"j("trail":[{"slide":"ASCHCO","title":"Ο \"ναός\""},)j"
                     R"j({"slide":"CICHCO","title":"Θ (Quote)"}])j"),
              std::string::npos)
        << s;
}

TEST(AppState, ShowsWhereTheSequenceStopped) {
    testsupport::TempDir dir;
    platform::Profile profile(dir / "religion.ini");
    CShellServices services;
    services.profile = &profile;
    // No video library: the first step fails before any progress is shown.
    CReligionApp app(services, nullptr);
    EXPECT_FALSE(app.InitInstance());
    std::string s = stateOf(app);
    EXPECT_NE(
        s.find(R"("init":{"status":"Αρχικοποιώντας : Βίντεο","done":0,"total":0,"shown":false})"),
        std::string::npos)
        << s;
    app.ExitInstance();
}

} // namespace
