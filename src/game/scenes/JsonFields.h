#pragma once
// Typed reads from a content file's JSON with errors that name the file and the field,
// so a designer sees "levels/level03.json: 'spawn.position' must be 3 numbers".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class JsonFields {
 public:
  /// Reads `path` as JSON; throws ContentError naming `label` when it is missing or malformed.
  static nlohmann::json ParseFile(const std::string& path, const std::string& label);

  JsonFields(const nlohmann::json& object, std::string label, std::string prefix = "");

  /// The nested object `key` (required).
  JsonFields Object(const std::string& key) const;
  bool Has(const std::string& key) const;
  /// A required number; `min`/`max` bound it.
  float Number(const std::string& key, float min = -1e9f, float max = 1e9f) const;
  /// An optional number with a default.
  float NumberOr(const std::string& key, float fallback, float min = -1e9f, float max = 1e9f) const;
  int Integer(const std::string& key, int min, int max) const;
  bool Bool(const std::string& key) const;
  bool BoolOr(const std::string& key, bool fallback) const;
  std::string String(const std::string& key) const;
  /// Three numbers [x, y, z].
  engine::Vec3 Vec3(const std::string& key) const;
  engine::Vec3 Vec3Or(const std::string& key, const engine::Vec3& fallback) const;
  /// A list of [x, y, z] points with at least `minCount` entries.
  std::vector<engine::Vec3> Points(const std::string& key, std::size_t minCount) const;
  /// Throws ContentError for `field` with `problem`.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

  const nlohmann::json& Raw() const { return object_; }
  const std::string& Label() const { return label_; }

 private:
  const nlohmann::json& Field(const std::string& key) const;
  std::string Name(const std::string& key) const { return prefix_ + key; }
  engine::Vec3 ToVec3(const nlohmann::json& value, const std::string& field) const;

  const nlohmann::json& object_;
  std::string label_;
  std::string prefix_;
};

}  // namespace game
