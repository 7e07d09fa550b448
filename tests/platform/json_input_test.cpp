// json_input_test.cpp: JSON from outside is parsed with a nesting limit, and a
// fault names the line it stands on.
#include "platform/json_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "support/fresh_dir.h"

namespace gs::test {
namespace {

// Checks which JSON texts and files are accepted, and which line and message a refusal reports.
// nested() wraps its inside in matching brackets, so nested(2) is [[0]], and tests can stand
// exactly on the depth limit or one past it. A failed call fills a JsonFault, which describeFault
// joins with the path for the file cases.
std::string nested(int depth, const std::string& inside = "0") {
  return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonInputTest, NestingIsLimitedAndFaultsNameTheirLine) {
  const struct {
    std::string text;
    std::size_t line;  // 0: accepted
    const char* what;
  } cases[] = {
      {nested(kMaxJsonDepth), 0, ""},
      {nested(kMaxJsonDepth + 1), 1, "nested deeper than 64 levels"},
      {"{\n\"a\":\n" + nested(100000) + "}", 3, "nested deeper than 64 levels"},
      // Brackets inside strings, escaped quotes among them, are text.
      {"[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]", 0, ""},
      {"{\"a\": 1,\n\"b\": [1, 2,]\n}", 2, "not valid JSON (syntax error while parsing value"},
      {"\n\n[1e400]", 3, "not valid JSON (number overflow parsing '1e400')"},
      {"[1,\n2", 2, "not valid JSON (syntax error"},
      {"\"\xff\"", 1, "not valid JSON (syntax error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // A marker value: a refused text must leave the output as it was, which the last check of the
    // loop compares.
    nlohmann::json out = "untouched";
    JsonFault fault;
    const bool ok = parseJsonInput(c.text, out, fault);
    EXPECT_EQ(ok, c.line == 0) << fault.what;
    if (ok) continue;
    EXPECT_EQ(fault.line, c.line);
    // rfind from position 0 can match only at the start, so this is a prefix check and the
    // parser's further detail is free to differ.
    EXPECT_EQ(fault.what.rfind(c.what, 0), 0u) << fault.what;
    EXPECT_EQ(out, "untouched");
  }
}

TEST(JsonInputTest, OrderedValuesKeepTheirOrderAndTheSameLimit) {
  nlohmann::ordered_json out;
  JsonFault fault;
  ASSERT_TRUE(parseJsonInput(R"({"b": 1, "a": 2})", out, fault)) << fault.what;
  EXPECT_EQ(out.begin().key(), "b");
  EXPECT_FALSE(parseJsonInput(nested(kMaxJsonDepth + 1), out, fault));
}

TEST(JsonInputTest, FilesAreReadOnlyWhenRegularAndOfASensibleSize) {
  const std::string dir = freshTestDirectory();
  // Opening a pipe for reading can wait for a writer, so it has to be refused by its kind.
  ASSERT_EQ(::mkfifo((dir + "/pipe.json").c_str(), 0600), 0);
  {
    std::ofstream big(dir + "/big.json");
    // The two quotes put the file two bytes over the limit, and the text is a valid JSON string,
    // so only its size can refuse it.
    big << '"' << std::string(kMaxJsonFileBytes, 'x') << '"';
  }
  std::ofstream(dir + "/bad.json") << "{\n\n  oops\n}";
  const struct {
    const char* file;
    const char* described;
  } cases[] = {
      {"/missing.json", "missing.json: cannot open"},
      {"/pipe.json", "pipe.json: not a regular file"},
      {"/big.json", "big.json: larger than"},
      {"/bad.json", "bad.json:3: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    nlohmann::json out;
    JsonFault fault;
    EXPECT_FALSE(readJsonFile(dir + c.file, out, fault));
    EXPECT_NE(describeFault(dir + c.file, fault).find(c.described), std::string::npos) << describeFault(dir + c.file, fault);
  }
}

}  // namespace
}  // namespace gs::test
