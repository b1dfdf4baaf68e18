/*
 * Plays a script line by line against a game session. Run hands each line to RunLine, which splits
 * it and calls the command registered under its first word; print, expect and until fetch their
 * values through the registered readers. Handlers report trouble by throwing ScriptFailure, which
 * Run turns into one error line and the exit status. The quit_ flag is shared by the line loop and
 * the frame loops, and stops both.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"

namespace app {

// The session and both streams are held by reference and must outlive the runner. The built-ins go
// in first, so groups added later can replace them.
ScriptRunner::ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {
  AddBuiltins();
}

// Registering a name again replaces the earlier handler, as AddQaCommands does with "reload".
void ScriptRunner::AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }
void ScriptRunner::AddReader(const std::string& kind, Reader reader) { readers_[kind] = std::move(reader); }

int ScriptRunner::Run(std::istream& in) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    ++number;
    try {
      RunLine(line);
    } catch (const ScriptFailure& failure) {
      err_ << "script:" << number << ": " << failure.what() << "\n";
      return failure.status;
    }
    out_.flush();
  }
  return 0;
}

void ScriptRunner::RunLine(const std::string& line) {
  const auto hash = line.find('#');
  // The comment is cut before quotes are looked at, so a word cannot contain '#'.
  const Args words = SplitScriptLine(hash == std::string::npos ? line : line.substr(0, hash));
  if (words.empty()) return;
  auto it = commands_.find(words.front());
  if (it == commands_.end()) throw ScriptError("unknown command '" + words.front() + "'");
  it->second(Args(words.begin() + 1, words.end()));
}

void ScriptRunner::AdvanceFrames(long frames) {
  // quit_ is tested before every frame, so a quit requested during a frame ends the advance early.
  for (long i = 0; i < frames && !quit_; ++i) session_.StepFrame();
}

double ScriptRunner::ParseNumber(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  double value = 0.0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Leftover text is refused: of "2.5s" stod uses 3 of 4 characters. isfinite turns away "inf" and
  // "nan", which stod accepts.
  if (used != text.size() || !std::isfinite(value)) throw ScriptError(what + ": '" + text + "' is not a number");
  return value;
}

long ScriptRunner::ParseCount(const std::string& text, const std::string& what) {
  const double value = ParseNumber(text, what);
  // Judged by value, not spelling: "1e3" passes as 1000 and "2.5" fails.
  if (value < 0 || value != std::floor(value)) throw ScriptError(what + ": '" + text + "' is not a whole number >= 0");
  return static_cast<long>(value);
}

void ScriptRunner::AddBuiltins() {
  AddCommand("wait", [this](const Args& a) {
    if (a.size() != 1) throw ScriptError("usage: wait SECONDS");
    const double seconds = ParseNumber(a[0], "wait");
    if (seconds < 0) throw ScriptError("wait: seconds must not be negative");
    // Rounds to the nearest frame: at 0.02 s a frame, "wait 2.5" steps 125 frames, and a wait
    // under half a frame steps none.
    AdvanceFrames(std::lround(seconds / session_.Options().frameDt));
  });
  AddCommand("frames", [this](const Args& a) {
    if (a.size() != 1) throw ScriptError("usage: frames N");
    AdvanceFrames(ParseCount(a[0], "frames"));
  });
  AddCommand("print", [this](const Args& a) { Print(a); });
  AddCommand("expect", [this](const Args& a) { Expect(a); });
  AddCommand("until", [this](const Args& a) { Until(a); });
  AddCommand("quit", [this](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: quit");
    quit_ = true;
  });
  AddCommand("reload", [this](const Args& a) {
    if (!a.empty()) throw ScriptError("usage: reload");
    auto& engine = session_.Engine();
    engine.scenes.LoadScene(engine.scenes.ActiveSceneName());
    AdvanceFrames(1);
  });
}

std::string ScriptRunner::Read(const std::string& kind, const Args& args) {
  auto it = readers_.find(kind);
  if (it == readers_.end()) throw ScriptError("unknown reading '" + kind + "'");
  return it->second(args);
}

void ScriptRunner::Print(const Args& a) {
  if (a.empty()) throw ScriptError("usage: print KIND [NAME]");
  const Args rest(a.begin() + 1, a.end());
  // Read before anything is written, so a reader that throws leaves no half-printed line.
  const std::string value = Read(a[0], rest);
  out_ << a[0];
  for (const auto& word : rest) out_ << ' ' << word;
  out_ << ' ' << value << "\n";
}

namespace {
bool IsOperator(const std::string& word) {
  return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}
}  // namespace

// The search starts at the second word, as the first is the kind. "scene == GamePlay finished"
// gives kind "scene", no args, and the value "GamePlay finished", its words joined by single
// spaces so that quotes are optional there.
ScriptRunner::Expectation ScriptRunner::ParseExpectation(const Args& a, const std::string& usage) {
  // KIND [NAME…] OP VALUE…: the first operator word splits the reading from the value.
  std::size_t op = 1;
  while (op < a.size() && !IsOperator(a[op])) ++op;
  if (a.empty() || op >= a.size() || op + 1 >= a.size()) throw ScriptError("usage: " + usage);
  Expectation e;
  e.kind = a[0];
  e.args.assign(a.begin() + 1, a.begin() + static_cast<long>(op));
  e.op = a[op];
  for (std::size_t i = op + 1; i < a.size(); ++i) e.expected += (i > op + 1 ? " " : "") + a[i];
  return e;
}

std::string ScriptRunner::Describe(const Expectation& e) {
  std::string what = e.kind;
  for (const auto& word : e.args) what += " " + word;
  return what + " " + e.op + " " + e.expected;
}

void ScriptRunner::Expect(const Args& a) {
  const Expectation e = ParseExpectation(a, "expect KIND NAME OP VALUE");
  const std::string found = Read(e.kind, e.args);
  // Status 1 marks a reading that differs; a malformed line or an unknown reading throws status 2
  // before this.
  if (!CompareReading(found, e.op, e.expected)) throw ScriptFailure(1, "expected " + Describe(e) + ", found " + found);
}

void ScriptRunner::Until(const Args& a) {
  // until KIND [NAME…] OP VALUE… [within SECONDS]: play on until the reading holds.
  Args words = a;
  double limit = kDefaultUntilSeconds;
  // "within SECONDS" counts only as the last two words, and is removed before parsing, or it would
  // become part of the expected value.
  if (words.size() >= 2 && words[words.size() - 2] == "within") {
    limit = ParseNumber(words.back(), "until ... within");
    if (limit < 0) throw ScriptError("until: seconds must not be negative");
    words.resize(words.size() - 2);
  }
  const Expectation e = ParseExpectation(words, "until KIND NAME OP VALUE [within SECONDS]");
  const long frames = std::lround(limit / session_.Options().frameDt);
  // Read once before any frame, so a condition that already holds costs no time, even with a limit
  // of 0.
  std::string found = Read(e.kind, e.args);
  for (long i = 0; !CompareReading(found, e.op, e.expected); ++i) {
    // i is the number of frames stepped so far. With 50 allowed, the reading is still compared
    // after the 50th before the wait fails. A quit during the wait fails it as well.
    if (i >= frames || quit_) {
      throw ScriptFailure(1, "waited " + FormatSeconds(limit) + " s for " + Describe(e) + ", found " + found);
    }
    session_.StepFrame();
    found = Read(e.kind, e.args);
  }
}

std::string ScriptRunner::FormatSeconds(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

// The flag any records that a word has begun, even an empty one: "" in quotes yields an empty
// word, while a run of spaces yields nothing. Quotes do not end a word, so a" b"c becomes "a bc".
// '\r' separates words so that files with Windows line ends work.
std::vector<std::string> SplitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (quoted) throw ScriptError("unclosed quote");
  if (any) words.push_back(word);
  return words;
}

// Compares as numbers only when both texts convert completely, so "2" equals "2.00"; otherwise as
// exact text, where an ordering operator is an error.
bool CompareReading(const std::string& found, const std::string& op, const std::string& expected) {
  char* endFound = nullptr;
  char* endExpected = nullptr;
  const double f = std::strtod(found.c_str(), &endFound);
  const double e = std::strtod(expected.c_str(), &endExpected);
  const bool numbers = !found.empty() && !expected.empty() && *endFound == '\0' && *endExpected == '\0';
  if (numbers) {
    // The tolerance grows with the expected value but never drops below 1e-6: for 250 it is
    // 0.00025, so 250.0002 is equal and 250.0003 is not. The ordering operators use no tolerance.
    if (op == "==") return std::abs(f - e) <= 1e-6 * std::max(1.0, std::abs(e));
    if (op == "!=") return std::abs(f - e) > 1e-6 * std::max(1.0, std::abs(e));
    if (op == "<") return f < e;
    if (op == "<=") return f <= e;
    if (op == ">") return f > e;
    if (op == ">=") return f >= e;
  }
  if (op == "==") return found == expected;
  if (op == "!=") return found != expected;
  throw ScriptError("'" + op + "' compares numbers only; found '" + found + "'");
}

}  // namespace app
