#include "platform/web/html_style_sheet.h"

namespace platform {

const char* const kHtmlDefaultStyleSheet = R"css(
html { display: block; position: relative; }
head, style, script, title, meta, link, base, noscript, noframes, frameset, frame { display: none; }
body { display: block; margin: 8px; }
address, blockquote, center, dd, div, dl, dt, form, h1, h2, h3, h4, h5, h6, hr, ol, p, pre, ul,
menu, dir, fieldset, listing, xmp, plaintext { display: block; }
p, dl, blockquote, pre, listing, xmp, plaintext { margin-top: 1em; margin-bottom: 1em; }
center { text-align: center; }
h1 { font-size: 2em; font-weight: bold; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { font-size: 1.5em; font-weight: bold; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { font-size: 1.17em; font-weight: bold; margin-top: 1em; margin-bottom: 1em; }
h4 { font-weight: bold; margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { font-size: 0.83em; font-weight: bold; margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { font-size: 0.67em; font-weight: bold; margin-top: 2.33em; margin-bottom: 2.33em; }
blockquote { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
address, cite, em, i, var, dfn { font-style: italic; }
b, strong, th { font-weight: bold; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
big { font-size: larger; }
small { font-size: smaller; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
pre, tt, code, kbd, samp, listing, xmp, plaintext { font-family: monospace; }
pre, listing, xmp, plaintext { white-space: pre; }
nobr { white-space: nowrap; }
br { display: block; }
hr { border-style: inset; border-width: 1px; border-color: gray; margin: 0.5em auto; }
ul, ol, menu, dir { margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0; }
ul, menu, dir { list-style-type: disc; }
ul ul { list-style-type: circle; }
ul ul ul { list-style-type: square; }
ol { list-style-type: decimal; }
li { display: list-item; }
a:link, a:visited { color: #0000ee; text-decoration: underline; cursor: pointer; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
a img { border: 2px solid #0000ee; }
img[border="0"], a img[border="0"] { border: 0; }
table { display: table; border-collapse: separate; border-spacing: 2px; border-color: gray; text-align: left; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
input, select, textarea, button { display: inline-block; }
option, optgroup { display: none; }
)css";

} // namespace platform
