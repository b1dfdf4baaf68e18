#pragma once
// The scripted runner: QA drives the game by commands, one per line, and reads its state
// back. Commands and readings are registered by name, so each subsystem adds its own.
//
//   wait 2.5            advance 2.5 s of frames        print text levelNoTxt
//   pedal down          press the race pedal           expect store Cash >= 250
//   until scene == "GamePlay finished" within 90       play on until a reading holds
//
// Errors (unknown command or name, malformed line) stop the run with status 2; a failed
// `expect` stops it with status 1.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class GameSession;

/// Thrown by commands and readers; `status` is the exit status of the run.
class ScriptFailure : public std::runtime_error {
 public:
  ScriptFailure(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};

/// A malformed line or unknown name: exit status 2.
inline ScriptFailure ScriptError(const std::string& message) { return ScriptFailure(2, message); }

class ScriptRunner {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(const Args& args)>;
  /// Returns the reading for the rest of a print line (often one object name).
  using Reader = std::function<std::string(const Args& args)>;

  ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err);

  /// Registers `name ARGS…`; args exclude the command word.
  void AddCommand(const std::string& name, Command command);
  /// Registers `print KIND ARGS…` and `expect KIND ARGS… OP VALUE`.
  void AddReader(const std::string& kind, Reader reader);
  /// Runs every line of `in`; returns the exit status (0 ok, 1 expectation, 2 error).
  int Run(std::istream& in);
  /// Runs one line; throws ScriptFailure.
  void RunLine(const std::string& line);
  void RequestQuit() { quit_ = true; }

  GameSession& Session() { return session_; }
  std::ostream& Out() { return out_; }

  /// Advances `frames` frames of the session's fixed frame duration.
  void AdvanceFrames(long frames);
  static double ParseNumber(const std::string& text, const std::string& what);
  static long ParseCount(const std::string& text, const std::string& what);

 private:
  /// A reading compared with a value: `KIND NAME… OP VALUE…`.
  struct Expectation {
    std::string kind;
    Args args;
    std::string op;
    std::string expected;
  };
  /// How long `until` plays on when the line gives no `within SECONDS`.
  static constexpr double kDefaultUntilSeconds = 120.0;

  void AddBuiltins();
  void Print(const Args& args);
  void Expect(const Args& args);
  void Until(const Args& args);
  static Expectation ParseExpectation(const Args& args, const std::string& usage);
  static std::string Describe(const Expectation& expectation);
  static std::string FormatSeconds(double seconds);
  std::string Read(const std::string& kind, const Args& args);

  GameSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Command> commands_;
  std::map<std::string, Reader> readers_;
  bool quit_ = false;
};

/// Splits a line into words; double quotes group words ("MISSION 2").
std::vector<std::string> SplitScriptLine(const std::string& line);
/// Compares `found` with `expected` under OP (==, !=, <, <=, >, >=); numbers compare as numbers.
bool CompareReading(const std::string& found, const std::string& op, const std::string& expected);

}  // namespace app
