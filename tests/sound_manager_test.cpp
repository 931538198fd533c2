// The sound service and the single background music.
#include "menu_world.h"

#include <map>
#include <set>

namespace sq::test {
namespace {

// What reached the mixer, one entry per call: "play CLIP", "stop", "shot CLIP", with the source.
class RecordingSink : public AudioSink {
public:
    std::vector<std::string> calls;
    std::vector<ObjectId> sources;
    void playOneShot(ObjectId s, const std::string& clip, float) override { note(s, "shot " + clip); }
    void play(ObjectId s, const std::string& clip, bool, float, bool) override { note(s, "play " + clip); }
    void stop(ObjectId s) override { note(s, "stop"); }
    void setVolume(ObjectId, float) override {}
    // The calls that concern one source.
    [[nodiscard]] std::vector<std::string> of(ObjectId s) const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (sources[i] == s) out.push_back(calls[i]);
        return out;
    }

private:
    void note(ObjectId s, std::string what) {
        calls.push_back(std::move(what));
        sources.push_back(s);
    }
};

using SoundTest = MenuTest;

std::vector<std::string> soundLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind("sound ", 0) == 0) out.push_back(l);
    return out;
}

TEST_F(SoundTest, CheerWithOneVoicePlaysItTheHitAndTheStars) {
    SoundManager& s = buildSoundKit({"cheer_yay"});
    world.beginScene(0, "Test");
    s.PlayCherUp();
    s.PlayCherUp(); // two in one frame overlap
    EXPECT_EQ(soundLines(traced()), (std::vector<std::string>{"sound effect cheer_yay", "sound effect hit",
                                                              "sound effect cheer_yay", "sound effect hit"}));
    frames(1);
    EXPECT_FALSE(object("CheerStars").particles->live.empty());
}

TEST_F(SoundTest, CheerPicksEveryVoiceOfTheListAndNothingElse) {
    const std::vector<std::string> voices{"cheer_yay", "cheer_great_job", "cheer_wow", "cheer_super"};
    SoundManager& s = buildSoundKit(voices);
    world.beginScene(0, "Test");
    for (int i = 0; i < 60; ++i)
        s.PlayCherUp();
    const auto lines = soundLines(traced());
    ASSERT_EQ(lines.size(), 120u);
    std::map<std::string, int> picked;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i + 1], "sound effect hit");
        ++picked[lines[i].substr(std::string("sound effect ").size())];
    }
    for (const auto& v : voices)
        EXPECT_GT(picked[v], 0) << v << " never picked";
    EXPECT_EQ(picked.size(), voices.size());
}

TEST_F(SoundTest, CheerWithAnEmptyListStillPlaysTheHitAndTheStars) {
    SoundManager& s = buildSoundKit({});
    world.beginScene(0, "Test");
    s.PlayCherUp();
    EXPECT_EQ(soundLines(traced()), std::vector<std::string>{"sound effect hit"});
    EXPECT_TRUE(object("CheerStars").particles->playing);
}

TEST_F(SoundTest, PlayLoopReplacesTheWorkingSoundAndStopLoopSilencesIt) {
    RecordingSink sink;
    world.audio().setSink(&sink);
    SoundManager& s = buildSoundKit();
    world.beginScene(0, "Test");
    GameObject& loop = object("LoopSource");

    s.PlayLoop("vacuum_loop");
    s.PlayLoop("spray_loop");
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"play vacuum_loop", "stop", "play spray_loop"}));
    EXPECT_EQ(loop.audio->clip, "spray_loop");
    EXPECT_TRUE(loop.audio->playing);

    s.StopLoop();
    s.StopLoop(); // nothing playing: nothing happens
    EXPECT_EQ(sink.calls.back(), "stop");
    EXPECT_EQ(sink.calls.size(), 4u);
    EXPECT_EQ(loop.audio->clip, "");
    EXPECT_EQ(tracedCount("sound stop-loop"), 1);
    world.audio().setSink(nullptr);
}

// Looks, at its start, for the music object the way the settings popup does.
class MusicProbe : public Component {
public:
    static constexpr const char* kTypeName = "MusicProbe";
    static void describe(ComponentInfo<MusicProbe>&) {}
    static inline std::vector<ObjectId> seen;
    static inline int copies = 0;
    void start() override {
        seen.push_back(world().findByName("BgSound")->id());
        copies = 0;
        world().forEachObject([](GameObject& o) { copies += o.name() == "BgSound"; });
    }
};

class MusicTest : public MenuTest {
protected:
    MusicTest() {
        registry.add<MusicProbe>();
        MusicProbe::seen.clear();
        world.audio().setSink(&sink);
    }
    ~MusicTest() override { world.audio().setSink(nullptr); }
    // A scene as the loader makes it: the probe first, then its own "BgSound".
    GameObject& scene(int index) {
        world.addComponent<MusicProbe>(world.create("Probe"));
        GameObject& bg = world.create("BgSound");
        bg.audio = AudioSource{.clip = "music_loop", .loop = true, .playOnAwake = true, .music = true};
        world.addComponent<BgSoundController>(bg);
        world.beginScene(index, "Scene" + std::to_string(index));
        return bg;
    }
    void leaveScene() {
        for (GameObject* r : world.roots())
            if (!r->persistent()) world.destroy(*r);
        world.flush();
    }
    RecordingSink sink;
};

TEST_F(MusicTest, OneBgSoundSurvivesALoadAndTheNewCopyGoesBeforeAnythingStarts) {
    GameObject& first = scene(0);
    const ObjectId music = first.id();
    EXPECT_TRUE(first.persistent());
    frames(2);
    leaveScene();
    scene(1);
    frames(2);

    EXPECT_EQ(world.find(music), &first) << "the first music object lives on";
    EXPECT_EQ(MusicProbe::seen, (std::vector<ObjectId>{music, music})) << "no start hook finds the copy";
    EXPECT_EQ(MusicProbe::copies, 1);
    EXPECT_EQ(BgSoundController::instance, first.get<BgSoundController>());
    EXPECT_EQ(sink.of(music), std::vector<std::string>{"play music_loop"}) << "the music never restarts";
    EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "play music_loop"), 1)
        << "the copy never starts";
    EXPECT_TRUE(first.audio->playing);
}

} // namespace
} // namespace sq::test
