// scene_parse_ahead.cpp: one worker taking files from a queue; the table of parsed texts lives in
// scene_files.cpp, opened and closed from here.
#include "engine/scene_parse_ahead.h"

#include "engine/scene_files.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace sq {

namespace {
constexpr int kMaxDepth = 64; // as the scene builder nests includes

} // namespace

ParseAhead::ParseAhead(const std::filesystem::path& assetsDir, std::string wanted)
    : scenes_(assetsDir / "scenes"), levels_(assetsDir / "levels"), art_(assetsDir / "art"),
      wanted_(std::move(wanted)) {
    SceneFiles::shareParsedTexts(true);
    std::error_code ec;
    std::vector<std::filesystem::path> levels;
    for (const auto& dir : std::filesystem::directory_iterator(levels_, ec))
        if (std::filesystem::is_regular_file(dir.path() / "level.yaml", ec))
            levels.push_back(dir.path() / "level.yaml");
    // From the last the index reads to the first: the index, reading from the first, parses those
    // the worker has not begun, and the two meet halfway.
    std::sort(levels.rbegin(), levels.rend());
    queue_.push_back(scenes_ / "index.yaml");
    queue_.insert(queue_.end(), levels.begin(), levels.end());
    if (kHaveThreads) {
        const std::optional<CoreSet> beside = coresBesideThisOne();
        worker_ = JoiningThread([this] { work(); });
        keepToCores(worker_, beside);
    }
}

void ParseAhead::lookAtArt(const YAML::Node& node, int depth) {
    if (depth > kMaxDepth) return;
    if (node.IsSequence()) {
        for (const auto& item : node)
            lookAtArt(item, depth + 1);
    } else if (node.IsMap()) {
        for (const auto& kv : node) {
            if (kv.first.IsScalar() && kv.first.Scalar() == "image" && kv.second.IsScalar())
                SceneFiles::lookAtArtAhead(art_ / kv.second.Scalar());
            else
                lookAtArt(kv.second, depth + 1);
        }
    }
}

bool ParseAhead::isWanted(const YAML::Node& entry) const {
    std::string index, name;
    for (const auto& kv : entry)
        if (kv.first.IsScalar() && kv.second.IsScalar()) {
            if (kv.first.Scalar() == "index") index = kv.second.Scalar();
            if (kv.first.Scalar() == "name") name = kv.second.Scalar();
        }
    return wanted_.empty() ? index == "0" : (wanted_ == index || wanted_ == name);
}

ParseAhead::~ParseAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    SceneFiles::shareParsedTexts(false);
}

void ParseAhead::scene(const std::string& sceneFile) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(scenes_ / sceneFile);
    }
    wake_.notify_all();
}

void ParseAhead::work() {
    for (;;) {
        std::filesystem::path next;
        std::vector<YAML::Node> scenes;
        {
            std::unique_lock lock(mutex_);
            if (queue_.empty() && !scenes_parsed_.empty()) scenes.swap(scenes_parsed_);
            if (scenes.empty()) {
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
        }
        if (!scenes.empty()) { // every file parsed: the art the build will look at
            for (const YAML::Node& scene : scenes)
                lookAtArt(scene, 0);
            continue;
        }
        const std::optional<YAML::Node> doc = parse(next, 0);
        if (!doc || !doc->IsMap()) continue;
        // A guess at the first scene, good enough to start on: the scene library decides.
        const YAML::Node& root = *doc;
        const bool inIndex = next == scenes_ / "index.yaml";
        for (const auto& kv : root) {
            if (!kv.first.IsScalar()) continue;
            if (inIndex && kv.first.Scalar() == "scenes" && kv.second.IsSequence()) {
                for (const auto& entry : kv.second)
                    if (entry.IsMap() && isWanted(entry))
                        for (const auto& field : entry)
                            if (field.first.IsScalar() && field.first.Scalar() == "file" &&
                                field.second.IsScalar())
                                parse(scenes_ / field.second.Scalar(), 0);
            } else if (!inIndex && kv.first.Scalar() == "scene" && kv.second.IsMap() && isWanted(kv.second)) {
                parse(next.parent_path() / "scene.yaml", 0); // a room's scene beside its level file
            }
        }
    }
}

std::optional<YAML::Node> ParseAhead::parse(const std::filesystem::path& file, int depth) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return std::nullopt;
    }
    std::string why;
    const auto text = readSmallFile(file, why);
    if (!text) return std::nullopt; // its reader says why
    YAML::Node parsed;
    try {
        parsed = SceneFiles::parse(*text, file.string());
    } catch (const SceneError&) {
        return std::nullopt; // parsed again by its reader, who names it
    }
    const YAML::Node& root = parsed; // read only: its reader may be reading it too
    if (depth >= kMaxDepth || !root.IsMap()) return parsed;
    if (file.filename() != "level.yaml" && file.filename() != "index.yaml") {
        const std::lock_guard lock(mutex_);
        scenes_parsed_.push_back(parsed);
    }
    std::vector<std::filesystem::path> includes; // as the builder reads them: the map's "include"
    const auto follow = [&](const YAML::Node& item) {
        if (item.IsScalar()) includes.push_back(scenes_ / item.Scalar());
    };
    for (const auto& kv : root) {
        if (!kv.first.IsScalar() || kv.first.Scalar() != "include") continue;
        if (kv.second.IsScalar()) follow(kv.second);
        if (kv.second.IsSequence())
            for (const auto& item : kv.second)
                follow(item);
    }
    // The last first, for the same reason: the build reads them from the first.
    for (auto include = includes.rbegin(); include != includes.rend(); ++include)
        (void)parse(*include, depth + 1);
    return parsed;
}

} // namespace sq
