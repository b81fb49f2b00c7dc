/*
 * Checks that records declared with JSON_FIELDS survive being written, read back and turned into
 * Nodes, and that broken text gives an error value. Inner and Outer carry defaults that show
 * whether a member was read or left alone.
 */
#include <gtest/gtest.h>

#include "platform/json/record.h"
#include "support/printers.h"

namespace json {
namespace {

// Not 0, so a colour that kept its default differs from a zeroed one.
enum class Colour { Red = 3 };

struct Inner {
  int count = 2;
  JSON_FIELDS(count)
};

struct Outer {
  QString text;
  Colour colour = Colour::Red;
  // Widened to double this is about 0.10000000149, so it must be written at float precision to
  // come out as 0.1.
  float share = 0.1F;
  double money = 100000;
  bool flag = false;
  std::vector<Inner> list;
  JSON_FIELDS(text, colour, share, money, flag, list)
};

TEST(JsonRecords, AreWrittenInFieldOrderAndReadBack) {
  const QByteArray text = ToJson(Outer{.text = "₹\"\n", .list = {{5}}});
  EXPECT_EQ(text, R"({"text":"₹\"\u000a","colour":3,"share":0.1,"money":100000,"flag":false,)"
                  R"("list":[{"count":5}]})");
  EXPECT_EQ(ToJson(FromJson<Outer>(text).value()), text);
}

// A node made from a record is the one its text reads back as, and writes the same text.
TEST(JsonRecords, BecomeNodesAsTheirTextReadsBack) {
  for (const Outer& outer :
       {Outer{}, Outer{.text = "plain \"quoted\" back\\slash\ttab\x01", .share = 1e-7F},
        Outer{.text = "₹ 10, \"आज\"\n", .money = NAN, .list = {{1}, {-7}}},
        Outer{.share = 3.4e38F, .money = 1e300, .flag = true}}) {
    const Node node = ToNode(outer);
    EXPECT_EQ(node, Node::Parse(ToJson(outer)).value()) << ToJson(outer).toStdString();
    EXPECT_EQ(node.ToJson(), ToJson(outer));
  }
}

// A member named twice counts once, as it first stands.
TEST(JsonRecords, AbsentMembersKeepTheirDefaultsInAnyOrder) {
  const auto outer =
      FromJson<Outer>(R"({"list":[{}],"new":{"deep":[1,{"x":null}]},"money":0.25,"text":null,)"
                      R"("money":7})")
          .value();
  EXPECT_EQ(outer.list.at(0).count, 2);
  EXPECT_EQ(outer.money, 0.25);
  EXPECT_EQ(outer.colour, Colour::Red);
}

TEST(JsonRecords, BadInputIsAnErrorValue) {
  // The explicit length of 4 keeps the zero byte and the x behind it; without it the text would be
  // a valid "{}". The numbers overflow their fields: 3000000000 an int, 1e39 a float, 1e999 a
  // double. The run of brackets must fail without exhausting the stack.
  for (const QByteArray& text : std::vector<QByteArray>{
           "", "null", "[]", "{", "{} x", QByteArray("{}\0x", 4), R"({"text":1})",
           R"({"flag":"true"})", R"({"colour":1.5})", R"({"colour":3000000000})",
           R"({"share":1e39})", R"({"money":1e999})", R"({"list":{}})", R"({"list":[7]})",
           "{\"text\":\"\xFF\"}", "{\"text\":\"\xF0", QByteArray(100000, '[')}) {
    EXPECT_FALSE(FromJson<Outer>(text)) << text.left(40).toStdString();
  }
}

TEST(JsonNodes, CompareByType) {
  const Node reply = Node::Parse(R"({"code":200.0,"word":"200","ok":true})").value();
  EXPECT_TRUE(reply["code"] == 200);
  EXPECT_FALSE(reply["word"] == 200);
  EXPECT_FALSE(reply["ok"] == 1);
  // A missing member gives a null node that can itself be indexed, so chained lookups need no
  // check between them.
  EXPECT_TRUE(reply["missing"]["deeper"].IsNull());
}

}  // namespace
}  // namespace json
