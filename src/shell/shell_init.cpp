#include "shell/shell_init.h"

#include "shell/message_boxes.h"

#include <algorithm>

namespace {

CShellInit* g_current = nullptr;

} // namespace

std::string InitFailureText(std::string_view reason) {
    return std::string("Initialisation failed for the following reason:") + "\n\n" +
           std::string(reason) + "\n\n" + "Please contact technical support for assistance.";
}

CShellInit::CShellInit(CMessageBoxes* messages) : messages_(messages) {
    g_current = this;
}

CShellInit::~CShellInit() {
    if (!terminated_)
        CShellInit::TerminateAll();
    items_.clear();
    if (g_current == this)
        g_current = nullptr;
}

CShellInit* CShellInit::Current() {
    return g_current;
}

CShellInitItem& CShellInit::Add(std::unique_ptr<CShellInitItem> item) {
    items_.push_back(std::move(item));
    return *items_.back();
}

void CShellInit::ReportFailure() {
    if (messages_)
        messages_->ShowMessage(InitFailureText(reason_));
}

void CShellInit::TerminateAll() {
    for (auto& item : items_)
        item->Terminate();
    terminated_ = true;
}

bool CShellInit::RunItems() {
    int total = 0;
    for (const auto& item : items_)
        total += std::max(0, item->GetStepCount());
    int done = 0;
    for (auto& item : items_) {
        for (int step = 0; !item->IsComplete(); ++step) {
            bool ok = false;
            // A step count used up without the item saying it is complete fails.
            if (step < item->GetStepCount()) {
                SetStatus(item->GetStepText(step));
                ok = item->DoStep(step);
            }
            if (!ok) {
                reason_ = item->GetReason();
                return false;
            }
            ++done;
            SetProgress(done, total);
            DispatchPendingMessages();
        }
    }
    SetStatus(kInitComplete);
    return true;
}
