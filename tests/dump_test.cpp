// The JSON state dump: its shape for a small world, plain numbers, escapes, and that it is JSON.
#include "engine/dump.h"
#include "engine/registry.h"
#include "engine/world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace sq {
namespace {

// A strict JSON validity check: the grammar of RFC 8259, nothing more.
class JsonCheck {
  public:
    // The value must use up the whole text: "{} x" parses an object and then stops at index 3 of
    // 4, so it is refused. Blanks are allowed on both sides of the value.
    static bool valid(std::string_view text) {
        JsonCheck c{text};
        c.space();
        if (!c.value(0)) return false;
        c.space();
        return c.i_ == text.size();
    }

  private:
    explicit JsonCheck(std::string_view t) : t_(t) {}
    // Past the end this gives '\0', which matches no token, so the parsing steps can look ahead
    // without a bounds check of their own. A real NUL in the text does not pass for the end,
    // because valid() compares the position with the size.
    [[nodiscard]] char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    void space() {
        while (peek() == ' ' || peek() == '\n' || peek() == '\t' || peek() == '\r')
            ++i_;
    }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    bool word(std::string_view w) {
        // substr clips at the end of the text, so a cut-off word such as "tru" compares unequal
        // instead of reading too far.
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    bool digits() {
        const std::size_t start = i_;
        // The cast matters: isdigit is undefined for a negative char, which a byte above 0x7f can
        // be.
        while (std::isdigit(static_cast<unsigned char>(peek())))
            ++i_;
        return i_ > start;
    }
    bool number() {
        eat('-');
        // A leading zero ends the integer part. For "[01]" the number is just 0, and the list then
        // finds '1' where it needs a comma or the closing bracket.
        if (!eat('0') && !digits()) return false;
        if (eat('.') && !digits()) return false;
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            // At most one sign is taken, so "1e+-5" fails at the digits. Leading zeros are fine
            // here, as in 2e-07.
            if (!eat('+')) eat('-');
            if (!digits()) return false;
        }
        return true;
    }
    // Accepts a quoted string with legal escapes and no raw control characters. Bytes from 0x80 up
    // pass unchecked, so this does not prove that the text is valid UTF-8; the jsonQuote cases
    // cover that separately.
    bool string() {
        if (!eat('"')) return false;
        while (i_ < t_.size()) {
            // Unsigned, because with a signed char the bytes of an accented letter would be
            // negative and fail the control character test below.
            const auto c = static_cast<unsigned char>(t_[i_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            const char e = peek();
            ++i_;
            if (e == 'u') {
                // Exactly four hex digits must follow; the position moves along with k, and the
                // end of the text counts as a non-digit.
                for (int k = 0; k < 4; ++k, ++i_)
                    if (!std::isxdigit(static_cast<unsigned char>(peek()))) return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    // Parses the rest of an array or object once its opening bracket is eaten; item parses one
    // element, or one key with its value. The empty list is accepted only before the first item,
    // so in "[1,]" the comma demands another item and ']' is not one.
    template <class Item> bool list(char close, Item item) {
        space();
        if (eat(close)) return true;
        do {
            space();
            if (!item()) return false;
            space();
        } while (eat(','));
        return eat(close);
    }
    // Picks the rule from the first character alone. Anything unknown, the end of the text
    // included, falls to number(), which fails for want of a digit.
    bool value(int depth) {
        // Bounds the recursion through list(), so runaway nesting gives a failed check rather than
        // an exhausted stack.
        if (depth > 100) return false;
        switch (peek()) {
        case '{':
            ++i_;
            return list('}', [&] {
                if (!string()) return false;
                space();
                if (!eat(':')) return false;
                space();
                return value(depth + 1);
            });
        case '[':
            ++i_;
            return list(']', [&] { return value(depth + 1); });
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }
    std::string_view t_;
    std::size_t i_ = 0;
};

// The raw string literal keeps its backslashes, so the checker sees the escapes themselves. Each
// bad text breaks a different rule, from an unclosed object to an unknown escape.
TEST(Dump, JsonCheckerTellsJsonFromNot) {
    for (const char* good : {"{}", "[1, -0.5, 2e-07, true, null]", R"({"a": {"b": ["\u00e9\n"]}})"})
        EXPECT_TRUE(JsonCheck::valid(good)) << good;
    for (const char* bad :
         {"{", "[1,]", "{\"a\" 1}", "[01]", "[1.]", "[nan]", "[\"\x01\"]", "{} x", "[\"\\x\"]"})
        EXPECT_FALSE(JsonCheck::valid(bad)) << bad;
}

TEST(Dump, QuoteEscapesAndKeepsUtf8Valid) {
    const std::string bad = "\xef\xbf\xbd"; // U+FFFD
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c/", "\"a\\\"b\\\\c/\""},
        {"\n\t\r\b\f\x01\x1f\x7f", "\"\\n\\t\\r\\b\\f\\u0001\\u001f\\u007f\""},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\""},
        {"\xff", "\"" + bad + "\""},
        {"a\xc3", "\"a" + bad + "\""},                   // cut short at the end
        {"\xe2\x82x", "\"" + bad + bad + "x\""},         // cut short in the middle
        {"\xc0\xaf", "\"" + bad + bad + "\""},           // overlong '/'
        {"\xed\xa0\x80", "\"" + bad + bad + bad + "\""}, // a lone surrogate
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(jsonQuote(in), out) << testing::PrintToString(in);
}

// A component with a field of each kind the dump has to handle, and float values that plain
// printing would get wrong or make invalid: NaN is expected as 0, negative zero as 0, and 1234567
// as 1.23457e+06, at six significant digits. Home and Tint are registered too, yet the expected
// text goes straight from Label to Target, which pins down that vector and colour fields are left
// out.
struct Dumped : Component {
    static constexpr const char* kTypeName = "Dumped";
    int Count = 3;
    float Speed = 0.1f, Broken = std::numeric_limits<float>::quiet_NaN(), Big = 1234567, Negative = -0.0f;
    bool Loud = true;
    std::string Label = "x";
    Vec3 Home{1, 2, 3};
    Color Tint;
    ObjRef Target, Nothing;
    std::vector<ObjRef> Stops;
    std::vector<std::string> Words{"a", "b"};
    static void describe(ComponentInfo<Dumped>& c) {
        c.field("Count", &Dumped::Count)
            .field("Speed", &Dumped::Speed)
            .field("Broken", &Dumped::Broken)
            .field("Big", &Dumped::Big)
            .field("Negative", &Dumped::Negative)
            .field("Loud", &Dumped::Loud)
            .field("Label", &Dumped::Label)
            .field("Home", &Dumped::Home)
            .field("Tint", &Dumped::Tint)
            .field("Target", &Dumped::Target)
            .field("Nothing", &Dumped::Nothing)
            .field("Stops", &Dumped::Stops)
            .field("Words", &Dumped::Words);
    }
};

class DumpTest : public ::testing::Test {
  protected:
    // world is declared last among the members, so it is built after the three objects it is given
    // and destroyed before them.
    DumpTest() : world(registry, platform, prefs) { registry.add<Dumped>(); }

    // The text of one object in the dump, from its "path" to the next object's.
    static std::string objectText(const std::string& dump, const std::string& path) {
        // The closing quote is part of the key, so "Shelf" does not match "Shelf/Towel".
        const std::size_t at = dump.find("{\"path\": \"" + path + "\"");
        if (at == std::string::npos) return {};
        // The cut includes the ", " between objects. For the last object the second find gives
        // npos, and substr then runs to the end of the dump, closing brackets included.
        return dump.substr(at, dump.find("{\"path\": ", at + 1) - at);
    }

    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world;
};

TEST_F(DumpTest, SmallWorldHasTheDocumentedShape) {
    world.create("Main Camera").localPosition = {0, 0, -10};
    GameObject& shelf = world.create("Shelf");
    shelf.localPosition = {1, 2, 0};
    shelf.localScale = {2, 2, 2};
    GameObject& towel = world.create("Towel", &shelf);
    // The shelf's scale counts in the world position: x is 1 + 0.5 * 2 = 2 and y is 2 + 0 * 2 = 2,
    // hence the expected [2, 2, 0]. The dumped scale is the towel's own, so it stays [1, 1, 1].
    towel.localPosition = {0.5f, 0, 0};
    towel.localEuler = {0, 0, 90};
    towel.sprite = Sprite{};
    towel.sprite->image = "bathroom/towel.svg";
    towel.sprite->color = {1, 0.5f, 0.25f, 1};
    towel.sprite->order = 2;
    towel.collider = Collider{};
    towel.collider->size = {1, 0.5f};
    towel.audio = AudioSource{};
    towel.audio->clip = "splash";
    towel.audio->volume = 0.5f;
    towel.audio->loop = true;
    towel.text = TextLabel{};
    towel.text->text = "say \"hi\"\nnow";
    towel.button = Button{};
    towel.button->interactable = false;
    GameObject& hidden = world.create("Hidden", &shelf);
    // Only the parent is switched off, so Under must still report itself active while being
    // inactive in the hierarchy.
    hidden.setActive(false);
    world.create("Under", &hidden);

    auto& d = world.addComponent<Dumped>(towel);
    d.enabled = false;
    d.Target = ObjRef(&towel);
    d.Stops = {ObjRef(&shelf), ObjRef(world.findPath("Main Camera"))};

    prefs.setInt("IsFirst", 1);
    prefs.setInt("we\"ird", -3);
    world.time().time = 12.5;
    world.time().unscaledTime = 13.25;
    world.time().timeScale = 0;

    // The extra pair's value goes in as ready JSON text: "false" appears without quotes, so a
    // caller who wants a string has to quote it first.
    const std::string dump = dumpJson(world, {{"forUI", "false"}});
    EXPECT_TRUE(JsonCheck::valid(dump)) << dump;
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(
        dump.rfind("{\"scene\": {\"index\": -1, \"name\": \"\"}, \"time\": 12.5, \"unscaledTime\": 13.25, "
                   "\"timeScale\": 0, \"forUI\": false, \"prefs\": {\"IsFirst\": 1, \"we\\\"ird\": -3}, "
                   "\"objects\": [",
                   0),
        0u)
        << dump;

    // Depth first, in scene order.
    const std::size_t camera = dump.find("\"path\": \"Main Camera\""),
                      shelfAt = dump.find("\"path\": \"Shelf\""),
                      towelAt = dump.find("\"path\": \"Shelf/Towel\""),
                      under = dump.find("\"path\": \"Shelf/Hidden/Under\"");
    // A missing camera, shelf or towel is npos, the largest value, and fails one of the
    // comparisons. Only the last position needs its own check.
    EXPECT_TRUE(camera < shelfAt && shelfAt < towelAt && towelAt < under && under != std::string::npos);

    // Compared whole, so an added, dropped or reordered key fails here. The trailing ", " is the
    // separator that objectText keeps.
    EXPECT_EQ(objectText(dump, "Main Camera"), "{\"path\": \"Main Camera\", \"name\": \"Main Camera\", "
                                               "\"active\": true, \"activeInHierarchy\": true, "
                                               "\"position\": [0, 0, -10], \"localPosition\": [0, 0, -10], "
                                               "\"scale\": [1, 1, 1], \"rotation\": [0, 0, 0], "
                                               "\"components\": []}, ");
    EXPECT_NE(objectText(dump, "Shelf/Hidden/Under").find("\"active\": true, \"activeInHierarchy\": false"),
              std::string::npos);

    const std::string t = objectText(dump, "Shelf/Towel");
    // These are separate substring checks, so they fix the text within each part but not the order
    // of the parts. A reference is written as its object's full path, an unset one as null.
    for (const char* part : {
             "\"name\": \"Towel\"",
             "\"position\": [2, 2, 0], \"localPosition\": [0.5, 0, 0], \"scale\": [1, 1, 1], \"rotation\": "
             "[0, 0, 90]",
             "\"sprite\": {\"color\": [1, 0.5, 0.25, 1], \"shown\": true, \"layer\": \"Default\", \"order\": "
             "2, "
             "\"image\": \"bathroom/towel.svg\"}",
             "\"collider\": {\"enabled\": true, \"bounds\": [",
             "\"audio\": {\"clip\": \"splash\", \"volume\": 0.5, \"playing\": false, \"loop\": true}",
             "\"text\": {\"text\": \"say \\\"hi\\\"\\nnow\"}",
             "\"button\": {\"interactable\": false}",
             "\"components\": [{\"type\": \"Dumped\", \"enabled\": false, \"fields\": {\"Count\": 3, "
             "\"Speed\": 0.1, "
             "\"Broken\": 0, \"Big\": 1.23457e+06, \"Negative\": 0, \"Loud\": true, \"Label\": \"x\", "
             "\"Target\": \"Shelf/Towel\", \"Nothing\": null, \"Stops\": [\"Shelf\", \"Main Camera\"], "
             "\"Words\": [\"a\", \"b\"]}}]",
         })
        EXPECT_NE(t.find(part), std::string::npos) << part << "\nin " << t;

    // The collider's bounds are the world box the physics uses.
    const Bounds b = towel.colliderBounds();
    char bounds[128];
    // %g prints six significant digits, the same form the dump uses, so the two texts can be
    // compared directly.
    std::snprintf(bounds, sizeof bounds, "\"bounds\": [%g, %g, %g, %g]", b.minX, b.minY, b.maxX, b.maxY);
    EXPECT_NE(t.find(bounds), std::string::npos) << bounds << "\nin " << t;
}

TEST_F(DumpTest, DeadReferencesAndOddNamesStayValidJson) {
    GameObject& gone = world.create("gone");
    // The name mixes a newline, quotes and a byte that is not UTF-8, so it has to be escaped and
    // repaired before the dump can be valid.
    GameObject& holder = world.create("line\nbreak \"quoted\" \xff");
    auto& d = world.addComponent<Dumped>(holder);
    d.Target = ObjRef(&gone);
    // A dead entry in a list keeps its place as null instead of being dropped, so the positions of
    // the others would not shift.
    d.Stops = {ObjRef(&gone)};
    // JSON has no infinity, so both signs are expected as 0, while the tiny value must keep its
    // exponent form.
    holder.localPosition = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            1e-7f};
    // The references were set while the object lived; the dump is taken only after the destroy and
    // the flush, when they point at nothing.
    world.destroy(gone);
    world.flush();
    const std::string dump = dumpJson(world);
    EXPECT_TRUE(JsonCheck::valid(dump)) << dump;
    EXPECT_NE(dump.find("\"Target\": null"), std::string::npos);
    EXPECT_NE(dump.find("\"Stops\": [null]"), std::string::npos);
    EXPECT_NE(dump.find("\"localPosition\": [0, 0, 1e-07]"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("\"path\": \"gone\""), std::string::npos);
}

} // namespace
} // namespace sq
