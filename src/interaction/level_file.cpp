// level_file.cpp: reading a level file into its tables, with the scene loader's own wording of
// every mistake (file:line, the closest known key or word).
#include "interaction/level_file.h"

#include "engine/easing.h"
#include "engine/scene_files.h"
#include "engine/scene_values.h"

#include <algorithm>

namespace sq {
namespace {

// One word of a small closed set, or a message naming the words it could have been.
template <class T>
T readWord(const ValueContext& c, const YAML::Node& n, const std::string& what,
           const std::vector<std::pair<std::string, T>>& words) {
    const std::string w = readString(c, n, what);
    std::vector<std::string> known;
    for (const auto& [name, value] : words) {
        if (name == w) return value;
        known.push_back(name);
    }
    std::string all;
    for (const std::string& k : known)
        all += (all.empty() ? "" : ", ") + k;
    c.fail(n, what + " '" + w + "' is not one of " + all + didYouMean(w, known));
}

class Reader {
  public:
    Reader(LevelFile& level, const ValueContext& c) : l_(level), c_(c) {}

    void read(const YAML::Node& root) {
        bool hasDirector = false;
        eachKey(
            c_, root, "level",
            {{"director",
              [&](const YAML::Node& v) { l_.directorType = text(v, "'director'"), hasDirector = true; }},
             {"tools", [&](const YAML::Node& v) { l_.toolType = text(v, "'tools'"); }},
             {"dirt", [&](const YAML::Node& v) { l_.dirtType = text(v, "'dirt'"); }},
             {"scene", [](const YAML::Node&) {}}, // the scene index reads it
             {"card", [](const YAML::Node&) {}},  // and the card with it
             {"fields", [&](const YAML::Node& v) { fields(v); }},
             {"counts", [&](const YAML::Node& v) { counts(v); }},
             {"start", [&](const YAML::Node& v) { l_.tasks.start = steps(v, "'start'"); }},
             {"views",
              [&](const YAML::Node& v) { each(v, "'views'", [&](const YAML::Node& n) { view(n); }); }},
             {"taps",
              [&](const YAML::Node& v) { each(v, "'taps'", [&](const YAML::Node& n) { answer(n); }); }},
             {"toolSteps",
              [&](const YAML::Node& v) { each(v, "'toolSteps'", [&](const YAML::Node& n) { extras(n); }); }},
             {"zones",
              [&](const YAML::Node& v) { each(v, "'zones'", [&](const YAML::Node& n) { zone(n); }); }},
             {"dirtRows",
              [&](const YAML::Node& v) { each(v, "'dirtRows'", [&](const YAML::Node& n) { dirtRow(n); }); }},
             {"tasks",
              [&](const YAML::Node& v) { each(v, "'tasks'", [&](const YAML::Node& n) { task(n); }); }},
             {"containers", [&](const YAML::Node& v) {
                  each(v, "'containers'", [&](const YAML::Node& n) { container(n); });
              }}});
        if (!hasDirector || l_.toolType.empty() || l_.dirtType.empty())
            c_.fail(root, "a level names its 'director', 'tools' and 'dirt' component types");
        l_.tasks.director = l_.drag.director = l_.dirt.director = l_.keep(l_.directorType);
    }

  private:
    LevelFile& l_;
    const ValueContext& c_;

    std::string_view name(const YAML::Node& n, const std::string& what) { return l_.keep(text(n, what)); }
    std::string text(const YAML::Node& n, const std::string& what) {
        std::string t = readString(c_, n, what);
        if (t.empty()) c_.fail(n, what + " wants a name");
        return t;
    }
    void mark(const std::string& part, const YAML::Node& n) { l_.lines.emplace(part, lineOf(n)); }
    template <class F> void each(const YAML::Node& list, const std::string& what, F one) {
        if (!list.IsSequence()) c_.fail(list, what + " wants a list");
        for (const auto& n : list)
            one(n);
    }

    // A map of kind: names, or a list of such maps where the kinds take turns; either way the
    // fields keep the order they are written in.
    void fields(const YAML::Node& v) {
        if (v.IsSequence()) {
            for (const auto& group : v)
                fieldGroup(group);
        } else {
            fieldGroup(v);
        }
    }
    void fieldGroup(const YAML::Node& v) {
        auto names = [&](LevelField::Kind kind, const std::string& what) {
            return [&, kind, what](const YAML::Node& list) {
                for (std::string& n : readStrings(c_, list, what)) {
                    if (n == kItem)
                        c_.fail(list, "'item' is what a container's steps call its item, not a field");
                    if (std::any_of(l_.fields.begin(), l_.fields.end(),
                                    [&](const LevelField& f) { return f.name == n; }))
                        c_.fail(list, what + " names '" + n + "' twice");
                    l_.fields.push_back({kind, std::move(n)});
                }
            };
        };
        using K = LevelField::Kind;
        eachKey(c_, v, "fields",
                {{"objects", names(K::Object, "'objects'")},
                 {"lists", names(K::List, "'lists'")},
                 {"counters", names(K::Counter, "'counters'")},
                 {"clips", names(K::Clip, "'clips'")}});
    }

    void counts(const YAML::Node& v) {
        mark("counts", v);
        if (!v.IsMap()) c_.fail(v, "'counts' wants a map of list: size");
        for (const auto& kv : v) {
            PieceCount pc{.list = l_.keep(keyText(c_, kv.first))};
            if (kv.second.IsMap()) {
                eachKey(c_, kv.second, "count",
                        {{"atLeast", [&](const YAML::Node& n) { pc.count = readInt(c_, n, "'atLeast'"); }}});
                pc.atLeast = true;
            } else {
                pc.count = readInt(c_, kv.second, "the size of '" + std::string(pc.list) + "'");
            }
            if (pc.count < 1)
                c_.fail(kv.second, "the size of '" + std::string(pc.list) + "' wants 1 or more");
            l_.tasks.counts.push_back(pc);
        }
    }

    Hint hint(const YAML::Node& v, const std::string& what) {
        if (v.IsScalar()) {
            return readWord<Hint>(c_, v, what, {{"none", Hint::none()}, {"blink", Hint::blink()}});
        }
        Hint h;
        bool yoyo = false;
        eachKey(
            c_, v, "hint",
            {{"blink", [&](const YAML::Node& n) { h = Hint::blink(readFloat(c_, n, "'blink' seconds")); }},
             {"pulse",
              [&](const YAML::Node& n) { h = Hint::pulse(readFloat(c_, n, "'pulse' scale"), h.seconds); }},
             {"grow",
              [&](const YAML::Node& n) { h = Hint::grow(readFloat(c_, n, "'grow' amount"), h.seconds); }},
             {"seconds", [&](const YAML::Node& n) { h.seconds = readFloat(c_, n, "'seconds'"); }},
             {"yoyo", [&](const YAML::Node& n) { yoyo = readBool(c_, n, "'yoyo'"); }}});
        if (h.kind == Hint::Kind::None) c_.fail(v, what + " wants blink, pulse or grow");
        return yoyo ? h.yoyo() : h;
    }

    Vec3 place(const YAML::Node& n, const std::string& what) { return readVec3(c_, n, what, 0); }

    // A step: a plain word (stopLoop, cheer, celebrate, nextArrow) or a map whose first key says
    // what it does to the field it names.
    Step oneStep(const YAML::Node& v) {
        if (v.IsScalar()) {
            return readWord<Step>(c_, v, "step",
                                  {{"stopLoop", step::stopLoop()},
                                   {"cheer", step::cheer()},
                                   {"celebrate", step::celebrate()},
                                   {"nextArrow", step::nextArrow()}});
        }
        if (!v.IsMap() || v.size() == 0) c_.fail(v, "a step is a word or a map such as {show: Name}");
        Step s;
        Motion m;
        Hint look = Hint::blink();
        YAML::Node to; // a place or a scale, as the kind wants
        bool hasTo = false;
        std::string_view type, of;
        const std::string kind = keyText(c_, v.begin()->first);
        eachKey(c_, v, "step",
                {{"show", [&](const YAML::Node& n) { s = step::show(name(n, "'show'")); }},
                 {"hide", [&](const YAML::Node& n) { s = step::hide(name(n, "'hide'")); }},
                 {"colliderOn", [&](const YAML::Node& n) { s = step::colliderOn(name(n, "'colliderOn'")); }},
                 {"hint", [&](const YAML::Node& n) { s = step::hint(name(n, "'hint'"), Hint::blink()); }},
                 {"wake", [&](const YAML::Node& n) { s = step::wake(name(n, "'wake'")); }},
                 {"bringIn", [&](const YAML::Node& n) { s = step::bringIn(name(n, "'bringIn'"), {}); }},
                 {"move", [&](const YAML::Node& n) { s = step::move(name(n, "'move'"), {}); }},
                 {"call", [&](const YAML::Node& n) { s = step::call(name(n, "'call'")); }},
                 {"addComponent",
                  [&](const YAML::Node& n) { s = step::addComponent(name(n, "'addComponent'"), {}); }},
                 {"scale", [&](const YAML::Node& n) { s = step::scale(name(n, "'scale'"), 1); }},
                 {"settle", [&](const YAML::Node& n) { s = step::settle(name(n, "'settle'")); }},
                 {"effect", [&](const YAML::Node& n) { s = step::effect(name(n, "'effect'")); }},
                 {"note", [&](const YAML::Node& n) { s = step::note(name(n, "'note'")); }},
                 {"together", [&](const YAML::Node& n) { s = step::together(steps(n, "'together'")); }},
                 {"of", [&](const YAML::Node& n) { of = name(n, "'of'"); }},
                 {"look", [&](const YAML::Node& n) { look = hint(n, "'look'"); }},
                 {"to", [&](const YAML::Node& n) { to = n, hasTo = true; }},
                 {"seconds", [&](const YAML::Node& n) { m.seconds = readFloat(c_, n, "'seconds'"); }},
                 {"delay", [&](const YAML::Node& n) { m.delay = readFloat(c_, n, "'delay'"); }},
                 {"ease", [&](const YAML::Node& n) { m.ease = ease(n); }},
                 {"type", [&](const YAML::Node& n) { type = name(n, "'type'"); }}});
        if (s.kind == StepKind::BringIn || s.kind == StepKind::Move || s.kind == StepKind::Scale) {
            if (!hasTo)
                c_.fail(v, "'" + kind + "' wants 'to', " +
                               (s.kind == StepKind::Scale ? "its new scale" : "the place it goes"));
            if (s.kind == StepKind::Scale)
                s.scale = readFloat(c_, to, "'to'");
            else
                s.to = place(to, "'to'");
            s.motion = m;
        }
        if (!of.empty() && s.kind != StepKind::Note) c_.fail(v, "only a 'note' names an object 'of'");
        if (s.kind == StepKind::Note) s.field = of;
        if (s.kind == StepKind::Hint || s.kind == StepKind::Wake) s.look = look;
        if (s.kind == StepKind::AddComponent) {
            if (type.empty()) c_.fail(v, "'addComponent' wants 'type', the component to add");
            s.name = type;
        }
        if (s.kind == StepKind::Call && s.name.empty())
            c_.fail(v, "a step starts with what it does, such as 'show'");
        return s;
    }

    Ease ease(const YAML::Node& n) {
        const std::string e = readString(c_, n, "'ease'");
        const auto found = easeFromName(e);
        if (!found) c_.fail(n, "'ease' '" + e + "' is not an easing such as OutQuad");
        return *found;
    }

    Steps steps(const YAML::Node& v, const std::string& what) {
        Steps out;
        each(v, what, [&](const YAML::Node& n) { out.push_back(oneStep(n)); });
        return out;
    }

    void view(const YAML::Node& v) {
        ViewTap t;
        eachKey(c_, v, "view",
                {{"target", [&](const YAML::Node& n) { t.target = name(n, "'target'"); }},
                 {"indicator", [&](const YAML::Node& n) { t.indicator = name(n, "'indicator'"); }},
                 {"view", [&](const YAML::Node& n) { t.view = name(n, "'view'"); }},
                 {"germs", [&](const YAML::Node& n) { t.germs = name(n, "'germs'"); }}});
        if (t.target.empty() || t.view.empty()) c_.fail(v, "a view names its 'target' and its 'view'");
        mark("view '" + std::string(t.view) + "'", v);
        l_.tasks.views.push_back(t);
    }

    // A tap's answer only shows, sounds and moves things: it never takes a task's part.
    void answer(const YAML::Node& v) {
        TapAnswer a;
        eachKey(c_, v, "tap",
                {{"target", [&](const YAML::Node& n) { a.target = name(n, "'target'"); }},
                 {"when", [&](const YAML::Node& n) { a.when = name(n, "'when'"); }},
                 {"steps", [&](const YAML::Node& n) { a.steps = answerSteps(n); }},
                 {"cooldown", [&](const YAML::Node& n) {
                      a.cooldown = readFloat(c_, n, "'cooldown'");
                      if (a.cooldown < 0) c_.fail(n, "'cooldown' wants 0 or more seconds");
                  }}});
        if (a.target.empty() || a.steps.empty()) c_.fail(v, "a tap names its 'target' and its 'steps'");
        mark("tap " + std::to_string(l_.tasks.answers.size() + 1) + " '" + std::string(a.target) + "'", v);
        l_.tasks.answers.push_back(std::move(a));
    }
    Steps answerSteps(const YAML::Node& v) {
        Steps out;
        each(v, "'steps'", [&](const YAML::Node& n) {
            out.push_back(oneStep(n));
            if (!answers(out.back()))
                c_.fail(n, "a tap answers with show, hide, move, scale, effect, note and together: "
                           "this step would take a task's part");
        });
        return out;
    }
    static bool answers(const Step& s) {
        switch (s.kind) {
        case StepKind::Show:
        case StepKind::Hide:
        case StepKind::Move:
        case StepKind::Scale:
        case StepKind::Effect:
        case StepKind::Note:
            return true;
        case StepKind::Together:
            return std::all_of(s.together.begin(), s.together.end(), answers);
        default:
            return false;
        }
    }

    ToolSteps toolSteps(const YAML::Node& v, const std::string& what) {
        ToolSteps out;
        each(v, what, [&](const YAML::Node& n) {
            if (!n.IsMap() || n.size() != 1) c_.fail(n, "a tool step is one key, such as {showSprite: Name}");
            const auto kv = *n.begin();
            const ToolAction a = readWord<ToolAction>(c_, kv.first, "tool step",
                                                      {{"activate", ToolAction::Activate},
                                                       {"deactivate", ToolAction::Deactivate},
                                                       {"showSprite", ToolAction::ShowSprite},
                                                       {"hideSprite", ToolAction::HideSprite},
                                                       {"childColliderOn", ToolAction::EnableChildCollider},
                                                       {"childColliderOff", ToolAction::DisableChildCollider},
                                                       {"playLoop", ToolAction::PlayLoop},
                                                       {"playParticles", ToolAction::PlayParticles}});
            ToolStep s{.action = a};
            if (a == ToolAction::EnableChildCollider || a == ToolAction::DisableChildCollider)
                s.child = readInt(c_, kv.second, "the child's position");
            else
                s.field = name(kv.second, "the tool step's field");
            out.push_back(s);
        });
        return out;
    }

    void extras(const YAML::Node& v) {
        ToolExtras e;
        eachKey(c_, v, "tool steps",
                {{"tool", [&](const YAML::Node& n) { e.tool = name(n, "'tool'"); }},
                 {"press", [&](const YAML::Node& n) { e.press = toolSteps(n, "'press'"); }},
                 {"release", [&](const YAML::Node& n) { e.release = toolSteps(n, "'release'"); }}});
        if (e.tool.empty()) c_.fail(v, "tool steps name their 'tool'");
        l_.drag.extras.push_back(std::move(e));
    }

    void zone(const YAML::Node& v) {
        DropZone z;
        eachKey(c_, v, "zone",
                {{"tool", [&](const YAML::Node& n) { z.tool = name(n, "'tool'"); }},
                 {"box",
                  [&](const YAML::Node& n) {
                      if (!n.IsSequence() || n.size() != 4)
                          c_.fail(n, "'box' wants [xMin, xMax, yMin, yMax]");
                      z.xMin = readFloat(c_, n[0], "'box'"), z.xMax = readFloat(c_, n[1], "'box'");
                      z.yMin = readFloat(c_, n[2], "'box'"), z.yMax = readFloat(c_, n[3], "'box'");
                  }},
                 {"report", [&](const YAML::Node& n) { z.method = name(n, "'report'"); }},
                 {"arg", [&](const YAML::Node& n) { z.arg = readInt(c_, n, "'arg'"); }},
                 {"outline", [&](const YAML::Node& n) { z.outline = name(n, "'outline'"); }},
                 {"target", [&](const YAML::Node& n) { z.target = name(n, "'target'"); }},
                 {"targetAt", [&](const YAML::Node& n) { z.targetAt = readVec2(c_, n, "'targetAt'"); }},
                 {"after", [&](const YAML::Node& n) { z.after = toolSteps(n, "'after'"); }}});
        if (z.tool.empty() || z.method.empty()) c_.fail(v, "a zone names its 'tool' and its 'report'");
        mark("zone " + std::to_string(l_.drag.zones.size() + 1) + " '" + std::string(z.tool) + "'", v);
        l_.drag.zones.push_back(std::move(z));
    }

    void dirtRow(const YAML::Node& v) {
        // `rubbed: TOOL` starts from the usual rubbed dirt; the other keys change it.
        DirtRow r;
        const bool rubbed = v.IsMap() && v["rubbed"].IsDefined();
        if (rubbed) r = sq::rubbed(name(v["rubbed"], "'rubbed'"), {}, {});
        eachKey(c_, v, "dirt row",
                {{"tool", [&](const YAML::Node& n) { r.tool = name(n, "'tool'"); }},
                 {"rubbed", [](const YAML::Node&) {}},
                 {"enter",
                  [&](const YAML::Node& n) {
                      r.enter = readWord<DirtEnter>(c_, n, "'enter'",
                                                    {{"none", DirtEnter::None},
                                                     {"loopSound", DirtEnter::LoopSound},
                                                     {"oneShotSound", DirtEnter::OneShotSound},
                                                     {"sprayClean", DirtEnter::SprayClean},
                                                     {"plainSprayClean", DirtEnter::PlainSprayClean}});
                  }},
                 {"clip", [&](const YAML::Node& n) { r.clip = name(n, "'clip'"); }},
                 {"stay",
                  [&](const YAML::Node& n) {
                      r.stay = readWord<DirtStay>(c_, n, "'stay'",
                                                  {{"none", DirtStay::None},
                                                   {"fade", DirtStay::Fade},
                                                   {"fadeWithParent", DirtStay::FadeWithParent},
                                                   {"fadeWithChild", DirtStay::FadeWithChild}});
                  }},
                 {"finish",
                  [&](const YAML::Node& n) {
                      r.finish = readWord<DirtFinish>(
                          c_, n, "'finish'",
                          {{"colliderOff", DirtFinish::ColliderOff}, {"objectOff", DirtFinish::ObjectOff}});
                  }},
                 {"finishStopsLoop",
                  [&](const YAML::Node& n) { r.finishStopsLoop = readBool(c_, n, "'finishStopsLoop'"); }},
                 {"exitStopsLoop",
                  [&](const YAML::Node& n) { r.exitStopsLoop = readBool(c_, n, "'exitStopsLoop'"); }},
                 {"report", [&](const YAML::Node& n) { r.method = name(n, "'report'"); }}});
        if (r.tool.empty() || r.method.empty())
            c_.fail(v, "a dirt row names its 'tool' (or 'rubbed') and 'report'");
        if (rubbed && r.clip.empty()) c_.fail(v, "rubbed dirt names the 'clip' of its tool's working loop");
        mark("dirt of '" + std::string(r.tool) + "'", v);
        l_.dirt.rows.push_back(r);
    }

    void task(const YAML::Node& v) {
        TaskRow r;
        eachKey(c_, v, "task",
                {{"report", [&](const YAML::Node& n) { r.report = name(n, "'report'"); }},
                 {"taps", [&](const YAML::Node& n) { r.taps = name(n, "'taps'"); }},
                 {"counter", [&](const YAML::Node& n) { r.counter = name(n, "'counter'"); }},
                 {"pieces", [&](const YAML::Node& n) { r.pieces = name(n, "'pieces'"); }},
                 {"clip", [&](const YAML::Node& n) { r.clip = name(n, "'clip'"); }},
                 {"tool", [&](const YAML::Node& n) { r.tool = name(n, "'tool'"); }},
                 {"out", [&](const YAML::Node& n) { r.out = place(n, "'out'"); }},
                 {"settles", [&](const YAML::Node& n) { r.settles = readBool(c_, n, "'settles'"); }},
                 {"cheer",
                  [&](const YAML::Node& n) {
                      r.cheer = readWord<Cheer>(c_, n, "'cheer'",
                                                {{"whenGone", Cheer::WhenGone},
                                                 {"whenArrived", Cheer::WhenArrived},
                                                 {"none", Cheer::None}});
                  }},
                 {"next", [&](const YAML::Node& n) { r.next = name(n, "'next'"); }},
                 {"in", [&](const YAML::Node& n) { r.in = place(n, "'in'"); }},
                 {"delay", [&](const YAML::Node& n) { r.delay = readFloat(c_, n, "'delay'"); }},
                 {"seconds", [&](const YAML::Node& n) { r.seconds = readFloat(c_, n, "'seconds'"); }},
                 {"nextUsable", [&](const YAML::Node& n) { r.nextUsable = readBool(c_, n, "'nextUsable'"); }},
                 {"nextHint", [&](const YAML::Node& n) { r.nextHint = hint(n, "'nextHint'"); }},
                 {"dirt", [&](const YAML::Node& n) { r.dirt = name(n, "'dirt'"); }},
                 {"part",
                  [&](const YAML::Node& n) {
                      r.part = readWord<Part>(c_, n, "'part'",
                                              {{"self", Part::Self}, {"firstChild", Part::FirstChild}});
                  }},
                 {"dirtHint", [&](const YAML::Node& n) { r.dirtHint = hint(n, "'dirtHint'"); }},
                 {"atReport", [&](const YAML::Node& n) { r.atReport = steps(n, "'atReport'"); }},
                 {"whenGone", [&](const YAML::Node& n) { r.whenGone = steps(n, "'whenGone'"); }},
                 {"whenArrived", [&](const YAML::Node& n) { r.whenArrived = steps(n, "'whenArrived'"); }}});
        if (r.report.empty() == r.taps.empty()) c_.fail(v, "a task has either a 'report' or 'taps'");
        if (!r.counter.empty() && r.pieces.empty()) c_.fail(v, "a counted task names the 'pieces' it counts");
        mark("task '" + std::string(r.report.empty() ? r.taps : r.report) + "'", v);
        l_.tasks.rows.push_back(std::move(r));
    }

    void container(const YAML::Node& v) {
        ContainerRow r;
        eachKey(c_, v, "container",
                {{"report", [&](const YAML::Node& n) { r.report = name(n, "'report'"); }},
                 {"container", [&](const YAML::Node& n) { r.container = name(n, "'container'"); }},
                 {"counter", [&](const YAML::Node& n) { r.counter = name(n, "'counter'"); }},
                 {"pieces", [&](const YAML::Node& n) { r.pieces = name(n, "'pieces'"); }},
                 {"trip", [&](const YAML::Node& n) { r.trip = steps(n, "'trip'"); }},
                 {"whenFull", [&](const YAML::Node& n) { r.whenFull = steps(n, "'whenFull'"); }}});
        if (r.report.empty() || r.container.empty() || r.counter.empty() || r.pieces.empty())
            c_.fail(v, "a container names its 'report', 'container', 'counter' and 'pieces'");
        mark("container '" + std::string(r.report) + "'", v);
        l_.tasks.containers.push_back(std::move(r));
    }
};

} // namespace

std::string_view LevelFile::keep(std::string text) {
    return names.emplace_back(std::move(text));
}

std::string LevelFile::where(const std::string& problem) const {
    // The table check names the part first: "task 'X': ..." or "zone 2 'Ball' after: ...".
    std::string_view part(problem);
    part = part.substr(0, part.find(':'));
    while (!part.empty()) {
        if (const auto it = lines.find(part); it != lines.end())
            return file + ":" + std::to_string(it->second) + ": ";
        const auto space = part.rfind(' ');
        part = part.substr(0, space == std::string_view::npos ? 0 : space);
    }
    return file + ": ";
}

std::shared_ptr<LevelFile> readLevel(const std::string& text, const std::string& file, std::string& why) {
    auto level = std::make_shared<LevelFile>();
    level->file = file;
    try {
        const YAML::Node root = SceneFiles::parse(text, file);
        const ValueContext c{file, ""};
        Reader(*level, c).read(root);
    } catch (const SceneError& e) {
        why = e.message;
        return nullptr;
    }
    return level;
}

std::shared_ptr<LevelFile> readLevelFile(const std::filesystem::path& path, const std::string& file,
                                         std::string& why) {
    const auto text = readSmallFile(path, why);
    if (!text) {
        why = file + ": " + why;
        return nullptr;
    }
    return readLevel(*text, file, why);
}

} // namespace sq
