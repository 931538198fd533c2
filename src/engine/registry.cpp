// registry.cpp: look-ups by name and the "did you mean" suggestions of scene-file errors.
#include "engine/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace sq {

const FieldInfo* ComponentType::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ComponentType::op(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

void Registry::add(std::unique_ptr<ComponentType> type) {
    if (find(type->name)) failTwice(type->name);
    byName_[type->name] = type.get();
    types_.push_back(std::move(type));
}

const ComponentType* Registry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    describe(*it->second);
    return it->second;
}

const std::vector<std::unique_ptr<ComponentType>>& Registry::types() const {
    for (const auto& t : types_)
        describe(*t);
    return types_;
}

void Registry::describe(ComponentType& type) const {
    const auto it = undescribed_.find(&type);
    if (it == undescribed_.end()) return;
    const auto describeType = it->second;
    undescribed_.erase(it);
    describeType(type);
}

void Registry::failTwice(std::string_view name) {
    std::fprintf(stderr, "squeaky: component type '%.*s' is registered twice\n", static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

std::vector<std::string> Registry::closest(std::string_view name, std::size_t most) const {
    std::vector<std::string> names;
    names.reserve(types_.size());
    for (const auto& t : types_) names.push_back(t->name); // names only: nothing to describe
    return closestNames(name, names, most);
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& known, std::size_t most) {
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (const auto& k : known) {
        const std::size_t d = editDistance(name, k);
        // Only names that are plausibly what was meant: within a third of the length.
        if (d <= std::max<std::size_t>(2, k.size() / 3)) scored.emplace_back(d, k);
    }
    std::sort(scored.begin(), scored.end());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < most; ++i) out.push_back(scored[i].second);
    return out;
}

} // namespace sq
