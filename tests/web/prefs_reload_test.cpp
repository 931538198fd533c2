// prefs_reload_test.cpp: the browser build's stored preferences across a reload. The first page
// finds nothing, writes, and waits for the browser's storage to take the files; the page opened
// after it must read the same values back, through the same atomic write with its backup.
#include "engine/prefs.h"
#include "engine/web/page.h"

#include <cstdio>
#include <emscripten.h>
#include <filesystem>

namespace {

EM_JS(void, report, (const char* line), { Module.report(UTF8ToString(line)); });

void say(const std::string& line) {
    report(line.c_str());
}

} // namespace

int main() {
    const std::filesystem::path file = sq::web::kStoredDir / "prefs.txt";
    sq::Prefs prefs(file, [](const std::string& line) { say("log " + line); });
    if (!prefs.hasKey("Reloads")) {
        prefs.setInt("Reloads", 1);
        prefs.setInt("odd=key%", -7);
        prefs.setInt("Reloads", 2); // a second write: the first copy becomes the backup
        sq::web::persistStoredFiles();
        say("written");
        return 0;
    }
    std::error_code ec;
    say("read Reloads=" + std::to_string(prefs.getInt("Reloads")) +
        " odd=key%=" + std::to_string(prefs.getInt("odd=key%")) +
        " backup=" + (std::filesystem::is_regular_file(file.string() + ".bak", ec) ? "yes" : "no") +
        " leftovers=" + (std::filesystem::exists(file.string() + ".tmp", ec) ? "yes" : "no"));
    return 0;
}
