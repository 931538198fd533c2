// prefs_check.cpp: arbitrary bytes as the stored-preferences file, decoded and loaded from disk.
#include "engine/prefs.h"
#include "input_checks.h"

#include <fstream>
#include <map>

namespace sq::fuzz {

std::optional<std::string> checkPrefsBytes(std::string_view bytes, const std::filesystem::path& scratchDir) {
    const std::string text(bytes);
    const Prefs::Decoded decoded = Prefs::decode(text);
    // The values are compared, not the bytes: a damaged file cannot come back byte for byte, but
    // whatever was read from it must encode to a whole file with the same values.
    const Prefs::Decoded again = Prefs::decode(Prefs::encode(decoded.values));
    if (!again.whole() || again.values != decoded.values)
        return "what a file holds does not survive being written back";
    for (const auto& [key, value] : decoded.values)
        if (!Prefs::validKey(key)) return "a refused key was read from the file";

    const auto file = scratchDir / "prefs.txt";
    std::error_code ec;
    // Files left by the previous input must go first, or an old damaged copy could be taken for
    // this one's.
    std::filesystem::remove(scratchDir / "prefs.txt.bak", ec);
    std::filesystem::remove(scratchDir / "prefs.txt.damaged", ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here makes a failed write show in the stream's state before it is tested.
        out.flush();
        if (!out) return "the fuzzer could not write its scratch file " + file.string();
    }
    std::string logged;
    // The constructor does the loading, so anything it reports is already in the log string when
    // the checks below run.
    const Prefs prefs(file, [&](const std::string& line) { logged += line; });
    if (prefs.all() != decoded.values)
        return "a file of " + std::to_string(decoded.values.size()) + " good lines loads as " +
               std::to_string(prefs.all().size()) + " values from disk" +
               (logged.empty() ? "" : ": " + logged);
    if (decoded.whole() && !logged.empty()) return "a whole file was reported: " + logged;
    if (!decoded.whole()) {
        if (logged.find("damaged") == std::string::npos) return "a damaged file was not reported: " + logged;
        // Read as binary, since the copy must match the input byte for byte.
        std::ifstream kept(scratchDir / "prefs.txt.damaged", std::ios::binary);
        const std::string copy((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        if (copy != text) return "the damaged file was not kept as it was";
    }
    return std::nullopt;
}

} // namespace sq::fuzz
