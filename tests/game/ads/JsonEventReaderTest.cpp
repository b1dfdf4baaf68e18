/*
 * Holds the event-driven JsonEventReader to nlohmann::json as the reference. Echo turns the
 * reader's events back into JSON text; accepted documents must parse to the same value from that
 * text as from the original, and refused ones must fail in both readers and leave a message. Echo
 * carries its comma state and output from call to call, so each read gets a new one.
 */
#include "game/ads/JsonEventReader.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Writes the events back out as compact JSON, so a test can compare what was read with
// what a trusted parser makes of the same text.
class Echo final : public JsonEvents {
 public:
  bool Null() override { return Value("null"); }
  bool Bool(bool value) override { return Value(value ? "true" : "false"); }
  bool Integer(std::int64_t value) override { return Value(std::to_string(value)); }
  bool Unsigned(std::uint64_t value) override { return Value(std::to_string(value)); }
  // The library's dump reads back as the same double; std::to_string would keep six decimals only.
  bool Float(double value) override { return Value(nlohmann::json(value).dump()); }
  bool String(std::string_view value) override { return Value(nlohmann::json(std::string(value)).dump()); }
  bool StartObject() override { return Open('{'); }
  bool Key(std::string_view name) override {
    Separate();
    out += nlohmann::json(std::string(name)).dump() + ":";
    afterKey = true;
    return true;
  }
  bool EndObject() override { return Close('}'); }
  bool StartArray() override { return Open('['); }
  bool EndArray() override { return Close(']'); }
  void SyntaxError(const std::string& message) override { error = message; }

  std::string out;
  std::string error;

 private:
  // Decides the comma. In {"a":1,"b":2} the key a follows '{', so none; 1 follows a key, so none,
  // but it sets needComma; the key b then writes the comma first.
  void Separate() {
    if (!afterKey && needComma) out += ',';
    afterKey = false;
  }
  bool Value(const std::string& text) {
    Separate();
    out += text;
    needComma = true;
    return true;
  }
  bool Open(char c) {
    Separate();
    out += c;
    needComma = false;
    return true;
  }
  // A closed container is itself a value of its parent, so in [[],1] the 1 still gets its comma.
  bool Close(char c) {
    out += c;
    needComma = true;
    return true;
  }
  bool needComma = false;
  bool afterKey = false;
};

TEST(JsonEventReader, ReadsWhatATrustedParserReads) {
  const char* documents[] = {
      R"({})", R"([])", R"({"a":{"b":[1,-2,3.5,true,false,null,"x"]}})", " \t\r\n{ \"a\" : [ ] , \"b\" : { } } \n",
      R"("caf\u00e9 \ud83d\ude97 \"q\" \\ \/ \b\f\n\r\t")", "\"plain caf\xc3\xa9 \xf0\x9f\x9a\x97\"",
      R"([0,-0,1e3,1E-2,-1.25e+2,9223372036854775807,-9223372036854775808,18446744073709551615])",
      R"([18446744073709551616,-9223372036854775809])", "\xEF\xBB\xBF{\"bom\":1}", R"({"a":1,"a":2})",
  };
  for (const char* text : documents) {
    Echo echo;
    ASSERT_TRUE(JsonEventReader(text).Read(echo)) << text << ": " << echo.error;
    // Values are compared, not texts, since spacing, escapes and number spelling differ. Echo
    // writes both members of {"a":1,"a":2}, and the library keeps the last on each side.
    EXPECT_EQ(nlohmann::json::parse(echo.out), nlohmann::json::parse(text)) << text;
  }
}

TEST(JsonEventReader, RejectsWhatIsNotJson) {
  const char* documents[] = {
      "", "   ", "{", "}", "[1,]", "{,}", R"({"a":1,})", R"({"a" 1})", R"({a:1})", "{'a':1}", "01", "1.", ".5",
      "-", "1e", "+1", "tru", "nul", "True", "NaN", "[1 2]", "{} {}", "\"open", "\"tab\there\"", "\"\\x\"",
      "\"\\u12\"", "\"\\ud83d\"", "\"\\ude97\"", "\"\\ud83d\\u0041\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"", "\"\xe2\x82\"", "[1]x", "/* c */ {}",
  };
  for (const char* text : documents) {
    Echo echo;
    EXPECT_FALSE(JsonEventReader(text).Read(echo)) << text;
    EXPECT_FALSE(echo.error.empty()) << text;
    // Guards the table itself: an entry that is valid JSON after all fails here.
    EXPECT_FALSE(nlohmann::json::accept(text)) << "the reference disagrees about: " << text;
  }
}

TEST(JsonEventReader, ANulByteIsNotTheEndOfTheText) {
  // Some parsers stop at a NUL; a document with bytes after it must not pass for its prefix.
  const std::string text("{\"Banner\":{}}\0{\"Banner\":[]}", 27);
  // The explicit length 27 is 13 + 1 + 13 bytes. Without it the string would end at the NUL and
  // hold just the valid first document.
  Echo echo;
  EXPECT_FALSE(JsonEventReader(text).Read(echo));
  EXPECT_NE(echo.error.find("unexpected text after the document"), std::string::npos) << echo.error;
}

TEST(JsonEventReader, ErrorsPointAtTheLine) {
  Echo echo;
  // On the third line two spaces, "b" and a space fill columns 1 to 6, so the 2 found in place of
  // ':' is at column 7.
  JsonEventReader reader("{\n  \"a\": 1,\n  \"b\" 2\n}");
  EXPECT_FALSE(reader.Read(echo));
  EXPECT_EQ(reader.Line(), 3u);
  EXPECT_NE(echo.error.find("expected ':' after the key at line 3, column 7"), std::string::npos) << echo.error;
}

TEST(JsonEventReader, DeepNestingCostsNoStack) {
  // A hostile depth must neither overflow the stack nor be refused by the reader itself;
  // limiting depth is the handler's call.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  Echo echo;
  EXPECT_TRUE(JsonEventReader(deep).Read(echo));
}

}  // namespace
}  // namespace game
