/*
 * Wraps one JSON object and reads its fields by key, checking presence, type and range before a
 * value is handed out. A failed check ends in Fail, which throws a ContentError with the file's
 * label and the field's full path. Object steps into a nested object and lengthens that path, so
 * readers can be chained. Readers hold a reference to the JSON, so the parsed document has to
 * outlive them.
 */
#include "game/scenes/JsonFields.h"

#include <fstream>
#include <sstream>

#include "game/scenes/ContentLocator.h"

namespace game {

using nlohmann::json;

json JsonFields::ParseFile(const std::string& path, const std::string& label) {
  std::ifstream in(path);
  if (!in) throw ContentError(label + ": cannot open the file (" + path + ")");
  std::stringstream text;
  // An empty file leaves the text empty, which the parser rejects, so it is reported as invalid
  // JSON.
  text << in.rdbuf();
  try {
    json parsed = json::parse(text.str());
    if (!parsed.is_object()) throw ContentError(label + ": the file must hold one JSON object");
    return parsed;
  } catch (const json::parse_error& e) {
    throw ContentError(label + ": not valid JSON (" + e.what() + ")");
  }
}

// The label and prefix are owned copies, but the object is only referenced: never pass a
// temporary.
JsonFields::JsonFields(const json& object, std::string label, std::string prefix)
    : object_(object), label_(std::move(label)), prefix_(std::move(prefix)) {}

void JsonFields::Fail(const std::string& field, const std::string& problem) const {
  throw ContentError(label_ + ": '" + Name(field) + "' " + problem);
}

bool JsonFields::Has(const std::string& key) const { return object_.contains(key); }

// Fail does not return, so the iterator is valid when it is dereferenced.
const json& JsonFields::Field(const std::string& key) const {
  auto it = object_.find(key);
  if (it == object_.end()) Fail(key, "is missing");
  return *it;
}

JsonFields JsonFields::Object(const std::string& key) const {
  const json& value = Field(key);
  if (!value.is_object()) Fail(key, "must be an object");
  // The prefix accumulates: "position" read inside "spawn" is reported as 'spawn.position'.
  return JsonFields(value, label_, Name(key) + ".");
}

float JsonFields::Number(const std::string& key, float min, float max) const {
  const json& value = Field(key);
  if (!value.is_number()) Fail(key, "must be a number");
  const float n = value.get<float>();
  if (n < min || n > max) {
    // A stream prints floats briefly: 1.5 against 2 to 20 gives "is 1.5, outside 2..20", where
    // std::to_string would print 1.500000. Both bounds are allowed values.
    std::ostringstream range;
    range << "is " << n << ", outside " << min << ".." << max;
    Fail(key, range.str());
  }
  return n;
}

// The fallback is for an absent key only and is not range-checked. A key that is present but
// wrong, null included, still fails.
float JsonFields::NumberOr(const std::string& key, float fallback, float min, float max) const {
  return Has(key) ? Number(key, min, max) : fallback;
}

int JsonFields::Integer(const std::string& key, int min, int max) const {
  const json& value = Field(key);
  // A value written as 2.0 is refused too, since the parser stores it as a floating-point number.
  if (!value.is_number_integer()) Fail(key, "must be a whole number");
  const int n = value.get<int>();
  if (n < min || n > max) {
    Fail(key, "is " + std::to_string(n) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  return n;
}

bool JsonFields::Bool(const std::string& key) const {
  const json& value = Field(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

bool JsonFields::BoolOr(const std::string& key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

std::string JsonFields::String(const std::string& key) const {
  const json& value = Field(key);
  if (!value.is_string()) Fail(key, "must be a text");
  return value.get<std::string>();
}

engine::Vec3 JsonFields::ToVec3(const json& value, const std::string& field) const {
  // The array test is needed beside the size test, because an object with three entries also has
  // size 3.
  if (!value.is_array() || value.size() != 3) Fail(field, "must be 3 numbers [x, y, z]");
  for (const json& n : value) {
    if (!n.is_number()) Fail(field, "must be 3 numbers [x, y, z]");
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

engine::Vec3 JsonFields::Vec3(const std::string& key) const { return ToVec3(Field(key), key); }

engine::Vec3 JsonFields::Vec3Or(const std::string& key, const engine::Vec3& fallback) const {
  return Has(key) ? Vec3(key) : fallback;
}

std::vector<engine::Vec3> JsonFields::Points(const std::string& key, std::size_t minCount) const {
  const json& value = Field(key);
  if (!value.is_array()) Fail(key, "must be a list of [x, y, z] points");
  if (value.size() < minCount) Fail(key, "needs at least " + std::to_string(minCount) + " points");
  std::vector<engine::Vec3> points;
  // The index goes into the field name, so a bad third point of "route" is reported as 'route[2]'.
  for (std::size_t i = 0; i < value.size(); ++i) points.push_back(ToVec3(value[i], key + "[" + std::to_string(i) + "]"));
  return points;
}

}  // namespace game
