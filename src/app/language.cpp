// language.cpp: --lang first, then the locale (in a page: the browser's languages, handed over
// as LANGUAGE).
#include "app/language.h"

namespace sq {

std::string startTexts(const std::string& asked, const std::filesystem::path& localeFolder,
                       const EnvFn& env) {
    const std::vector<std::string> wanted =
        asked.empty() ? wantedLanguages(env) : std::vector<std::string>{asked};
    const std::vector<std::string> available = availableLanguages(localeFolder.string());
    const std::string language = chooseLanguage(wanted, available);
    if (language.empty()) {
        useTexts({});
        const bool english = asked.empty() || asked.substr(0, asked.find('_')) == "en";
        return english ? "" : "no texts in '" + asked + "' in " + localeFolder.string() + ": English instead";
    }
    std::string why;
    std::optional<Catalogue> c = readCatalogue(localeFolder.string(), language, why);
    if (!c) {
        useTexts({});
        return why + ": English instead";
    }
    useTexts(std::move(*c));
    return "";
}

} // namespace sq
