/*
 * Checks the form codec and the two incremental HTTP parsers by feeding them literal bytes and
 * comparing what comes out. Both parsers work the same way: Feed takes bytes in pieces of varying
 * size, Next gives a message once one is whole, and fault tells why none came. A response parser
 * must first be told through Expect whether only a head will come, because the bytes alone cannot
 * show that. The tables build a fresh parser for each case, so leftover bytes or a fault cannot
 * reach the next one.
 */
#include <gmock/gmock.h>

#include "platform/http/form.h"
#include "platform/http/request_parser.h"
#include "platform/http/response_parser.h"
#include "support/printers.h"

namespace http {
namespace {

TEST(Http, AFormSurvivesItsEncoding) {
  // The values hold the characters that separate an encoded form, a space and a non-ASCII letter.
  // The empty value must come back as a field and not vanish.
  const Form form = {{"name*", "a b+c&d=é"}, {"empty", ""}};
  EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
}

TEST(Http, RequestsAreReadHoweverTheirBytesArrive) {
  RequestParser parser(10);
  QByteArrayList bodies;
  // The second request starts right behind the body, so only Content-Length: 2 tells that "hi"
  // ends there and that G opens a new request.
  for (const char byte :
       QByteArray("POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nhiGET /b HTTP/1.1\r\n\r\n")) {
    parser.Feed(QByteArray(1, byte));
    // Next is asked after every byte, so a request given too early would add a wrong entry. The
    // first adds "/a" + "hi", the second "/b" and an empty body.
    if (const auto request = parser.Next()) bodies << request->url.toEncoded() + request->body;
  }
  EXPECT_EQ(bodies, QByteArrayList({"/ahi", "/b"}));
}

TEST(Http, AnUnboundedOrAmbiguousRequestIsAFault) {
  // The length of twenty nines does not fit in 64 bits, yet it must count as too large (413) and
  // not as malformed (400).
  const std::pair<QByteArray, int> cases[] = {
      {"Content-Length: -1", 400},
      {"Content-Length: 1\r\nContent-Length: 2", 400},
      {"no colon", 400},
      {"Content-Length: 11", 413},
      {"Content-Length: 99999999999999999999", 413},
      {"Transfer-Encoding: chunked", 411},
      {"A: " + QByteArray(20000, 'a'), 431},
  };
  for (const auto& [header, status] : cases) {
    RequestParser parser(10);
    // No body bytes are fed, so a length of 11 is refused from the head alone, against the limit
    // of 10.
    parser.Feed("POST / HTTP/1.1\r\n" + header + "\r\n\r\n");
    EXPECT_FALSE(parser.Next());
    EXPECT_EQ(parser.fault(), status) << header.left(40).toStdString();
  }
}

// Each answer arrives a byte at a time, and ends where its framing says, not where a read does.
TEST(Http, AnswersAreReadHoweverTheirBytesArrive) {
  struct Case {
    QByteArray bytes;
    bool head_only;
    int status;
    QByteArray body;
    bool keep_alive;
  };
  // Chunk sizes are hexadecimal: 3 takes "hel" and A takes the ten bytes "lo, world!". The trailer
  // must be read too before the answer is whole. The 100 answer is passed over for the 201 behind
  // it, and the 304 has no body despite its length of 9.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-A: 1\r\n\r\nhello", false, 200, "hello", true},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
       "3;name=x\r\nhel\r\nA\r\nlo, world!\r\n0\r\nTrailer: t\r\n\r\n",
       false, 200, "hello, world!", true},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok", false,
       201, "ok", true},
      {"HTTP/1.1 204 No Content\r\n\r\n", false, 204, "", true},
      {"HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n", false, 304, "", true},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n", true, 200, "", true},
      {"HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", false, 404, "",
       false},
      {"HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\na", false, 200, "a", false},
      {"HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\na", false, 200, "a",
       true},
  };
  for (const Case& c : cases) {
    ResponseParser parser(100);
    parser.Expect(c.head_only);
    std::optional<Response> response;
    for (const char byte : c.bytes) {
      // This runs before the next byte is fed, so an answer given before its last byte fails here.
      EXPECT_FALSE(response) << c.bytes.toStdString();
      parser.Feed(QByteArrayView(&byte, 1));
      if (!response) response = parser.Next();
    }
    ASSERT_TRUE(response) << c.bytes.toStdString();
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->body, c.body);
    EXPECT_EQ(parser.keep_alive(), c.keep_alive) << c.bytes.toStdString();
  }

  // Without a length, the body runs to the end of the connection.
  ResponseParser parser(100);
  parser.Expect(false);
  parser.Feed("HTTP/1.1 200 OK\r\nX-Name: One\r\nx-name: two\r\n\r\nto the ");
  // All the bytes so far could still be followed by more body, so Next gives nothing until End
  // reports that the connection is over.
  EXPECT_FALSE(parser.Next());
  parser.Feed("end");
  const std::optional<Response> response = parser.End();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "to the end");
  EXPECT_EQ(response->Header("x-name"), "One, two");
  EXPECT_FALSE(parser.keep_alive());

  // Bytes beyond the answer belong to no request.
  ResponseParser ahead(100);
  ahead.Expect(false);
  ahead.Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nab");
  EXPECT_EQ(ahead.Next().value_or(Response()).body, "a");
  EXPECT_FALSE(ahead.keep_alive());
}

TEST(Http, AnUnboundedOrAmbiguousAnswerIsAFault) {
  using Fault = ResponseParser::Fault;
  // A chunk size of 40 is 64 bytes, so the second such chunk would bring the body to 128, over the
  // limit of 100, and its size line is enough to refuse it. The head of 70000 bytes never ends, so
  // it must be refused without waiting for a blank line.
  const std::pair<QByteArray, Fault> cases[] = {
      {"HTTP/2 200 OK\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 2000 OK\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 101 Switching Protocols\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nno colon\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n",
       Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nabc\r\n", Fault::Malformed},
      {"HTTP/1.1 200 OK\r\nContent-Length: 101\r\n\r\n", Fault::TooLarge},
      {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", Fault::TooLarge},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(64, 'a') +
           "\r\n40\r\n",
       Fault::TooLarge},
      {"HTTP/1.1 200 OK\r\n\r\n" + QByteArray(101, 'a'), Fault::TooLarge},
      {"HTTP/1.1 200 OK\r\nA: " + QByteArray(70000, 'a'), Fault::TooLarge},
  };
  for (const auto& [bytes, fault] : cases) {
    ResponseParser parser(100);
    parser.Expect(false);
    parser.Feed(bytes);
    EXPECT_FALSE(parser.Next());
    EXPECT_EQ(parser.fault(), fault) << bytes.left(60).toStdString();
  }
}

}  // namespace
}  // namespace http
