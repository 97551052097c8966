#include "platform/web/html_bounds.h"

#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <gumbo.h>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Measured on litehtml 0.6, in units of about a microsecond a word or tag:
// making the document (parsing, styles) costs four units, and laying it out
// (twice, when the page needs a scroll bar) one unit outside tables, two in
// a table's cell, times three for each further level of tables around it.
// Both grow with how deep the element lies among other elements than a
// table's own, by its depth over sixteen.
constexpr double kBuildCost = 4.0;
constexpr double kLayouts = 1.0;
constexpr double kCellLayouts = 2.0;
constexpr double kTableFactor = 3.0;
constexpr double kDepthScale = 16.0;
// A tag costs about two words; a stretch of text one unit a word.
constexpr double kTagUnits = 2.0;
// Every rule of the page's style sheets is read, at about twelve units, and
// matched against every element, at about a twentieth of a unit a pair.
constexpr double kRuleReadCost = 12.0;
constexpr double kRuleCost = 0.055;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Text is weighed a piece at a time: a word, with the spaces before it, or
// a stretch of at most kLongestPiece bytes of a longer word, ended on a
// character's first byte. A piece costs a unit, and one more for every 32
// bytes of it.
constexpr size_t kLongestPiece = 64;

size_t nextPiece(std::string_view s, size_t i) {
    while (i < s.size() && isSpace(s[i]))
        ++i;
    size_t start = i;
    while (i < s.size() && !isSpace(s[i]) && i - start < kLongestPiece)
        ++i;
    // Not inside a character: back to the first byte of the one cut.
    if (i < s.size() && !isSpace(s[i]) && i - start == kLongestPiece)
        while (i > start + 1 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            --i;
    return i;
}

double pieceUnits(std::string_view piece) {
    size_t letters = 0;
    for (char c : piece)
        letters += isSpace(c) ? 0 : 1;
    return letters ? 1.0 + double(letters / 32) : 0.0;
}

double words(std::string_view text) {
    double units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t j = nextPiece(text, i);
        units += pieceUnits(text.substr(i, j - i));
        i = j;
    }
    return units;
}

// Where a tag that starts at `lt` ends (one past its '>'), honouring quoted
// attribute values; the text's end when it is not closed.
size_t tagEnd(std::string_view t, size_t lt) {
    size_t i = lt + 1;
    while (i < t.size()) {
        char c = t[i];
        if (c == '>')
            return i + 1;
        if (c == '=') {
            size_t j = i + 1;
            while (j < t.size() && isSpace(t[j]))
                ++j;
            if (j < t.size() && (t[j] == '"' || t[j] == '\'')) {
                size_t close = t.find(t[j], j + 1);
                if (close == std::string_view::npos)
                    return t.size();
                i = close + 1;
                continue;
            }
        }
        ++i;
    }
    return t.size();
}

// The tags whose nesting the pass models; the rest are Other.
enum Kind { Other, P, Li, DdDt, Option, Td, Tr, Section, Table, Caption, KindCount };

struct TagInfo {
    Kind kind = Other;
    bool isVoid = false;
    bool rawText = false; // its content is text up to its own end tag
    bool closesP = false; // its start tag closes an open paragraph
};

const TagInfo& infoOf(std::string_view lowerName) {
    static const std::unordered_map<std::string_view, TagInfo> table = [] {
        std::unordered_map<std::string_view, TagInfo> t;
        for (std::string_view n :
             {"area",  "base", "basefont", "bgsound", "br",     "col",     "embed",
              "frame", "hr",   "img",      "image",   "input",  "isindex", "keygen",
              "link",  "meta", "param",    "source",  "spacer", "track",   "wbr"})
            t[n].isVoid = true;
        for (std::string_view n :
             {"script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title"})
            t[n].rawText = true;
        for (std::string_view n :
             {"address", "blockquote", "center", "dir", "div", "dl",      "fieldset",  "form", "h1",
              "h2",      "h3",         "h4",     "h5",  "h6",  "hr",      "menu",      "ol",   "p",
              "pre",     "ul",         "li",     "dd",  "dt",  "listing", "plaintext", "table"})
            t[n].closesP = true;
        t["p"].kind = P;
        t["li"].kind = Li;
        t["dd"].kind = t["dt"].kind = DdDt;
        t["option"].kind = Option;
        t["td"].kind = t["th"].kind = Td;
        t["tr"].kind = Tr;
        t["tbody"].kind = t["thead"].kind = t["tfoot"].kind = Section;
        t["table"].kind = Table;
        t["caption"].kind = Caption;
        return t;
    }();
    static const TagInfo other;
    auto it = table.find(lowerName);
    return it == table.end() ? other : it->second;
}

// What a unit costs inside that many levels of tables, before its depth.
double weightAt(int level) {
    static const std::array<double, kMaxTableLevels + 2> weights = [] {
        std::array<double, kMaxTableLevels + 2> w{};
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = kBuildCost + (i ? kCellLayouts : kLayouts) * std::pow(kTableFactor, double(i));
        return w;
    }();
    return weights[size_t(std::clamp(level, 0, kMaxTableLevels + 1))];
}

struct Open {
    std::string name;
    Kind kind = Other;
    bool flattened = false; // a table part written as a block
};

// A table's rows and cells are paid for by its level; as blocks they are
// depth like any other.
int countsDepth(const Open& o) {
    bool tablePart =
        o.kind == Table || o.kind == Section || o.kind == Tr || o.kind == Td || o.kind == Caption;
    return tablePart && !o.flattened ? 0 : 1;
}

// One pass over the page. With `write` it produces the bounded text;
// without, it only weighs the page by table level.
class Pass {
public:
    Pass(std::string_view text, int tableLevels, double budget, bool write)
        : t_(text), levels_(tableLevels), budget_(budget), write_(write) {}

    std::array<double, kMaxTableLevels + 2> unitsByLevel{};
    BoundedPage result;
    // The tables the page starts, nested or not.
    size_t tableCount() const { return tableCount_; }

    void run() {
        size_t i = 0;
        while (i < t_.size() && !result.cut) {
            size_t lt = t_.find('<', i);
            size_t textEnd = lt == std::string_view::npos ? t_.size() : lt;
            if (textEnd > i)
                text(t_.substr(i, textEnd - i));
            if (lt == std::string_view::npos || result.cut)
                break;
            i = markup(lt);
        }
        result.cost = cost_;
        result.elements = tags_;
        result.tableLevels = levels_;
    }

private:
    int level() const { return std::min(tables_, kMaxTableLevels + 1); }

    double depthFactor() const { return 1.0 + double(depth_) / kDepthScale; }

    // What one unit costs here, with tables nested deeper than `levels`
    // laid out as blocks.
    double unitCost(int levels) const {
        return weightAt(std::min(level(), levels)) * depthFactor();
    }
    double unitCost() const { return unitCost(levels_); }

    bool spend(double units) {
        double c = units * unitCost();
        if (!write_) {
            // Weighing: by table level, until even the fewest levels are
            // over the budget.
            unitsByLevel[size_t(level())] += units * depthFactor();
            leastCost_ += units * unitCost(kMinTableLevels);
            if (leastCost_ > budget_)
                result.cut = true;
        } else if (cost_ + c > budget_) {
            result.cut = true;
            return false;
        }
        cost_ += c;
        return true;
    }

    void emit(std::string_view s) {
        if (write_)
            result.text += s;
    }

    void text(std::string_view s) {
        double units = words(s);
        if (!write_ || cost_ + units * unitCost() <= budget_) {
            spend(units);
            emit(s);
            return;
        }
        // Cut between pieces, never inside a character.
        for (size_t i = 0; i < s.size();) {
            size_t j = nextPiece(s, i);
            if (!spend(pieceUnits(s.substr(i, j - i))))
                return;
            emit(s.substr(i, j - i));
            i = j;
        }
    }

    size_t markup(size_t lt) {
        std::string_view rest = t_.substr(lt);
        if (rest.substr(0, 4) == "<!--") {
            size_t end = t_.find("-->", lt + 4);
            end = end == std::string_view::npos ? t_.size() : end + 3;
            emit(t_.substr(lt, end - lt));
            return end;
        }
        bool closing = rest.size() > 1 && rest[1] == '/';
        size_t nameAt = lt + 1 + (closing ? 1 : 0);
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            size_t end = t_.find('>', lt);
            end = end == std::string_view::npos ? t_.size() : end + 1;
            emit(t_.substr(lt, end - lt));
            return end;
        }
        if (nameAt >= t_.size() || !isAlpha(t_[nameAt])) {
            emit("<");
            return lt + 1;
        }
        size_t nameEnd = nameAt;
        while (nameEnd < t_.size() && !isSpace(t_[nameEnd]) && t_[nameEnd] != '/' &&
               t_[nameEnd] != '>')
            ++nameEnd;
        name_ = asciiLower(t_.substr(nameAt, nameEnd - nameAt));
        const std::string& name = name_;
        size_t end = tagEnd(t_, lt);
        std::string_view tag = t_.substr(lt, end - lt);
        std::string_view attributes = t_.substr(nameEnd, end - nameEnd);
        if (closing) {
            endTag(name, tag);
        } else if (startTag(name, tag, attributes)) {
            if (name == "plaintext") {
                // Everything after it is text.
                std::string_view after = t_.substr(end);
                spend(words(after));
                emit(after);
                return t_.size();
            }
            if (infoOf(name).rawText)
                return rawText(std::string(name), end);
        }
        return end;
    }

    // The content of <style>, <script> and the like, up to its end tag.
    size_t rawText(const std::string& name, size_t from) {
        size_t i = from;
        size_t close = std::string_view::npos;
        while ((i = t_.find("</", i)) != std::string_view::npos) {
            if (iequals(t_.substr(i + 2, name.size()), name)) {
                close = i;
                break;
            }
            i += 2;
        }
        size_t stop = close == std::string_view::npos ? t_.size() : close;
        std::string_view content = t_.substr(from, stop - from);
        if (name == "style") {
            content = styleWithin(content);
        } else if (name == "textarea" || name == "title") {
            spend(words(content));
        }
        emit(content);
        if (close == std::string_view::npos) {
            pop(stack_.size() - 1);
            return t_.size();
        }
        size_t end = tagEnd(t_, close);
        endTag(name, t_.substr(close, end - close));
        return end;
    }

    // As much of a style sheet as the budget allows, whole rules only: each
    // rule is matched against the elements before it here, and against
    // those after it as they come.
    std::string_view styleWithin(std::string_view css) {
        size_t rules = countStyleRules(css);
        double each = kRuleReadCost + kRuleCost * double(tags_);
        size_t keep = rules;
        if (write_ && cost_ + each * double(rules) > budget_)
            keep = size_t(std::max(0.0, (budget_ - cost_) / each));
        if (keep < rules) {
            result.stylesCut = true;
            css = firstStyleRules(css, keep);
        }
        cost_ += each * double(keep);
        rules_ += keep;
        return css;
    }

    // Forgets the innermost open element.
    void popTop() {
        const Open& top = stack_.back();
        if (top.kind == Table)
            --tables_;
        --open_[top.kind];
        --openNamed_[top.name];
        depth_ -= countsDepth(top);
        stack_.pop_back();
    }

    // Pops the open elements from `index` up, closing the blocks that table
    // parts became, which no parser would close by itself.
    void pop(size_t index) {
        while (stack_.size() > index) {
            const Open& top = stack_.back();
            if (top.flattened)
                emit("</div>");
            popTop();
        }
    }

    // Closes the nearest open element of that kind, with all above it, when
    // one is open below the nearest table (or, for a paragraph or list
    // item, below the nearest cell). Counting what is open keeps this from
    // searching a deep stack for what is not there.
    bool closeOpen(Kind kind) {
        if (open_[kind] == 0)
            return false;
        for (size_t k = stack_.size(); k-- > 0;) {
            Kind here = stack_[k].kind;
            if (here == kind) {
                pop(k);
                return true;
            }
            if (here == Table ||
                ((kind == P || kind == Li || kind == DdDt) && (here == Td || here == Caption)))
                return false;
        }
        return false;
    }

    // The open elements an HTML parser closes before this start tag.
    void impliedEnds(const TagInfo& info) {
        Kind kind = info.kind;
        if (info.closesP)
            closeOpen(P);
        switch (kind) {
        case Li:
        case DdDt:
        case Option:
        case Td:
            closeOpen(kind);
            break;
        case Tr:
            if (!closeOpen(Tr))
                closeOpen(Td);
            break;
        case Section:
        case Caption:
            if (!closeOpen(Section) && !closeOpen(Tr))
                closeOpen(Td);
            break;
        default:
            break;
        }
    }

    bool insideFlattenedTable() const {
        if (open_[Table] == 0)
            return false;
        for (size_t k = stack_.size(); k-- > 0;)
            if (stack_[k].kind == Table)
                return stack_[k].flattened;
        return false;
    }

    // False when the tag is dropped.
    bool startTag(const std::string& name, std::string_view tag, std::string_view attributes) {
        const TagInfo& info = infoOf(name);
        Kind kind = info.kind;
        impliedEnds(info);
        if (name == "col" || name == "colgroup") {
            if (insideFlattenedTable() || !spend(kTagUnits))
                return false;
            emit(tag);
            return true;
        }
        bool isVoidTag = info.isVoid;
        if (!isVoidTag && stack_.size() >= size_t(kMaxOpenElements)) {
            ++dropped_[name];
            ++result.droppedTags;
            return false;
        }
        bool flatten = false;
        if (kind == Table) {
            flatten = tables_ >= levels_;
            ++tableCount_;
        } else if (kind == Td || kind == Tr || kind == Section || kind == Caption) {
            flatten = insideFlattenedTable();
        }
        if (!spend(kTagUnits + kRuleCost * double(rules_)))
            return false;
        ++tags_;
        if (flatten) {
            if (kind == Table)
                ++result.flattenedTables;
            emit("<div");
            emit(attributes);
        } else {
            emit(tag);
        }
        // A slash before '>' closes nothing in HTML but a void element.
        if (!isVoidTag) {
            stack_.push_back({name, kind, flatten});
            depth_ += countsDepth(stack_.back());
            ++open_[kind];
            ++openNamed_[name];
            if (kind == Table)
                ++tables_;
        }
        return true;
    }

    void endTag(const std::string& name, std::string_view tag) {
        auto d = dropped_.find(name);
        if (d != dropped_.end() && d->second > 0) {
            --d->second;
            return;
        }
        // As a parser does: an end tag closes only what is open within the
        // current table, or within the current cell for any other than a
        // table's own; past those it is ignored.
        std::ptrdiff_t k = -1;
        auto named = openNamed_.find(name);
        if (named != openNamed_.end() && named->second > 0) {
            Kind kind = infoOf(name).kind;
            bool tablePart = kind == Td || kind == Tr || kind == Section || kind == Caption;
            for (size_t j = stack_.size(); j-- > 0;) {
                if (stack_[j].name == name) {
                    k = std::ptrdiff_t(j);
                    break;
                }
                Kind here = stack_[j].kind;
                if (here == Table ||
                    (!tablePart && kind != Table && (here == Td || here == Caption)))
                    break;
            }
        }
        if (k < 0) {
            // A stray end tag: parsers ignore most of them; leave it be.
            emit(tag);
            return;
        }
        pop(size_t(k) + 1);
        emit(stack_.back().flattened ? std::string_view("</div>") : tag);
        popTop();
    }

    std::string_view t_;
    int levels_;
    double budget_;
    bool write_;
    double cost_ = 0;
    double leastCost_ = 0;
    int depth_ = 0; // open elements other than a table's own
    size_t tableCount_ = 0;
    int tables_ = 0;
    size_t tags_ = 0;
    size_t rules_ = 0;
    std::vector<Open> stack_;
    std::array<size_t, KindCount> open_{};
    std::unordered_map<std::string, size_t> openNamed_;
    // Start tags dropped for their depth, by name: their end tags go too.
    std::unordered_map<std::string, size_t> dropped_;
    std::string name_;
};

double costAt(const std::array<double, kMaxTableLevels + 2>& units, int levels) {
    double c = 0;
    for (size_t level = 0; level < units.size(); ++level)
        c += units[level] * weightAt(std::min(int(level), levels));
    return c;
}

} // namespace

// How deeply tables nest as the parser builds the page: broken markup can
// nest them where the pass above did not see it.
int parsedTableNesting(std::string_view html) {
    GumboOutput* doc = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    if (!doc)
        return 0;
    int deepest = 0;
    std::vector<std::pair<const GumboNode*, int>> stack{{doc->root, 0}};
    while (!stack.empty()) {
        auto [node, tables] = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& e = node->v.element;
        if (e.tag == GUMBO_TAG_TABLE)
            deepest = std::max(deepest, ++tables);
        for (unsigned i = 0; i < e.children.length; ++i)
            stack.push_back({static_cast<const GumboNode*>(e.children.data[i]), tables});
    }
    gumbo_destroy_output(&kGumboDefaultOptions, doc);
    return deepest;
}

size_t countStyleRules(std::string_view css) {
    return size_t(std::count(css.begin(), css.end(), '{'));
}

std::string_view firstStyleRules(std::string_view css, size_t rules) {
    size_t end = 0;
    for (size_t k = 0; k < rules; ++k) {
        size_t open = css.find('{', end);
        if (open == std::string_view::npos)
            return css;
        end = css.find('}', open);
        if (end == std::string_view::npos)
            return css;
        ++end;
    }
    return css.substr(0, end);
}

size_t BoundedPage::styleRuleAllowance(double budget) const {
    if (cost >= budget)
        return 0;
    double each = kRuleReadCost + kRuleCost * double(elements);
    return size_t(std::min((budget - cost) / each, 1e9));
}

BoundedPage boundPage(std::string_view utf8, double budget) {
    Pass weigh(utf8, kMaxTableLevels + 1, budget, false);
    weigh.run();
    int levels = kMaxTableLevels;
    if (weigh.result.cut)
        levels = kMinTableLevels;
    while (levels > kMinTableLevels && costAt(weigh.unitsByLevel, levels) > budget)
        --levels;
    // Tables made blocks are depth like other blocks, which the weighing
    // cannot know: fewer levels before cutting anything. A pass that cuts
    // stops at the budget, so trying again costs little.
    while (true) {
        Pass write(utf8, levels, budget, true);
        write.result.text.reserve(std::min(utf8.size(), size_t(1) << 20));
        write.run();
        if (write.result.cut && levels > kMinTableLevels) {
            --levels;
            continue;
        }
        // Where the parser nests tables deeper than the pass saw, fewer
        // levels are kept, down to none.
        // (A page with no more tables than levels cannot nest deeper.)
        int parsed = levels > 0 && write.tableCount() > size_t(levels)
                         ? parsedTableNesting(write.result.text)
                         : 0;
        if (parsed > levels) {
            levels = std::max(0, levels - (parsed - levels));
            continue;
        }
        return std::move(write.result);
    }
}

} // namespace platform
