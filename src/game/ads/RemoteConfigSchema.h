#pragma once
// A description of the configuration tree that the document reader walks: every key, the
// JSON type its value must have, the texts a string may hold, and how to reach the field
// from its parent record. The merge and the studio's checker share it, so the two can
// never disagree about which keys exist.
#include <span>
#include <string_view>
#include <vector>

namespace game {

enum class ConfigValueKind { Record, Bool, Int, Float, String };

/// Which closed set of texts a string field is meant to hold.
enum class ConfigTextRule {
  None,
  BannerNetwork,        ///< banner and square-banner networks
  InterstitialNetwork,  ///< interstitial networks, with the no-show "TimerAd"
  RewardedNetwork,
  AppOpenNetwork,
  BannerSize,
  ScreenPosition,
};

struct ConfigField {
  std::string_view key;
  ConfigValueKind kind = ConfigValueKind::Record;
  ConfigTextRule rule = ConfigTextRule::None;
  /// From the parent record's address to this field's address.
  void* (*locate)(void* parent) = nullptr;
  std::vector<ConfigField> children;

  /// The child record or leaf named `name` exactly, or null.
  const ConfigField* Child(std::string_view name) const;
};

class RemoteConfigSchema {
 public:
  /// The root record, `RemoteValuesLoad`; its `locate` is the identity.
  static const ConfigField& Root();
  /// Deepest object nesting the tree has (the root object counts as 1).
  static int MaxDepth();
  /// The texts a field under `rule` may hold; empty for ConfigTextRule::None.
  static std::span<const std::string_view> AllowedTexts(ConfigTextRule rule);
  /// True when `text` is one of the allowed texts of `rule` (always true for None).
  static bool IsAllowedText(ConfigTextRule rule, std::string_view text);
  /// Short human name of a field kind, "a bool", "an integer", ...
  static std::string_view KindName(ConfigValueKind kind);
};

}  // namespace game
