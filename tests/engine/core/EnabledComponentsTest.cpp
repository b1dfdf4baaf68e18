// The list of enabled components of one kind keeps the order a search over the scene gives:
// objects by creation, then the components of one object in their order.
#include "engine/core/EnabledComponents.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Tag : Behaviour {
  void OnEnable() override { EnabledComponents<Tag>::Of(engine()).Add(*this); }
  void OnDisable() override { EnabledComponents<Tag>::Of(engine()).Remove(*this); }
};

TEST(EnabledComponents, TheOrderIsStrictByObjectCreationThenByComponentOrder) {
  Engine engine;
  auto& first = engine.CreateObject("first");
  const Tag& a1 = first.AddComponent<Tag>();
  const Tag& a2 = first.AddComponent<Tag>();
  const Tag& b = engine.CreateObject("second").AddComponent<Tag>();
  struct Case {
    const Tag* x;
    const Tag* y;
    bool before;
  };
  const Case cases[] = {
      {&a1, &a2, true}, {&a2, &a1, false}, {&a1, &b, true}, {&b, &a2, false},
      {&a1, &a1, false}, {&a2, &a2, false}, {&b, &b, false},  // never before itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnabledComponents<Tag>::SearchedBefore(*c.x, *c.y), c.before)
        << (c.x == &a1 ? "a1" : c.x == &a2 ? "a2" : "b") << " before " << (c.y == &a1 ? "a1" : c.y == &a2 ? "a2" : "b");
  }
}

TEST(EnabledComponents, ComponentsEnabledInAnyOrderAreListedInSearchOrder) {
  Engine engine;
  std::vector<SceneObject*> objects;
  std::vector<Tag*> created;
  for (int i = 0; i < 40; ++i) {
    objects.push_back(&engine.CreateObject("o" + std::to_string(i)));
    created.push_back(&objects.back()->AddComponent<Tag>());
    created.push_back(&objects.back()->AddComponent<Tag>());
  }
  for (auto* object : objects) object->SetActive(false);
  // Back on from the last to the first, every third one twice, so the list is far from sorted.
  for (int i = 39; i >= 0; --i) {
    objects[i]->SetActive(true);
    if (i % 3 == 0) {
      objects[i]->SetActive(false);
      objects[i]->SetActive(true);
    }
  }
  EXPECT_EQ(EnabledComponents<Tag>::InSearchOrder(engine), created);
}

}  // namespace
}  // namespace engine
