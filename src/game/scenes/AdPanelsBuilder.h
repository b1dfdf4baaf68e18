#pragma once
// The panels the ad placements show over any screen: the interstitial loading panel, the
// ad-break panel and the consent form. They live on their own canvas beside the app's
// services and survive every scene load.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class AdPanelsBuilder {
 public:
  /// Builds the canvas "AdPanels" with its handlers, every panel hidden.
  static void Build(engine::Engine& engine);

 private:
  static void BuildLoadingPanel(engine::Engine& engine, engine::Transform& canvas);
  static void BuildAdBreakPanel(engine::Engine& engine, engine::Transform& canvas);
  static void BuildConsentForm(engine::Engine& engine, engine::Transform& canvas);
};

}  // namespace game
