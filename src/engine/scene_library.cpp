// scene_library.cpp: the scene index and the entry points that build scenes. Every error comes
// back as text, "file:line: message"; nothing is thrown out of here.
#include "engine/scene_library.h"

#include "engine/scene_builder.h"
#include "engine/scene_files.h"
#include "engine/scene_values.h"

#include <algorithm>
#include <charconv>

namespace sq {

struct SceneLibrary::Impl {
    explicit Impl(const std::filesystem::path& assets) : files(assets) {}
    SceneFiles files;
};

namespace {

constexpr const char* kIndex = "index.yaml";

template <class Fn> std::optional<std::string> guarded(const std::string& display, Fn&& fn) {
    try {
        return fn();
    } catch (const SceneError& e) {
        return e.message;
    } catch (const std::exception& e) {
        return display + ": " + e.what();
    } catch (...) {
        return display + ": unexpected error";
    }
}

SceneEntry readEntry(const ValueContext& c, const YAML::Node& entry, const YAML::Node& list) {
    if (!entry.IsMap()) c.fail(entry, "a scene is a map {index, name, file}", list);
    SceneEntry e;
    bool hasIndex = false;
    eachKey(c, entry, "scene",
            {{"index",
              [&](const YAML::Node& v) {
                  e.index = readInt(c, v, "scene 'index'");
                  hasIndex = true;
                  if (e.index < 0) c.fail(v, "scene 'index' wants 0 or more");
              }},
             {"name", [&](const YAML::Node& v) { e.name = readString(c, v, "scene 'name'"); }},
             {"file", [&](const YAML::Node& v) { e.file = readString(c, v, "scene 'file'"); }}});
    if (!hasIndex || e.name.empty() || e.file.empty())
        c.fail(entry, "a scene needs 'index', 'name' and 'file'");
    return e;
}

// A level file's `card: {picture, sticker}`: the pictures must be there, so a mistake is told at
// the level file's line rather than at the level choice's card template.
LevelCard readCard(const ValueContext& c, const YAML::Node& n, SceneFiles& files) {
    LevelCard card{.where = c.file + ":" + std::to_string(lineOf(n))};
    auto art = [&](std::string& into, const char* key) {
        return [&, key](const YAML::Node& v) {
            const std::string what = std::string("card '") + key + "'";
            into = readString(c, v, what);
            if (into.empty()) c.fail(v, what + " wants an art file");
            if (!files.art(into).exists) c.fail(v, what + ": no art file '" + into + "'");
        };
    };
    eachKey(c, n, "card",
            {{"picture", art(card.picture, "picture")}, {"sticker", art(card.sticker, "sticker")}});
    if (card.picture.empty()) c.fail(n, "a level's 'card' wants its 'picture'");
    return card;
}

} // namespace

SceneLibrary::SceneLibrary(std::filesystem::path assetsDir)
    : assets_(std::move(assetsDir)), impl_(std::make_unique<Impl>(assets_)) {}

SceneLibrary::~SceneLibrary() = default;

std::optional<std::string> SceneLibrary::openIndex() {
    scenes_.clear();
    return guarded(kIndex, [&]() -> std::optional<std::string> {
        const auto path = impl_->files.scenePath(kIndex);
        std::string why;
        const auto text = readSmallFile(path, why);
        if (!text) return path.string() + ": " + why;
        const YAML::Node root = SceneFiles::parse(*text, kIndex);
        const ValueContext c{kIndex, ""};
        if (!root.IsMap()) c.fail(root, "the index is a map with 'scenes'");
        YAML::Node list;
        for (const auto& kv : root) {
            const std::string k = keyText(c, kv.first);
            if (k != "scenes") c.fail(kv.first, "unknown key '" + k + "'" + didYouMean(k, {"scenes"}));
            list = kv.second;
        }
        if (!list.IsSequence()) c.fail(list, "'scenes' wants a list of {index, name, file}", root);
        std::vector<SceneEntry> out;
        auto add = [&](const ValueContext& at, const YAML::Node& item, SceneEntry e) {
            for (const auto& prev : out) {
                if (prev.index == e.index)
                    at.fail(item, "index " + std::to_string(e.index) + " is used twice (also by '" +
                                      prev.name + "')");
                if (prev.name == e.name) at.fail(item, "the name '" + e.name + "' is used twice");
            }
            std::error_code ec;
            if (!std::filesystem::is_regular_file(impl_->files.scenePath(e.file), ec))
                at.fail(item, "scene '" + e.name + "': no file '" + e.file + "'");
            out.push_back(std::move(e));
        };
        for (const auto& item : list)
            add(c, item, readEntry(c, item, list));
        // A room made from its level file names its own place: levels/NAME/level.yaml's
        // `scene: {index, name}`, its scene beside it as scene.yaml.
        std::error_code ec;
        std::vector<std::filesystem::path> levels;
        for (const auto& dir : std::filesystem::directory_iterator(assets_ / "levels", ec))
            if (std::filesystem::is_regular_file(dir.path() / "level.yaml", ec)) levels.push_back(dir.path());
        std::sort(levels.begin(), levels.end());
        for (const auto& dir : levels) {
            const std::string folder = "levels/" + dir.filename().string();
            const ValueContext lc{folder + "/level.yaml", ""};
            std::string why;
            const auto text = readSmallFile(dir / "level.yaml", why);
            if (!text) return lc.file + ": " + why;
            const YAML::Node level = SceneFiles::parse(*text, lc.file);
            const YAML::Node place = level.IsMap() ? level["scene"] : YAML::Node();
            const YAML::Node card = level.IsMap() ? level["card"] : YAML::Node();
            if (!place.IsDefined()) {
                if (card.IsDefined()) lc.fail(card, "a level's 'card' opens its scene: it wants 'scene' too");
                continue; // a room not yet on the way through the game
            }
            SceneEntry e{.file = "../" + folder + "/scene.yaml"};
            bool hasIndex = false;
            eachKey(lc, place, "scene",
                    {{"index",
                      [&](const YAML::Node& v) {
                          e.index = readInt(lc, v, "scene 'index'");
                          hasIndex = e.index >= 0;
                      }},
                     {"name", [&](const YAML::Node& v) { e.name = readString(lc, v, "scene 'name'"); }}});
            if (!hasIndex || e.name.empty()) lc.fail(place, "a level's 'scene' wants its 'index' (0 or more) and 'name'");
            if (card.IsDefined()) e.card = readCard(lc, card, impl_->files);
            add(lc, place, std::move(e));
        }
        scenes_ = std::move(out);
        return std::nullopt;
    });
}

const SceneEntry* SceneLibrary::find(int index) const {
    for (const auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneLibrary::find(std::string_view name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneEntry* SceneLibrary::resolve(std::string_view indexOrName) const {
    int index = 0;
    const char* end = indexOrName.data() + indexOrName.size();
    const auto [ptr, ec] = std::from_chars(indexOrName.data(), end, index);
    if (ec == std::errc() && ptr == end && !indexOrName.empty())
        if (const SceneEntry* e = find(index)) return e;
    return find(indexOrName);
}

std::optional<std::string> SceneLibrary::build(const SceneEntry& entry, World& world) {
    return buildFile(impl_->files.scenePath(entry.file), world);
}

std::optional<std::string> SceneLibrary::buildFile(const std::filesystem::path& file, World& world) {
    const auto path = file.is_absolute() ? file : impl_->files.scenePath(file.string());
    const std::string display = impl_->files.displayName(path);
    return guarded(display, [&] {
        const YAML::Node& root = impl_->files.load(path, display);
        return buildScene(impl_->files, world, scenes_, root, display, SceneFiles::fileKey(path));
    });
}

std::optional<std::string> SceneLibrary::buildText(std::string_view yaml, std::string_view fileName,
                                                   World& world) {
    const std::string display(fileName);
    return guarded(display, [&] {
        const YAML::Node root = SceneFiles::parse(std::string(yaml), display);
        return buildScene(impl_->files, world, scenes_, root, display,
                          SceneFiles::fileKey(impl_->files.scenePath(display)));
    });
}

std::optional<Bounds> SceneLibrary::artRect(const std::string& image) {
    return impl_->files.art(image).rect;
}

std::vector<std::string> SceneLibrary::artNamed() const {
    std::vector<std::string> out;
    for (const auto& [image, info] : impl_->files.arts())
        if (info.exists) out.push_back(image); // a missing one fails its scene already
    return out;
}

} // namespace sq
