// scene_cards.cpp: the level cards of a row: which levels, in what order, where, and the template
// filled in for each.
#include "engine/scene_cards.h"

#include "engine/object.h"
#include "engine/scene_files.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace sq {
namespace {

struct Card {
    const SceneEntry* scene = nullptr;
    std::string picture, sticker;
};

struct Row {
    float y = 0, spacing = 1, scale = 1, width = 0;
};

constexpr const char* kBlanks[] = {"scene", "index", "picture", "sticker"};
// Bounds on what the template may ask of the filling, as the scene builder bounds a build: YAML
// aliases can repeat one node many times without making the file any larger.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxParts = 200000;

// Fills the template's blanks in place for one card and puts the template back as it was when it
// goes. In place, because the nodes keep their lines for messages (a copy would lose them), and
// put back, because the parsed file is kept for the next build.
class FilledTemplate {
  public:
    FilledTemplate(const ValueContext& c, const YAML::Node& card,
                   const std::map<std::string, std::string>& blanks)
        : c_(c), blanks_(blanks) {
        try {
            fill(card);
        } catch (...) {
            restore();
            throw;
        }
    }
    ~FilledTemplate() { restore(); }
    FilledTemplate(const FilledTemplate&) = delete;
    FilledTemplate& operator=(const FilledTemplate&) = delete;

  private:
    void fill(YAML::Node n, int depth = 1) {
        if (depth > kMaxDepth) c_.fail(n, "a card is nested deeper than 64 levels");
        if (++parts_ > kMaxParts) c_.fail(n, "a card is too large (more than 200000 parts)");
        if (n.IsMap()) {
            for (auto kv : n)
                fill(kv.second, depth + 1);
        } else if (n.IsSequence()) {
            for (auto item : n)
                fill(item, depth + 1);
        } else if (n.IsScalar() && n.Scalar().find('$') != std::string::npos) {
            std::string text = n.Scalar();
            const std::string filled = fillText(n, text);
            n = filled;
            kept_.emplace_back(n, std::move(text));
        }
    }

    std::string fillText(const YAML::Node& at, const std::string& text) const {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] != '$') {
                out += text[i++];
                continue;
            }
            std::size_t end = i + 1;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            const std::string word = text.substr(i + 1, end - i - 1);
            const auto it = blanks_.find(word);
            if (it == blanks_.end())
                c_.fail(at, "a card has no blank '$" + word + "'" +
                                didYouMean(word, {std::begin(kBlanks), std::end(kBlanks)}));
            out += it->second;
            i = end;
        }
        return out;
    }

    void restore() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
            it->first = it->second;
        kept_.clear();
    }

    const ValueContext& c_;
    const std::map<std::string, std::string>& blanks_;
    std::vector<std::pair<YAML::Node, std::string>> kept_;
    std::size_t parts_ = 0;
};

Row readRow(const ValueContext& c, const YAML::Node& n) {
    Row r;
    auto positive = [&](float& into, const char* key) {
        return [&, key](const YAML::Node& v) {
            into = readFloat(c, v, std::string("row '") + key + "'");
            if (!(into > 0)) c.fail(v, std::string("row '") + key + "' wants a number above 0");
        };
    };
    eachKey(c, n, "row",
            {{"y", [&](const YAML::Node& v) { r.y = readFloat(c, v, "row 'y'"); }},
             {"spacing", positive(r.spacing, "spacing")},
             {"scale", positive(r.scale, "scale")},
             {"width", positive(r.width, "width")}});
    return r;
}

void requirePicture(const ValueContext& c, const YAML::Node& at, const std::string& image,
                    SceneFiles& files) {
    if (!files.art(image).exists) c.fail(at, "no art file '" + image + "'");
}

// A card written in the scene: {scene, picture, sticker}, for a level the index holds that has no
// card of its own.
Card writtenCard(const ValueContext& c, const YAML::Node& n, const std::vector<SceneEntry>& scenes,
                 SceneFiles& files) {
    Card card;
    std::string scene;
    eachKey(c, n, "card",
            {{"scene", [&](const YAML::Node& v) { scene = readString(c, v, "card 'scene'"); }},
             {"picture",
              [&](const YAML::Node& v) {
                  card.picture = readString(c, v, "card 'picture'");
                  requirePicture(c, v, card.picture, files);
              }},
             {"sticker", [&](const YAML::Node& v) {
                  card.sticker = readString(c, v, "card 'sticker'");
                  requirePicture(c, v, card.sticker, files);
              }}});
    if (scene.empty() || card.picture.empty()) c.fail(n, "a card wants its 'scene' and its 'picture'");
    std::vector<std::string> names;
    for (const SceneEntry& e : scenes) {
        if (e.name == scene) card.scene = &e;
        names.push_back(e.name);
    }
    if (!card.scene)
        c.fail(n,
               "a card for '" + scene + "', which the scene index does not hold" + didYouMean(scene, names));
    if (card.scene->card) c.fail(n, "'" + scene + "' brings its own card (" + card.scene->card->where + ")");
    return card;
}

} // namespace

void buildCardRow(const ValueContext& c, const YAML::Node& cards, const std::vector<SceneEntry>& scenes,
                  SceneFiles& files, const BuildCard& build) {
    Row row;
    std::string sticker;
    std::vector<Card> list;
    YAML::Node card;
    eachKey(c, cards, "cards",
            {{"row", [&](const YAML::Node& v) { row = readRow(c, v); }},
             {"sticker", [&](const YAML::Node& v) { sticker = readString(c, v, "cards 'sticker'"); }},
             {"levels",
              [&](const YAML::Node& v) {
                  if (v.IsNull()) return;
                  if (!v.IsSequence()) c.fail(v, "cards 'levels' wants a list of {scene, picture}");
                  for (const auto& item : v) {
                      Card one = writtenCard(c, item, scenes, files);
                      for (const Card& before : list)
                          if (before.scene == one.scene)
                              c.fail(item, "'" + one.scene->name + "' has two cards");
                      list.push_back(std::move(one));
                  }
              }},
             {"card", [&](const YAML::Node& v) { card = v; }}});
    if (!card.IsMap())
        c.fail(card.IsDefined() ? card : cards, "cards want a 'card', the object each card is");
    for (const char* placed : {"position", "scale"}) // read through const: a lookup adds nothing
        if (const YAML::Node at = std::as_const(card)[placed]; at.IsDefined())
            c.fail(at, std::string("the row places its cards: a card has no '") + placed + "'");
    for (const SceneEntry& e : scenes)
        if (e.card) list.push_back({&e, e.card->picture, e.card->sticker});
    std::stable_sort(list.begin(), list.end(),
                     [](const Card& a, const Card& b) { return a.scene->index < b.scene->index; });

    const auto n = static_cast<float>(list.size());
    float pitch = row.spacing, scale = row.scale;
    if (row.width > 0 && n * row.spacing > row.width) {
        pitch = row.width / n;
        scale = row.scale * pitch / row.spacing;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Card& one = list[i];
        const std::map<std::string, std::string> blanks = {
            {"scene", one.scene->name},
            {"index", std::to_string(one.scene->index)},
            {"picture", one.picture},
            {"sticker", one.sticker.empty() ? sticker : one.sticker}};
        const FilledTemplate filled(c, card, blanks);
        GameObject& o = build(card);
        o.localPosition = {(static_cast<float>(i) - (n - 1) / 2) * pitch, row.y, 0};
        o.localScale = {scale, scale, scale};
    }
}

} // namespace sq
