#pragma once
// The initialisation sequence: step objects, each contributing numbered
// steps, run in order behind a progress window before the main frame exists.
// A failed step ends start-up with a message that gives the step's reason.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CMessageBoxes;

inline constexpr const char* kUnknownReason = "Unknown reason.";
inline constexpr const char* kInitComplete = "Initialisation Complete.";

// "%s\n\n%s\n\n%s" of the failure lead, the reason and the support line.
std::string InitFailureText(std::string_view reason);

class CShellInitItem {
public:
    CShellInitItem() = default;
    virtual ~CShellInitItem() = default;
    CShellInitItem(const CShellInitItem&) = delete;
    CShellInitItem& operator=(const CShellInitItem&) = delete;

    virtual int GetStepCount() const { return 1; }
    virtual std::string GetStepText(int step) const = 0;
    virtual bool DoStep(int step) = 0;
    // Undoes what the steps started.
    virtual void Terminate() {}

    void SetComplete() { complete_ = true; }
    bool IsComplete() const { return complete_; }
    void SetReason(std::string reason) { reason_ = std::move(reason); }
    const std::string& GetReason() const { return reason_; }

private:
    bool complete_ = false;
    std::string reason_ = kUnknownReason;
};

class CShellInit {
public:
    // `messages` shows the failure report; none leaves it unshown.
    explicit CShellInit(CMessageBoxes* messages);
    // Terminates the items unless that was done, deletes them and stops being
    // the current sequence.
    virtual ~CShellInit();
    CShellInit(const CShellInit&) = delete;
    CShellInit& operator=(const CShellInit&) = delete;

    // The progress window's own: shows itself, runs the items, goes away.
    virtual bool Run() = 0;
    virtual void ReportFailure();
    virtual void SetStatus(std::string_view text) = 0;
    virtual void SetProgress(int done, int total) = 0;
    virtual void TerminateAll();

    bool RunItems();

    // Items are run in the order they were added; the sequence owns them.
    CShellInitItem& Add(std::unique_ptr<CShellInitItem> item);
    size_t ItemCount() const { return items_.size(); }

    const std::string& GetReason() const { return reason_; }
    bool IsTerminated() const { return terminated_; }

    // The sequence made last, until it is destroyed; otherwise null.
    static CShellInit* Current();

protected:
    // Between steps: handles every window message that waits, so the window
    // repaints and stays responsive.
    virtual void DispatchPendingMessages() {}

private:
    std::vector<std::unique_ptr<CShellInitItem>> items_;
    std::string reason_;
    bool terminated_ = false;
    CMessageBoxes* messages_;
};
