#pragma once
// Pages that no view shows any more, kept for the next view that asks for the
// same page. Building a page's document (parsing it and applying the style
// sheets to every element) is most of what showing a page costs, and a
// learner going back and forth between screens asks for the same pages again
// and again. A page is found by everything it was made from, so a changed
// file never finds a page made from the old one. Pages come out of the pool
// as they went in: laid out for some width, nothing under the pointer.

#include "platform/web/html_page.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace platform {

// What HtmlPage::create was given.
struct HtmlPageKey {
    std::string text;
    std::string path;
    std::string userCss;
    size_t styleRules = 0;
    friend bool operator==(const HtmlPageKey&, const HtmlPageKey&) = default;
};

// A page as made for a view, with the memory its making took.
struct HtmlPageMade {
    std::unique_ptr<HtmlPage> page;
    size_t bytes = 0;
};
// HtmlPage::create, measuring the heap the document took.
HtmlPageMade makeMeasuredPage(const HtmlPageKey& key);

class HtmlPagePool {
public:
    // The program's pool (pages belong to the window thread).
    static HtmlPagePool& shared();

    explicit HtmlPagePool(size_t budgetBytes) : budget_(budgetBytes) {}

    // A page made from exactly this, taken out of the pool; null when none
    // is kept.
    HtmlPageMade take(const HtmlPageKey& key);
    // Keeps a page no view shows, forgetting the oldest ones past the budget;
    // `bytes` is what the page holds (see HtmlPageMade).
    void give(HtmlPageKey key, std::unique_ptr<HtmlPage> page, size_t bytes);

    void clear();
    size_t size() const { return pages_.size(); }

private:
    struct Kept {
        HtmlPageKey key;
        std::unique_ptr<HtmlPage> page;
        size_t bytes = 0;
    };
    size_t budget_;
    size_t used_ = 0;
    std::list<Kept> pages_; // most recently given first
};

} // namespace platform
