/*
 * Reads a document with the line-counting reader and gathers what it reports into findings, then
 * prints them and turns them into an exit status. The visitor ignores values and answers true to
 * each report, so reading goes on past unknown keys and wrong types; syntax errors and a document
 * that is not an object still end it. Unknown keys get a richer message, built from the schema:
 * the nearest sibling by edit distance, and another place in the tree where the same key exists.
 */
#include "game/ads/RemoteConfigChecker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "game/ads/RemoteConfigReader.h"

namespace game {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Levenshtein distance; `foldCase` makes a case slip cost nothing, which is the slip a
// hand-edited document most often has.
std::size_t EditDistance(std::string_view a, std::string_view b, bool foldCase) {
  // One row of the distance table is enough: at the start of pass i, row[j] is the distance
  // between the first i - 1 characters of a and the first j of b, and diagonal saves the cell
  // about to be overwritten.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = foldCase ? Lower(a[i - 1]) == Lower(b[j - 1]) : a[i - 1] == b[j - 1];
      const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

const ConfigField* NearestSibling(const ConfigField& parent, std::string_view key) {
  const ConfigField* best = nullptr;
  std::pair<std::size_t, std::size_t> bestScore{SIZE_MAX, SIZE_MAX};
  for (const auto& child : parent.children) {
    // The case-blind distance decides and the exact one breaks ties: "adtype" scores (0, 2)
    // against "AdType". On a full tie the earlier child in schema order stays.
    const std::pair score{EditDistance(key, child.key, true), EditDistance(key, child.key, false)};
    if (score < bestScore) {
      bestScore = score;
      best = &child;
    }
  }
  return best;
}

// Where else in the tree a key of exactly this name lives, for keys put in the wrong record.
bool FindElsewhere(const ConfigField& record, std::string_view key, std::string& path) {
  for (const auto& child : record.children) {
    const std::string here = path.empty() ? std::string(child.key) : path + "." + std::string(child.key);
    if (child.key == key) {
      path = here;
      return true;
    }
    if (child.kind != ConfigValueKind::Record) continue;
    // The prefix is extended in a copy, so a branch without a match leaves path as it was for the
    // next sibling.
    std::string deeper = here;
    if (FindElsewhere(child, key, deeper)) {
      path = deeper;
      return true;
    }
  }
  return false;
}

std::string UnknownKeyMessage(const ConfigField& parent, std::string_view key) {
  std::string message = "unknown key, the game ignores it";
  if (const ConfigField* nearest = NearestSibling(parent, key)) {
    // A guess counts as close within two edits, or a quarter of the known key's length if that is
    // more: 2 for "AdType", 5 for the 20 letters of "SqaureBannerPosition".
    const bool close = EditDistance(key, nearest->key, true) <= std::max<std::size_t>(2, nearest->key.size() / 4);
    message += close ? "; did you mean \"" : "; nearest known key \"";
    message += std::string(nearest->key) + "\"" + (close ? "?" : "");
  }
  std::string elsewhere;
  if (FindElsewhere(RemoteConfigSchema::Root(), key, elsewhere)) message += "; a key of this name belongs at " + elsewhere;
  return message;
}

class CheckVisitor final : public RemoteConfigVisitor {
 public:
  void EnterRecord(const ConfigField&) override {}
  void LeaveRecord() override {}
  void Assign(const ConfigField&, const ConfigScalar&) override {}

  bool Report(const ConfigIssue& issue) override {
    std::string message = issue.message;
    if (issue.kind == ConfigIssueKind::UnknownKey && issue.parent && !issue.path.empty())
      message = UnknownKeyMessage(*issue.parent, issue.path.back());
    // The issue's path is a view of the reader's own stack, so it is turned into text before this
    // call returns.
    findings.push_back({issue.line, issue.PathText(), std::move(message)});
    return true;
  }

  std::vector<ConfigFinding> findings;
};

}  // namespace

std::vector<ConfigFinding> RemoteConfigChecker::Check(std::string_view text) {
  CheckVisitor visitor;
  RemoteConfigReader::ReadWithLines(text, visitor);
  return std::move(visitor.findings);
}

int RunConfigCheck(const std::string& path, std::ostream& out) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file && std::filesystem::is_regular_file(path, error)) text << file.rdbuf();
  if (!file || file.bad() || !std::filesystem::is_regular_file(path, error)) {
    out << path << ": cannot read the file\n";
    return 1;
  }
  // An empty file gets here too, as its failed copy marks the text stream and not the file, and is
  // checked as an empty document.
  const auto findings = RemoteConfigChecker::Check(text.str());
  for (const auto& finding : findings) {
    out << path << ':' << finding.line << ": ";
    if (!finding.path.empty()) out << finding.path << ": ";
    out << finding.message << '\n';
  }
  if (findings.empty()) out << path << ": no problems found\n";
  return findings.empty() ? 0 : 1;
}

}  // namespace game
