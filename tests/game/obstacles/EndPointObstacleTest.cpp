// The end field: its row of obstacles and the end-scene props.
#include <gtest/gtest.h>

#include "game/obstacles/EndPointObstacle.h"
#include "ObstacleRig.h"

namespace game {
namespace {

using engine::Vec3;

// Builds an end field in a rig that has not started yet, so a test can still set the row length
// before rig.Start(). The pointers refer to objects in the rig's engine, so the rig must outlive
// any use of them.
struct Field {
  Field(test::ObstacleRig& rig, bool boss) {
    engine::Engine::BuildScope scope(rig.engine);
    props = &rig.engine.CreateObject("EndSceneProps");
    // The props start hidden and away from the field, so a test can tell props that were brought
    // to (0, 0, 100) from props left where they were.
    props->transform.SetPosition({7.f, 3.f, 9.f});
    props->SetActive(false);
    rig.manager->scenery.EndSceneProps = props;
    extra = &rig.engine.CreateObject("fieldLights");
    extra->SetActive(false);
    engine::SceneObject& at = rig.engine.CreateObject("endScene");
    at.transform.SetPosition({0.f, 0.f, 100.f});
    field = &at.AddComponent<EndPointObstacle>();
    field->isBossMission = boss;
    field->objectToActivate = extra;
    // With the field at z 100, this spacing puts the obstacles at z 105, 110, 115 and 120.
    field->distanceBtwObj = 5;
    field->obstaclePrefab = engine::Prefab("crate", [](engine::Engine& e) -> engine::SceneObject& {
      // The 30° turn gives the row test a rotation to recognise; with an unturned crate, a lost
      // template rotation would go unnoticed.
      engine::SceneObject& crate = e.CreateObject("crate");
      crate.transform.SetRotation(engine::math::Euler({0.f, 30.f, 0.f}));
      return crate;
    });
  }
  engine::SceneObject* props = nullptr;
  engine::SceneObject* extra = nullptr;
  EndPointObstacle* field = nullptr;
};

TEST(EndPointObstacle, ARowGrowsOneObstacleAQuarterSecondAlongZWithASmallSidewaysOffset) {
  test::ObstacleRig rig;
  Field f(rig, false);
  f.field->maxObstacleToInstantiate = 4;
  rig.Start();
  // The direct call places the first obstacle at once and the rest follow by themselves. At one
  // per quarter second the fourth stands after 0.75 s, so running 1.5 s also shows that no fifth
  // comes.
  f.field->InstantiateObstacle();
  EXPECT_EQ(f.field->StandingObstacles().size(), 1u);
  rig.Seconds(1.5);
  const std::vector<engine::SceneObject*> row = f.field->StandingObstacles();
  ASSERT_EQ(row.size(), 4u);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Vec3 p = row[i]->transform.Position();
    EXPECT_FLOAT_EQ(p.z, 105.f + 5.f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_GE(p.x, -1.3f);
    EXPECT_LE(p.x, 1.3f);
    EXPECT_NEAR(row[i]->transform.EulerAngles().y, 30.f, 0.01f) << "the template's own rotation";
  }
  EXPECT_EQ(f.field->tempObstacle, row.back());
  EXPECT_FALSE(f.field->IsInvoking("InstantiateObstacle")) << "a complete row stops scheduling";
}

TEST(EndPointObstacle, AnEmptyRowMakesNothingAndCancelsItself) {
  test::ObstacleRig rig;
  Field f(rig, false);
  f.field->maxObstacleToInstantiate = 0;
  rig.Start();
  // The row is asked for through the scheduler, so the last check covers a call that really ran,
  // at 0.1 s, and left nothing pending.
  f.field->Invoke("InstantiateObstacle", 0.1f);
  rig.Seconds(0.5);
  EXPECT_TRUE(f.field->StandingObstacles().empty());
  EXPECT_EQ(f.field->counter, 0);
  EXPECT_FALSE(f.field->IsInvoking("InstantiateObstacle"));
}

TEST(EndPointObstacle, AnOrdinaryFieldBringsThePropsABonusFieldLeavesThem) {
  for (const bool boss : {false, true}) {
    test::ObstacleRig rig;
    Field f(rig, boss);
    rig.Start();
    EXPECT_TRUE(f.extra->ActiveSelf()) << "boss " << boss;
    if (boss) {
      EXPECT_FALSE(f.props->ActiveSelf());
      EXPECT_EQ(f.props->transform.Position(), Vec3(7.f, 3.f, 9.f));
    } else {
      EXPECT_TRUE(f.props->ActiveSelf());
      EXPECT_EQ(f.props->transform.Position(), Vec3(0.f, 0.f, 100.f));
    }
  }
}

TEST(EndPointObstacle, AnObstacleThatIsDestroyedDropsOutOfTheStandingList) {
  test::ObstacleRig rig;
  Field f(rig, false);
  f.field->maxObstacleToInstantiate = 2;
  rig.Start();
  f.field->InstantiateObstacle();
  rig.Seconds(0.5);
  rig.engine.Destroy(*f.field->StandingObstacles().front());
  // The destroyed crate gets one step to go before the list is read again.
  rig.Steps(1);
  EXPECT_EQ(f.field->StandingObstacles().size(), 1u);
}

}  // namespace
}  // namespace game
