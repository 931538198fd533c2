// level_room.cpp: a level file's three component types, and its checks with the file's lines.
#include "interaction/level_room.h"

#include "engine/scene_values.h"
#include "interaction/table_check.h"

#include <algorithm>
#include <system_error>

namespace sq {
namespace {

class LevelDrag final : public DraggableTool {
  public:
    explicit LevelDrag(std::shared_ptr<const LevelFile> level)
        : DraggableTool(level->drag), level_(std::move(level)) {}
    static void describe(ComponentInfo<LevelDrag>& c) { describeFields(c); }

  private:
    std::shared_ptr<const LevelFile> level_; // holds the table
};

class LevelContact final : public CleaningContact {
  public:
    explicit LevelContact(std::shared_ptr<const LevelFile> level)
        : CleaningContact(level->dirt), level_(std::move(level)) {}
    static void describe(ComponentInfo<LevelContact>& c) { describeFields(c); }

  private:
    std::shared_ptr<const LevelFile> level_;
};

template <class T>
std::unique_ptr<ComponentType> typeOf(const std::string& name, std::shared_ptr<const LevelFile> level) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->make = [level = std::move(level)] { return std::make_unique<T>(level); };
    ComponentInfo<T> info(*t);
    T::describe(info);
    return t;
}

// A declared field of the room: its value lives in the director's `values` at `at`.
FieldInfo levelField(const std::string& name, FieldKind kind, std::size_t at, bool clip) {
    return {
        .name = name,
        .kind = kind,
        .set = [at](Component& c, const FieldValue& v) { static_cast<LevelRoom&>(c).values[at] = v; },
        .get = [at](const Component& c) -> FieldValue { return static_cast<const LevelRoom&>(c).values[at]; },
        .clip = clip};
}

FieldValue emptyValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::Object:
        return ObjRef{};
    case FieldKind::ObjectList:
        return std::vector<ObjRef>{};
    case FieldKind::Int:
        return 0;
    default:
        return std::string{};
    }
}

// " (did you mean X?)" for a name the problem says the director lacks ("has no object field
// 'Sprayr'", "has no operation 'MudBrushd'") that is no field or operation of it at all.
std::string suggestion(const ComponentType* director, const std::string& problem) {
    const auto has = problem.find(" has no ");
    const auto open = has == std::string::npos ? has : problem.find('\'', has);
    const auto close = open == std::string::npos ? open : problem.find('\'', open + 1);
    if (!director || close == std::string::npos) return {};
    const std::string name = problem.substr(open + 1, close - open - 1);
    if (director->field(name) || director->op(name)) return {}; // there, but of another kind
    std::vector<std::string> known;
    for (const FieldInfo& f : director->fields)
        known.push_back(f.name);
    for (const OpInfo& o : director->ops)
        known.push_back(o.name);
    return didYouMean(name, known);
}

std::vector<std::string> located(const Registry* registry, const LevelFile& level,
                                 std::vector<std::string> problems) {
    const ComponentType* director = registry ? registry->find(level.directorType) : nullptr;
    for (std::string& p : problems)
        p = level.where(p) + p + suggestion(director, p);
    return problems;
}

} // namespace

LevelRoom::LevelRoom(std::shared_ptr<const LevelFile> level)
    : RoomDirector(level->tasks), level_(std::move(level)) {}

std::optional<std::string> LevelRoom::registerTypes(Registry& registry,
                                                    std::shared_ptr<const LevelFile> level) {
    for (const std::string* name : {&level->directorType, &level->toolType, &level->dirtType})
        if (registry.find(*name)) return level->file + ": the type name '" + *name + "' is already taken";

    // The file's fields come first, each a slot of `values`, as a room's own director declares
    // its fields before the ones every room has.
    auto director = std::make_unique<ComponentType>();
    director->name = level->directorType;
    std::vector<FieldKind> kinds;
    for (const LevelField& f : level->fields) {
        const FieldKind kind = f.kind == LevelField::Kind::Object    ? FieldKind::Object
                               : f.kind == LevelField::Kind::List    ? FieldKind::ObjectList
                               : f.kind == LevelField::Kind::Counter ? FieldKind::Int
                                                                     : FieldKind::String;
        director->fields.push_back(levelField(f.name, kind, kinds.size(), f.kind == LevelField::Kind::Clip));
        kinds.push_back(kind);
    }
    ComponentType room;
    {
        ComponentInfo<LevelRoom> info(room);
        describeRoom(info, level->tasks);
    }
    for (FieldInfo& f : room.fields) {
        if (director->field(f.name)) return level->file + ": the field '" + f.name + "' is declared twice";
        director->fields.push_back(std::move(f));
    }
    director->ops = std::move(room.ops);
    director->make = [level, kinds] {
        auto room = std::make_unique<LevelRoom>(level);
        for (const FieldKind k : kinds)
            room->values.push_back(emptyValue(k));
        return room;
    };
    registry.add(std::move(director));
    registry.add(typeOf<LevelDrag>(level->toolType, level));
    std::string dirtType = level->dirtType; // read before the file is handed on
    registry.add(typeOf<LevelContact>(dirtType, std::move(level)));
    return std::nullopt;
}

std::vector<std::string> registerLevelRooms(Registry& registry, const std::filesystem::path& assetsDir) {
    std::vector<std::string> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / "levels", ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end()); // the same order on every machine
    for (const auto& folder : folders) {
        const std::string file = "levels/" + folder.filename().string() + "/level.yaml";
        std::string why;
        auto level = readLevelFile(folder / "level.yaml", file, why);
        if (!level) {
            problems.push_back(why);
            continue;
        }
        if (auto taken = LevelRoom::registerTypes(registry, std::move(level))) problems.push_back(*taken);
    }
    return problems;
}

std::vector<std::string> levelProblems(const Registry& registry, const LevelFile& level) {
    std::vector<std::string> out = tableProblems(registry, level.tasks);
    for (auto more : {tableProblems(registry, level.drag), tableProblems(registry, level.dirt)})
        out.insert(out.end(), more.begin(), more.end());
    return located(&registry, level, std::move(out));
}

std::vector<std::string> levelZoneProblems(const World& world, const LevelFile& level) {
    return located(nullptr, level, zoneProblems(world, level.drag));
}

} // namespace sq
