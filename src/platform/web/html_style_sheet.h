#pragma once
// The style sheet a browser of the title's time applied before a page's own:
// what elements are blocks, headings, lists, tables, links, <center>, <pre>.

namespace platform {

extern const char* const kHtmlDefaultStyleSheet;

} // namespace platform
