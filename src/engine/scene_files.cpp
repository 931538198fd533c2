// scene_files.cpp: reading scene YAML and art files for the loader, with limits that keep a
// broken or hostile file from hanging or exhausting the game (a device node, a huge file).
#include "engine/scene_files.h"

#include "engine/float_chars.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace sq {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 4u << 20; // scene and art files are a few kilobytes

std::optional<float> parseFloat(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '\t' ||
                             text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    float v = 0;
    const auto [ptr, ec] = floatFromChars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
    return v;
}

// The texts parsed while a start shares them, each the document or nothing when it did not parse,
// and the art files looked at ahead, by their paths.
struct SharedTexts {
    std::mutex mutex;
    bool on = false;
    std::unordered_map<std::string, std::shared_future<std::optional<YAML::Node>>> parsed;
    std::unordered_map<std::string, ArtInfo> arts;
};

ArtInfo readArtInfo(const std::filesystem::path& file) {
    ArtInfo info;
    if (const auto text = readSmallFile(file, info.why)) {
        info.exists = true;
        info.rect = viewBoxRect(*text);
    }
    return info;
}

SharedTexts& sharedTexts() {
    static SharedTexts texts; // the process's own, as parsing is
    return texts;
}

YAML::Node parseAnew(const std::string& text, const std::string& display) {
    try {
        return YAML::Load(text);
    } catch (const YAML::Exception& e) {
        const int line = e.mark.is_null() ? 1 : e.mark.line + 1;
        failAt(display, line, "YAML syntax error: " + e.msg);
    }
}

} // namespace

void SceneFiles::shareParsedTexts(bool on) {
    SharedTexts& shared = sharedTexts();
    const std::lock_guard lock(shared.mutex);
    shared.on = on;
    if (!on) {
        shared.parsed.clear();
        shared.arts.clear();
    }
}

void SceneFiles::lookAtArtAhead(const std::filesystem::path& file) {
    SharedTexts& shared = sharedTexts();
    {
        const std::lock_guard lock(shared.mutex);
        if (!shared.on || shared.arts.count(file.string())) return;
    }
    ArtInfo info = readArtInfo(file);
    const std::lock_guard lock(shared.mutex);
    if (shared.on) shared.arts.emplace(file.string(), std::move(info));
}

int lineOf(const YAML::Node& node, const YAML::Node& fallback) {
    if (node.IsDefined() && !node.Mark().is_null()) return node.Mark().line + 1;
    if (fallback.IsDefined() && !fallback.Mark().is_null()) return fallback.Mark().line + 1;
    return 1;
}

void failAt(const std::string& file, int line, const std::string& message) {
    throw SceneError{file + ":" + std::to_string(line) + ": " + message};
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        why = ec ? ec.message() : "file too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<Bounds> viewBoxRect(const std::string& svg) {
    const std::size_t at = svg.find("viewBox");
    if (at == std::string::npos) return std::nullopt;
    std::size_t i = at + 7;
    while (i < svg.size() && (svg[i] == ' ' || svg[i] == '='))
        ++i;
    if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return std::nullopt;
    const std::size_t end = svg.find(svg[i], i + 1);
    if (end == std::string::npos) return std::nullopt;
    std::string_view box(svg.data() + i + 1, end - i - 1);
    const auto minX = parseFloat(box), minY = parseFloat(box), w = parseFloat(box), h = parseFloat(box);
    if (!minX || !minY || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return Bounds{*minX / 100, -(*minY + *h) / 100, (*minX + *w) / 100, -*minY / 100};
}

SceneFiles::SceneFiles(const std::filesystem::path& assetsDir)
    : scenes_(assetsDir / "scenes"), art_(assetsDir / "art") {}

std::filesystem::path SceneFiles::scenePath(const std::string& relative) const {
    return scenes_ / relative;
}

std::string SceneFiles::displayName(const std::filesystem::path& path) const {
    const auto rel = path.lexically_normal().lexically_relative(scenes_.lexically_normal());
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    // A room's own scene beside its level file: named from the assets folder, "levels/NAME/scene.yaml".
    const auto inAssets = path.lexically_normal().lexically_relative(scenes_.parent_path().lexically_normal());
    if (!inAssets.empty() && *inAssets.begin() != "..") return inAssets.generic_string();
    return path.generic_string();
}

std::string SceneFiles::fileKey(const std::filesystem::path& path) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return (ec ? path : abs).lexically_normal().string();
}

YAML::Node SceneFiles::parse(const std::string& text, const std::string& display) {
    SharedTexts& shared = sharedTexts();
    std::promise<std::optional<YAML::Node>> mine;
    std::shared_future<std::optional<YAML::Node>> theirs;
    {
        const std::lock_guard lock(shared.mutex);
        if (!shared.on) return parseAnew(text, display);
        if (const auto it = shared.parsed.find(text); it != shared.parsed.end())
            theirs = it->second;
        else
            shared.parsed.emplace(text, mine.get_future().share());
    }
    if (theirs.valid()) {
        if (const std::optional<YAML::Node>& doc = theirs.get()) return *doc;
        return parseAnew(text, display); // to say why, under this reader's name for it
    }
    try {
        YAML::Node doc = parseAnew(text, display);
        mine.set_value(doc);
        return doc;
    } catch (...) {
        mine.set_value(std::nullopt);
        throw;
    }
}

const YAML::Node& SceneFiles::load(const std::filesystem::path& path, const std::string& display) {
    const std::string key = fileKey(path);
    if (const auto it = parsed_.find(key); it != parsed_.end()) return it->second;
    std::string why;
    const auto text = readSmallFile(path, why);
    if (!text) throw SceneError{display + ": " + why};
    return parsed_.emplace(key, parse(*text, display)).first->second;
}

const ArtInfo& SceneFiles::art(const std::string& image) {
    if (const auto it = arts_.find(image); it != arts_.end()) return it->second;
    {
        SharedTexts& shared = sharedTexts();
        const std::lock_guard lock(shared.mutex);
        if (const auto it = shared.arts.find((art_ / image).string()); it != shared.arts.end())
            return arts_.emplace(image, it->second).first->second;
    }
    return arts_.emplace(image, readArtInfo(art_ / image)).first->second;
}

} // namespace sq
