// scene_parse_ahead_test.cpp: while a start parses ahead, each text is parsed once and shared by
// its readers, and a broken text still fails each reader under its own name.
#include "engine/scene_files.h"
#include "engine/scene_parse_ahead.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace sq {
namespace {

using test::writeFile;

std::string failureOf(const std::string& text, const std::string& display) {
    try {
        (void)SceneFiles::parse(text, display);
    } catch (const SceneError& e) {
        return e.message;
    }
    return "";
}

TEST(ParseAhead, EachTextIsParsedOnceWhileItLivesAndBrokenTextFailsEveryReader) {
    test::TempDir assets;
    const std::string level = "scene: {index: 3, name: Yard}\n";
    const std::string scene = "include: [pieces/kit.yaml]\nobjects: []\n";
    const std::string piece = "objects: [{name: Kit}]\n";
    writeFile(assets / "levels/yard/level.yaml", level);
    writeFile(assets / "scenes/yard.yaml", scene);
    writeFile(assets / "scenes/pieces/kit.yaml", piece);
    const std::string broken = "objects: [{name: Kit\n";
    {
        ParseAhead ahead(assets.path(), "Yard");
        ahead.scene("yard.yaml");
        for (const std::string* text : {&level, &scene, &piece}) {
            const YAML::Node first = SceneFiles::parse(*text, "first.yaml");
            EXPECT_TRUE(first.is(SceneFiles::parse(*text, "second.yaml"))) << *text;
        }
        EXPECT_EQ(SceneFiles::parse(piece, "kit.yaml")["objects"][0]["name"].as<std::string>(), "Kit");
        EXPECT_EQ(failureOf(broken, "a.yaml").rfind("a.yaml:", 0), 0u) << failureOf(broken, "a.yaml");
        EXPECT_EQ(failureOf(broken, "b.yaml").rfind("b.yaml:", 0), 0u) << "not the first reader's name";
    }
    EXPECT_FALSE(SceneFiles::parse(piece, "kit.yaml").is(SceneFiles::parse(piece, "kit.yaml")))
        << "once it is gone every text is parsed anew";
}

} // namespace
} // namespace sq
