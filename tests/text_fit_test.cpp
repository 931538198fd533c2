// text_fit_test.cpp: every text of every scene a player meets, in every language the game ships,
// (the grown-ups' check's question at its longest), set with the game's font as the painter sets it: each one
// fits its box (its ui rectangle) at a size still easy to read, in a large and a small window, and the font
// has all its letters.
#include "core/grown_ups_check.h"
#include "engine/sdl/font_lookup.h"
#include "engine/sdl/scene_painter.h"
#include "engine/sdl/sdl_session.h"
#include "engine/texts.h"
#include "front_end_fixture.h"

#include <sstream>

namespace sq::test {
namespace {

// Below this share of its designed size a label has shrunk too far (a button's 0.45 high label
// would be under 0.27, about 19 px in a 1280x720 window): the words are too many for their box
// and must be shortened, or the box made larger.
constexpr float kReadable = 0.6f;

struct Window {
    const char* name;
    float ppu; // output pixels per world unit
};
constexpr Window kWindows[] = {{"1280x720", 1280 / kDesignWidth}, {"800x450", 800 / kDesignWidth}};

class TextFit : public FrontEndTest {
  protected:
    TextFit()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target.get())) {}
    ~TextFit() override { useTexts({}); }

    // Every problem of one language's texts in the player's scenes, one line each.
    std::string problems(const std::string& language) {
        std::ostringstream out;
        for (const SceneEntry& scene : library.scenes()) {
            if (scene.name == "Demo" || scene.name == "TestLevel") continue; // the developers' rooms
            if (auto err = world.loadSceneNow(scene.name)) {
                out << scene.name << ": " << *err << "\n";
                continue;
            }
            // The grown-ups' check writes its question at run time: its longest one must fit too.
            if (GrownUpsCheck* check = GrownUpsCheck::in(world);
                check && check->Question && check->Question->text) {
                std::string longest;
                for (int d = 0; d < GrownUpsCheck::kKeys; ++d)
                    if (const std::string w = tr(GrownUpsCheck::numberWord(d));
                        text->measure(w, 40, 0).w > text->measure(longest, 40, 0).w)
                        longest = w;
                std::string words;
                for (int i = 0; i < GrownUpsCheck::kDigits; ++i)
                    words += (i ? tr(", ") : "") + longest;
                check->Question->text->text = words;
            }
            world.forEachObject([&](GameObject& o) {
                if (!o.text || o.text->text.empty()) return;
                const std::string& words = o.text->text;
                const std::string where =
                    language + " " + scene.name + " '" + o.name() + "' \"" + words + "\"";
                if (!text->drawsAll(words)) out << where << ": the font lacks some of its letters\n";
                for (const Window& w : kWindows) {
                    const sdl::LabelLayout l = sdl::labelLayout(o, w.ppu);
                    if (l.boxW <= 0) continue;
                    const int px = text->fit(words, l.px, l.wrap, l.boxW, l.boxH);
                    const sdl::TextTexture set = text->get(words, px, SDL_Color{0, 0, 0, 255}, l.wrap);
                    if (set.w > l.boxW || set.h > l.boxH || px < kReadable * static_cast<float>(l.px))
                        out << where << " at " << w.name << ": " << set.w << "x" << set.h << " px at " << px
                            << " of " << l.px << " px, its box " << l.boxW << "x" << l.boxH << "\n";
                }
            });
        }
        return out.str();
    }

    sdl::SdlSession session{true};
    sdl::SurfacePtr target;
    sdl::RendererPtr renderer;
    std::unique_ptr<sdl::TextCache> text = std::make_unique<sdl::TextCache>(
        renderer.get(), sdl::findFont(sdl::kGameFontFamilies, {}).file, [](const std::string&) {}, true);
};

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsBox) {
    const std::string locale = std::string(SQUEAKY_BUILD_DIR) + "/locale";
    const std::vector<std::string> languages = availableLanguages(locale);
    ASSERT_GE(languages.size(), 9u) << "the catalogues are built into " << locale;
    answerGrownUpsQuestions(prefs);
    useTexts({});
    EXPECT_EQ(problems("en"), "");
    for (const std::string& language : languages) {
        std::string why;
        std::optional<Catalogue> c = readCatalogue(locale, language, why);
        ASSERT_TRUE(c) << why;
        std::string missingLetters;
        for (const auto& [english, translated] : c->texts)
            if (!text->drawsAll(translated)) missingLetters += language + ": \"" + translated + "\"\n";
        EXPECT_EQ(missingLetters, "") << "the font lacks some of their letters";
        useTexts(std::move(*c));
        EXPECT_EQ(problems(language), "");
    }
}

// The check itself: a text far too long for its box is found, and a fitting one shrinks no more
// than it must.
TEST_F(TextFit, ATextTooLongForItsBoxIsFound) {
    const int px = 36, boxW = 450, boxH = 70;
    const int one = text->fit("Close Squeaky?", px, 0, boxW, boxH);
    EXPECT_EQ(one, px) << "fits as it is";
    const int longer = text->fit("For grown-ups: classroom mode is on", px, 0, boxW, boxH);
    EXPECT_LT(longer, px);
    EXPECT_LE(text->measure("For grown-ups: classroom mode is on", longer, 0).w, boxW);
    EXPECT_GT(text->measure("For grown-ups: classroom mode is on", longer + 1, 0).w, boxW)
        << "no smaller than it must";
    const std::string tooMuch(400, 'x');
    EXPECT_EQ(text->fit(tooMuch, px, 0, boxW, boxH), static_cast<int>(px * sdl::TextCache::kSmallestShare));
    const sdl::TextExtent broken = text->measure("Datenschutzerklärungsverordnung", px, 120);
    EXPECT_TRUE(broken.wordBroken) << "a word wider than the wrap width by itself";
}

} // namespace
} // namespace sq::test
