/*
 * Checks how NetCheckerUser turns connectivity answers into the no-internet panel, the paused game
 * and the InternetAccess flag. A test supplies an answer through the rig, which delivers it on the
 * main thread at the next frame, and then runs frames so the panel can react. Two configuration
 * switches must both be on for the panel to show; they are set after the rig has built the panels.
 */
#include "game/menus/NetCheckerUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/menus/AppPanelsRig.h"

namespace game {
namespace {

using platform::NetStatus;
using platform::NetworkReachability;
using test::AppPanelsRig;

constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr auto kCarrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto kNone = NetworkReachability::NotReachable;

struct Case {
  const char* what;
  NetStatus status;
  NetworkReachability reachability;
  bool checkDeviceInternet;
  bool checkInternet;
  bool panelShown;
};

// Runs the one test body below once per Case, each time with a freshly built rig.
class NoInternetPanel : public ::testing::TestWithParam<Case> {};

TEST_P(NoInternetPanel, FollowsTheStatusWhileTheConfigurationAsksAndPausesTheGame) {
  const Case& c = GetParam();
  AppPanelsRig rig;
  rig.remote->LoadRemoteValues.Other_Varibles.Check_Device_Internet = c.checkDeviceInternet;
  rig.remote->CheckInternet = c.checkInternet;
  rig.net->Answer(c.status, c.reachability);
  rig.Run(0.1);
  EXPECT_EQ(rig.Shown("NoInternet"), c.panelShown);
  EXPECT_EQ(rig.engine.time.timeScale, c.panelShown ? 0.f : 1.f);
  // With a switch off, the hidden panel says nothing about the connection, so InternetAccess is
  // compared with it just when both switches are on.
  if (c.checkDeviceInternet && c.checkInternet) {
    EXPECT_EQ(NetCheckerUser::Instance->InternetAccess, !c.panelShown);
  }
}

// Being connected is not sufficient: the third case reports Connected with no reachable network
// and still shows the panel. A pending check also counts as no internet. The last two cases turn
// off one switch each, and either one keeps the panel away.
INSTANTIATE_TEST_SUITE_P(
    Statuses, NoInternetPanel,
    ::testing::Values(Case{"connected on a local network", NetStatus::Connected, kLan, true, true, false},
                      Case{"connected on mobile data", NetStatus::Connected, kCarrier, true, true, false},
                      Case{"connected but no network reachable", NetStatus::Connected, kNone, true, true, true},
                      Case{"nothing answers", NetStatus::NoDNSConnection, kLan, true, true, true},
                      Case{"a login page answers", NetStatus::WalledGarden, kLan, true, true, true},
                      Case{"no answer yet", NetStatus::PendingCheck, kLan, true, true, true},
                      Case{"the configuration does not ask", NetStatus::NoDNSConnection, kNone, false, true, false},
                      Case{"no interstitial copied the switch yet", NetStatus::NoDNSConnection, kNone, true, false,
                           false}),
    [](const auto& test) {
      // GoogleTest accepts letters, digits and underscores in parameter names, so other characters
      // are replaced: "no answer yet" becomes "no_answer_yet". The cast is needed because isalnum
      // is undefined for negative char values.
      std::string name = test.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(NetCheckerUser, StartsCheckingWhenCreatedAndThePanelGoesWhenTheConnectionComesBack) {
  AppPanelsRig rig;
  EXPECT_EQ(rig.net->starts, 1);
  rig.remote->LoadRemoteValues.Other_Varibles.Check_Device_Internet = true;
  rig.remote->CheckInternet = true;
  rig.net->Answer(NetStatus::NoDNSConnection, kNone);
  rig.Run(0.1);
  ASSERT_TRUE(rig.Shown("NoInternet"));
  const double pausedAt = rig.engine.time.time;
  // Run counts its own frames instead of reading game time, so it finishes even while the time
  // scale is 0. The later answer must also get through during the pause, or the panel could not
  // close.
  rig.Run(1.0);
  EXPECT_EQ(rig.engine.time.time, pausedAt) << "the game stands still behind the panel";
  rig.net->Answer(NetStatus::Connected, kLan);
  rig.Run(0.1);
  EXPECT_FALSE(rig.Shown("NoInternet"));
  EXPECT_EQ(rig.engine.time.timeScale, 1.f);
  EXPECT_TRUE(NetCheckerUser::Instance->InternetAccess);
}

// The first Connected answer is ignored because CheckInternet is off. Once it is on, WalledGarden
// leaves the flag false and the next Connected sets it, so the change comes from a new answer and
// not from flipping the switch.
TEST(NetCheckerUser, TheStatusEventSetsInternetAccessOnlyWhenTheGameChecks) {
  AppPanelsRig rig;
  rig.net->Answer(NetStatus::Connected, kLan);
  rig.Run(0.05);
  EXPECT_FALSE(NetCheckerUser::Instance->InternetAccess) << "without CheckInternet the event changes nothing";
  rig.remote->CheckInternet = true;
  rig.net->Answer(NetStatus::WalledGarden, kLan);
  rig.Run(0.05);
  EXPECT_FALSE(NetCheckerUser::Instance->InternetAccess);
  rig.net->Answer(NetStatus::Connected, kLan);
  rig.Run(0.05);
  EXPECT_TRUE(NetCheckerUser::Instance->InternetAccess);
}

// The panel stays up for about sixty frames in the first showing, yet one line is expected.
// Reconnecting ends that showing, so the next failure logs again and brings the total to 2.
TEST(NetCheckerUser, SaysNoInternetOncePerShowingWhenDebugLogsAreOn) {
  AppPanelsRig rig;
  std::vector<std::string> lines;
  engine::log::SetQuiet(true);
  const int id = engine::log::AddListener([&](engine::log::Level, std::string_view line) {
    if (line.find("No internet") != std::string_view::npos) lines.emplace_back(line);
  });
  rig.remote->LoadRemoteValues.Other_Varibles.Check_Device_Internet = true;
  rig.remote->CheckInternet = true;
  rig.remote->ShowDebugLogs = true;
  rig.net->Answer(NetStatus::NoDNSConnection, kLan);
  rig.Run(1.0);
  EXPECT_EQ(lines.size(), 1u);
  rig.net->Answer(NetStatus::Connected, kLan);
  rig.Run(0.1);
  rig.net->Answer(NetStatus::WalledGarden, kLan);
  rig.Run(0.5);
  EXPECT_EQ(lines.size(), 2u);
  // The listener captures the local lines by reference, so it has to be removed before the
  // function returns. Quiet mode is global too and is restored for the tests that follow.
  engine::log::RemoveListener(id);
  engine::log::SetQuiet(false);
}

}  // namespace
}  // namespace game
