/*
 * Checks how a list of texts becomes nested JSON and how one text becomes a quoted JSON literal.
 * Two table-driven suites pair an input with the exact string expected back, so spacing and escape
 * style are pinned as well as meaning. Two plain tests then cover what the tables leave out: a
 * nested result parsed back by nlohmann::json, and output added to a buffer that is not empty.
 */
#include "platform/analytics/NestedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::JsonString;
using platform::NestedJson;

struct NestingCase {
  std::vector<std::string> texts;
  std::string json;
};

class NestedJsonShape : public ::testing::TestWithParam<NestingCase> {};

TEST_P(NestedJsonShape, FoldsTextsIntoObjectsOneLevelPerText) {
  EXPECT_EQ(NestedJson(GetParam().texts), GetParam().json);
}

// The last text is a value and those before it are keys, so one text gives a bare literal and
// three give two nested objects. An empty list gives an empty string, which is not a JSON
// document.
INSTANTIATE_TEST_SUITE_P(
    Lists, NestedJsonShape,
    ::testing::Values(NestingCase{{}, ""},
                      NestingCase{{"Open_First"}, R"("Open_First")"},
                      NestingCase{{"Design", "Open_First"}, R"({"Design":"Open_First"})"},
                      NestingCase{{"Design", "Source_Coins", "50"}, R"({"Design":{"Source_Coins":"50"}})"},
                      NestingCase{{"Progression", "Mode_Free", "Free_Level_2", "Start Level2"},
                                  R"({"Progression":{"Mode_Free":{"Free_Level_2":"Start Level2"}}})"},
                      NestingCase{{"Design", ""}, R"({"Design":""})"}));

struct EscapeCase {
  std::string text;
  std::string literal;
};

class JsonStringEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringEscape, WritesAValidLiteralThatReadsBackAsTheText) {
  const auto literal = JsonString(GetParam().text);
  EXPECT_EQ(literal, GetParam().literal);
  // A second parser judges the literal, so a mistake repeated in the expected column would still
  // fail here.
  ASSERT_TRUE(nlohmann::json::accept(literal)) << literal;
}

// The control-character case passes its length, 3 + 1 + 4 + 1 = 9, because building the string
// from a plain char pointer would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringEscape,
    ::testing::Values(EscapeCase{"Start Level2", R"("Start Level2")"},
                      EscapeCase{"Caf\xC3\xA9 \xF0\x9F\x9A\x97", "\"Caf\xC3\xA9 \xF0\x9F\x9A\x97\""},
                      EscapeCase{"say \"hi\"", R"("say \"hi\"")"},
                      EscapeCase{R"(C:\cars\)", R"("C:\\cars\\")"},
                      EscapeCase{"tab\there\nline\r", R"("tab\there\nline\r")"},
                      EscapeCase{std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
                      EscapeCase{"\x7F", "\"\x7F\""},
                      // Broken UTF-8 cannot travel as JSON; each bad byte becomes U+FFFD.
                      EscapeCase{"bad\xC3", "\"bad\xEF\xBF\xBD\""},
                      EscapeCase{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      EscapeCase{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""}));

TEST(NestedJson, QuotesInTextsCannotBreakOrInjectIntoTheObject) {
  const std::vector<std::string> texts = {"Design", R"(x":"injected","y)", R"(back\slash")"};
  const auto parsed = nlohmann::json::parse(NestedJson(texts));
  ASSERT_TRUE(parsed.is_object());
  // One key at each level shows that the quotes and colon in the second text stayed inside a key
  // and added no member.
  ASSERT_EQ(parsed.size(), 1u);
  const auto& inner = parsed.at("Design");
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner.at(texts[1]).get<std::string>(), texts[2]);
}

TEST(NestedJson, AppendsToWhatTheBufferAlreadyHolds) {
  std::string buffer = "prefix:";
  const std::vector<std::string> texts = {"AppOpen", "RateUs_AppOpen_Ad"};
  platform::AppendNestedJson(buffer, texts);
  EXPECT_EQ(buffer, R"(prefix:{"AppOpen":"RateUs_AppOpen_Ad"})");
}

}  // namespace
