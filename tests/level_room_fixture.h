// level_room_fixture.h: a room made from its level file, as the tests look into it: the file's
// tables as the game reads them, and the director's fields reached by their names.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/level_file.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sq::test {

// The level file of assets/levels/FOLDER, read once; a file that does not read fails the test.
inline const LevelFile& levelFile(const std::string& folder) {
    static std::map<std::string, std::shared_ptr<LevelFile>> read;
    auto& level = read[folder];
    if (!level) {
        std::string why;
        level = readLevelFile(SQUEAKY_SOURCE_DIR "/assets/levels/" + folder + "/level.yaml",
                              "levels/" + folder + "/level.yaml", why);
        if (!level) throw std::runtime_error(why);
    }
    return *level;
}

// A director's field by its name; a name it lacks fails the test.
inline FieldValue fieldValue(const Component& c, const std::string& name) {
    const FieldInfo* f = c.type().field(name);
    if (!f) throw std::runtime_error(c.type().name + " has no field " + name);
    return f->get(c);
}
inline GameObject& objectField(const Component& c, const std::string& name) {
    GameObject* o = std::get<ObjRef>(fieldValue(c, name)).get();
    if (!o) throw std::runtime_error(c.type().name + " field " + name + " names no object");
    return *o;
}
inline std::vector<ObjRef> listField(const Component& c, const std::string& name) {
    return std::get<std::vector<ObjRef>>(fieldValue(c, name));
}
inline int intField(const Component& c, const std::string& name) {
    return std::get<int>(fieldValue(c, name));
}
inline void setField(Component& c, const std::string& name, FieldValue v) {
    const FieldInfo* f = c.type().field(name);
    if (!f) throw std::runtime_error(c.type().name + " has no field " + name);
    f->set(c, v);
}

} // namespace sq::test
