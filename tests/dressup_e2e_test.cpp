// The dress-up room played by hand by the real binary (tests/e2e/dressup_by_hand.txt): what it
// hears on the way to the level choice, and the pictures of the character in its own pyjamas and
// in two whole outfits.
#include "level_run.h"
#include "run_binary.h"

namespace sq::test {
namespace {

// A part of the room in world units, as pixels of a 1280x720 picture (72 px a unit).
struct Part {
    float minX, minY, maxX, maxY;
};
int inPart(const Picture& p, Part part, unsigned hex, int tolerance = 14) {
    const auto px = [](float wx) { return static_cast<int>(640 + wx * 72); };
    const auto py = [](float wy) { return static_cast<int>(360 - wy * 72); };
    return pixelsNear(*p, px(part.minX), py(part.maxY), px(part.maxX), py(part.minY), hex, tolerance);
}

// Where the character (standing at x -3.9) wears each kind of clothes.
constexpr Part kTorso{-4.6f, -1.2f, -3.2f, 0.5f};
constexpr Part kLegs{-4.6f, -3.5f, -3.2f, -2.4f};
constexpr Part kShins{-4.6f, -2.72f, -3.2f, -2.5f}; // between shorts and boots
constexpr Part kHips{-4.6f, -2.3f, -3.2f, -1.8f};
constexpr Part kFeet{-5.0f, -4.2f, -2.8f, -3.6f};
constexpr Part kFace{-4.9f, 1.5f, -2.9f, 2.3f};
constexpr Part kArrowCorner{6.8f, -4.8f, 8.6f, -3.2f};

constexpr unsigned kPyjama = 0xBFE6F7, kSunny = 0xFFD166, kOcean = 0x4FA3E0, kCoral = 0xFF8A65,
                   kMint = 0xA8E6CF, kPink = 0xF7A1C4, kLeaf = 0x7BC96F, kSkin = 0xF9C9A4;

class DressUpByHand : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/dressup_by_hand.txt",
                                   dir->path() / "hand.txt");
        result = runSqueaky({"--headless", "--scene", "DressUp", "--input", "hand.txt", "--trace",
                             "hand.trace", "--prefs", "prefs.txt", "--offline", "--window", "1280x720"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static Picture picture(const std::string& name) {
        Picture p = loadPicture(dir->path() / name);
        EXPECT_TRUE(p && p->w == 1280 && p->h == 720) << name;
        return p;
    }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(DressUpByHand, NinePicksFiveArrowSoundsThenTheLevelChoice) {
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> events;
    for (const TraceLine& l : readTrace(dir->path() / "hand.trace"))
        events.push_back(l.event);
    const auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(count("sound effect button_click"), 9) << "a click a pick, the tabs a soft one of their own";
    EXPECT_EQ(count("sound effect soft_click"), 8);
    EXPECT_EQ(count("sound effect next_arrow"), 5) << "the first outfit's glasses, then every pick after";
    const auto loading = std::find(events.begin(), events.end(), "scene 10 Loading");
    ASSERT_NE(loading, events.end());
    EXPECT_NE(std::find(loading, events.end(), "scene 2 SelectionAfterLevel"), events.end());
}

TEST_F(DressUpByHand, TheFirstWholeOutfitIsCheeredAndCelebratedOnce) {
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = readTrace(dir->path() / "hand.trace");
    expectHeard(lines, {{"effect soft_click", 8, 8}, // every tab
                        {"effect hit", 1, 1}});      // the one cheer
    expectCelebration(lines, picture("party.png"), picture("outfit_two.png"));
}

TEST_F(DressUpByHand, PyjamasFirstThenTwoWholeOutfits) {
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture own = picture("own_clothes.png"), one = picture("outfit_one.png"),
                  two = picture("outfit_two.png");
    ASSERT_TRUE(own && one && two);

    // In its own clothes: pale blue pyjamas top and bottom, and no arrow yet.
    EXPECT_GT(inPart(own, kTorso, kPyjama), 800);
    EXPECT_GT(inPart(own, kLegs, kPyjama), 300);
    EXPECT_EQ(inPart(own, kLegs, kOcean), 0);
    EXPECT_LT(inPart(own, kArrowCorner, kLeaf, 20), 10);

    // Star T-shirt, jeans, coral sneakers and round coral glasses; the pyjamas are off.
    EXPECT_GT(inPart(one, kTorso, kSunny), 800);
    EXPECT_LT(inPart(one, kTorso, kPyjama), 20);
    EXPECT_GT(inPart(one, kLegs, kOcean), 300);
    EXPECT_LT(inPart(one, kLegs, kPyjama), 10);
    EXPECT_EQ(inPart(one, kShins, kSkin), 0);
    EXPECT_GT(inPart(one, kFace, kCoral), 100);
    EXPECT_GT(inPart(one, kArrowCorner, kLeaf, 20), 150);

    // Hoodie, coral shorts, blue rain boots and pink heart glasses; nothing of the first outfit.
    EXPECT_GT(inPart(two, kTorso, kMint), 800);
    EXPECT_LT(inPart(two, kTorso, kSunny), 20);
    EXPECT_GT(inPart(two, kHips, kCoral), 100);
    EXPECT_GT(inPart(two, kShins, kSkin), 100) << "bare legs below the shorts";
    EXPECT_GT(inPart(two, kFeet, kOcean), 150);
    // The rug under the feet is coral too: the sneakers are what the first outfit has more of.
    EXPECT_GT(inPart(one, kFeet, kCoral), inPart(two, kFeet, kCoral) + 150);
    EXPECT_GT(inPart(two, kFace, kPink), 100);
    EXPECT_LT(inPart(two, kFace, kCoral), 20);
}

} // namespace
} // namespace sq::test
