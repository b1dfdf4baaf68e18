#pragma once
// The player cars and the rival templates as a designer writes them in content/cars.json,
// and the scene values of content/tuning.json (earnings meter, chase camera, skies, fog).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vehicle/VehicleTuning.h"
#include "game/scenes/LevelContent.h"

namespace game {

class JsonFields;

struct CarLook {
  engine::Vec3 body{0.8f};
  engine::Vec3 cabin{0.1f};
  float length = 4.f;
  float width = 1.8f;
  float height = 1.4f;
  /// The silhouette (fractions of length and height): cabin length and how far back it
  /// sits, nose and tail heights; and whether a wing sits on the tail.
  float cabinLength = 0.57f;
  float cabinBack = 0.075f;
  float noseHeight = 0.42f;
  float tailHeight = 0.48f;
  bool spoiler = false;
};

struct CarSpec {
  std::string name;
  int price = 0;
  CarLook look;
  float mass = 1200.f;
  engine::VehicleTuning tuning;
  float downforce = 0.f;
  float helperStartAngle = 6.f;
  float helperEndAngle = 2.f;
  bool CarDrivingHelper = true;
  bool isRoutePoint = true;
};

struct SkySpec {
  engine::Vec3 top{0.3f, 0.5f, 0.9f};
  engine::Vec3 horizon{0.8f, 0.9f, 1.f};
  engine::Vec3 bottom{0.5f};
};

struct SceneTuning {
  float earningsMin = 0.f;
  float earningsMax = 100.f;
  float earningsStart = 100.f;
  engine::Vec3 camOffset{0.f, 5.5f, -10.f};
  float heightDamping = 2.f;
  float smoothFollowTime = 1.f;
  PoseSpec cameraLocal;
  float fieldOfView = 60.f;
  PoseSpec lerpPos;
  PoseSpec finalPos;
  engine::Vec3 forestFog{0.72f, 0.8f, 0.86f};
  engine::Vec3 desertFog{0.9f, 0.78f, 0.58f};
  float sunIntensity = 1.f;
  SkySpec forestSky, citySky, desertSky;
  float pedalKick = 10.f;
};

struct CarCatalogue {
  std::vector<CarSpec> cars;
  std::vector<CarSpec> rivals;
};

class CarContent {
 public:
  /// Loads `contentDir`/cars.json; throws ContentError naming the file and the field.
  static CarCatalogue Load(const std::filesystem::path& contentDir);
  /// Loads `contentDir`/tuning.json the same way.
  static SceneTuning LoadTuning(const std::filesystem::path& contentDir);

 private:
  static CarSpec ReadCar(const JsonFields& car, bool player);
  static void ReadTuning(const JsonFields& fields, engine::VehicleTuning& tuning);
};

}  // namespace game
