// sound_check.cpp: whose a sound is, read from names.
#include "interaction/sound_check.h"

#include "interaction/level_director.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <variant>

namespace sq {
namespace {

// The first fragment a lower-cased name holds decides; longer fragments stand before the shorter
// ones they contain ("mopping", the wiper's wet swish, before "mop"; "dustclean", the brushes'
// field, before "clean").
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kOwners{{
    {"vac", "vacuum"},
    {"veccum", "vacuum"},
    {"oven", "oven"},
    {"pour", "pour"},
    {"spoonfilling", "pour"},
    {"mopping", "wiper"},
    {"mop", "mop"},
    {"wip", "wiper"},
    {"dustclean", "brush"},
    {"brush", "brush"},
    {"sponge", "cloth"},
    {"cloth", "cloth"},
    {"clean", "cloth"},
    {"roller", "roller"},
    {"spray", "spray"},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void check(std::vector<std::string>& out, const std::string& who, std::string_view whose, const std::string& clip) {
    const std::string_view owner = soundOwner(clip);
    if (whose.empty() || owner.empty() || owner == whose) return;
    out.push_back(who + " plays '" + clip + "', the " + std::string(owner) + "'s sound, not the " +
                  std::string(whose) + "'s");
}

} // namespace

std::string_view soundOwner(std::string_view name) {
    const std::string n = lower(name);
    for (const auto& [fragment, owner] : kOwners)
        if (n.find(fragment) != std::string::npos) return owner;
    return {};
}

std::vector<std::string> soundNameProblems(const Component& director, const DirtTable& dirt) {
    std::vector<std::string> out;
    for (const DirtRow& r : dirt.rows) {
        if (r.clip.empty()) continue;
        check(out, "the dirt of '" + std::string(r.tool) + "' (" + std::string(r.clip) + ")", soundOwner(r.tool),
              directorText(director, r.clip));
    }
    for (const FieldInfo& f : director.type().fields) {
        if (!f.clip) continue;
        const FieldValue v = f.get(director);
        if (const auto* clip = std::get_if<std::string>(&v)) check(out, "field '" + f.name + "'", soundOwner(f.name), *clip);
    }
    return out;
}

} // namespace sq
