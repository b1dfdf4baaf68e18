/*
 * Builds the tree of fields that mirrors RemoteValuesLoad and answers questions about keys, depth
 * and permitted texts. Each node joins a key with a value kind, a text rule and a function that
 * turns the parent object's address into the member's, so a caller can walk the schema and a live
 * object in step. Templates derive kind and locator from a member pointer, and macros derive the
 * key from the member's name. The group functions assemble the records, which BuildRoot hangs
 * under a nameless root when the schema is first asked for.
 */
#include "game/ads/RemoteConfigSchema.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "game/ads/RemoteValuesLoad.h"

namespace game {
namespace {

template <class>
struct MemberTraits;
// Splits a member pointer into owner and value type: &BannerRecord::AdSize gives BannerRecord and
// std::string.
template <class C, class M>
struct MemberTraits<M C::*> {
  using Class = C;
  using Type = M;
};

// The member is a template argument, so each one gets a plain function of its own with no state to
// carry. The parent must really point to an object of the member's class; through void* the
// compiler cannot check that.
template <auto Member>
void* Locate(void* parent) {
  using Class = typename MemberTraits<decltype(Member)>::Class;
  return &(static_cast<Class*>(parent)->*Member);
}

// Types outside the four scalars count as records, so a double member, for one, would be refused
// by the assertion in Leaf instead of being read as a number.
template <class T>
constexpr ConfigValueKind KindOf() {
  if constexpr (std::is_same_v<T, bool>) return ConfigValueKind::Bool;
  else if constexpr (std::is_same_v<T, int>) return ConfigValueKind::Int;
  else if constexpr (std::is_same_v<T, float>) return ConfigValueKind::Float;
  else if constexpr (std::is_same_v<T, std::string>) return ConfigValueKind::String;
  else return ConfigValueKind::Record;
}

template <auto Member>
ConfigField Leaf(std::string_view key, ConfigTextRule rule = ConfigTextRule::None) {
  using Type = typename MemberTraits<decltype(Member)>::Type;
  static_assert(KindOf<Type>() != ConfigValueKind::Record, "a leaf must be bool, int, float or string");
  return ConfigField{key, KindOf<Type>(), rule, &Locate<Member>, {}};
}

// The children must be made from members of the type this member has, because their locators
// receive the address this one returns. The compiler does not compare the two.
template <auto Member>
ConfigField Record(std::string_view key, std::vector<ConfigField> children) {
  return ConfigField{key, ConfigValueKind::Record, ConfigTextRule::None, &Locate<Member>, std::move(children)};
}

// The key is the member's own name, so a key can never drift from its field.
#define PR_LEAF(Class, member, ...) Leaf<&Class::member>(#member __VA_OPT__(, ) __VA_ARGS__)
// A braced list passed as children needs parentheses around it, since the preprocessor would
// otherwise split it at its commas.
#define PR_RECORD(Class, member, children) Record<&Class::member>(#member, children)

// One record per placement of a group, in the order PlacementList.h lists them.
#define PR_APP_OPEN_PLACEMENT(Class, key) PR_RECORD(AppOpen, key, shape),
// The name shape is not a parameter: it is a local variable of the function that expands the list,
// and each placement takes a copy of it as its children. The trailing comma separates the entries
// of that list.
#define PR_BANNER_PLACEMENT(Class, key) PR_RECORD(Banner, key, shape),
#define PR_SQUARE_BANNER_PLACEMENT(Class, key) PR_RECORD(SquareBanner, key, shape),
#define PR_INTERSTITIAL_PLACEMENT(Class, key) PR_RECORD(Interstitial, key, shape),
#define PR_REWARDED_PLACEMENT(Class, key) PR_RECORD(Rewarded, key, shape),

// The network rule is a parameter because the groups share these two fields but not the networks
// they permit.
std::vector<ConfigField> PlacementShape(ConfigTextRule network) {
  return {PR_LEAF(PlacementRecord, AdStatus), PR_LEAF(PlacementRecord, AdType, network)};
}

std::vector<ConfigField> BannerShape() {
  return {PR_LEAF(BannerRecord, AdStatus), PR_LEAF(BannerRecord, AdType, ConfigTextRule::BannerNetwork),
          PR_LEAF(BannerRecord, AdSize, ConfigTextRule::BannerSize),
          PR_LEAF(BannerRecord, BannerPosition, ConfigTextRule::ScreenPosition)};
}

std::vector<ConfigField> SquareBannerShape() {
  return {PR_LEAF(SquareBannerRecord, AdStatus),
          PR_LEAF(SquareBannerRecord, AdType, ConfigTextRule::BannerNetwork),
          PR_LEAF(SquareBannerRecord, SqaureBannerPosition, ConfigTextRule::ScreenPosition)};
}

// The ids carry no text rule, so a string of any content is taken without an UnknownText finding.
ConfigField AdIdsRecord() {
  std::vector<ConfigField> admob{
      PR_LEAF(AdmobIds, AdmobBannerId1),       PR_LEAF(AdmobIds, AdmobBannerId2),
      PR_LEAF(AdmobIds, AdmobBannerId3),       PR_LEAF(AdmobIds, AdmobSquareBannerId1),
      PR_LEAF(AdmobIds, AdmobSquareBannerId2), PR_LEAF(AdmobIds, AdmobSquareBannerId3),
      PR_LEAF(AdmobIds, AdmobIntersitialId1),  PR_LEAF(AdmobIds, AdmobIntersitialId2),
      PR_LEAF(AdmobIds, AdmobIntersitialId3),  PR_LEAF(AdmobIds, AdmobRewardedId1),
      PR_LEAF(AdmobIds, AdmobRewardedId2),     PR_LEAF(AdmobIds, AdmobRewardedId3),
      PR_LEAF(AdmobIds, AdmobAppOpenId)};
  std::vector<ConfigField> max{PR_LEAF(MaxIds, MaxBannerId), PR_LEAF(MaxIds, MaxIntersitialId),
                               PR_LEAF(MaxIds, MaxRewardedId), PR_LEAF(MaxIds, MaxMRecId)};
  // In the outer record AdIds names the member of RemoteValuesLoad; in the inner ones it names the
  // struct that holds AdmobIds and MaxIds.
  return PR_RECORD(RemoteValuesLoad, AdIds, (std::vector<ConfigField>{PR_RECORD(AdIds, AdmobIds, admob),
                                                                        PR_RECORD(AdIds, MaxIds, max)}));
}

ConfigField AppOpenRecord() {
  // This local must be called shape, as the placement macro refers to it by that name; the other
  // groups do the same.
  const auto shape = PlacementShape(ConfigTextRule::AppOpenNetwork);
  return PR_RECORD(RemoteValuesLoad, AppOpen,
                   (std::vector<ConfigField>{PR_APP_OPEN_PLACEMENTS(PR_APP_OPEN_PLACEMENT)}));
}

ConfigField BannerGroup() {
  const auto shape = BannerShape();
  return PR_RECORD(RemoteValuesLoad, Banner,
                   (std::vector<ConfigField>{PR_BANNER_PLACEMENTS(PR_BANNER_PLACEMENT)}));
}

ConfigField SquareBannerGroup() {
  const auto shape = SquareBannerShape();
  return PR_RECORD(RemoteValuesLoad, SquareBanner,
                   (std::vector<ConfigField>{PR_SQUARE_BANNER_PLACEMENTS(PR_SQUARE_BANNER_PLACEMENT)}));
}

ConfigField InterstitialGroup() {
  // This rule also permits "TimerAd", a text that a rewarded or app-open placement would have
  // reported as unknown.
  const auto shape = PlacementShape(ConfigTextRule::InterstitialNetwork);
  return PR_RECORD(RemoteValuesLoad, Interstitial,
                   (std::vector<ConfigField>{PR_INTERSTITIAL_PLACEMENTS(PR_INTERSTITIAL_PLACEMENT)}));
}

ConfigField RewardedGroup() {
  const auto shape = PlacementShape(ConfigTextRule::RewardedNetwork);
  return PR_RECORD(RemoteValuesLoad, Rewarded,
                   (std::vector<ConfigField>{PR_REWARDED_PLACEMENTS(PR_REWARDED_PLACEMENT)}));
}

// The fields sit directly in this record, with no placement level between. The keys follow the
// members letter for letter, so SquareBannerPosition and AdBreakSqaureBannerType keep their
// different spellings.
ConfigField AdBreakRecord() {
  using R = AdBreakInterstitial;
  return PR_RECORD(RemoteValuesLoad, AdBreak_Interstitial,
                   (std::vector<ConfigField>{PR_LEAF(R, AdStatus),
                                             PR_LEAF(R, AdType, ConfigTextRule::InterstitialNetwork),
                                             PR_LEAF(R, AdBreakPanelTimer),
                                             PR_LEAF(R, AdBreakAdTimer),
                                             PR_LEAF(R, AdBreakSquareBanner),
                                             PR_LEAF(R, SquareBannerPosition, ConfigTextRule::ScreenPosition),
                                             PR_LEAF(R, AdBreakSqaureBannerType, ConfigTextRule::BannerNetwork),
                                             PR_LEAF(R, AdBreakBanner),
                                             PR_LEAF(R, BannerAdSize, ConfigTextRule::BannerSize),
                                             PR_LEAF(R, BannerPosition, ConfigTextRule::ScreenPosition),
                                             PR_LEAF(R, AdBreakBannerType, ConfigTextRule::BannerNetwork)}));
}

// These records come back as a list because each one hangs directly under the root, with no group
// around them.
std::vector<ConfigField> TimerRecords() {
  return {
      PR_RECORD(RemoteValuesLoad, DelayAds_Work,
                (std::vector<ConfigField>{PR_LEAF(DelayAdsWork, DelayTimer), PR_LEAF(DelayAdsWork, AdsDelay_Timer)})),
      PR_RECORD(RemoteValuesLoad, Initial_GearUpTimerWork,
                (std::vector<ConfigField>{PR_LEAF(InitialGearUpTimerWork, InitialTimer),
                                          PR_LEAF(InitialGearUpTimerWork, InitialDelay_Timer)})),
      PR_RECORD(RemoteValuesLoad, Interstitial_LoadingPanel,
                (std::vector<ConfigField>{PR_LEAF(InterstitialLoadingPanel, ShowPanel),
                                          PR_LEAF(InterstitialLoadingPanel, Interstitial_AdTimer)})),
      PR_RECORD(RemoteValuesLoad, RateUs_Panel,
                (std::vector<ConfigField>{PR_LEAF(RateUsPanel, ShowPanel), PR_LEAF(RateUsPanel, ShowAfterLevel)})),
      PR_RECORD(RemoteValuesLoad, Other_Varibles,
                (std::vector<ConfigField>{
                    PR_LEAF(OtherVaribles, Check_Device_Internet), PR_LEAF(OtherVaribles, CoreGameplayLoop),
                    PR_LEAF(OtherVaribles, Menu_To_Gameplay), PR_LEAF(OtherVaribles, Min_Total_RAM),
                    PR_LEAF(OtherVaribles, Available_RAM_Threshold)})),
  };
}

#undef PR_APP_OPEN_PLACEMENT
#undef PR_BANNER_PLACEMENT
#undef PR_SQUARE_BANNER_PLACEMENT
#undef PR_INTERSTITIAL_PLACEMENT
#undef PR_REWARDED_PLACEMENT
#undef PR_LEAF
#undef PR_RECORD

// The root has no parent to be found in, so its locator hands back the address it was given.
void* Identity(void* root) { return root; }

ConfigField BuildRoot() {
  ConfigField root{"", ConfigValueKind::Record, ConfigTextRule::None, &Identity, {}};
  // The order matters to the checker's hints: its search takes the first match, so a key shared by
  // many records is placed in the earliest one that has it.
  root.children = {AdIdsRecord(), AppOpenRecord(), BannerGroup(), SquareBannerGroup(),
                   InterstitialGroup(), RewardedGroup(), AdBreakRecord()};
  // Moving hands over each record's child list instead of copying it.
  for (auto& timer : TimerRecords()) root.children.push_back(std::move(timer));
  return root;
}

// Counts levels of records and leaves out the scalar fields: the root, Banner and one placement
// make 3, while the root and RateUs_Panel make 2.
int DepthOf(const ConfigField& field) {
  int deepest = 0;
  for (const auto& child : field.children)
    if (child.kind == ConfigValueKind::Record) deepest = std::max(deepest, DepthOf(child));
  return deepest + 1;
}

// The texts are compared letter for letter, so "Max" does not pass for "MAX".
constexpr std::array<std::string_view, 2> kTwoNetworks{"Admob", "MAX"};
constexpr std::array<std::string_view, 3> kInterstitialNetworks{"Admob", "MAX", "TimerAd"};
constexpr std::array<std::string_view, 4> kBannerSizes{"Banner", "Adaptive", "Smart", "Collapsible"};
constexpr std::array<std::string_view, 9> kPositions{"TopLeft",    "TopCenter",  "TopRight",
                                                     "Center",     "CenterLeft", "CenterRight",
                                                     "BottomLeft", "BottomCenter", "BottomRight"};

}  // namespace

// Matches the exact spelling, case included. The result points into children, so it lasts as long
// as that list is left unchanged; a scalar field has no children and gives null.
const ConfigField* ConfigField::Child(std::string_view name) const {
  for (const auto& child : children)
    if (child.key == name) return &child;
  return nullptr;
}

const ConfigField& RemoteConfigSchema::Root() {
  // Built by the first call, and the language makes that safe when several threads arrive at once.
  // Nodes can be held by pointer afterwards, since the tree is constant and stays in place.
  static const ConfigField root = BuildRoot();
  return root;
}

int RemoteConfigSchema::MaxDepth() {
  // Derived from the tree, so a record nested deeper in the schema raises the reader's limit by
  // itself.
  static const int depth = DepthOf(Root());
  return depth;
}

// The spans refer to constants that live as long as the program, so a caller may keep them.
std::span<const std::string_view> RemoteConfigSchema::AllowedTexts(ConfigTextRule rule) {
  switch (rule) {
    case ConfigTextRule::BannerNetwork:
    case ConfigTextRule::RewardedNetwork:
    case ConfigTextRule::AppOpenNetwork: return kTwoNetworks;
    case ConfigTextRule::InterstitialNetwork: return kInterstitialNetworks;
    case ConfigTextRule::BannerSize: return kBannerSizes;
    case ConfigTextRule::ScreenPosition: return kPositions;
    case ConfigTextRule::None: break;
  }
  return {};
}

bool RemoteConfigSchema::IsAllowedText(ConfigTextRule rule, std::string_view text) {
  // Must come before the lookup: the list for None is empty, and searching it would refuse every
  // text.
  if (rule == ConfigTextRule::None) return true;
  const auto allowed = AllowedTexts(rule);
  return std::find(allowed.begin(), allowed.end(), text) != allowed.end();
}

// The names bring their article because messages are built around them, as in "expected a bool,
// got a string" or "value out of range for a 32-bit integer".
std::string_view RemoteConfigSchema::KindName(ConfigValueKind kind) {
  switch (kind) {
    case ConfigValueKind::Record: return "an object";
    case ConfigValueKind::Bool: return "a bool";
    case ConfigValueKind::Int: return "a 32-bit integer";
    case ConfigValueKind::Float: return "a number";
    case ConfigValueKind::String: return "a string";
  }
  return "a value";
}

}  // namespace game
