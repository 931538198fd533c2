// svg_structure.cpp: one pass over the markup with a stack of open element names.
#include "engine/svg_structure.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace sq {

namespace {

// Walks a text as markup and words the first fault in its shape, or gives nothing back when it
// finds none. svgStructureError() hands the text to a Reader, whose check() goes from one '<' to
// the next and picks a branch by the characters that follow. The helpers move the shared pos_ past
// what they read, and those that can fail return a message that check() passes straight on. Names
// are kept as views into the caller's text, so that text must stay unchanged until the call
// returns.
bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '-' || c == '.';
}

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::string> check() {
        std::vector<std::string_view> open;
        bool rootSeen = false;
        while (pos_ < text_.size()) {
            const std::size_t lt = text_.find('<', pos_);
            if (lt == std::string_view::npos) {
                if (open.empty() && !isSpace(text_.substr(pos_)))
                    return fault(pos_, "text after the </svg> end");
                pos_ = text_.size();
                break;
            }
            if (open.empty() && !isSpace(text_.substr(pos_, lt - pos_)))
                return fault(pos_, rootSeen ? "text after the </svg> end" : "text before the <svg> start");
            pos_ = lt;
            // The longer openers come before "<!", which they also match. Taken as a plain
            // declaration, "<!-- a > b -->" would end at its first '>'.
            if (starts("<!--")) {
                if (auto err = skipPast("-->", "a comment that never ends")) return err;
            } else if (starts("<![CDATA[")) {
                if (auto err = skipPast("]]>", "a CDATA section that never ends")) return err;
            } else if (starts("<?")) {
                if (auto err = skipPast("?>", "a declaration that never ends")) return err;
            } else if (starts("<!")) {
                if (auto err = skipPast(">", "a declaration that never ends")) return err;
            } else if (starts("</")) {
                const std::size_t at = pos_;
                pos_ += 2;
                const std::string_view name = readName();
                skipSpace();
                if (pos_ >= text_.size() || text_[pos_] != '>')
                    return fault(at, "an end tag that never closes");
                ++pos_;
                // "<svg><g></svg>" fails here with "</svg> where <g> is open". An empty name, as
                // in "</>", cannot match, since start tags without a name are never pushed.
                if (open.empty() || open.back() != name)
                    return fault(at, "</" + std::string(name) + "> where " +
                                         (open.empty() ? std::string("nothing is open")
                                                       : "<" + std::string(open.back()) + "> is open"));
                open.pop_back();
            } else {
                const std::size_t at = pos_;
                ++pos_;
                const std::string_view name = readName();
                if (name.empty()) return fault(at, "a '<' that starts no element");
                if (open.empty()) {
                    if (rootSeen) return fault(at, "a second element after the </svg> end");
                    if (name != "svg")
                        return fault(at, "the document starts with <" + std::string(name) + ">, not <svg>");
                    // Kept apart from the stack: "<svg/>" pushes nothing, yet it counts as a whole
                    // document.
                    rootSeen = true;
                }
                bool selfClosed = false;
                if (auto err = readAttributes(at, selfClosed)) return err;
                if (!selfClosed) open.push_back(name);
            }
        }
        if (!rootSeen) return std::string("no <svg> element");
        if (!open.empty()) return "cut short: <" + std::string(open.back()) + "> is never closed";
        return std::nullopt;
    }

  private:
    static bool isSpace(std::string_view s) {
        return std::all_of(s.begin(), s.end(),
                           [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    }
    // substr() clips at the end of the text, so a short remainder compares unequal. It throws when
    // pos_ is past the end, so pos_ must never exceed the size.
    bool starts(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    std::string_view readName() {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && nameChar(text_[pos_]))
            ++pos_;
        return text_.substr(from, pos_ - from);
    }
    std::optional<std::string> skipPast(std::string_view end, const char* what) {
        const std::size_t at = pos_;
        // The search starts behind the opener's first two characters, so the '?' of "<?>" cannot
        // serve as the start of its own "?>".
        const std::size_t found = text_.find(end, pos_ + 2);
        if (found == std::string_view::npos) return fault(at, what);
        pos_ = found + end.size();
        return std::nullopt;
    }
    // name="value" pairs up to '>' or '/>'.
    std::optional<std::string> readAttributes(std::size_t tagAt, bool& selfClosed) {
        // Each turn takes one attribute. Faults in an attribute point at its first character,
        // while a tag that runs out of text points at its '<'. selfClosed is only ever set to
        // true, so the caller must pass it in as false.
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size()) return cutShort(tagAt);
            if (text_[pos_] == '>') {
                ++pos_;
                return std::nullopt;
            }
            if (starts("/>")) {
                pos_ += 2;
                selfClosed = true;
                return std::nullopt;
            }
            const std::size_t at = pos_;
            if (readName().empty()) return fault(at, "a stray '" + std::string(1, text_[at]) + "' in a tag");
            skipSpace();
            if (pos_ >= text_.size()) return cutShort(tagAt);
            if (text_[pos_] != '=') return fault(at, "an attribute without a value");
            ++pos_;
            skipSpace();
            if (pos_ >= text_.size()) return cutShort(tagAt);
            if (text_[pos_] != '"' && text_[pos_] != '\'')
                return fault(at, "an attribute value without quotes");
            // Only the same kind of quote ends the value, so the other kind, and '<' or '>', may
            // stand inside it.
            const std::size_t close = text_.find(text_[pos_], pos_ + 1);
            if (close == std::string_view::npos) return cutShort(tagAt);
            pos_ = close + 1;
        }
    }
    std::string cutShort(std::size_t tagAt) const {
        return fault(tagAt, "cut short: a tag that never closes");
    }
    std::string fault(std::size_t at, const std::string& what) const {
        const auto line =
            1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        return "line " + std::to_string(line) + ": " + what;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::string> svgStructureError(std::string_view text) {
    return Reader(text).check();
}

} // namespace sq
