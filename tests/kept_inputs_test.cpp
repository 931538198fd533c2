// Every input kept beside the fuzz targets (their seeds in fuzz/corpus and past findings in
// fuzz/regressions) goes through the same checks the fuzzers run, in the normal test build.
#include "error_shape.h"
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

// The fuzzers' test of an error's shape: if it let a shapeless error through, they would miss
// errors that name no line.
TEST(KeptInputs, ErrorShapeIsFileLineMessage) {
    EXPECT_TRUE(fuzz::namesFileAndLine("menu.yaml:12: object 'Play': unknown key"));
    EXPECT_TRUE(fuzz::namesFileAndLine("pieces/kit.yaml:1: x"));
    for (const char* bad : {"menu.yaml: no such file", "menu.yaml:12 missing colon", ":3: no file",
                            "menu.yaml:: empty line", "menu.yaml:12: ", "two\nlines:3: x", "no colon at all"})
        EXPECT_FALSE(fuzz::namesFileAndLine(bad)) << bad;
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
