// Every input kept beside the fuzz targets (their seeds in fuzz/corpus and past findings in
// fuzz/regressions) goes through the same checks the fuzzers run, in the normal test build.
#include "input_checks.h"
#include "temp_dir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace sq {
namespace {

using Check = std::function<std::optional<std::string>(std::string_view)>;

std::vector<std::filesystem::path> keptInputs(const std::string& target) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = SQUEAKY_SOURCE_DIR "/fuzz";
    for (const char* kind : {"corpus", "regressions"}) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(root / kind / target, ec))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const std::string& target, const Check& check) {
    const auto files = keptInputs(target);
    ASSERT_FALSE(files.empty()) << "no kept inputs for " << target;
    for (const auto& f : files) {
        const auto problem = check(test::readFile(f));
        EXPECT_FALSE(problem) << f.filename() << ": " << *problem;
    }
}

TEST(KeptInputs, SceneFiles) {
    replay("scene", [](std::string_view text) { return fuzz::checkSceneText(text); });
}

TEST(KeptInputs, InputScripts) {
    replay("input_script", [](std::string_view text) { return fuzz::checkInputScript(text); });
}

TEST(KeptInputs, StoredPreferences) {
    test::TempDir dir;
    replay("prefs", [&](std::string_view bytes) { return fuzz::checkPrefsBytes(bytes, dir.path()); });
}

} // namespace
} // namespace sq
