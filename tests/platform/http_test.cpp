#include <gmock/gmock.h>

#include <QTest>

#include "platform/http/form.h"
#include "platform/http/network_client.h"
#include "platform/http/request_parser.h"
#include "platform/http/server.h"
#include "support/printers.h"

namespace http {
namespace {

TEST(Http, AFormSurvivesItsEncoding) {
  const Form form = {{"name*", "a b+c&d=é"}, {"empty", ""}};
  EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
}

TEST(Http, RequestsAreReadHoweverTheirBytesArrive) {
  RequestParser parser(10);
  QByteArrayList bodies;
  for (const char byte :
       QByteArray("POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nhiGET /b HTTP/1.1\r\n\r\n")) {
    parser.Feed(QByteArray(1, byte));
    if (const auto request = parser.Next()) bodies << request->url.toEncoded() + request->body;
  }
  EXPECT_EQ(bodies, QByteArrayList({"/ahi", "/b"}));
}

TEST(Http, AnUnboundedOrAmbiguousRequestIsAFault) {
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
    parser.Feed("POST / HTTP/1.1\r\n" + header + "\r\n\r\n");
    EXPECT_FALSE(parser.Next());
    EXPECT_EQ(parser.fault(), status) << header.left(40).toStdString();
  }
}

TEST(Http, TheServerAnswersTheClientAndRefusesALargeBody) {
  auto listener = std::make_unique<QTcpServer>();
  ASSERT_TRUE(listener->listen(QHostAddress::LocalHost));
  const Server server(
      std::move(listener),
      [](const Request& r) {
        return Response{kOk, {}, r.body};
      },
      10);
  NetworkClient client;
  const auto post = [&](const QByteArray& body) {
    std::optional<Response> response;
    client.Send(Post(QString("http://127.0.0.1:%1/").arg(server.port()), kFormType, body, 20),
                [&](const Response& given) { response = given; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 30000));
    return response.value_or(Response());
  };
  EXPECT_EQ(post(QByteArray(1000, 'a')).status, kBodyTooLarge);
  EXPECT_EQ(post("echo").body, "echo");
}

}  // namespace
}  // namespace http
