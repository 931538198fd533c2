// TEMPORARY stand-ins for Prefs, Trace and SceneLibrary so the tree links until their real
// implementations land (prefs.cpp, trace.cpp, scene_library.cpp): delete this file then.
#include "engine/prefs.h"
#include "engine/trace.h"
#include "engine/scene_library.h"
#include "engine/world.h"
namespace sq {
Prefs::Prefs(std::filesystem::path f, LogFn l) : file_(std::move(f)), log_(std::move(l)) {}
std::int32_t Prefs::getInt(const std::string& k) const { auto it = values_.find(k); return it == values_.end() ? 0 : it->second; }
bool Prefs::hasKey(const std::string& k) const { return values_.count(k) > 0; }
void Prefs::setInt(const std::string& k, std::int32_t v) { values_[k] = v; if (onWrite) onWrite(k, v); }
Trace::~Trace() {}
void Trace::event(const std::string& kind, const std::string& d) { char b[32]; snprintf(b, 32, "%.3f ", clock_()); lines_.push_back(b + kind + (d.empty() ? "" : " " + d)); }
SceneLibrary::SceneLibrary(std::filesystem::path a) : assets_(std::move(a)) {}
struct SceneLibrary::Impl {};
SceneLibrary::~SceneLibrary() = default;
const SceneEntry* SceneLibrary::find(int) const { return nullptr; }
const SceneEntry* SceneLibrary::find(std::string_view) const { return nullptr; }
std::optional<std::string> SceneLibrary::build(const SceneEntry&, World&) { return "stub"; }
}
