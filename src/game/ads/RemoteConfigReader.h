#pragma once
// Walks a configuration document against the schema in one pass, without building a JSON
// tree: each value lands on its schema field or is found to be unknown, mistyped, out of
// range or too deeply nested. What to do with each finding is up to the visitor, so the
// merge (stop at the first problem) and the checker (list them all) share one reading.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "game/ads/RemoteConfigSchema.h"

namespace game {

enum class ConfigIssueKind {
  Syntax,       ///< not JSON at all
  NotAnObject,  ///< the document is JSON but not one object
  WrongType,    ///< a known key holds a value of the wrong JSON type
  OutOfRange,   ///< an integer beyond 32 bits, or a number beyond a float
  TooDeep,      ///< objects or arrays nested deeper than the tree goes
  UnknownKey,   ///< a key that names no field; the merge ignores these
  UnknownText,  ///< a string outside its field's allowed texts; the merge keeps it
  DuplicateKey, ///< a known key given twice in one record; the merge keeps the last value
};

struct ConfigIssue {
  ConfigIssueKind kind;
  /// Keys from the root to the offending key; array levels show as "[]".
  std::span<const std::string> path;
  /// Line of the offending key (1-based), or 0 when the reader was given no line count.
  std::size_t line = 0;
  std::string message;
  /// For UnknownKey: the record the key was found in.
  const ConfigField* parent = nullptr;

  /// The path written as "Banner.GamePlay_Banner.AdType".
  std::string PathText() const;
};

/// One well-typed value, converted to the field's kind.
struct ConfigScalar {
  bool boolean = false;
  int integer = 0;
  float number = 0;
  std::string_view text;
};

class RemoteConfigVisitor {
 public:
  virtual ~RemoteConfigVisitor() = default;
  /// A known record opens (the root first); its fields follow until LeaveRecord.
  virtual void EnterRecord(const ConfigField& record) = 0;
  virtual void LeaveRecord() = 0;
  /// A well-typed value for a known leaf.
  virtual void Assign(const ConfigField& leaf, const ConfigScalar& value) = 0;
  /// A finding; return false to stop reading. Syntax, NotAnObject and TooDeep always stop.
  virtual bool Report(const ConfigIssue& issue) = 0;
};

class RemoteConfigReader {
 public:
  /// Reads `text`, calling `visitor` along the way; false when reading stopped early.
  static bool Read(std::string_view text, RemoteConfigVisitor& visitor);
  /// As Read, and also gives every finding the line number of its key.
  static bool ReadWithLines(std::string_view text, RemoteConfigVisitor& visitor);
};

}  // namespace game
