/*
 * Checks that merging a JSON document into a RemoteValuesLoad changes just the fields the document
 * names, and that a faulty document changes nothing at all. A test takes a tree, either
 * default-constructed or filled from the built-in document, merges text into it and compares
 * single fields or the whole tree with a copy taken beforehand. Faulty documents share one
 * parameterized test, which also looks at the error text. The closing test builds its document
 * from the schema instead of from hand-written keys, so it follows the schema as fields are added.
 */
#include "game/ads/RemoteConfigMerge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/BuiltInRemoteConfig.h"
#include "game/ads/RemoteConfigSchema.h"

namespace game {
namespace {

// Uses EXPECT rather than ASSERT because the ASSERT macros return without a value and cannot be
// used in a function that returns one. If the built-in text fails to merge, the calling test is
// marked failed but still gets a tree.
RemoteValuesLoad BuiltInTree() {
  RemoteValuesLoad tree;
  EXPECT_TRUE(RemoteConfigMerge::Merge(BuiltInRemoteConfig::Text(), tree).ok);
  return tree;
}

TEST(RemoteConfigMerge, EmptyDocumentChangesNothing) {
  RemoteValuesLoad tree = BuiltInTree();
  const RemoteValuesLoad before = tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge("{}", tree));
  EXPECT_EQ(tree, before);
}

TEST(RemoteConfigMerge, OneKeyChangesOneField) {
  RemoteValuesLoad tree = BuiltInTree();
  // The expected tree is a copy with one field edited by hand, so the whole-tree comparison also
  // catches a stray write to a field that is not checked by name.
  RemoteValuesLoad expected = tree;
  expected.Banner.GamePlay_Banner.AdType = "Admob";
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"Banner":{"GamePlay_Banner":{"AdType":"Admob"}}})", tree));
  EXPECT_EQ(tree, expected);
  EXPECT_TRUE(tree.Banner.GamePlay_Banner.AdStatus);
  EXPECT_EQ(tree.Banner.GamePlay_Banner.AdSize, "Banner");
  EXPECT_EQ(tree.Banner.GamePlay_Banner.BannerPosition, "TopLeft");
}

// Keys match by exact spelling and case, at the top level and inside known records. The value
// under an unmatched key is skipped whatever its type, so a string under an unknown AdStatus is no
// type error.
TEST(RemoteConfigMerge, KeysThatNameNoFieldAreIgnored) {
  // The last entry nests 100,000 arrays under an unknown key and must still succeed. A merge that
  // made one nested call per bracket could run out of stack on it.
  const std::vector<std::string> documents{
      R"({"Other_Varibles":{"Extra":{"Deeper":1},"Random_AdsTimer":35}})",
      R"({"banner":{"GamePlay_Banner":{"AdType":"Admob"}}})",
      R"({"Banner":{"GamePlay_banner":{"AdType":"Admob"}}})",
      R"({"Banner":{"GamePlay_Banner":{"adType":"Admob","ADSTATUS":false}}})",
      R"({"Nothing":[1,"two",{"three":3}],"Other":null})",
      R"({"AdBreak_Interstitial":{"AdBreakSqaureBanner":true}})",
      // Fields a newer build of the document may add, nested as deep as it likes.
      R"({"Banner":{"GamePlay_Banner":{"Refresh":{"Seconds":30}}}})",
      R"({"Other_Varibles":{"NewRecord":{"x":[1]}}})",
      R"({"AdIds":{"AdmobIds":{"Unknown":{}}}})",
      R"({"Unknown":{"a":{"b":[{"c":{"AdStatus":"not a bool"}}]}}})",
      "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
  };
  // Each document gets a fresh tree, so a failure with one cannot spill over into the comparison
  // for the next.
  for (const auto& document : documents) {
    RemoteValuesLoad tree = BuiltInTree();
    const RemoteValuesLoad before = tree;
    EXPECT_TRUE(RemoteConfigMerge::Merge(document, tree)) << document;
    EXPECT_EQ(tree, before) << document;
  }
}

// The built-in tree already holds "MAX" here, so a merge that kept the first of the two values
// would leave the field looking untouched. Only the last value gives "Admob".
TEST(RemoteConfigMerge, ARepeatedKeyIsMergedWithItsLastValue) {
  RemoteValuesLoad tree = BuiltInTree();
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"Banner":{"GamePlay_Banner":{"AdType":"MAX","AdType":"Admob"}}})", tree));
  EXPECT_EQ(tree.Banner.GamePlay_Banner.AdType, "Admob");
}

TEST(RemoteConfigMerge, PresentKeysReplaceEachKindOfValue) {
  RemoteValuesLoad tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({
      "DelayAds_Work": {"DelayTimer": true, "AdsDelay_Timer": 30},
      "Interstitial_LoadingPanel": {"Interstitial_AdTimer": 1.5},
      "RateUs_Panel": {"ShowAfterLevel": -3},
      "Other_Varibles": {"Min_Total_RAM": 2048.25, "Available_RAM_Threshold": 300},
      "AdIds": {"MaxIds": {"MaxBannerId": "caf\u00e9 \"unit\""}}})",
                                       tree));
  EXPECT_TRUE(tree.DelayAds_Work.DelayTimer);
  EXPECT_FLOAT_EQ(tree.DelayAds_Work.AdsDelay_Timer, 30.0f);
  EXPECT_FLOAT_EQ(tree.Interstitial_LoadingPanel.Interstitial_AdTimer, 1.5f);
  EXPECT_EQ(tree.RateUs_Panel.ShowAfterLevel, -3);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Min_Total_RAM, 2048.25f);
  EXPECT_FLOAT_EQ(tree.Other_Varibles.Available_RAM_Threshold, 300.0f);
  EXPECT_EQ(tree.AdIds.MaxIds.MaxBannerId, "caf\xc3\xa9 \"unit\"");
}

TEST(RemoteConfigMerge, EarlierValuesSurviveLaterDocuments) {
  RemoteValuesLoad tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"RateUs_Panel":{"ShowPanel":true,"ShowAfterLevel":3}})", tree));
  // The second document names ShowAfterLevel alone, so 3 becomes 4 while ShowPanel keeps the true
  // from the first. Merging into a record must not reset its other fields.
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"RateUs_Panel":{"ShowAfterLevel":4}})", tree));
  EXPECT_TRUE(tree.RateUs_Panel.ShowPanel);
  EXPECT_EQ(tree.RateUs_Panel.ShowAfterLevel, 4);
}

TEST(RemoteConfigMerge, TextsOutsideTheAllowedSetAreStillApplied) {
  // The placement code decides what an unknown network text means; the merge keeps it.
  RemoteValuesLoad tree;
  // "Max" differs from the built-in "MAX" only in case and is stored as written, neither corrected
  // nor rejected.
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"Banner":{"GamePlay_Banner":{"AdType":"Max","AdSize":"Huge"}}})", tree));
  EXPECT_EQ(tree.Banner.GamePlay_Banner.AdType, "Max");
  EXPECT_EQ(tree.Banner.GamePlay_Banner.AdSize, "Huge");
}

TEST(RemoteConfigMerge, ThirtyTwoBitLimitsAreAccepted) {
  RemoteValuesLoad tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"RateUs_Panel":{"ShowAfterLevel":2147483647}})", tree));
  EXPECT_EQ(tree.RateUs_Panel.ShowAfterLevel, 2147483647);
  ASSERT_TRUE(RemoteConfigMerge::Merge(R"({"RateUs_Panel":{"ShowAfterLevel":-2147483648}})", tree));
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
  // would have a wider type before the minus sign applied.
  EXPECT_EQ(tree.RateUs_Panel.ShowAfterLevel, -2147483647 - 1);
}

struct BadDocument {
  std::string text;
  std::string errorHas;  // the key path (or the kind of fault) the error must name
  // GoogleTest finds this friend by argument lookup and uses it to print the parameter. The cut at
  // 80 characters keeps the documents of 100,000 brackets from flooding the output.
  friend void PrintTo(const BadDocument& d, std::ostream* out) { *out << d.text.substr(0, 80); }
};

class RejectedDocument : public testing::TestWithParam<BadDocument> {};

// A merge is all or nothing. Starting from the built-in tree means that a merge which wrote some
// fields, or reset the tree to defaults on failure, would fail the comparison.
TEST_P(RejectedDocument, LeavesTheWholeTreeAsItWas) {
  RemoteValuesLoad tree = BuiltInTree();
  const RemoteValuesLoad before = tree;
  const auto result = RemoteConfigMerge::Merge(GetParam().text, tree);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(GetParam().errorHas), std::string::npos) << result.error;
  EXPECT_EQ(tree, before);
}

// The cases run from broken syntax, through a wrong top-level type, to wrong types and ranges in
// single fields. The byte ff is invalid UTF-8, and so invalid JSON. 1e39 fits a double but exceeds
// the float maximum of about 3.4e38. 2147483648 and -2147483649 lie one step outside a 32-bit int,
// and 18446744073709551615 does not fit a signed 64-bit one either. 3.0 is refused for an int
// although it is whole. The bare run of open brackets is reported as "not an object", so the
// top-level type is judged before the missing ends are noticed.
INSTANTIATE_TEST_SUITE_P(
    Faults, RejectedDocument,
    testing::Values(
        BadDocument{"", "not valid JSON"}, BadDocument{"not json", "not valid JSON"},
        BadDocument{R"({"Banner":)", "not valid JSON"}, BadDocument{"{} {}", "not valid JSON"},
        BadDocument{"{\"AdIds\":{\"MaxIds\":{\"MaxBannerId\":\"\xff\"}}}", "not valid JSON"},
        BadDocument{"[]", "not an object"}, BadDocument{R"("text")", "not an object"},
        BadDocument{"42", "not an object"},
        // Good values ahead of the fault must not land either.
        BadDocument{R"({"DelayAds_Work":{"DelayTimer":true},"Banner":{"GamePlay_Banner":{"AdStatus":"yes"}}})",
                    "Banner.GamePlay_Banner.AdStatus: expected a bool, got a string"},
        BadDocument{R"({"Banner":{"GamePlay_Banner":{"AdStatus":1}}})", "Banner.GamePlay_Banner.AdStatus"},
        BadDocument{R"({"Banner":{"GamePlay_Banner":{"AdType":null}}})", "Banner.GamePlay_Banner.AdType"},
        BadDocument{R"({"Banner":{"GamePlay_Banner":{"AdType":7}}})", "Banner.GamePlay_Banner.AdType"},
        BadDocument{R"({"Banner":"MAX"})", "Banner: expected an object"},
        BadDocument{R"({"Banner":{"GamePlay_Banner":[]}})", "Banner.GamePlay_Banner: expected an object"},
        BadDocument{R"({"DelayAds_Work":{"DelayTimer":{}}})", "DelayAds_Work.DelayTimer"},
        BadDocument{R"({"DelayAds_Work":{"AdsDelay_Timer":[30]}})", "DelayAds_Work.AdsDelay_Timer"},
        BadDocument{R"({"DelayAds_Work":{"AdsDelay_Timer":"30"}})", "DelayAds_Work.AdsDelay_Timer"},
        BadDocument{R"({"DelayAds_Work":{"AdsDelay_Timer":1e39}})", "DelayAds_Work.AdsDelay_Timer: value out of range"},
        BadDocument{R"({"RateUs_Panel":{"ShowAfterLevel":2147483648}})", "RateUs_Panel.ShowAfterLevel: value out of range"},
        BadDocument{R"({"RateUs_Panel":{"ShowAfterLevel":-2147483649}})", "RateUs_Panel.ShowAfterLevel: value out of range"},
        BadDocument{R"({"RateUs_Panel":{"ShowAfterLevel":18446744073709551615}})", "value out of range"},
        BadDocument{R"({"RateUs_Panel":{"ShowAfterLevel":3.5}})", "RateUs_Panel.ShowAfterLevel: expected a 32-bit integer"},
        BadDocument{R"({"RateUs_Panel":{"ShowAfterLevel":3.0}})", "RateUs_Panel.ShowAfterLevel"},
        BadDocument{R"({"AdIds":{"AdmobIds":{"AdmobBannerId1":{}}}})", "AdIds.AdmobIds.AdmobBannerId1"},
        BadDocument{std::string(100000, '[') , "not an object"},
        // Skipping an unknown value still needs it to be JSON.
        BadDocument{"{\"x\":" + std::string(100000, '['), "not valid JSON"},
        BadDocument{R"({"Banner":{"GamePlay_Banner":{"AdStatus":true,"Refresh":{"a":}}}})", "not valid JSON"}));

// Writes a distinct value into every leaf the schema knows and reads each back through
// its own field: two keys sharing a field, or a key reaching the wrong one, shows here.
void CollectLeaves(const ConfigField& record, const std::string& prefix,
                   std::vector<std::pair<std::string, const ConfigField*>>& leaves) {
  // Walks the schema depth first and keeps pointers to its own entries instead of copies, so the
  // list is usable only while the schema lives.
  for (const auto& child : record.children) {
    // Joined with slashes so that the path can serve as a JSON pointer later: prefix "Banner" and
    // key "GamePlay_Banner" give "Banner/GamePlay_Banner". Top-level keys get no leading slash;
    // the test adds it.
    const std::string path = prefix.empty() ? std::string(child.key) : prefix + "/" + std::string(child.key);
    if (child.kind == ConfigValueKind::Record) CollectLeaves(child, path, leaves);
    else leaves.emplace_back(path, &child);
  }
}

TEST(RemoteConfigMerge, EveryKeyReachesItsOwnField) {
  std::vector<std::pair<std::string, const ConfigField*>> leaves;
  CollectLeaves(RemoteConfigSchema::Root(), "", leaves);
  nlohmann::json document = nlohmann::json::object();
  // Values come from the leaf's index, so a swapped pair of numbers or strings is noticed. Ints
  // start at 1 and floats at 0.5, so a field left at zero cannot pass for a written one.
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const auto& [path, leaf] = leaves[i];
    // Assigning through a JSON pointer creates the missing objects along the path, so the records
    // need no setup of their own.
    nlohmann::json::json_pointer pointer("/" + path);
    switch (leaf->kind) {
      case ConfigValueKind::Bool: document[pointer] = true; break;
      case ConfigValueKind::Int: document[pointer] = static_cast<int>(i) + 1; break;
      case ConfigValueKind::Float: document[pointer] = static_cast<double>(i) + 0.5; break;
      case ConfigValueKind::String: document[pointer] = "value" + std::to_string(i); break;
      case ConfigValueKind::Record: break;
    }
  }
  RemoteValuesLoad tree;
  ASSERT_TRUE(RemoteConfigMerge::Merge(document.dump(), tree));

  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const auto& [path, leaf] = leaves[i];
    // Walk the same path down the real tree.
    void* at = &tree;
    // Field and address move down together: Child finds the schema entry for one path piece, and
    // locate turns the address of the enclosing record into that of the member. Child's result is
    // used unchecked because the path was built from this same schema.
    const ConfigField* field = &RemoteConfigSchema::Root();
    std::size_t start = 0;
    // For "Banner/GamePlay_Banner" the first piece ends at 6 and the next starts at 7. No further
    // slash is found, so the end is clamped to the length, 22, and start becomes 23, which ends
    // the loop.
    while (start <= path.size()) {
      const auto end = std::min(path.find('/', start), path.size());
      field = field->Child(std::string_view(path).substr(start, end - start));
      at = field->locate(at);
      start = end + 1;
    }
    // The address is untyped, so the schema's kind alone picks the cast. It has to agree with the
    // real type of the member.
    switch (leaf->kind) {
      case ConfigValueKind::Bool: EXPECT_TRUE(*static_cast<bool*>(at)) << path; break;
      case ConfigValueKind::Int: EXPECT_EQ(*static_cast<int*>(at), static_cast<int>(i) + 1) << path; break;
      case ConfigValueKind::Float: EXPECT_FLOAT_EQ(*static_cast<float*>(at), i + 0.5f) << path; break;
      case ConfigValueKind::String: EXPECT_EQ(*static_cast<std::string*>(at), "value" + std::to_string(i)) << path; break;
      case ConfigValueKind::Record: break;
    }
  }
  // A sample read through the named members, so the walk above cannot fool itself.
  EXPECT_TRUE(tree.Rewarded.DirectControlled_Rewarded.AdStatus);
  EXPECT_TRUE(tree.Other_Varibles.Menu_To_Gameplay);
  EXPECT_NE(tree.AdIds.MaxIds.MaxMRecId, tree.AdIds.MaxIds.MaxRewardedId);
}

}  // namespace
}  // namespace game
