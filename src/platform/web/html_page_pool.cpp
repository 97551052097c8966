#include "platform/web/html_page_pool.h"

#include <algorithm>
#include <malloc.h>

namespace platform {
namespace {

// Enough for the pages of a screen or two: both sides of a comparison.
constexpr size_t kPoolBytes = size_t(1) << 20;

} // namespace

HtmlPageMade makeMeasuredPage(const HtmlPageKey& key) {
    const size_t before = mallinfo2().uordblks;
    HtmlPageMade made;
    made.page = HtmlPage::create(key.text, key.path, key.userCss, key.styleRules);
    const size_t after = mallinfo2().uordblks;
    made.bytes = after > before ? after - before : 0;
    return made;
}

HtmlPagePool& HtmlPagePool::shared() {
    // Never destroyed: views that outlive the program's statics give their
    // pages back on the way out.
    static HtmlPagePool* pool = new HtmlPagePool(kPoolBytes);
    return *pool;
}

HtmlPageMade HtmlPagePool::take(const HtmlPageKey& key) {
    auto it =
        std::find_if(pages_.begin(), pages_.end(), [&](const Kept& k) { return k.key == key; });
    if (it == pages_.end())
        return {};
    HtmlPageMade made{std::move(it->page), it->bytes};
    used_ -= it->bytes;
    pages_.erase(it);
    return made;
}

void HtmlPagePool::give(HtmlPageKey key, std::unique_ptr<HtmlPage> page, size_t bytes) {
    if (!page)
        return;
    // The key's text is kept too.
    bytes += key.text.size() + key.userCss.size();
    if (bytes > budget_)
        return;
    page->mouseLeave();
    page->container().onLinkClick = nullptr;
    pages_.push_front({std::move(key), std::move(page), bytes});
    used_ += bytes;
    while (used_ > budget_) {
        used_ -= pages_.back().bytes;
        pages_.pop_back();
    }
}

void HtmlPagePool::clear() {
    pages_.clear();
    used_ = 0;
}

} // namespace platform
