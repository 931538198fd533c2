// e2e_language_test.cpp: the language a parent reads, chosen from the locale or --lang: the first
// privacy card of a first start, in the dump of the menu, begins in that language.
#include "run_binary.h"

namespace sq::test {
namespace {

struct LanguageCase {
    const char* what;
    std::vector<std::string> env; // on top of a locale with nothing set
    std::vector<std::string> args;
    const char* firstWords;
};

const LanguageCase kLanguages[] = {
    {"German from LANG", {"LANG=de_DE.UTF-8"}, {}, "Squeaky fragt nicht nach Namen"},
    {"French of Canada from LANG", {"LANG=fr_CA.UTF-8"}, {}, "Squeaky ne demande ni nom"},
    {"Spanish from LC_MESSAGES", {"LC_MESSAGES=es_ES.UTF-8"}, {}, "Squeaky no pide nombres"},
    {"Italian", {"LANG=it_IT.UTF-8"}, {}, "Squeaky non chiede nomi"},
    {"Portuguese of Portugal finds Brazil's", {"LANG=pt_PT.UTF-8"}, {}, "O Squeaky não pede nomes"},
    {"Polish first in LANGUAGE", {"LANGUAGE=pl:de", "LANG=de_DE.UTF-8"}, {}, "Squeaky nie prosi o imiona"},
    {"Dutch", {"LANG=nl_NL.UTF-8"}, {}, "Squeaky vraagt niet om namen"},
    {"Turkish", {"LANG=tr_TR.UTF-8"}, {}, "Squeaky ad, fotoğraf ya da"},
    {"Ukrainian from LC_ALL over LANG",
     {"LC_ALL=uk_UA.UTF-8", "LANG=de_DE.UTF-8"},
     {},
     "Squeaky не просить імен"},
    {"English for a language without texts", {"LANG=ja_JP.UTF-8"}, {}, "Squeaky asks for no names"},
    {"English for the C locale", {"LANG=C.UTF-8"}, {}, "Squeaky asks for no names"},
    {"English wanted before German", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, {}, "Squeaky asks for no names"},
    {"a locale naming another folder is no language",
     {"LC_MESSAGES=../../../tmp"},
     {},
     "Squeaky asks for no names"},
    {"--lang over the locale", {"LANG=de_DE.UTF-8"}, {"--lang", "uk"}, "Squeaky не просить імен"},
    {"--lang en over the locale", {"LANG=pl_PL.UTF-8"}, {"--lang", "en"}, "Squeaky asks for no names"},
};

class Languages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Languages, ThePrivacyCardBeginsInTheChosenLanguage) {
    const LanguageCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> env = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="};
    for (const std::string& v : c.env)
        for (std::string& e : env)
            if (e.substr(0, e.find('=')) == v.substr(0, v.find('='))) e = v;
    std::vector<std::string> args = {"--headless", "--scene", "MainMenu", "--frames", "2",
                                     "--prefs",    "p.txt",   "--dump",   "d.json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = runSqueaky(args, dir.path(), env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string dump = readFile(dir / "d.json");
    EXPECT_NE(dump.find(std::string("\"text\": \"") + c.firstWords), std::string::npos) << c.firstWords;
}

INSTANTIATE_TEST_SUITE_P(Table, Languages, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(LanguageOption, ALanguageWithoutTextsPlaysInEnglishAndSaysSo) {
    TempDir dir;
    const RunResult r = runSqueaky({"--headless", "--scene", "MainMenu", "--frames", "2", "--prefs", "p.txt",
                                    "--dump", "d.json", "--lang", "sv"},
                                   dir.path(), {"LANG=de_DE.UTF-8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no texts in 'sv'"), std::string::npos) << r.err;
    EXPECT_NE(readFile(dir / "d.json").find("\"text\": \"Squeaky asks for no names"), std::string::npos);
}

TEST(LanguageOption, ACodeThatIsNoLanguageIsABadArgument) {
    TempDir dir;
    for (const char* bad : {"../de", "de/x", "", "deutsch"}) {
        const RunResult r = runSqueaky({"--headless", "--frames", "1", "--lang", bad}, dir.path());
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--lang takes a language code"), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace sq::test
