// dump.cpp: the world as one JSON document. Keys come in a fixed order and absent parts are left
// out, so two dumps of the same state are the same text. Numbers are plain: integers as
// integers, floats with up to 6 significant digits, and 0 for anything not finite (JSON has no
// NaN or infinity).
#include "engine/dump.h"

#include "engine/world.h"

#include <cmath>
#include <cstdio>

namespace sq {

namespace {

void putNumber(std::string& out, double v) {
    if (!std::isfinite(v) || v == 0) v = 0; // also turns -0 into 0
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

void putBool(std::string& out, bool b) {
    out += b ? "true" : "false";
}

void putVec(std::string& out, const Vec3& v) {
    out += '[';
    putNumber(out, v.x);
    out += ", ";
    putNumber(out, v.y);
    out += ", ";
    putNumber(out, v.z);
    out += ']';
}

void putColor(std::string& out, const Color& c) {
    out += '[';
    const float parts[] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) {
        if (i) out += ", ";
        putNumber(out, parts[i]);
    }
    out += ']';
}

// Writes `"key": ` after a comma unless it opens its object.
class Members {
  public:
    explicit Members(std::string& out) : out_(out) { out_ += '{'; }
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    ~Members() { out_ += '}'; }
    std::string& key(const std::string& k) {
        if (!first_) out_ += ", ";
        first_ = false;
        out_ += jsonQuote(k);
        out_ += ": ";
        return out_;
    }

  private:
    std::string& out_;
    bool first_ = true;
};

void putRef(std::string& out, const ObjRef& r) {
    const GameObject* o = r.get();
    out += o ? jsonQuote(o->path()) : "null";
}

// Only values a reader can compare as they are; vectors and colours stay out of "fields"
// (see dumpable), so every value that reaches here has a JSON form.
void putField(std::string& out, const FieldValue& v) {
    if (const auto* b = std::get_if<bool>(&v))
        putBool(out, *b);
    else if (const auto* i = std::get_if<int>(&v))
        out += std::to_string(*i);
    else if (const auto* f = std::get_if<float>(&v))
        putNumber(out, *f);
    else if (const auto* s = std::get_if<std::string>(&v))
        out += jsonQuote(*s);
    else if (const auto* r = std::get_if<ObjRef>(&v))
        putRef(out, *r);
    else if (const auto* rs = std::get_if<std::vector<ObjRef>>(&v)) {
        out += '[';
        for (std::size_t k = 0; k < rs->size(); ++k) {
            if (k) out += ", ";
            putRef(out, (*rs)[k]);
        }
        out += ']';
    } else if (const auto* ss = std::get_if<std::vector<std::string>>(&v)) {
        out += '[';
        for (std::size_t k = 0; k < ss->size(); ++k) {
            if (k) out += ", ";
            out += jsonQuote((*ss)[k]);
        }
        out += ']';
    }
}

bool dumpable(FieldKind k) {
    return k != FieldKind::Vec3 && k != FieldKind::Color;
}

void putComponent(std::string& out, const Component& c) {
    Members m(out);
    m.key("type") += jsonQuote(c.type().name);
    putBool(m.key("enabled"), c.enabled);
    Members fields(m.key("fields"));
    for (const FieldInfo& f : c.type().fields) {
        if (!dumpable(f.kind) || !f.get) continue;
        putField(fields.key(f.name), f.get(c));
    }
}

void putObject(std::string& out, const GameObject& o) {
    Members m(out);
    m.key("path") += jsonQuote(o.path());
    m.key("name") += jsonQuote(o.name());
    putBool(m.key("active"), o.activeSelf());
    putBool(m.key("activeInHierarchy"), o.activeInHierarchy());
    putVec(m.key("position"), o.position());
    putVec(m.key("localPosition"), o.localPosition);
    putVec(m.key("scale"), o.localScale);
    putVec(m.key("rotation"), o.localEuler);
    if (o.sprite) {
        Members s(m.key("sprite"));
        putColor(s.key("color"), o.sprite->color);
        putBool(s.key("shown"), o.sprite->shown);
        s.key("layer") += jsonQuote(o.sprite->layer);
        s.key("order") += std::to_string(o.sprite->order);
        s.key("image") += jsonQuote(o.sprite->image);
    }
    if (o.collider) {
        Members c(m.key("collider"));
        putBool(c.key("enabled"), o.collider->enabled);
        const Bounds b = o.colliderBounds();
        std::string& out2 = c.key("bounds");
        out2 += '[';
        const float v[] = {b.minX, b.minY, b.maxX, b.maxY};
        for (int i = 0; i < 4; ++i) {
            if (i) out2 += ", ";
            putNumber(out2, v[i]);
        }
        out2 += ']';
    }
    if (o.audio) {
        Members a(m.key("audio"));
        a.key("clip") += jsonQuote(o.audio->clip);
        putNumber(a.key("volume"), o.audio->volume);
        putBool(a.key("playing"), o.audio->playing);
        putBool(a.key("loop"), o.audio->loop);
    }
    if (o.text) {
        Members t(m.key("text"));
        t.key("text") += jsonQuote(o.text->text);
    }
    if (o.button) {
        Members b(m.key("button"));
        putBool(b.key("interactable"), o.button->interactable);
    }
    std::string& list = m.key("components");
    list += '[';
    bool first = true;
    for (const auto& c : o.components()) {
        if (!c || c->destroyed()) continue;
        if (!first) list += ", ";
        first = false;
        putComponent(list, *c);
    }
    list += ']';
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    unsigned min = 0, cp = 0;
    if (c < 0x80) return 1;
    if (c >= 0xc2 && c <= 0xdf)
        n = 2, cp = c & 0x1f, min = 0x80;
    else if (c >= 0xe0 && c <= 0xef)
        n = 3, cp = c & 0x0f, min = 0x800;
    else if (c >= 0xf0 && c <= 0xf4)
        n = 4, cp = c & 0x07, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

} // namespace

std::string jsonQuote(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8Length(text, i);
            if (n == 0) {
                out += "\xef\xbf\xbd"; // U+FFFD: the output must stay valid UTF-8
                ++i;
            } else {
                out.append(text, i, n);
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string dumpJson(const World& world, const std::vector<std::pair<std::string, std::string>>& extra) {
    std::string out;
    {
        Members top(out);
        {
            Members scene(top.key("scene"));
            scene.key("index") += std::to_string(world.scene().index);
            scene.key("name") += jsonQuote(world.scene().name);
        }
        putNumber(top.key("time"), world.time().time);
        putNumber(top.key("unscaledTime"), world.time().unscaledTime);
        putNumber(top.key("timeScale"), world.time().timeScale);
        for (const auto& [key, raw] : extra)
            top.key(key) += raw;
        {
            Members prefs(top.key("prefs"));
            for (const auto& [key, value] : world.prefs().all())
                prefs.key(key) += std::to_string(value);
        }
        std::string& objects = top.key("objects");
        objects += '[';
        bool first = true;
        world.forEachObject([&](GameObject& o) {
            if (!first) objects += ", ";
            first = false;
            putObject(objects, o);
        });
        objects += ']';
    }
    out += '\n';
    return out;
}

} // namespace sq
