// prefs_check.cpp: arbitrary bytes as the stored-preferences file, decoded and loaded from disk.
#include "engine/prefs.h"
#include "input_checks.h"

#include <fstream>
#include <map>

namespace sq::fuzz {

std::optional<std::string> checkPrefsBytes(std::string_view bytes, const std::filesystem::path& scratchDir) {
    const std::string text(bytes);
    std::map<std::string, std::int32_t> decoded;
    const bool good = Prefs::decode(text, decoded);
    if (good) {
        std::map<std::string, std::int32_t> again;
        if (!Prefs::decode(Prefs::encode(decoded), again) || again != decoded)
            return "an accepted file does not survive being written back";
    } else if (!decoded.empty()) {
        return "a refused file still filled the store";
    }

    const auto file = scratchDir / "prefs.txt";
    std::error_code ec;
    std::filesystem::remove(scratchDir / "prefs.txt.bak", ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return "the fuzzer could not write its scratch file " + file.string();
    }
    std::string logged;
    const Prefs prefs(file, [&](const std::string& line) { logged += line; });
    if (good && (prefs.all() != decoded || !logged.empty()))
        return "a good file of " + std::to_string(decoded.size()) + " keys loads as " +
               std::to_string(prefs.all().size()) + " from disk" + (logged.empty() ? "" : ": " + logged);
    if (!good && (!prefs.all().empty() || logged.find("damaged") == std::string::npos))
        return "a damaged file was not reported and replaced by an empty store: " + logged;
    return std::nullopt;
}

} // namespace sq::fuzz
