/*
 * Turns cars.json and tuning.json into plain structs and checks the values on the way. Both
 * loaders parse the file, wrap its root in JsonFields and walk down section by section, so an
 * error can name the file and the field. Required values are read with plain getters, while the
 * "Or" getters fall back on a given value, mostly the struct's own default. The first bad value
 * ends the load with an exception, so a caller never receives a partly filled result.
 */
#include "game/scenes/CarContent.h"

#include "game/scenes/ContentLocator.h"
#include "game/scenes/JsonFields.h"

namespace game {

namespace {

// Gives one JsonFields for each entry of the list under `key`, in file order. The checks rely on
// Fail not returning: each one makes the next line valid.
std::vector<JsonFields> List(const JsonFields& fields, const std::string& key, std::size_t minCount) {
  const nlohmann::json& raw = fields.Raw();
  // Tested before at(), which would otherwise throw the JSON library's own error without the
  // content file's label.
  if (!raw.contains(key)) fields.Fail(key, "is missing");
  const nlohmann::json& list = raw.at(key);
  if (!list.is_array()) fields.Fail(key, "must be a list");
  if (list.size() < minCount) fields.Fail(key, "needs at least " + std::to_string(minCount) + " entries");
  std::vector<JsonFields> entries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index goes into the error path, so a bad price in the third car is reported under
    // "cars[2].", counted from zero.
    const std::string name = key + "[" + std::to_string(i) + "]";
    if (!list[i].is_object()) fields.Fail(name, "must be an object");
    entries.emplace_back(list[i], fields.Label(), name + ".");
  }
  return entries;
}

// The position is required; without a rotation the pose gets zero angles.
PoseSpec ReadPose(const JsonFields& fields) {
  PoseSpec pose;
  pose.position = fields.Vec3("position");
  pose.eulerAngles = fields.Vec3Or("rotation", engine::Vec3(0.f));
  return pose;
}

// Filled by position, so the order must match SkySpec's members; swapping two of them there would
// swap the colours without a compile error. All three are required, so SkySpec's defaults don't
// apply here.
SkySpec ReadSky(const JsonFields& fields) { return {fields.Vec3("top"), fields.Vec3("horizon"), fields.Vec3("bottom")}; }

}  // namespace

// Each key is optional and falls back on the value already in `t`, so a designer lists only what
// differs. The last two numbers are the accepted range.
void CarContent::ReadTuning(const JsonFields& f, engine::VehicleTuning& t) {
  t.maxDriveForce = f.NumberOr("maxDriveForce", t.maxDriveForce, 0.f, 1e6f);
  t.maxReverseForce = f.NumberOr("maxReverseForce", t.maxReverseForce, 0.f, 1e6f);
  t.maxBrakeForce = f.NumberOr("maxBrakeForce", t.maxBrakeForce, 0.f, 1e6f);
  t.maxHandbrakeForce = f.NumberOr("maxHandbrakeForce", t.maxHandbrakeForce, 0.f, 1e6f);
  t.rollingResistance = f.NumberOr("rollingResistance", t.rollingResistance, 0.f, 1e5f);
  // Steering angle, forward speed, stiffness, travel and grip have lower limits above zero, so a
  // file can't switch them off; the forces may be zero.
  t.maxSteerAngle = f.NumberOr("maxSteerAngle", t.maxSteerAngle, 1.f, 60.f);
  t.maxForwardSpeed = f.NumberOr("maxForwardSpeed", t.maxForwardSpeed, 1.f, 200.f);
  t.maxReverseSpeed = f.NumberOr("maxReverseSpeed", t.maxReverseSpeed, 0.f, 100.f);
  t.suspensionStiffness = f.NumberOr("suspensionStiffness", t.suspensionStiffness, 1.f, 500.f);
  t.suspensionCompressionDamping = f.NumberOr("suspensionCompressionDamping", t.suspensionCompressionDamping, 0.f, 50.f);
  t.suspensionRelaxationDamping = f.NumberOr("suspensionRelaxationDamping", t.suspensionRelaxationDamping, 0.f, 50.f);
  t.maxSuspensionTravel = f.NumberOr("maxSuspensionTravel", t.maxSuspensionTravel, 0.01f, 2.f);
  t.tyreGrip = f.NumberOr("tyreGrip", t.tyreGrip, 0.1f, 10.f);
  t.rollInfluence = f.NumberOr("rollInfluence", t.rollInfluence, 0.f, 1.f);
}

CarSpec CarContent::ReadCar(const JsonFields& car, bool player) {
  CarSpec spec;
  spec.name = car.String("name");
  // Rivals aren't sold: their price stays 0, and a price written for one is not read.
  if (player) spec.price = car.Integer("price", 0, 100000000);
  const JsonFields look = car.Object("look");
  spec.look.body = look.Vec3("body");
  spec.look.cabin = look.Vec3Or("cabin", spec.look.cabin);
  spec.look.length = look.Number("length", 2.f, 8.f);
  spec.look.width = look.Number("width", 1.f, 3.f);
  spec.look.height = look.Number("height", 0.8f, 3.f);
  // These four are fractions, not metres: with a length of 4, a cabinLength of 0.57 gives a cabin
  // 2.28 long. A negative cabinBack is allowed.
  spec.look.cabinLength = look.NumberOr("cabinLength", spec.look.cabinLength, 0.3f, 0.9f);
  spec.look.cabinBack = look.NumberOr("cabinBack", spec.look.cabinBack, -0.3f, 0.4f);
  spec.look.noseHeight = look.NumberOr("noseHeight", spec.look.noseHeight, 0.2f, 0.54f);
  spec.look.tailHeight = look.NumberOr("tailHeight", spec.look.tailHeight, 0.2f, 0.54f);
  spec.look.spoiler = look.BoolOr("spoiler", false);
  spec.mass = car.Number("mass", 100.f, 20000.f);
  ReadTuning(car.Object("tuning"), spec.tuning);
  spec.downforce = car.Number("downforce", 0.f, 1e6f);
  spec.helperStartAngle = car.Number("helperStartAngle", 0.f, 180.f);
  spec.helperEndAngle = car.Number("helperEndAngle", 0.f, 180.f);
  // The separate ranges would let through a start of 5 with an end of 10, so the pair is compared
  // here. Equal angles pass.
  if (spec.helperEndAngle > spec.helperStartAngle) car.Fail("helperEndAngle", "must not exceed helperStartAngle");
  spec.CarDrivingHelper = car.BoolOr("CarDrivingHelper", true);
  spec.isRoutePoint = car.BoolOr("isRoutePoint", true);
  return spec;
}

CarCatalogue CarContent::Load(const std::filesystem::path& contentDir) {
  const std::string label = "cars.json";
  const nlohmann::json doc = JsonFields::ParseFile((contentDir / label).string(), label);
  const JsonFields fields(doc, label);
  CarCatalogue catalogue;
  // At least one car and one rival must be present, and the catalogue keeps the file's order.
  for (const JsonFields& car : List(fields, "cars", 1)) catalogue.cars.push_back(ReadCar(car, true));
  for (const JsonFields& rival : List(fields, "rivals", 1)) catalogue.rivals.push_back(ReadCar(rival, false));
  return catalogue;
}

SceneTuning CarContent::LoadTuning(const std::filesystem::path& contentDir) {
  const std::string label = "tuning.json";
  const nlohmann::json doc = JsonFields::ParseFile((contentDir / label).string(), label);
  const JsonFields fields(doc, label);
  SceneTuning t;
  const JsonFields earnings = fields.Object("earnings");
  t.earningsMin = earnings.Number("min");
  t.earningsMax = earnings.Number("max");
  // The start is held between the two values just read, so min and max must come first.
  t.earningsStart = earnings.Number("start", t.earningsMin, t.earningsMax);
  // Equal bounds would still pass the start check (min, max and start all 50), so an empty range
  // is refused here.
  if (t.earningsMax <= t.earningsMin) earnings.Fail("max", "must be above min");
  const JsonFields camera = fields.Object("camera");
  t.camOffset = camera.Vec3("offset");
  t.heightDamping = camera.NumberOr("heightDamping", t.heightDamping, 0.f, 100.f);
  t.smoothFollowTime = camera.NumberOr("smoothFollowTime", t.smoothFollowTime, 0.f, 100.f);
  t.cameraLocal.position = camera.Vec3Or("cameraLocalPosition", engine::Vec3(0.f));
  t.cameraLocal.eulerAngles = camera.Vec3Or("cameraLocalRotation", engine::Vec3(0.f));
  t.fieldOfView = camera.NumberOr("fieldOfView", t.fieldOfView, 10.f, 120.f);
  t.lerpPos = ReadPose(camera.Object("lerpPos"));
  t.finalPos = ReadPose(camera.Object("finalPos"));
  const JsonFields env = fields.Object("environment");
  t.forestFog = env.Vec3("forestFog");
  t.desertFog = env.Vec3("desertFog");
  t.sunIntensity = env.NumberOr("sunIntensity", t.sunIntensity, 0.f, 10.f);
  t.forestSky = ReadSky(env.Object("forestSky"));
  t.citySky = ReadSky(env.Object("citySky"));
  t.desertSky = ReadSky(env.Object("desertSky"));
  // The whole section may be left out, unlike the others; the kick then keeps its default of 10.
  if (fields.Has("pedal")) t.pedalKick = fields.Object("pedal").NumberOr("MaxForceValue", t.pedalKick, 0.f, 100.f);
  return t;
}

}  // namespace game
