// texts_test.cpp: message catalogues read from their bytes, language codes from what people and
// systems write, and which language a run picks from the environment and the catalogues there.
#include "engine/texts.h"
#include "temp_dir.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>

namespace sq::test {
namespace {

// A little-endian .mo file of (English, translation) pairs, laid out as msgfmt lays one out.
std::string moFile(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    const auto word = [&out](std::uint32_t w) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((w >> (8 * i)) & 0xff);
    };
    const auto n = static_cast<std::uint32_t>(pairs.size());
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    std::vector<std::uint32_t> table;
    for (const bool second : {false, true})
        for (const auto& [en, tr] : pairs) {
            const std::string& s = second ? tr : en;
            table.insert(table.end(), {static_cast<std::uint32_t>(s.size()), at});
            strings += s + '\0';
            at += static_cast<std::uint32_t>(s.size()) + 1;
        }
    for (const std::uint32_t w : table)
        word(w);
    return out + strings;
}

TEST(Catalogue, ReadsTranslationsAndLeavesOutHeaderPluralsAndUntranslated) {
    std::string why;
    const auto c = parseCatalogue(moFile({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                          {"Accept", "Zustimmen"},
                                          {"one ad", std::string("eine\0zwei", 9)},
                                          {std::string("%d ad\0%d ads", 12), "x"},
                                          {"Decline", ""},
                                          {"Close Squeaky?", "Закрити Squeaky?"}}),
                                  why);
    ASSERT_TRUE(c) << why;
    EXPECT_EQ(c->texts.size(), 3u);
    EXPECT_EQ(c->texts.at("Accept"), "Zustimmen");
    EXPECT_EQ(c->texts.at("Close Squeaky?"), "Закрити Squeaky?");
    EXPECT_EQ(c->texts.count(""), 0u);
    EXPECT_EQ(c->texts.count("Decline"), 0u) << "an empty translation reads as English";
}

TEST(Catalogue, BadBytesAreRefusedWithTheReason) {
    const std::string good = moFile({{"Accept", "Zustimmen"}});
    std::string past = good;
    past[28 + 4] = static_cast<char>(0xf0); // the first English text's offset far past the end
    std::string big = good;
    big[8] = static_cast<char>(0xff); // a count whose tables cannot fit
    const std::map<std::string, std::string> cases = {
        {"empty", ""},
        {"short", good.substr(0, 20)},
        {"wrong magic", "\x01\x02\x03\x04" + good.substr(4)},
        {"string past the end", past},
        {"tables past the end", big},
        {"cut in its strings", good.substr(0, good.size() - 4)},
    };
    for (const auto& [what, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(parseCatalogue(bytes, why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

TEST(Catalogue, BigEndianFilesReadAlike) {
    std::string le = moFile({{"Accept", "Akceptuj"}}), be = le;
    for (std::size_t i = 0; i + 4 <= 44; i += 4)
        std::swap(be[i], be[i + 3]), std::swap(be[i + 1], be[i + 2]);
    std::string why;
    const auto c = parseCatalogue(be, why);
    ASSERT_TRUE(c) << why;
    EXPECT_EQ(c->texts.at("Accept"), "Akceptuj");
}

TEST(Language, CodesAreReducedToTheCatalogueForm) {
    const std::map<std::string, std::string> cases = {
        {"de_DE.UTF-8", "de_DE"},
        {"pt-br", "pt_BR"},
        {"uk", "uk"},
        {"sr_RS@latin", "sr_RS"},
        {"DE", "de"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"../etc", ""},
        {"de/../../x", ""},
        {"de_DE_x", ""},
        {"english", ""},
        {"d", ""},
        {"de_", ""},
        {"ast_ES", "ast_ES"},
    };
    for (const auto& [written, code] : cases)
        EXPECT_EQ(languageCode(written), code) << written;
}

TEST(Language, TheEnvironmentIsReadAsTheDesktopReadsIt) {
    using Env = std::map<std::string, std::string>;
    const std::vector<std::pair<Env, std::vector<std::string>>> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANGUAGE", "pl:en"}, {"LANG", "fr_FR.UTF-8"}}, {"pl", "en", "fr_FR"}},
        {{{"LC_ALL", "uk_UA.UTF-8"}, {"LC_MESSAGES", "tr_TR"}, {"LANG", "de_DE"}}, {"uk_UA"}},
        {{{"LC_MESSAGES", "tr_TR"}, {"LANG", "de_DE"}}, {"tr_TR"}},
        {{{"LC_ALL", ""}, {"LANG", "nl_NL"}}, {"nl_NL"}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{}, {}},
    };
    for (const auto& [given, wanted] : cases) {
        const auto& env = given; // a lambda takes no structured binding (clang)
        const auto lookup = [&env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(wantedLanguages(lookup), wanted) << (env.empty() ? "nothing set" : env.begin()->second);
    }
}

TEST(Language, TheFirstWantedWithACatalogueWins) {
    const std::vector<std::string> available = {"de", "pl", "pt_BR", "uk"};
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"de_AT"}, "de"},          {{"pt_PT"}, "pt_BR"}, {{"pt_BR"}, "pt_BR"}, {{"xx", "uk_UA"}, "uk"},
        {{"en", "de"}, ""},         {{"en_GB"}, ""},      {{"ja_JP"}, ""},      {{}, ""},
        {{"sv", "fr", "pl"}, "pl"},
    };
    for (const auto& [wanted, chosen] : cases)
        EXPECT_EQ(chooseLanguage(wanted, available), chosen) << (wanted.empty() ? "none" : wanted.front());
}

TEST(Language, CataloguesAreFoundInTheirFolderAndUsedByTr) {
    TempDir dir;
    writeFile(dir / "pl/LC_MESSAGES/squeaky.mo", moFile({{"Accept", "Akceptuj"}}));
    writeFile(dir / "de/LC_MESSAGES/other.mo", moFile({{"Accept", "Zustimmen"}}));
    writeFile(dir / "uk/LC_MESSAGES/squeaky.mo", "broken");
    EXPECT_EQ(availableLanguages(dir.path().string()), (std::vector<std::string>{"pl", "uk"}));
    std::string why;
    EXPECT_FALSE(readCatalogue(dir.path().string(), "uk", why));
    EXPECT_NE(why.find("uk/LC_MESSAGES/squeaky.mo"), std::string::npos) << why;
    auto pl = readCatalogue(dir.path().string(), "pl", why);
    ASSERT_TRUE(pl) << why;
    useTexts(std::move(*pl));
    EXPECT_EQ(textsLanguage(), "pl");
    EXPECT_EQ(tr("Accept"), "Akceptuj");
    EXPECT_EQ(tr("Decline"), "Decline") << "a text without a translation stays English";
    useTexts({});
    EXPECT_EQ(tr("Accept"), "Accept");
}

} // namespace
} // namespace sq::test
