// check_scenes.cpp: builds every scene in turn, each into a world of its own, then draws every art
// file the scenes name and decodes every sound they name.
#include "app/check_scenes.h"

#include "app/components.h"
#include "engine/prefs.h"
#include "engine/scene_library.h"
#include "engine/sdl/asset_check.h"
#include "engine/world.h"
#include "interaction/level_room.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

namespace sq {

namespace {

// The clips a built scene names: its audio sources' and its components' clip fields.
void collectClips(const World& world, std::set<std::string>& clips) {
    auto add = [&](const std::string& clip) {
        if (!clip.empty()) clips.insert(clip);
    };
    world.forEachObject([&](GameObject& o) {
        if (o.audio) add(o.audio->clip);
        for (const auto& c : o.components())
            for (const FieldInfo& f : c->type().fields) {
                if (!f.clip || !f.get) continue;
                const FieldValue v = f.get(*c);
                if (const auto* one = std::get_if<std::string>(&v)) add(*one);
                if (const auto* list = std::get_if<std::vector<std::string>>(&v))
                    std::for_each(list->begin(), list->end(), add);
            }
    });
}

// Drawn at its own size (100 pixels a unit), made smaller to at most 256 on its long side: a
// fault shows at any size.
void checkSize(const std::optional<Bounds>& rect, int& w, int& h) {
    w = h = 128;
    if (!rect) return;
    const float fw = (rect->maxX - rect->minX) * 100, fh = (rect->maxY - rect->minY) * 100;
    const float scale = std::min(1.0f, 256 / std::max({fw, fh, 1.0f}));
    w = std::max(1, static_cast<int>(std::lround(fw * scale)));
    h = std::max(1, static_cast<int>(std::lround(fh * scale)));
}

} // namespace

int checkScenes(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors) {
    SceneLibrary library(assetsDir);
    if (auto err = library.openIndex()) {
        errors << *err << "\n";
        return 2;
    }
    Registry registry;
    int bad = 0;
    for (const std::string& problem : registerGameComponents(registry, assetsDir)) {
        errors << problem << "\n";
        ++bad;
    }
    std::set<std::string> clips;
    std::set<std::string> levelsChecked;
    // A room made from its level file: its tables against its fields, its zones against its scene.
    auto checkLevel = [&](const World& world) {
        world.forEachObject([&](GameObject& o) {
            const auto* room = o.get<LevelRoom>();
            if (!room || !levelsChecked.insert(room->level().file).second) return;
            std::vector<std::string> problems = levelProblems(registry, room->level());
            for (std::string& p : levelZoneProblems(world, room->level()))
                problems.push_back(std::move(p));
            for (const std::string& p : problems)
                errors << p << "\n";
            if (!problems.empty()) ++bad;
        });
    };
    for (const SceneEntry& entry : library.scenes()) {
        RecordingPlatform platform;
        Prefs prefs;
        World world(registry, platform, prefs);
        world.setSceneLibrary(&library);
        if (auto err = library.build(entry, world)) {
            errors << *err << "\n";
            ++bad;
        } else {
            collectClips(world, clips);
            checkLevel(world);
        }
    }

    int badFiles = 0;
    const std::vector<std::string> art = library.artNamed();
    for (const std::string& image : art) {
        int w = 0, h = 0;
        checkSize(library.artRect(image), w, h);
        if (auto why = sdl::artProblem(assetsDir / "art" / image, w, h)) {
            errors << "art/" << image << ": " << *why << "\n";
            ++badFiles;
        }
    }
    const sdl::SoundDecoder sounds;
    for (const std::string& clip : clips)
        if (auto why = sounds.problem(assetsDir / "sounds" / (clip + ".ogg"))) {
            errors << "sounds/" << clip << ".ogg: " << *why << "\n";
            ++badFiles;
        }

    const std::size_t n = library.scenes().size();
    if (bad) errors << bad << " of " << n << " scenes failed\n";
    if (badFiles)
        errors << badFiles << " of " << art.size() + clips.size() << " art files and sounds failed\n";
    if (bad || badFiles) return 2;
    out << "checked " << art.size() << " art files, " << clips.size() << " sounds and " << n
        << " scenes: all good\n";
    return 0;
}

} // namespace sq
