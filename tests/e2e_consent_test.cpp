// e2e_consent_test.cpp: the grown-ups' questions on the real binary, online: the policy gate holds
// the menu and its back key until it is accepted, and only then do the ads start with their
// banner; a Decline on the consent panel is still the answer at the next launch.
#include "run_binary.h"

namespace sq::test {
namespace {

struct Launch {
    int status = -1;
    std::string err;
    std::vector<TraceLine> trace;
    [[nodiscard]] double first(const std::string& prefix) const {
        for (const auto& [t, e] : trace)
            if (e.rfind(prefix, 0) == 0) return t;
        return -1;
    }
    [[nodiscard]] int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : trace)
            n += line.event.rfind(prefix, 0) == 0;
        return n;
    }
};

Launch launchGame(const TempDir& dir, const std::string& script) {
    writeFile(dir / "input.txt", script);
    const RunResult r = runSqueaky({"--headless", "--online", "--window", "640x360", "--input", "input.txt",
                                    "--trace", "trace.txt", "--prefs", "prefs.txt"},
                                   dir.path());
    return {r.status, r.err, readTrace(dir / "trace.txt")};
}

TEST(ConsentEndToEnd, TheGateHoldsEverythingUntilAGrownUpAcceptsThenTheAdsStart) {
    TempDir dir;
    const Launch run = launchGame(dir, "0.5 key back\n"
                                       "0.8 tap @RateusBtn\n"
                                       "1.0 tap @PolicyGate/PolicyAcceptBtn\n"
                                       "1.2 grown-up\n"
                                       "1.8 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const double accepted = run.first("prefs PolicyOff 100");
    ASSERT_GT(accepted, 1.1) << "accepted once the grown-up answers";
    EXPECT_EQ(run.count("prefs PolicyOff"), 1);
    EXPECT_GT(run.first("sound effect"), 1.1)
        << "neither the exit popup nor the store button reacted under the gate: the first sound is a key";
    const double init = run.first("ads initialize");
    EXPECT_GE(init, accepted) << "no ads before the policy is accepted";
    EXPECT_GT(run.first("ads initialized"), init);
    EXPECT_GE(run.first("ads banner show"), accepted);
}

TEST(ConsentEndToEnd, ADeclineIsStillTheAnswerAtTheNextLaunch) {
    TempDir dir;
    const Launch first = launchGame(dir, "0.5 tap @PolicyGate/PolicyAcceptBtn\n"
                                         "0.7 grown-up\n"
                                         "0.9 tap @ConsentAndPrivacy/ConsentPanel/DeclineBtn\n"
                                         "1.1 grown-up\n"
                                         "1.5 quit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_GT(first.first("prefs ConsentSet 0"), 1.0);
    const Launch second = launchGame(dir, "1.0 quit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.count("prefs ConsentSet"), 0) << "nothing overwrites the answer";
    EXPECT_GT(second.count("ads request"), 0);
    EXPECT_EQ(second.count("ads request keyword=game npa=1 child=1"), second.count("ads request"))
        << "every request is non-personalised and child-directed";
    EXPECT_EQ(second.count("ads initialize") - second.count("ads initialized"), 1)
        << "the ad service starts once";
    EXPECT_NE(readFile(dir / "prefs.txt").find("ConsentSet=0"), std::string::npos);
}

// Closed with the ads question still open: nothing is assumed. No answer is stored, every ad is
// asked for as not personalised and for children, and the question is there at the next launch.
TEST(ConsentEndToEnd, ClosedBeforeTheAnswerTheQuestionComesBackAndNothingIsAssumed) {
    TempDir dir;
    const Launch first = launchGame(dir, "0.5 tap @PolicyGate/PolicyAcceptBtn\n"
                                         "0.7 grown-up\n"
                                         "1.5 quit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.count("prefs ConsentSet"), 0);
    EXPECT_GT(first.count("ads request"), 0);
    EXPECT_EQ(first.count("ads request keyword=game npa=1 child=1"), first.count("ads request"));
    EXPECT_EQ(first.count("ads consent"), 0) << "the mediated network is told nothing yet";
    EXPECT_EQ(readFile(dir / "prefs.txt").find("ConsentSet"), std::string::npos);

    // The Decline button can be pressed only if the question shows: a script's tap on a hidden
    // button stops the run.
    const Launch second = launchGame(dir, "0.5 tap @ConsentAndPrivacy/ConsentPanel/DeclineBtn\n"
                                          "0.7 grown-up\n"
                                          "1.0 quit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.count("prefs ConsentSet 0"), 1);
    EXPECT_EQ(second.count("ads consent false"), 1) << "the answer reaches the mediated network";
}

} // namespace
} // namespace sq::test
