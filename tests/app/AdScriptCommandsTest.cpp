// The simulated ads as QA plays them from a script: what is on the screen, videos watched,
// skipped and left for the store page, the app leaving and coming back, and the networks'
// behaviour set from the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptRunFixture.h"

namespace {

// Plays short scripts against the simulated ads and compares the exit status, the printed lines
// and the error text. A script that goes through gives 0, and one with a refused command gives 2
// and a message. Settings, where a test needs it, has to come before Run, because it changes the
// options the run starts with.
class AdScriptTest : public app_test::ScriptRunFixture {
 protected:
  // The data folder may not exist before the first run, so it is made here; making one that exists
  // does no harm. The file is closed before its path goes into the options.
  void Settings(const std::string& json) {
    std::filesystem::create_directories(dataDir_);
    const auto file = dataDir_ / "settings.json";
    std::ofstream(file) << json;
    options_.settingsFile = file.string();
  }
};

TEST_F(AdScriptTest, ComingBackToTheAppOpensTheAppOpenAdWhichContinuesToTheGame) {
  // The whole output is compared, so the ad must appear after the return to the app and be gone
  // after one close, with nothing else printed in between.
  const auto run = Run(
      "wait 3\nprint ad fullscreen\napp background\napp foreground\nwait 0.1\n"
      "print ad fullscreen\nad close\nprint ad fullscreen\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "ad fullscreen none\nad fullscreen appopen Admob 00013\nad closed\nad fullscreen none\n");
}

TEST_F(AdScriptTest, AWatchedVideoPaysItsRewardASkippedOneDoesNot) {
  // The same placement is played twice, skipped and then watched. Since the full output is
  // compared, a "reward paid" line after the skip would fail the test.
  const auto run = Run(
      "wait 3\nplacement DirectControlled_Rewarded_Ad\nprint ad fullscreen\nad skip\n"
      "placement DirectControlled_Rewarded_Ad\nad watch\nwait 0.5\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "placement DirectControlled_Rewarded_Ad\nad fullscreen rewarded MAX 00019\nrewarded video skipped\n"
            "placement DirectControlled_Rewarded_Ad\nreward paid DirectControlled_Rewarded_Ad\n"
            "rewarded video watched to its end\n");
}

TEST_F(AdScriptTest, ABannerShowsWhereItsPlacementSaysUntilHidden) {
  const auto run = Run("wait 3\nprint ad banner\nplacement Show_GamePlay_Banner_Ad\nwait 0.5\nprint ad banner\n"
                       "placement Hide_All_Banner_Ad\nprint ad banner\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The text between the network's name and the size is left open here; the size and the number
  // after it are checked on their own below.
  EXPECT_NE(run.out.find("ad banner none\nplacement Show_GamePlay_Banner_Ad\nad banner MAX "), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" 320x50 00017\n"), std::string::npos) << run.out;
  // The last 15 characters are exactly "ad banner none" and its newline. Looking at the end
  // matters, because the first reading, before the banner was shown, prints the same line.
  EXPECT_EQ(run.out.substr(run.out.size() - 15), "ad banner none\n") << run.out;
}

TEST_F(AdScriptTest, UnfilledNetworksShowTheNoAdNotice) {
  // Both networks get a fill rate of 0, so neither can supply the video in place of the other.
  Settings(R"({"ads": {"Admob": {"rewarded": {"fillRate": 0}}, "MAX": {"rewarded": {"fillRate": 0}}}})");
  const auto run = Run("wait 3\nplacement DirectControlled_Rewarded_Ad\nprint ad fullscreen\nprint toast\nwait 3\n"
                       "print toast\nad watch\n");
  // The status comes from the closing "ad watch", which has no video to act on. The second toast
  // reading, three seconds after the first, shows that the notice goes away by itself.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("ad fullscreen none\ntoast No Ad Availble!\ntoast none\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("ad watch: no rewarded video is up"), std::string::npos) << run.err;
}

TEST_F(AdScriptTest, WrongUseSaysWhatIsAllowed) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Each wrong line gets a run of its own, so one refusal cannot hide the next.
  for (const Case& c : {Case{"ad close", "ad close: no full-screen ad is up"},
                        Case{"ad skip", "ad skip: no full-screen ad is up"},
                        Case{"ad dance", "ad: no command 'dance' (close, watch, skip, tap)"},
                        Case{"app sideways", "usage: app background|foreground|clock HOURS"},
                        Case{"app clock -2", "app clock: the phone's clock only moves on"},
                        Case{"print ad popup", "print ad: no reading 'popup' (banner, mrec, fullscreen)"}}) {
    const auto run = Run(std::string("wait 0.1\n") + c.line + "\n");
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << c.line << ": " << run.err;
  }
}

TEST_F(AdScriptTest, ARewardedVideoStillPlayingIsNotClosedButWatchedOrSkipped) {
  // "ad close" is refused while the video plays, so a script has to say whether the reward was
  // earned, with watch or skip.
  const auto run = Run("wait 3\nplacement DirectControlled_Rewarded_Ad\nad close\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("the rewarded video is still playing"), std::string::npos) << run.err;
}

}  // namespace
