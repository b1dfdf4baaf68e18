/*
 * Assembles both scenes by calling the builders in a fixed order and passing each one what was
 * made before it. The progress store comes first, because its stored mission decides which level
 * gets obstacles. The manager follows, and the later steps fill its fields; some also read fields
 * set earlier, such as the progress slider each car takes from the HUD. Moving a call in Build can
 * therefore hand on a null pointer or a half-filled list.
 */
#include "game/scenes/GamePlayScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/mission/DataManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/LevelsData.h"
#include "game/obstacles/DistanceActivation.h"
#include "game/obstacles/LeftBehindFreezer.h"
#include "game/scenes/AppPanelsBuilder.h"
#include "game/scenes/AppServicesBuilder.h"
#include "game/scenes/BombCamBuilder.h"
#include "game/scenes/CarFactory.h"
#include "game/scenes/EnvironmentBuilder.h"
#include "game/scenes/FinishLineBuilder.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/LevelBuilder.h"
#include "game/scenes/MenuScreensBuilder.h"
#include "game/scenes/ObstacleBuilder.h"
#include "game/scenes/ResultScreensBuilder.h"
#include "game/scenes/RivalFactory.h"
#include "game/scenes/ShowroomStandBuilder.h"
#include "game/scenes/SplashSceneBuilder.h"
#include "game/scenes/UnlockCardViewBuilder.h"
#include "game/vehicles/AiCarController.h"
#include "game/vehicles/CameraFollower.h"
#include "game/vehicles/VehicleStandardInput.h"

namespace game {

using engine::Vec3;

// Searches before creating, so a later scene load gets the same store back with its progress
// intact. The car arrays are sized only on creation; when a store already exists, carCount is
// ignored.
DataManager& GamePlayScene::EnsureDataManager(engine::Engine& engine, int carCount) {
  if (DataManager* existing = engine.FindObjectOfType<DataManager>(true)) return *existing;
  engine::SceneObject& holder = engine.CreateObject("DataManager");
  auto& data = holder.AddComponent<DataManager>();
  data.SizeCarArrays(carCount);
  return data;
}

std::size_t GamePlayScene::LevelToBuildObstaclesFor(const DataManager& data, std::size_t levelCount) {
  // The level GameManager will lay out: the stored one, or the first for an index the level
  // list does not have.
  const int stored = data.CurrentMissionNo;
  // With ten levels, 9 stays 9, while 10 and -1 both become 0. An empty list gives 0 too, so the
  // result is a valid index only if there is at least one level. This rule must agree with the
  // manager's own choice, or the level being played would have no obstacles.
  return stored >= 0 && static_cast<std::size_t>(stored) < levelCount ? static_cast<std::size_t>(stored) : 0;
}

void GamePlayScene::BuildSplash(engine::Engine& engine, const GameContent& content) {
  // Made before the services and panels, so the store already exists for whatever is built after
  // it.
  EnsureDataManager(engine, static_cast<int>(content.cars.cars.size()));
  BuildAppServices(engine);
  AppPanelsBuilder::Build(engine);
  SplashSceneBuilder::Build(engine);
}

void GamePlayScene::BuildCameraRig(engine::Engine& engine, GameManager& manager, const GameContent& content) {
  const SceneTuning& t = content.tuning;
  engine::SceneObject& rig = engine.CreateObject("CamFollow");  // the camera rig
  auto& follower = rig.AddComponent<CameraFollower>();
  follower.Manager = &manager;
  follower.CamOffset = t.camOffset;
  follower.heightDamping = t.heightDamping;
  follower.smoothFollowTime = t.smoothFollowTime;

  // The camera is a child of the rig, so its tuned pose is an offset from the rig and not a place
  // in the world.
  engine::SceneObject& cam = engine.CreateObject("MainCam", &rig.transform);
  cam.SetTag("MainCamera");
  cam.transform.SetLocalPosition(t.cameraLocal.position);
  cam.transform.SetLocalEulerAngles(t.cameraLocal.eulerAngles);
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = t.fieldOfView;
  camera.cullingMask &= ~(1u << ShowroomStandBuilder::kStandLayer);  // the garage's stand has its own camera
  follower.MainCam = &cam;

  // Makes empty objects that only hold a pose. As children of the rig they move along with it, and
  // the follower keeps pointers to them.
  auto marker = [&](const char* name, const PoseSpec& pose) {
    engine::SceneObject& m = engine.CreateObject(name, &rig.transform);
    m.transform.SetLocalPosition(pose.position);
    m.transform.SetLocalEulerAngles(pose.eulerAngles);
    return &m;
  };
  follower.lerpPos = marker("lerpPos", t.lerpPos);
  follower.finalPos = marker("finalPos", t.finalPos);
  manager.cars.CamFollow = &follower;
}

void GamePlayScene::BuildSound(engine::Engine& engine, GameManager& manager) {
  const engine::ClipLibrary& clips = engine::ClipLibrary::Of(engine);
  // Each sound gets a source of its own, so the win clip can play without replacing the music's
  // clip.
  auto channel = [&](const char* name) -> engine::AudioSource& {
    return engine.CreateObject(name).AddComponent<engine::AudioSource>();
  };
  engine::AudioSource& music = channel("GameMusic");
  music.clip = clips.Get("music");
  music.loop = true;
  music.playOnAwake = true;
  manager.sound.GameMusic = &music;
  manager.sound.SoundImpact = &channel("SoundImpact");
  engine::AudioSource& win = channel("GameComplete");
  win.clip = clips.Get("win");
  manager.sound.GameComplete = &win;
}

void GamePlayScene::Build(engine::Engine& engine, const GameContent& content) {
  const int carCount = static_cast<int>(content.cars.cars.size());
  const DataManager& data = EnsureDataManager(engine, carCount);
  engine::SceneObject& hub = engine.CreateObject("GameManager");
  auto& manager = hub.AddComponent<GameManager>();

  EnvironmentBuilder::Build(engine, manager, content.tuning);
  const engine::MaterialPtr road = engine::Material::Create("road", engine::Vec4(0.2f, 0.21f, 0.23f, 1.f));
  // Every load lays out one mission: only its level gets its obstacles and end field (three
  // quarters of the scene's objects were the other nine levels' obstacles, built and torn down
  // unseen with every mission).
  const std::size_t played = LevelToBuildObstaclesFor(data, content.levels.size());
  // Levels is filled in content order, so the stored mission number means the same level here and
  // in the manager's list. All levels share the one road material.
  for (std::size_t i = 0; i < content.levels.size(); ++i) {
    LevelsData& level = LevelBuilder::Build(engine, content.levels[i], static_cast<int>(i), road);
    FinishLineBuilder::BuildForLevel(engine, level, content.levels[i]);
    if (i == played) ObstacleBuilder::BuildForLevel(engine, level, content.levels[i]);
    manager.progress.Levels.push_back(&level);
  }
  FinishLineBuilder::BuildFinishMarker(engine, manager);
  ObstacleBuilder::BuildEndSceneProps(engine, manager);

  // The pedal has to exist before the HUD, whose builder takes it as an argument.
  engine::SceneObject& inputHolder = engine.CreateObject("VehicleInput");
  auto& pedal = inputHolder.AddComponent<VehicleStandardInput>();
  pedal.manager = &manager;
  pedal.MaxForceValue = content.tuning.pedalKick;
  manager.cars.VehicleInput = &pedal;
  HudBuilder::Build(engine, manager, pedal, content.tuning);
  ResultScreensBuilder::Build(engine, manager, content.cars);

  for (int i = 0; i < carCount; ++i) {
    engine::SceneObject& car =
        CarFactory::BuildPlayerCar(engine, content.cars.cars[static_cast<std::size_t>(i)], "Car" + std::to_string(i));
    // Copies the pointer as it is now, so the HUD must be built before this loop. The component is
    // used without a check, so BuildPlayerCar has to have added it.
    car.GetComponent<AiCarController>()->playerPosSlider = manager.hud.playerProgression;
    // Catalogue order again: entry i is car i. The garage's stand takes its models from this list,
    // so it must be complete before the garage is built.
    manager.cars.Cars.push_back(&car);
  }
  UnlockCardViewBuilder::Build(engine, manager);
  MenuScreensBuilder::Build(engine, manager, content.cars);
  RivalFactory::Build(manager, content.cars);
  BombCamBuilder::Build(engine, manager);
  BuildCameraRig(engine, manager, content);
  BuildSound(engine, manager);
  engine.CreateObject("DistanceActivation").AddComponent<DistanceActivation>();
  engine.CreateObject("LeftBehindFreezer").AddComponent<LeftBehindFreezer>();
}

}  // namespace game
