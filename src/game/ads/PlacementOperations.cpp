/*
 * Lets code run a RemoteValues ad operation by its name in text, as a script would. One constant
 * table pairs each name with a small function that makes the call and with a flag telling whether
 * the operation takes a reward. FindPlacementOperation looks up a single entry, and
 * PlacementOperations exposes the whole table for listing. All entries share one call shape, so a
 * caller passes the RemoteValues object and a callback without knowing which operation it has.
 */
#include "game/ads/PlacementOperations.h"

#include <utility>

namespace game {
namespace {

// Operations that take a placement name report one of their own; scripts name them "Script".
constexpr const char* kScriptPlacement = "Script";

// The four macros build one row each. #op turns the member's name into the row's text, so the name
// and the call cannot drift apart, and renaming a member breaks the build here. This form drops
// the callback it is given, so a reward passed to a plain operation never runs.
#define PR_PLAIN(op) {#op, [](RemoteValues& r, RemoteValues::RewardCallback) { r.op(); }, false}
// Also drops the callback, but fills in the placement name the operation requires.
#define PR_NAMED(op) {#op, [](RemoteValues& r, RemoteValues::RewardCallback) { r.op(kScriptPlacement); }, false}
// The callback is moved on to the operation, and the closing true marks the row as one that takes
// a reward.
#define PR_REWARDED(op) {#op, [](RemoteValues& r, RemoteValues::RewardCallback cb) { r.op(std::move(cb)); }, true}
// The reward goes first and the placement name second, matching the order these operations take
// them in.
#define PR_NAMED_REWARDED(op) \
  {#op, [](RemoteValues& r, RemoteValues::RewardCallback cb) { r.op(std::move(cb), kScriptPlacement); }, true}

// A new operation becomes reachable by name once it has a row here. Choose the macro by the
// member's parameters: none, a name, a reward, or a reward and a name. A mismatch such as PR_PLAIN
// on an operation that needs a reward does not compile.
const PlacementOperation kOperations[] = {
    PR_PLAIN(Show_PrivacyPolicy_Banner_Ad),
    PR_PLAIN(Show_MainMenuScreen_Banner_Ad),
    PR_PLAIN(Show_VehicleSelection_Banner_Ad),
    PR_PLAIN(Show_ModeSelection_Banner_Ad),
    PR_PLAIN(Show_LevelSelection_Banner_Ad),
    PR_PLAIN(Show_IAPScreen_Banner_Ad),
    PR_PLAIN(Show_GamePlay_Banner_Ad),
    PR_PLAIN(Show_GameComplete_Banner_Ad),
    PR_PLAIN(Show_GameFail_Banner_Ad),
    PR_PLAIN(Show_GameTimeUp_Banner_Ad),
    PR_PLAIN(Show_PauseMenu_Banner_Ad),
    PR_PLAIN(Show_AdBreak_Banner_Ad),
    PR_PLAIN(Hide_All_Banner_Ad),
    PR_PLAIN(Show_ExitPanel_SquareBanner_Ad),
    PR_PLAIN(Show_LoadingScreen_SquareBanner_Ad),
    PR_PLAIN(Show_Gameplay_SquareBanner_Ad),
    PR_PLAIN(Show_ModeSelection_SquareBanner_Ad),
    PR_PLAIN(Show_PauseMenu_SquareBanner_Ad),
    PR_PLAIN(Show_GameOver_SquareBanner_Ad),
    PR_PLAIN(Show_SettingPanel_SquareBanner_Ad),
    PR_PLAIN(Show_DirectControlled_SquareBanner_Ad),
    PR_PLAIN(Show_AdBreakPanel_SquareBanner_Ad),
    PR_PLAIN(Hide_All_SquareBanner_Ad),
    PR_PLAIN(ShowLoadingAd),
    PR_PLAIN(HideLoadingAd),
    PR_PLAIN(Show_Admob_Banner_Top),
    PR_PLAIN(Show_Admob_Banner_Top_Right),
    PR_PLAIN(Show_Admob_Banner_Top_Left),
    PR_PLAIN(Show_Admob_Banner_Bottom),
    PR_PLAIN(Show_Admob_Banner_Bottom_Right),
    PR_PLAIN(Show_Admob_Banner_Bottom_Left),
    PR_PLAIN(Show_Admob_AdaptiveBanner_Top),
    PR_PLAIN(Show_Admob_AdaptiveBanner_Bottom),
    PR_PLAIN(Show_MAX_Banner_Top),
    PR_PLAIN(Show_MAX_Banner_TopLeft),
    PR_PLAIN(Show_MAX_Banner_TopRight),
    PR_PLAIN(Show_MAX_Banner_Center),
    PR_PLAIN(Show_MAX_Banner_CenterLeft),
    PR_PLAIN(Show_MAX_Banner_CenterRight),
    PR_PLAIN(Show_MAX_Banner_Bottom),
    PR_PLAIN(Show_MAX_Banner_BottomLeft),
    PR_PLAIN(Show_MAX_Banner_BottomRight),
    PR_PLAIN(Hide_Admob_Banner),
    PR_PLAIN(Hide_MAX_Banner),
    PR_PLAIN(MainMenuPlay_Interstitial_Ad),
    PR_PLAIN(PauseButton_Interstitial_Ad),
    PR_PLAIN(PauseHome_Interstitial_Ad),
    PR_PLAIN(GameOverStart_Interstitial_Ad),
    PR_PLAIN(GameOverHome_Interstitial_Ad),
    PR_PLAIN(GarageSelection_Interstitial_Ad),
    PR_PLAIN(ModeSelection_Interstitial_Ad),
    PR_PLAIN(LevelSelection_Interstitial_Ad),
    PR_PLAIN(EnvironmentSelection_Interstitial_Ad),
    PR_PLAIN(CharacterSelection_Interstitial_Ad),
    PR_PLAIN(Back_LevelToMode_Interstitial_Ad),
    PR_PLAIN(Back_ModeToGarage_Interstitial_Ad),
    PR_PLAIN(Back_GarageToMainMenu_Interstitial_Ad),
    PR_PLAIN(ExitButton_Interstitial_Ad),
    PR_PLAIN(GameOverNext_Interstitial_Ad),
    PR_PLAIN(GameOverNextToGarage_Interstitial_Ad),
    PR_PLAIN(GameCompleteRestart_Interstitial_Ad),
    PR_PLAIN(GameFailedRestart_Interstitial_Ad),
    PR_PLAIN(PauseRestart_Interstitial_Ad),
    PR_PLAIN(ShowAdBreakInterstitial_Ad),
    PR_PLAIN(Start_FreeMode_RandomAdBreak),
    PR_PLAIN(Stop_FreeMode_RandomAdBreak),
    PR_PLAIN(TestRewardedCallMAX),
    PR_PLAIN(TestRewardedCallAdmob),
    PR_PLAIN(OnPause_AppOpen_Ad),
    PR_PLAIN(RateUs_AppOpen_Ad),
    PR_PLAIN(MoreGames_AppOpen_Ad),
    PR_PLAIN(CrossPromo_AppOpen_Ad),
    PR_PLAIN(PrivacyPolicy_AppOpen_Ad),
    PR_PLAIN(ShowAppOpenAd),
    PR_NAMED(DirectControlled_Interstitial_Ad),
    PR_NAMED(Show_Admob_Direct_Interstitial),
    PR_NAMED(Show_Max_Direct_Interstitial),
    PR_REWARDED(ModeSelection3x_Rewarded_Ad),
    PR_REWARDED(DailyReward2x_Rewarded_Ad),
    PR_REWARDED(ShopPanelFreeCoins_Rewarded_Ad),
    PR_REWARDED(UnlockMission_Rewarded_Ad),
    PR_REWARDED(FuelGameplay_Rewarded_Ad),
    PR_REWARDED(TimeGameplay_Rewarded_Ad),
    PR_REWARDED(HealthGameplay_Rewarded_Ad),
    PR_REWARDED(FreeCoinsVehicleSelection_Rewarded_Ad),
    PR_REWARDED(TryCarVideo_Rewarded_Ad),
    PR_REWARDED(UnlockTrialCar_Rewarded_Ad),
    PR_REWARDED(SkipMissionGameFailed_Rewarded_Ad),
    PR_REWARDED(MissionComplete2xReward_Rewarded_Ad),
    PR_REWARDED(SkipMissionGamePlay_Rewarded_Ad),
    PR_REWARDED(Revive_Rewarded_Ad),
    PR_REWARDED(UnlockVehicle_Rewarded_Ad),
    PR_NAMED_REWARDED(DirectControlled_Rewarded_Ad),
    PR_NAMED_REWARDED(Show_Rewarded_Video),
    PR_NAMED_REWARDED(Show_Direct_Rewarded_Video),
};

#undef PR_PLAIN
#undef PR_NAMED
#undef PR_REWARDED
#undef PR_NAMED_REWARDED

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run and its
// entries are read-only.
std::span<const PlacementOperation> PlacementOperations() { return kOperations; }

// Scans from the top and compares the full text, case included: "Hide_MAX_Banner" finds its row,
// while "hide_max_banner" gives null. Callers must test for null before using the result. The
// pointer leads into the static table, so it must not be deleted.
const PlacementOperation* FindPlacementOperation(std::string_view name) {
  for (const auto& operation : kOperations) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

}  // namespace game
