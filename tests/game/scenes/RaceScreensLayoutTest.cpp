// The race screens as a player sees them on a phone: in every state of a mission no text
// runs out of its control or into another text or control, and no two controls overlap.
// What an opaque panel drawn later covers does not count: it is out of sight.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/BombVideoServices.h"
#include "game/mission/FinishAction.h"
#include "game/mission/FinishStepAction.h"
#include "game/mission/StepToActivate.h"
#include "game/mission/MissionRig.h"
#include "game/vehicles/CarPhysics.h"
#include "game/vehicles/VehicleDamage.h"

namespace game {
namespace {

using engine::UiRect;
using test::MissionRig;

// Rectangles that share less than this many pixels each way only touch.
constexpr float kTouch = 1.f;

struct Piece {
  std::string name;
  UiRect rect;  // a text's ink, a control's rectangle
  const engine::SceneObject* object = nullptr;
  std::size_t drawn = 0;  // position in the draw order
};

bool Overlap(const UiRect& a, const UiRect& b) {
  const UiRect i = a.Intersect(b);
  return i.width > kTouch && i.height > kTouch;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
  return inner.x >= outer.x - kTouch && inner.y >= outer.y - kTouch &&
         inner.x + inner.width <= outer.x + outer.width + kTouch &&
         inner.y + inner.height <= outer.y + outer.height + kTouch;
}

bool Within(const engine::SceneObject& o, const engine::SceneObject& ancestor) {
  return &o == &ancestor || o.transform.IsChildOf(ancestor.transform);
}

std::string PathOf(const engine::SceneObject& o) {
  std::string path = o.Name();
  for (const engine::Transform* t = o.transform.Parent(); t; t = t->Parent()) path = t->Owner().Name() + "/" + path;
  return path;
}

class ScreenLayout {
 public:
  explicit ScreenLayout(engine::Engine& engine) {
    engine::Ui(engine).BuildDrawList(list_);
    for (std::size_t i = 0; i < list_.items.size(); ++i) Collect(i);
  }
  bool HasFont() const { return list_.font != nullptr; }

  /// Every fault on the screen, one per line.
  std::string Faults() const {
    std::ostringstream out;
    for (const Piece& t : texts_) {
      if (Covered(t)) continue;
      for (const Piece& c : controls_) {
        if (Covered(c)) continue;
        if (Within(*t.object, *c.object)) {
          if (!Inside(t.rect, c.rect)) out << t.name << " runs out of its control\n";
        } else if (Overlap(t.rect, c.rect)) {
          out << t.name << " overlaps " << c.name << "\n";
        }
      }
    }
    Pairs(texts_, "text", out);
    Pairs(controls_, "control", out);
    return out.str();
  }

  /// The texts and controls of the canvas named `canvas` that no opaque panel hides, one
  /// per line: what shows through a tinted screen drawn over it.
  std::string ShowingThrough(const std::string& canvas) const {
    std::ostringstream out;
    for (const std::vector<Piece>* pieces : {&texts_, &controls_}) {
      for (const Piece& p : *pieces) {
        if (!Covered(p) && p.name.rfind(canvas + "/", 0) == 0) out << p.name << " shows through\n";
      }
    }
    return out.str();
  }

  /// The texts and controls of the canvas named `canvas` that reach into the strip of
  /// `strip` pixels along the top of a screen `height` pixels tall, one per line.
  std::string IntoTopStrip(const std::string& canvas, float height, float strip) const {
    std::ostringstream out;
    for (const std::vector<Piece>* pieces : {&texts_, &controls_}) {
      for (const Piece& p : *pieces) {
        if (Covered(p) || p.name.rfind(canvas + "/", 0) != 0) continue;
        if (p.rect.y + p.rect.height > height - strip + kTouch) out << p.name << " lies under the top banner\n";
      }
    }
    return out.str();
  }

 private:
  void Collect(std::size_t i) {
    const engine::UiDrawItem& item = list_.items[i];
    const engine::SceneObject& o = item.graphic->gameObject;
    if (item.image && item.color.w >= 0.99f) opaque_.push_back({PathOf(o), item.rect, &o, i});
    if (item.text && item.glyphCount > 0) {
      UiRect ink = list_.glyphs[item.firstGlyph].rect;
      for (std::uint32_t g = 1; g < item.glyphCount; ++g) {
        const UiRect r = list_.glyphs[item.firstGlyph + g].rect;
        ink = UiRect::FromMinMax(glm::min(ink.Min(), r.Min()), glm::max(ink.Max(), r.Max()));
      }
      texts_.push_back({PathOf(o) + " \"" + item.text->text + "\"", ink, &o, i});
    }
    if (o.GetComponent<engine::Button>() && item.image) controls_.push_back({PathOf(o), item.rect, &o, i});
    // A slider is drawn as its background; its rectangle is the slider's own.
    const engine::Transform* parent = o.transform.Parent();
    if (parent && parent->Owner().GetComponent<engine::Slider>() && o.Name() == "Background") {
      controls_.push_back({PathOf(parent->Owner()), item.rect, &parent->Owner(), i});
    }
  }
  bool Covered(const Piece& p) const {
    for (const Piece& o : opaque_) {
      if (o.drawn > p.drawn && !Within(*p.object, *o.object) && Inside(p.rect, o.rect)) return true;
    }
    return false;
  }
  void Pairs(const std::vector<Piece>& pieces, const char* kind, std::ostringstream& out) const {
    for (std::size_t a = 0; a < pieces.size(); ++a) {
      for (std::size_t b = a + 1; b < pieces.size(); ++b) {
        const Piece& p = pieces[a];
        const Piece& q = pieces[b];
        if (Covered(p) || Covered(q) || Within(*p.object, *q.object) || Within(*q.object, *p.object)) continue;
        if (Overlap(p.rect, q.rect)) out << kind << " " << p.name << " overlaps " << q.name << "\n";
      }
    }
  }

  engine::UiDrawList list_;
  std::vector<Piece> texts_, controls_, opaque_;
};

struct State {
  const char* name;
  int levelIndex;
  int missionsDone;  // from the fourth mission on the garage button shows
  int cash = 0;
  std::function<void(MissionRig&)> reach;
  int winsTowardsCar = 0;  // 3: the next win earns a car and its claim buttons show
};
void PrintTo(const State& s, std::ostream* out) { *out << s.name; }

void Drive(MissionRig& game) {
  if (game.Manager().progress.CurrentLevel->isBonusMission) game.Manager().HideBossFight();
  game.Manager().PressPedal();
  game.Run(1.5);
}

void ThrowBomb(MissionRig& game) {
  Drive(game);
  game.Manager().ThroughBombFuncVideo();
  ASSERT_TRUE(GrantBombVideoReward(game.engine));
  game.Run(1.0);  // the bomb's window up beside the race bars
}

void Wreck(MissionRig& game) {
  Drive(game);
  game.Manager().cars.ActiveCar->GetComponent<VehicleDamage>()->DamageEffect(1000.f);
  game.Run(5.0);  // the wreck's panel, then the failure screen with its buttons
}

// The wreck's own panel over the stopped race, before the failure screen covers it.
void JustWrecked(MissionRig& game) {
  Drive(game);
  game.Manager().cars.ActiveCar->GetComponent<VehicleDamage>()->DamageEffect(1000.f);
  game.Run(1.0);
}

void Win(MissionRig& game) {
  Drive(game);
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(game.Manager().hud.GameCompleteScreen); }, 120.0));
  game.Run(4.0);  // the card fills, the reward and its buttons come up
}

// The player crosses the finish line first and drives onto a step: the race is won.
void WinRace(MissionRig& game) {
  Drive(game);
  GameManager& m = game.Manager();
  engine::SceneObject* line = MissionRig::Child(m.progress.CurrentLevel->gameObject, "finishLine");
  ASSERT_NE(line, nullptr);
  CarPhysics& player = *m.cars.ActiveCar->GetComponent<CarPhysics>();
  line->GetComponent<FinishAction>()->CarTriggerAction(player);
  for (engine::SceneObject* step : m.scenery.stepActivateObj->steps) {
    if (step->ActiveSelf()) step->GetComponent<FinishStepAction>()->CarTriggerAction(player);
  }
  ASSERT_TRUE(game.RunUntil([&] { return MissionRig::Shown(m.hud.GameCompleteScreen); }, 30.0));
  game.Run(4.0);
}

bool ResultShown(GameManager& m) { return MissionRig::Shown(m.hud.GameCompleteScreen) || MissionRig::Shown(m.hud.GameFailScreen); }

class RaceScreensLayout : public ::testing::TestWithParam<State> {};

TEST_P(RaceScreensLayout, NothingOverlapsAndEveryTextFitsItsControl) {
  const State& state = GetParam();
  MissionRig game([&](platform::PersistentStore& s) {
    s.SetInt("CurrentLevelNo", state.levelIndex);
    s.SetInt("MissionNoToShow", state.missionsDone);
    s.SetInt("Cash", state.cash);
    s.SetInt("vehicleCounter", state.winsTowardsCar);
  });
  engine::Ui(game.engine).SetScreenSize({1080.f, 1920.f});
  if (state.reach) state.reach(game);
  // The 9:16 phone the screens are drawn for and a tall one (9:19.5, as most phones now are).
  for (const engine::Vec2 screen : {engine::Vec2(1080.f, 1920.f), engine::Vec2(1080.f, 2340.f)}) {
    SCOPED_TRACE(testing::Message() << state.name << " on " << screen.x << "x" << screen.y);
    engine::Ui(game.engine).SetScreenSize(screen);
    game.Run(0.1);
    const ScreenLayout layout(game.engine);
    if (!layout.HasFont()) GTEST_SKIP() << "no UI font to measure the texts with";
    EXPECT_EQ(layout.Faults(), "");
    // A 320x50 banner at the top of a phone three pixels a point wide takes its top 150
    // pixels; the race's and the result screens' captions, counters and buttons must stay
    // readable below it.
    for (const char* canvas : {"HUD", "ResultScreens"}) {
      EXPECT_EQ(layout.IntoTopStrip(canvas, screen.y, 150.f), "");
    }
    // A result screen closes the race: nothing of the race's own screen stays in sight.
    if (ResultShown(game.Manager())) {
      EXPECT_EQ(layout.ShowingThrough("HUD"), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    MissionStates, RaceScreensLayout,
    ::testing::Values(State{"LaidOut", 0, 0, 0, {}}, State{"LaidOutWithGarage", 1, 5, 0, {}},
                      State{"LongestNumbers", 1, 999998, 2147483647, {}}, State{"WinWithLongestNumbers", 0, 999998, 2147483647, Win}, State{"Driving", 0, 0, 0, Drive},
                      State{"BonusBanner", MissionRig::kBonusLevel, 2, 0, {}},
                      State{"BonusDriving", MissionRig::kBonusLevel, 2, 0, Drive},
                      State{"BonusBombFlying", MissionRig::kBonusLevel, 2, 0, ThrowBomb}, State{"WinScreen", 0, 0, 0, Win},
                      State{"WinEarnsCar", 0, 3, 0, Win, 3},
                      State{"JustWrecked", 1, 1, 0, JustWrecked}, State{"FailScreen", 1, 1, 0, Wreck},
                      State{"BonusWinScreen", MissionRig::kBonusLevel, 2, 0, WinRace}),
    [](const ::testing::TestParamInfo<State>& s) { return std::string(s.param.name); });

}  // namespace
}  // namespace game
