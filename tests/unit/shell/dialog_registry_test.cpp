// Dialogs opened by name: the registry's rules, and the tool box's GLOSSARY
// reaching whatever the program registered under the glossary's name.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/window_system.h"
#include "shell/dialog_registry.h"
#include "shell/tool_box.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Window;
using platform::WindowSystem;

struct Opening {
    WindowSystem* ui;
    Window* owner;
};

CDialogRegistry::Opener recordingOpener(std::vector<Opening>& log, int result) {
    return [&log, result](WindowSystem& ui, Window* owner) {
        log.push_back({&ui, owner});
        return result;
    };
}

TEST(DialogRegistry, RegistersOncePerNameAndRunsTheOpener) {
    platform::HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    CDialogRegistry registry;
    std::vector<Opening> log;

    EXPECT_FALSE(registry.Register("", recordingOpener(log, 1)));
    EXPECT_FALSE(registry.Register("CEmpty", nullptr));
    EXPECT_FALSE(registry.IsRegistered("CEmpty"));
    ASSERT_TRUE(registry.Register("CSomeDialog", recordingOpener(log, 7)));
    // The first registration stands.
    EXPECT_FALSE(registry.Register("CSomeDialog", recordingOpener(log, 9)));
    EXPECT_TRUE(registry.IsRegistered("CSomeDialog"));

    Window owner;
    EXPECT_EQ(registry.DoModal("CSomeDialog", ui, &owner), 7);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].ui, &ui);
    EXPECT_EQ(log[0].owner, &owner);

    // An unknown name shows nothing.
    EXPECT_EQ(registry.DoModal("CNoSuchDialog", ui, &owner), -1);
    EXPECT_EQ(log.size(), 1u);

    EXPECT_TRUE(registry.Unregister("CSomeDialog"));
    EXPECT_FALSE(registry.Unregister("CSomeDialog"));
    EXPECT_EQ(registry.DoModal("CSomeDialog", ui, &owner), -1);
    EXPECT_EQ(log.size(), 1u);
}

TEST(DialogRegistry, OpenerMayUnregisterItselfWhileRunning) {
    platform::HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    CDialogRegistry registry;
    int runs = 0;
    ASSERT_TRUE(registry.Register("COnce", [&](WindowSystem&, Window*) {
        registry.Unregister("COnce");
        return ++runs;
    }));
    EXPECT_EQ(registry.DoModal("COnce", ui, nullptr), 1);
    EXPECT_EQ(registry.DoModal("COnce", ui, nullptr), -1);
    EXPECT_EQ(runs, 1);
}

class ToolBoxGlossary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.createTopLevel(ui, {0, 0, 640, 480}, platform::kStyleVisible));
        ui.setMainWindow(&screen);
        ASSERT_TRUE(toolBox.Create(screen));
    }
    void TearDown() override {
        CDialogRegistry::Global().Unregister("CPopGloss");
        toolBox.destroy();
        screen.destroy();
    }

    platform::HeadlessBackend backend{{640, 480}};
    WindowSystem ui{backend};
    Window screen;
    CToolBox toolBox;
};

TEST_F(ToolBoxGlossary, OpensTheRegisteredGlossaryOverItsTopLevelWindow) {
    std::vector<Opening> log;
    ASSERT_TRUE(CDialogRegistry::Global().Register("CPopGloss", recordingOpener(log, 1)));
    ASSERT_TRUE(toolBox.postCommand(CToolBox::kGlossary, 0));
    ui.settle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].ui, &ui);
    EXPECT_EQ(log[0].owner, &screen);
}

TEST_F(ToolBoxGlossary, WithoutAGlossaryTheButtonDoesNothing) {
    ASSERT_FALSE(CDialogRegistry::Global().IsRegistered("CPopGloss"));
    ASSERT_TRUE(toolBox.postCommand(CToolBox::kGlossary, 0));
    ui.settle();
    EXPECT_TRUE(toolBox.exists());
    EXPECT_TRUE(screen.exists());
}

} // namespace
