// Reading JSON text into records: member matching, what is ignored, what is
// refused and with which message, numbers, strings, nesting and optionals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "tests/engine/json/json_test_records.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing::json_test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Makes a test name from a case's description, since gtest allows only letters, digits and
// underscores in names. The lambda is generic so that suites with different parameter types can
// share it, as long as the type has a what member.
const auto kNameFromWhat = [](const auto& info) { return TestCaseName(info.param.what); };

// A bare feed array, wrapped the way the catalog wraps it.
engine::Result<Wrapper<Game>> ReadFeed(const std::string& feed) {
  // The wrapper puts 8 bytes in front of the feed, so byte positions in messages are 8 higher than
  // positions in the feed itself.
  return engine::FromJson<Wrapper<Game>>("{\"data\":" + feed + "}");
}

// Reduces a feed to pairs that can be compared in one step, in feed order. The icon is left out,
// so a test that cares about it has to look at the record.
Entries NamesAndUrls(const Wrapper<Game>& feed) {
  Entries entries;
  for (const Game& game : feed.data) {
    entries.emplace_back(game.Name, game.IconUrl);
  }
  return entries;
}

TEST(JsonReadTest, OneEntryFillsNameAndUrlAndLeavesTheIconAlone) {
  engine::Result<Wrapper<Game>> feed = ReadFeed(R"([{"Name":"123","IconUrl":"https://a/b.png"}])");
  ASSERT_TRUE(feed.Ok()) << feed.ErrorMessage();
  ASSERT_EQ(feed->data.size(), 1u);
  EXPECT_EQ(feed->data[0].Name, "123");
  EXPECT_EQ(feed->data[0].IconUrl, "https://a/b.png");
  // Nothing in the text maps to the icon, so it must still equal a default Sprite.
  EXPECT_EQ(feed->data[0].Icon, Sprite{});
}

// The feed is the bare array, to which ReadFeed adds the wrapper; entries are the name and URL
// pairs expected, in the same order.
struct AcceptedFeed {
  const char* what;
  std::string feed;
  Entries entries;
};

// gtest finds this overload by the argument's namespace and prints the description in failures,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const AcceptedFeed& c, std::ostream* out) {
  *out << c.what;
}

class JsonAcceptedFeedTest : public ::testing::TestWithParam<AcceptedFeed> {};

TEST_P(JsonAcceptedFeedTest, MapsAsExpected) {
  engine::Result<Wrapper<Game>> feed = ReadFeed(GetParam().feed);
  ASSERT_TRUE(feed.Ok()) << feed.ErrorMessage();
  EXPECT_EQ(NamesAndUrls(*feed), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, JsonAcceptedFeedTest,
    ::testing::Values(
        AcceptedFeed{"empty array", "[]", {}},
        AcceptedFeed{"empty array with blanks", " [ \n ] ", {}},
        AcceptedFeed{"feed order kept",
                     R"([{"Name":"a","IconUrl":"1"},{"Name":"b","IconUrl":"2"}])",
                     {{"a", "1"}, {"b", "2"}}},
        AcceptedFeed{"members in any order", R"([{"IconUrl":"1","Name":"a"}])", {{"a", "1"}}},
        AcceptedFeed{
            "letter case differs", R"([{"name":"a","ICONURL":"1","IconURL":"2"}])", {{"", ""}}},
        AcceptedFeed{"missing members",
                     R"([{"Name":"a"},{"IconUrl":"2"},{}])",
                     {{"a", ""}, {"", "2"}, {"", ""}}},
        AcceptedFeed{"null members", R"([{"Name":null,"IconUrl":"2"}])", {{"", "2"}}},
        AcceptedFeed{"null element", R"([null,{"Name":"b"}])", {{"", ""}, {"b", ""}}},
        AcceptedFeed{"extra scalars",
                     R"([{"Price":12,"Name":"a","Sale":true,"Old":false,"Gone":null,)"
                     R"("Note":"x\"y","Rate":-1.5e-3,"IconUrl":"1"}])",
                     {{"a", "1"}}},
        AcceptedFeed{"extra objects and arrays",
                     R"([{"Meta":{"Name":"inner","IconUrl":"no","deep":{"a":[1,{"b":[]}]}},)"
                     R"("Name":"a","Tags":[[],[[["x"]]],{}],"List":[{"Name":"no"}],)"
                     R"("IconUrl":"1"}])",
                     {{"a", "1"}}},
        AcceptedFeed{
            "blanks and line breaks everywhere",
            "\r\n\t[ \n {\n\t\"Name\" \r\n:\t\"a\" \n, \"IconUrl\"\n:\n\"1\"\n}\n,\n{ } ]\n",
            {{"a", "1"}, {"", ""}}},
        AcceptedFeed{"duplicate member: the last wins",
                     R"([{"Name":"first","IconUrl":"1","Name":"second"}])",
                     {{"second", "1"}}},
        AcceptedFeed{"duplicate member: a later null clears",
                     R"([{"Name":"first","Name":null}])",
                     {{"", ""}}},
        AcceptedFeed{
            "escaped member name", R"([{"N\u0061me":"a","Icon\u0055rl":"1"}])", {{"a", "1"}}},
        AcceptedFeed{"member named like a field of the wrapper",
                     R"([{"data":[1],"Name":"a"}])",
                     {{"a", ""}}}),
    kNameFromWhat);

TEST(JsonReadTest, DuplicateArrayMemberReplacesTheEarlierList) {
  engine::Result<Wrapper<Game>> feed = engine::FromJson<Wrapper<Game>>(
      R"({"data":[{"Name":"a"}],"data":[{"Name":"b"},{"Name":"c"}]})");
  ASSERT_TRUE(feed.Ok()) << feed.ErrorMessage();
  // Appending the second list to the first would give a, b and c; only b and c may remain.
  EXPECT_EQ(NamesAndUrls(*feed), (Entries{{"b", ""}, {"c", ""}}));
}

TEST(JsonReadTest, ByteOrderMarkInFrontIsSkipped) {
  // The three bytes in front are the UTF-8 byte-order mark. The hex escape ends at the brace,
  // since a brace is not a hex digit; a letter from a to f there would be taken into the escape.
  engine::Result<SaveData> saved =
      engine::FromJson<SaveData>("\xEF\xBB\xBF{\"savedGames\":[{\"Name\":\"a\"}]}");
  ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
  ASSERT_EQ(saved->savedGames.size(), 1u);
  EXPECT_EQ(saved->savedGames[0].Name, "a");
}

// A vector can be the top-level type itself, of records, numbers or strings, without a wrapper
// record around it.
TEST(JsonReadTest, BareArrayReadsIntoAVector) {
  engine::Result<std::vector<Game>> games =
      engine::FromJson<std::vector<Game>>(R"([{"Name":"a"},{"Name":"b"}])");
  ASSERT_TRUE(games.Ok()) << games.ErrorMessage();
  ASSERT_EQ(games->size(), 2u);
  EXPECT_EQ((*games)[1].Name, "b");

  engine::Result<std::vector<std::int32_t>> numbers =
      engine::FromJson<std::vector<std::int32_t>>("[1,-2,3]");
  ASSERT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  EXPECT_EQ(*numbers, (std::vector<std::int32_t>{1, -2, 3}));

  engine::Result<std::vector<std::string>> empty = engine::FromJson<std::vector<std::string>>("[]");
  ASSERT_TRUE(empty.Ok()) << empty.ErrorMessage();
  EXPECT_TRUE(empty->empty());
}

// What the reader is given in pieces it reads as their concatenation: the
// same records, or the same message with the same byte offsets, wherever
// the text is cut.
TEST(JsonReadTest, TextInPiecesReadsExactlyAsTheJoinedText) {
  // The texts cover a plain success, a mark that a cut can split, a wrong type, trailing text and
  // a document that stops early, so both values and messages are compared.
  const std::string texts[] = {
      R"({"data":[{"Name":"a","IconUrl":"u"},{"Name":"b"}]})",
      "\xEF\xBB\xBF{\"data\":[{\"Name\":\"a\"}]}",
      R"({"data":[{"Name":"a"},{"Name":5}]})",
      R"({"data":[{"Name":"a"}]} x)",
      R"({"data":[{"Name":"a"})",
      "",
  };
  for (const std::string& text : texts) {
    engine::Result<Wrapper<Game>> joined = engine::FromJson<Wrapper<Game>>(text);
    // The cut runs up to and including the text's size, so empty pieces at the front and at the
    // end are covered too.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      const std::string_view view = text;
      // The middle piece holds at most three bytes, and the clamp keeps the last substr within the
      // text. For 10 bytes cut at 9, the pieces are 9, 1 and 0 bytes long.
      const std::size_t second = std::min(text.size(), cut + 3);
      engine::Result<Wrapper<Game>> pieces = engine::FromJsonPieces<Wrapper<Game>>(
          {view.substr(0, cut), view.substr(cut, second - cut), view.substr(second)});
      ASSERT_EQ(pieces.Ok(), joined.Ok()) << text << " cut at " << cut;
      if (joined.Ok()) {
        EXPECT_EQ(NamesAndUrls(*pieces), NamesAndUrls(*joined)) << text << " cut at " << cut;
      } else {
        // The whole message is compared, byte position included, so positions must count from the
        // start of the joined text and not of the piece where the reading stopped.
        EXPECT_EQ(pieces.ErrorMessage(), joined.ErrorMessage()) << text << " cut at " << cut;
      }
    }
  }
}

// Arrays are sized from the length of their first element; whether that
// guess is right (elements alike, the array last in the text), too small
// (a short first element) or far too large (a short array before a long
// tail), every element is read, in order, and no room is kept that the
// guess asked for in vain.
TEST(JsonReadTest, ArraysMapExactlyHoweverTheirElementsAreSized) {
  // Long text after a short array is what misleads a guess: an element such as
  // {"label":"a","count":1} takes 23 bytes, so 20000 bytes divided by that would ask for over 800
  // places where three are needed.
  const std::string tail(20000, 'z');
  struct Case {
    const char* what;
    std::vector<Inner> inners;
    bool longTail;
  };
  const std::vector<Inner> alike = [] {
    std::vector<Inner> items;
    // The labels grow from item0 to item299, so the elements are close in length but not equal,
    // and the first is among the shortest.
    for (int i = 0; i < 300; ++i)
      items.push_back({"item" + std::to_string(i), i});
    return items;
  }();
  std::vector<Inner> shortFirst = alike;
  // Only the first element changes, so the list is the same but the length that the guess rests on
  // is no longer typical.
  shortFirst.front() = {"", 0};
  const Case cases[] = {
      {"elements alike, last in the text", alike, false},
      {"a short first element", shortFirst, false},
      {"a short array before a long tail", {{"a", 1}, {"b", 2}, {"c", 3}}, true},
      {"one element", {{"only", 7}}, true},
  };
  for (const Case& c : cases) {
    std::string text = R"({"inners":[)";
    for (std::size_t i = 0; i < c.inners.size(); ++i) {
      // The comma goes in front of every element but the first. The labels hold nothing that needs
      // escaping, so they can be pasted in as they are.
      text += (i ? "," : "") + std::string(R"({"label":")") + c.inners[i].label + R"(","count":)" +
              std::to_string(c.inners[i].count) + "}";
    }
    text += "]";
    if (c.longTail)
      text += R"(,"text":")" + tail + "\"";
    text += "}";
    engine::Result<Everything> value = engine::FromJson<Everything>(text);
    ASSERT_TRUE(value.Ok()) << c.what << ": " << value.ErrorMessage();
    EXPECT_EQ(value->inners, c.inners) << c.what;
    // Spare room may be half the size plus 16: 466 places for 300 elements, 20 for three, 17 for
    // one. A guess made from the tail would go far beyond that unless the room is given back.
    EXPECT_LE(value->inners.capacity(), value->inners.size() * 3 / 2 + 16) << c.what;
  }

  // The same for elements that are not records, and null record elements,
  // which stay at their defaults.
  engine::Result<Everything> mixed = engine::FromJson<Everything>(
      R"({"tags":["a","bbbbbbbbbbbbbbbbbbbbbb","c"],"switches":[true,false,false,true],)"
      R"("sparse":[null,2,null],"inners":[null,{"count":4},null],"text":")" +
      tail + "\"}");
  ASSERT_TRUE(mixed.Ok()) << mixed.ErrorMessage();
  EXPECT_EQ(mixed->tags, (std::vector<std::string>{"a", "bbbbbbbbbbbbbbbbbbbbbb", "c"}));
  // std::vector<bool> packs its elements and cannot hand out a bool&, so they cannot be read in
  // place as the elements of other vectors can.
  EXPECT_EQ(mixed->switches, (std::vector<bool>{true, false, false, true}));
  // A null inside an array keeps its place as an unset optional, so the elements after it do not
  // move up.
  EXPECT_EQ(mixed->sparse,
            (std::vector<std::optional<std::int32_t>>{std::nullopt, 2, std::nullopt}));
  EXPECT_EQ(mixed->inners, (std::vector<Inner>{{}, {"", 4}, {}}));
}

TEST(JsonReadTest, ErrorMessageNamesThePathAndTheByte) {
  engine::Result<Wrapper<Game>> feed =
      ReadFeed(R"([{"Name":"a"},{"Name":"b"},{"Name":"c"},{"Name":5}])");
  ASSERT_FALSE(feed.Ok());
  // The position counts from 0 and points at the value. The wrapper and the bracket take 9 bytes
  // and three entries with their commas 39, so the fourth entry starts at 48, and its {"Name":
  // takes 8 more, which gives 56.
  EXPECT_EQ(feed.ErrorMessage(), "data[3].Name: expected a string, found 5 (at byte 56)");
}

TEST(JsonReadTest, UnknownMembersAreIgnoredUnlessRefusedAndThenNamedWithTheirPath) {
  const std::string text = R"({"inners":[{"label":"a"},{"label":"b","cuont":2}],"flag":true})";
  engine::Result<Everything> lenient = engine::FromJson<Everything>(text);
  ASSERT_TRUE(lenient.Ok()) << lenient.ErrorMessage();
  // The misspelt member was skipped, so the count keeps its default although the text holds a 2.
  EXPECT_EQ(lenient->inners[1].count, 0);

  engine::Result<Everything> strict =
      engine::FromJson<Everything>(text, engine::JsonUnknownMembers::kRefused);
  ASSERT_FALSE(strict.Ok());
  // The path ends in the unknown name itself, and the byte is that of the name's opening quote,
  // not of its value.
  EXPECT_EQ(strict.ErrorMessage(), "inners[1].cuont: unknown member (at byte 38)");

  // With a vector at the top there is no member name to begin the path, so it starts with the
  // index.
  engine::Result<std::vector<Inner>> bare = engine::FromJson<std::vector<Inner>>(
      R"([{"label":"x","count":1},{"lable":"y"}])", engine::JsonUnknownMembers::kRefused);
  ASSERT_FALSE(bare.Ok());
  EXPECT_NE(bare.ErrorMessage().find("[1].lable: unknown member"), std::string::npos)
      << bare.ErrorMessage();

  // A null for a known member is still a known member, so the strict reading accepts it.
  engine::Result<Everything> known = engine::FromJson<Everything>(
      R"({"text":"t","inner":{"label":"l","count":3},"maybeCount":null})",
      engine::JsonUnknownMembers::kRefused);
  ASSERT_TRUE(known.Ok()) << known.ErrorMessage();
  EXPECT_EQ(known->inner.count, 3);
}

TEST(JsonReadTest, TruncatedFeedGivesOnlyAnError) {
  // The first entries are complete: none of them may come out of the read.
  engine::Result<Wrapper<Game>> feed = ReadFeed(R"([{"Name":"a","IconUrl":"1"},{"Name":"b","Icon)");
  // ReadFeed adds a closing brace, but here it falls inside the member name that was left open, so
  // the error is about the string and not about the missing brackets.
  ASSERT_FALSE(feed.Ok());
  EXPECT_NE(feed.ErrorMessage().find("string is not closed"), std::string::npos)
      << feed.ErrorMessage();

  // The wrapper's closing brace now stands where the array should go on.
  feed = ReadFeed(R"([{"Name":"a","IconUrl":"1"},{"Name":"b"})");
  ASSERT_FALSE(feed.Ok());
  // The first entry fills bytes 9 to 34, the comma is at 35 and the second entry ends at 47, so
  // byte 48 is the wrapper's brace. The path is only data, since the fault lies between entries
  // and not in one of them.
  EXPECT_EQ(
      feed.ErrorMessage(),
      "data: malformed JSON (a missing or extra comma, colon, bracket or brace) (at byte 48)");

  // This text is read without ReadFeed, so nothing is added behind it and it really ends after a
  // colon.
  engine::Result<SaveData> saved =
      engine::FromJson<SaveData>(R"({"savedGames":[{"Name":"a"},{"Name":)");
  ASSERT_FALSE(saved.Ok());
  EXPECT_NE(saved.ErrorMessage().find("ends before"), std::string::npos) << saved.ErrorMessage();
}

struct RejectedText {
  const char* what;
  std::string text;
  // A part of the message that says what went wrong.
  std::string message;
};

void PrintTo(const RejectedText& c, std::ostream* out) {
  *out << c.what;
}

class JsonRejectedFeedTest : public ::testing::TestWithParam<RejectedText> {};

// Each text is read as a whole document into the wrapper record.
TEST_P(JsonRejectedFeedTest, FailsWithAClearMessage) {
  engine::Result<Wrapper<Game>> feed = engine::FromJson<Wrapper<Game>>(GetParam().text);
  ASSERT_FALSE(feed.Ok());
  // Only a part of the message is looked for, so a case can fix the path, the reason or both and
  // leave the rest of the wording open.
  EXPECT_NE(feed.ErrorMessage().find(GetParam().message), std::string::npos)
      << "message: " << feed.ErrorMessage();
}

// Wraps the text in that many arrays: depth 2 around 1 gives [[1]]. The brackets always balance,
// so nothing but the depth itself or the type can be refused.
std::string Nested(int depth, const std::string& inside) {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

// Skipped members are checked as strictly as mapped ones: a bad number, literal, escape or bracket
// under the unknown x is refused, with its path. The 100000 nested arrays have to be stopped by
// the limit of 512, not by the stack running out. Under data they may fail sooner, because data[0]
// is then an array where a record is wanted, so that case asks only for the path. The bytes C3 28
// are invalid because C3 must be followed by a byte from 80 to BF.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRejectedFeedTest,
    ::testing::Values(
        RejectedText{"empty text", "", "empty or blank"},
        RejectedText{"blank text", " \r\n\t", "empty or blank"},
        RejectedText{"byte-order mark only", "\xEF\xBB\xBF", "empty or blank"},
        RejectedText{"html error page",
                     "<!DOCTYPE html>\n<html><body><h1>502 Bad Gateway</h1></body></html>",
                     "not JSON (it starts with <!DOCTYPE"},
        RejectedText{"wrapped html error page", "{\"data\":<html><body>404</body></html>}",
                     "data: malformed JSON"},
        RejectedText{"top level array", "[]", "expected an object, found an array"},
        RejectedText{"top level null", "null", "expected an object, found null"},
        RejectedText{"top level string", "\"data\"", "expected an object, found a string"},
        RejectedText{"feed is an object", R"({"data":{"Name":"a"}})",
                     "data: expected an array, found an object"},
        RejectedText{"feed is a string", R"({"data":"[]"})",
                     "data: expected an array, found a string"},
        RejectedText{"element is a string", R"({"data":[{},"a"]})",
                     "data[1]: expected an object, found a string"},
        RejectedText{"name is a number", R"({"data":[{"Name":12}]})",
                     "data[0].Name: expected a string, found 12"},
        RejectedText{"name is an object", R"({"data":[{"Name":{}}]})",
                     "data[0].Name: expected a string, found an object"},
        RejectedText{"name is true", R"({"data":[{"Name":true}]})",
                     "data[0].Name: expected a string, found true"},
        RejectedText{"trailing word", R"({"data":[]} x)",
                     "unexpected text after the JSON value: x"},
        RejectedText{"trailing brace", R"({"data":[]}})", "unexpected text after the JSON value"},
        RejectedText{"trailing bracket", R"({"data":[]}])", "unexpected text after the JSON value"},
        RejectedText{"second document", R"({"data":[]} {"data":[]})", "unexpected text after"},
        RejectedText{"trailing comma in array", R"({"data":[{},]})", "data"},
        RejectedText{"trailing comma in object", R"({"data":[{"Name":"a",}]})", "data[0]"},
        RejectedText{"missing comma", R"({"data":[{"Name":"a" "IconUrl":"b"}]})", "malformed JSON"},
        RejectedText{"missing colon", R"({"data":[{"Name" "a"}]})", "malformed JSON"},
        RejectedText{"unclosed array", R"({"data":[{"Name":"a"})", "ends before"},
        RejectedText{"unclosed string", R"({"data":[{"Name":"a}]})", "string is not closed"},
        RejectedText{"ignored member with missing comma", R"({"data":[{"x":[1 2]}]})", "data[0].x"},
        RejectedText{"ignored member with crossed brackets",
                     R"({"data":[{"x":[1,2},"Name":"a"]}]})", "data[0].x"},
        RejectedText{"ignored member with bad literal", R"({"data":[{"x":tru}]})",
                     "data[0].x: malformed JSON: unexpected tru"},
        RejectedText{"ignored member with bad number", R"({"data":[{"x":01}]})",
                     "data[0].x: malformed number 01"},
        RejectedText{"ignored member with bad escape", R"({"data":[{"x":"\q"}]})",
                     "data[0].x: a string holds an invalid escape"},
        RejectedText{"ignored member with bad key escape", R"({"data":[{"\q":1}]})",
                     "invalid escape"},
        RejectedText{"NaN literal", R"({"data":[{"x":NaN}]})", "data[0].x: malformed JSON"},
        RejectedText{"comment", "{\"data\":[] // feed\n}", "malformed JSON"},
        RejectedText{"single quotes", R"({'data':[]})", "malformed JSON"},
        RejectedText{"raw line break in a string", "{\"data\":[{\"Name\":\"a\nb\"}]}",
                     "unescaped control character"},
        RejectedText{"invalid UTF-8", "{\"data\":[{\"Name\":\"\xC3\x28\"}]}", "not valid UTF-8"},
        RejectedText{"lone low surrogate", R"({"data":[{"Name":"\uDC00"}]})",
                     "data[0].Name: a string holds an invalid escape or an unpaired surrogate"},
        RejectedText{"high surrogate then text", R"({"data":[{"Name":"\uD800x"}]})",
                     "unpaired surrogate"},
        RejectedText{"high surrogate then non-surrogate", R"({"data":[{"Name":"\uD800\u0041"}]})",
                     "unpaired surrogate"},
        RejectedText{"short unicode escape", R"({"data":[{"Name":"\u12"}]})", "invalid escape"},
        RejectedText{"deep nesting in an ignored member",
                     "{\"data\":[{\"x\":" + Nested(100000, "") + "}]}", "deeper than 512 levels"},
        RejectedText{"deep nesting of a mapped array", "{\"data\":" + Nested(100000, "") + "}",
                     "data[0]"}),
    kNameFromWhat);

TEST(JsonReadTest, RecursiveRecordsStopAtTheDepthLimit) {
  std::string text;
  constexpr int kLevels = 600;
  // Each turn opens an object and an array, so 600 turns nest 1200 deep; the 600 objects alone
  // would already pass the limit of 512.
  for (int i = 0; i < kLevels; ++i) {
    text += "{\"name\":\"n\",\"children\":[";
  }
  // Each pair closes an array and then the object that holds it, the reverse of the opening order,
  // so the text is well formed and only its depth is at fault.
  for (int i = 0; i < kLevels; ++i) {
    text += "]}";
  }
  engine::Result<Node> tree = engine::FromJson<Node>(text);
  ASSERT_FALSE(tree.Ok());
  // Only the start of the message is printed on failure, because a path into a tree this deep can
  // be very long.
  EXPECT_NE(tree.ErrorMessage().find("deeper than 512 levels"), std::string::npos)
      << tree.ErrorMessage().substr(0, 200);

  // The small tree shows that a record holding a vector of its own type reads normally, so the
  // refusal above comes from the depth and not from the recursion.
  engine::Result<Node> shallow =
      engine::FromJson<Node>(R"({"name":"a","children":[{"name":"b","children":[]}]})");
  ASSERT_TRUE(shallow.Ok()) << shallow.ErrorMessage();
  ASSERT_EQ(shallow->children.size(), 1u);
  EXPECT_EQ(shallow->children[0].name, "b");
}

TEST(JsonReadTest, VectorTopLevelNeedsAnArray) {
  engine::Result<std::vector<Game>> games = engine::FromJson<std::vector<Game>>(R"({"Name":"a"})");
  ASSERT_FALSE(games.Ok());
  // The message is compared whole: the value at fault is the top one, so no path stands in front,
  // and no byte position follows either.
  EXPECT_EQ(games.ErrorMessage(), "expected an array, found an object");
}

// One number member, read from `{"<field>":<text>}` into Numbers.
struct NumberCase {
  // Must be the name of a member of Numbers, as it goes into the JSON text; it also begins the
  // test's name, so it has to be a valid part of one.
  const char* field;
  std::string text;
  // Empty when the read must succeed.
  std::string error;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << c.field << " " << c.text;
}

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, AcceptsOrRefuses) {
  const NumberCase& param = GetParam();
  // The text is pasted in unquoted, so a case can hold a string with its own quotes, an array or
  // something that is not JSON at all.
  engine::Result<Numbers> numbers =
      engine::FromJson<Numbers>("{\"" + std::string(param.field) + "\":" + param.text + "}");
  if (param.error.empty()) {
    EXPECT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  } else {
    ASSERT_FALSE(numbers.Ok());
    // A part of the message is enough, so some cases check it from the field name on and others
    // check only the reason.
    EXPECT_NE(numbers.ErrorMessage().find(param.error), std::string::npos)
        << "message: " << numbers.ErrorMessage();
  }
}

// The integer limits are tried on both sides: 2147483647 fits in 32 bits and 2147483648 does not.
// A fraction or an exponent is refused for an integer even when the value is whole, as in 1.0 and
// 1e3. For floating point, too large is an error but too small is not: 1e39 is refused for a float
// while 1e-50 is accepted. A plus sign, a leading zero and a point without digits on both sides
// are not JSON numbers.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    ::testing::Values(
        NumberCase{"i32", "2147483647", ""}, NumberCase{"i32", "-2147483648", ""},
        NumberCase{"i32", "-0", ""},
        NumberCase{"i32", "2147483648",
                   "i32: number 2147483648 is out of range for a 32-bit integer"},
        NumberCase{"i32", "-2147483649", "out of range for a 32-bit integer"},
        NumberCase{"i32", "99999999999999999999", "out of range for a 32-bit integer"},
        NumberCase{"i32", "3.7", "i32: expected an integer, found 3.7"},
        NumberCase{"i32", "1e3", "expected an integer, found 1e3"},
        NumberCase{"i32", "1.0", "expected an integer, found 1.0"},
        NumberCase{"i32", "\"3\"", "expected an integer, found a string"},
        NumberCase{"i32", "true", "expected an integer, found true"},
        NumberCase{"i32", "[3]", "expected an integer, found an array"},
        NumberCase{"i32", "+3", "malformed"}, NumberCase{"i32", "03", "malformed number 03"},
        NumberCase{"i32", "-", "malformed number -"}, NumberCase{"i64", "9223372036854775807", ""},
        NumberCase{"i64", "-9223372036854775808", ""},
        NumberCase{"i64", "9223372036854775808", "out of range for a 64-bit integer"},
        NumberCase{"i64", "2.5", "expected an integer, found 2.5"}, NumberCase{"f", "7", ""},
        NumberCase{"f", "-1.5e-3", ""}, NumberCase{"f", "1e-50", ""},
        NumberCase{"f", "3.4028235e38", ""},
        NumberCase{"f", "1e39", "f: number 1e39 is out of range for a float"},
        NumberCase{"f", "\"1\"", "expected a number, found a string"},
        NumberCase{"d", "1.7976931348623157e308", ""}, NumberCase{"d", "5e-324", ""},
        NumberCase{"d", "1e-400", ""}, NumberCase{"d", "123456789012345678901234567890", ""},
        NumberCase{"d", "1e400", "d: number 1e400 is out of range for a double"},
        NumberCase{"d", "1.", "malformed number 1."}, NumberCase{"d", ".5", "malformed"},
        NumberCase{"d", "1e", "malformed number 1e"}, NumberCase{"d", "Infinity", "malformed JSON"},
        NumberCase{"b", "true", ""}, NumberCase{"b", "false", ""},
        NumberCase{"b", "1", "b: expected true or false, found 1"},
        NumberCase{"b", "\"true\"", "expected true or false, found a string"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
      // Many cases share a field and gtest wants unique names, so the index is added; the text
      // itself holds characters such as minus and dot that a name may not have.
      return std::string(info.param.field) + "_" + std::to_string(info.index);
    });

TEST(JsonReadTest, NumberValues) {
  engine::Result<Numbers> numbers = engine::FromJson<Numbers>(
      R"({"i32":-2147483648,"i64":-9223372036854775808,"f":0.1,"d":0.1,"b":true})");
  ASSERT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  // The smallest value has no positive counterpart in its type, so a reader that took the digits
  // first and negated afterwards would overflow here.
  EXPECT_EQ(numbers->i32, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(numbers->i64, std::numeric_limits<std::int64_t>::min());
  // 0.1 has no exact binary form, so each field must get the value nearest to it in its own type;
  // the comparison allows no tolerance.
  EXPECT_EQ(numbers->f, 0.1f);
  EXPECT_EQ(numbers->d, 0.1);
  EXPECT_TRUE(numbers->b);

  // Integers are numbers to a float field; tiny values become zero.
  numbers = engine::FromJson<Numbers>(R"({"f":-1e-50,"d":12})");
  ASSERT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  EXPECT_EQ(numbers->f, 0.0f);
  // Negative zero equals zero, so the comparison above cannot see the sign; only signbit shows
  // that it was kept when the value became too small.
  EXPECT_TRUE(std::signbit(numbers->f));
  EXPECT_EQ(numbers->d, 12.0);

  numbers = engine::FromJson<Numbers>(R"({"i32":null,"i64":null,"f":null,"d":null,"b":null})");
  ASSERT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  // The assignment above replaced the whole result, so these zeros belong to a new record and are
  // not left over from the earlier read.
  EXPECT_EQ(numbers->i32, 0);
  EXPECT_EQ(numbers->f, 0.0f);
  EXPECT_FALSE(numbers->b);
}

TEST(JsonReadTest, FloatIsReadAsAFloatNotAsARoundedDouble) {
  // 1.00000006 lies just above the midpoint between 1 and the next float;
  // as a double it is 1.0000000596046448, which rounds down to 1.0f if taken
  // through double, while the nearest float is 1.00000012.
  engine::Result<Numbers> numbers = engine::FromJson<Numbers>(R"({"f":1.0000000596046448})");
  ASSERT_TRUE(numbers.Ok()) << numbers.ErrorMessage();
  // The next float after 1 is 1 + 2^-23, and the midpoint on the way there is 1 + 2^-24; the text
  // lies just above that midpoint, so it must round up.
  EXPECT_EQ(numbers->f, std::nextafter(1.0f, 2.0f));
}

TEST(JsonReadTest, StringEscapesAndRawUnicode) {
  engine::Result<std::vector<std::string>> texts = engine::FromJson<std::vector<std::string>>(
      R"(["\u0041\u00e9\u4E2D\uD83D\uDE00", "Привет, мир", "\"\\\/\b\f\n\r\t", "a\u0000b", ""])");
  ASSERT_TRUE(texts.Ok()) << texts.ErrorMessage();
  ASSERT_EQ(texts->size(), 5u);
  // The four characters take one, two, three and four bytes in UTF-8. The last comes from a
  // surrogate pair: 0x3D * 0x400 + 0x200 + 0x10000 = 0x1F600, which is F0 9F 98 80.
  EXPECT_EQ((*texts)[0], "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_EQ((*texts)[1], "Привет, мир");
  EXPECT_EQ((*texts)[2], "\"\\/\b\f\n\r\t");
  // The length is given because a std::string made from a plain literal would stop at the zero
  // byte, and the escaped zero must not end the text that was read.
  EXPECT_EQ((*texts)[3], std::string("a\0b", 3));
  EXPECT_EQ((*texts)[4], "");
}

TEST(JsonReadTest, NestedRecordsVectorsAndOptionals) {
  engine::Result<Everything> value = engine::FromJson<Everything>(R"({
      "text": "t", "flag": true, "small": -5, "large": 6000000000,
      "single": 1.5, "precise": -2.25,
      "tags": ["a", "b"], "grid": [[1, 2], [], [3]], "switches": [true, false, true],
      "inner": {"label": "in", "count": 3, "extra": [1]},
      "inners": [{"label": "x"}, {"count": 2}],
      "maybeCount": 0, "maybeInner": {"label": "m"},
      "sparse": [1, null, 3]
  })");
  ASSERT_TRUE(value.Ok()) << value.ErrorMessage();
  EXPECT_EQ(value->text, "t");
  EXPECT_TRUE(value->flag);
  EXPECT_EQ(value->small, -5);
  // 6000000000 does not fit in 32 bits, so it shows that the value is read at the full width of
  // its field.
  EXPECT_EQ(value->large, 6000000000);
  // 1.5 and -2.25 have exact binary forms, so comparing them for equality involves no rounding.
  EXPECT_EQ(value->single, 1.5f);
  EXPECT_EQ(value->precise, -2.25);
  EXPECT_EQ(value->tags, (std::vector<std::string>{"a", "b"}));
  // The empty row must stay in its place, or the third row would move up.
  EXPECT_EQ(value->grid, (std::vector<std::vector<std::int32_t>>{{1, 2}, {}, {3}}));
  EXPECT_EQ(value->switches, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(value->inner, (Inner{"in", 3}));
  EXPECT_EQ(value->inners, (std::vector<Inner>{{"x", 0}, {"", 2}}));
  // A zero in the text sets the optional to 0, which is not the same as leaving it unset, as
  // maybeName is below because the text does not mention it.
  EXPECT_EQ(value->maybeCount, 0);
  EXPECT_EQ(value->maybeName, std::nullopt);
  EXPECT_EQ(value->maybeInner, (Inner{"m", 0}));
  EXPECT_EQ(value->sparse, (std::vector<std::optional<std::int32_t>>{1, std::nullopt, 3}));
}

TEST(JsonReadTest, NullOptionalIsUnsetAndNullRecordIsDefault) {
  engine::Result<Everything> value = engine::FromJson<Everything>(
      R"({"maybeCount":null,"maybeName":null,"maybeInner":null,"inner":null,"tags":null})");
  ASSERT_TRUE(value.Ok()) << value.ErrorMessage();
  EXPECT_EQ(value->maybeCount, std::nullopt);
  EXPECT_EQ(value->maybeName, std::nullopt);
  EXPECT_EQ(value->maybeInner, std::nullopt);
  // A plain record has no unset state, so a null leaves it at its defaults, whereas the optional
  // record above becomes unset.
  EXPECT_EQ(value->inner, Inner{});
  EXPECT_TRUE(value->tags.empty());
}

TEST(JsonReadTest, ErrorsInsideNestedValuesNameTheirPath) {
  engine::Result<Everything> value = engine::FromJson<Everything>(R"({"grid":[[1],[2,"x"]]})");
  ASSERT_FALSE(value.Ok());
  // Each array level adds an index counted from 0, so this is the second element of the second
  // row.
  EXPECT_NE(value.ErrorMessage().find("grid[1][1]: expected an integer, found a string"),
            std::string::npos)
      << value.ErrorMessage();

  value = engine::FromJson<Everything>(R"({"inners":[{"label":"a"},{"count":1.5}]})");
  ASSERT_FALSE(value.Ok());
  EXPECT_NE(value.ErrorMessage().find("inners[1].count: expected an integer, found 1.5"),
            std::string::npos)
      << value.ErrorMessage();

  value = engine::FromJson<Everything>(R"({"maybeInner":{"label":7}})");
  ASSERT_FALSE(value.Ok());
  // The optional adds nothing of its own to the path, which reads as if the record were held
  // directly.
  EXPECT_NE(value.ErrorMessage().find("maybeInner.label: expected a string"), std::string::npos)
      << value.ErrorMessage();
}

TEST(JsonReadTest, RewardCatalogAndFavouritesFiles) {
  engine::Result<ImageRewardList> catalog = engine::FromJson<ImageRewardList>(
      R"({"items":[{"id":"shirt1","previewUrl":"https://h/a.png","requiredViews":3,)"
      R"("title":"Red"},{"id":"shirt2","previewUrl":"https://h/b.png"}]})");
  ASSERT_TRUE(catalog.Ok()) << catalog.ErrorMessage();
  // The title has no place in the record and is skipped; the second entry gives no requiredViews,
  // so it ends up as 0.
  EXPECT_EQ(catalog->items, (std::vector<ImageRewardData>{{"shirt1", "https://h/a.png", 3},
                                                          {"shirt2", "https://h/b.png", 0}}));

  // Extra members at the top and in each entry load and are dropped when saved.
  engine::Result<SaveData> saved = engine::FromJson<SaveData>(
      R"({"version":2,"savedGames":[{"Name":"B","IconUrl":"u","added":"today"}],"x":{}})");
  ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
  // The text is compared exactly, so saving must write the members in this order and without
  // blanks.
  EXPECT_EQ(engine::ToJson(*saved), R"({"savedGames":[{"Name":"B","IconUrl":"u"}]})");
}

TEST(JsonReadTest, ATypeThatMapsItselfReadsEachOfItsShapes) {
  engine::Result<Sized> read =
      engine::FromJson<Sized>(R"({"name":"a","size":4,"more":[{"width":2,"height":3},5]})");
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  // A single number stands for both sides, so 4 reads as 4 by 4, and the array below mixes the
  // number and the object form in one list.
  EXPECT_EQ(read->size, (Size{4, 4}));
  EXPECT_EQ(read->more, (std::vector<Size>{{2, 3}, {5, 5}}));
  // An optional takes the null before the type's own reader sees it.
  read = engine::FromJson<Sized>(R"({"size":null})");
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  EXPECT_FALSE(read->size.has_value());
}

TEST(JsonReadTest, ATypeThatMapsItselfRefusesWithItsMemberPath) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The elements of more are not optional, so a null there reaches the type's own reader, which
  // refuses it. The reader's message gets the path of the place where it was called, and an error
  // in one of its members extends that path, as in more[0].width.
  const Case cases[] = {
      {R"({"size":"big"})", "size: a size is a number or an object with a width and a height"},
      {R"({"more":[null]})", "more[0]: a size is a number or an object with a width and a height"},
      {R"({"more":[3,{"width":2,"height":0}]})", "more[1]: a size must be positive"},
      {R"({"more":[{"width":"2"}]})", "more[0].width: expected an integer, found a string"},
      {R"({"size":4x})", "malformed"},
  };
  for (const Case& c : cases) {
    // Adds the JSON text to each failure reported in this turn of the loop, since the assertions
    // below do not print it.
    SCOPED_TRACE(c.text);
    engine::Result<Sized> read = engine::FromJson<Sized>(c.text);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.ErrorMessage().find(c.message), std::string::npos) << read.ErrorMessage();
  }
}

TEST(JsonReadTest, WorksForPrivateNestedAndNamespacedRecords) {
  // The reading happens inside Screen, which returns plain strings, because a record type that is
  // private to it could not be named here.
  engine::Result<std::vector<std::string>> names = Screen::Names(R"([{"Name":"a"},{"Name":"b"}])");
  ASSERT_TRUE(names.Ok()) << names.ErrorMessage();
  EXPECT_EQ(*names, (std::vector<std::string>{"a", "b"}));

  // The record sits in a nested namespace, so its mapping has to be found from a call made outside
  // that namespace.
  engine::Result<deeper::still::Spaced> spaced =
      engine::FromJson<deeper::still::Spaced>(R"({"id":42})");
  ASSERT_TRUE(spaced.Ok()) << spaced.ErrorMessage();
  EXPECT_EQ(spaced->id, 42);

  // Nothing in the text belongs to the record, yet the nested value must be skipped correctly for
  // the read to reach the closing brace and succeed.
  engine::Result<Empty> empty = engine::FromJson<Empty>(R"({"anything":[1,2,{"x":null}]})");
  EXPECT_TRUE(empty.Ok()) << empty.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing::json_test
