#include "game/ads/RemoteConfigMerge.h"

#include <utility>
#include <vector>

#include "game/ads/RemoteConfigReader.h"

namespace game {
namespace {

// Writes each value straight into a scratch copy of the tree; the copy replaces the
// tree only once the whole document has been read without a fault.
class MergeVisitor final : public RemoteConfigVisitor {
 public:
  explicit MergeVisitor(RemoteValuesLoad& target) : root_(&target) {}

  void EnterRecord(const ConfigField& record) override {
    records_.push_back(records_.empty() ? static_cast<void*>(root_) : record.locate(records_.back()));
  }
  void LeaveRecord() override { records_.pop_back(); }

  void Assign(const ConfigField& leaf, const ConfigScalar& value) override {
    void* field = leaf.locate(records_.back());
    switch (leaf.kind) {
      case ConfigValueKind::Bool: *static_cast<bool*>(field) = value.boolean; break;
      case ConfigValueKind::Int: *static_cast<int*>(field) = value.integer; break;
      case ConfigValueKind::Float: *static_cast<float*>(field) = value.number; break;
      case ConfigValueKind::String: static_cast<std::string*>(field)->assign(value.text); break;
      case ConfigValueKind::Record: break;
    }
  }

  bool Report(const ConfigIssue& issue) override {
    // Unknown keys, unusual texts and repeated keys (the last one wins) are the document's
    // business: the game copes with all three.
    if (issue.kind == ConfigIssueKind::UnknownKey || issue.kind == ConfigIssueKind::UnknownText ||
        issue.kind == ConfigIssueKind::DuplicateKey)
      return true;
    if (error_.empty()) {
      const std::string path = issue.PathText();
      error_ = path.empty() ? issue.message : path + ": " + issue.message;
    }
    return false;
  }

  const std::string& Error() const { return error_; }

 private:
  RemoteValuesLoad* root_;
  std::vector<void*> records_;
  std::string error_;
};

}  // namespace

RemoteConfigMergeResult RemoteConfigMerge::Merge(std::string_view text, RemoteValuesLoad& tree) {
  RemoteValuesLoad scratch = tree;
  MergeVisitor visitor(scratch);
  if (!RemoteConfigReader::Read(text, visitor)) {
    std::string error = visitor.Error();
    if (error.empty()) error = "the document could not be read";
    return {false, std::move(error)};
  }
  tree = std::move(scratch);
  return {};
}

}  // namespace game
