#include "platform/http/socket_client.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/engine/virtual_scheduler.h"
#include "platform/http/request_parser.h"
#include "platform/http/server.h"
#include "platform/net/socket_link.h"
#include "support/certificate.h"
#include "support/printers.h"
#include "support/run_until.h"

namespace http {
namespace {

using testing::ElementsAre;

constexpr QByteArrayView kHello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

// What a hand-written peer does with one request: it writes `bytes`, then closes if `close`
// says so. Nothing at all leaves the request unanswered.
struct Reply {
  QByteArray bytes;
  bool close = false;
};

// A server that answers with canned bytes, to play the peers that our own server is not.
class CannedPeer {
 public:
  // Given the connection's number and the request's number on it, both from 0.
  using Script = std::function<Reply(int connection, int request)>;

  // With `trickle`, answers leave a byte at a time, one on each turn of the event loop.
  explicit CannedPeer(Script script, bool trickle = false)
      : script_(std::move(script)), trickle_(trickle) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) Accept(*socket);
    });
  }

  ~CannedPeer() {
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) socket->disconnect();
  }

  QUrl Url(const QString& path = "/") const {
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }

  int connections = 0;
  int ended = 0;  // Connections that are closed, by either side.
  QByteArrayList requests;

 private:
  struct Link {
    RequestParser parser{1 << 20};
    int served = 0;
    QByteArray unsent;
    bool close = false;
    QTimer trickle;
  };

  void Accept(QTcpSocket& socket) {
    socket.setParent(&server_);
    auto link = std::make_shared<Link>();
    const int number = connections++;
    QObject::connect(&socket, &QTcpSocket::disconnected, [this, &socket] {
      ++ended;
      socket.deleteLater();
    });
    QObject::connect(&link->trickle, &QTimer::timeout, &socket, [this, link = link.get(), &socket] {
      if (link->unsent.isEmpty()) return Finish(*link, socket);
      socket.write(link->unsent.left(1));
      socket.flush();
      link->unsent.remove(0, 1);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this, link, number, &socket] {
      link->parser.Feed(socket.readAll());
      while (const std::optional<Request> request = link->parser.Next()) {
        requests << request->method + ' ' + request->url.toEncoded();
        const Reply reply = script_(number, link->served++);
        link->unsent += reply.bytes;
        link->close = link->close || reply.close;
        if (trickle_) {
          link->trickle.start(0);
        } else {
          socket.write(std::exchange(link->unsent, {}));
          Finish(*link, socket);
        }
      }
    });
  }

  void Finish(Link& link, QTcpSocket& socket) {
    link.trickle.stop();
    if (link.close) socket.disconnectFromHost();
  }

  Script script_;
  bool trickle_;
  QTcpServer server_;
};

using rummy::test::RunUntil;

class Requests : public testing::Test {
 protected:
  void TearDown() override {
    client.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Sends, and runs the loop until the answer is in.
  Response Fetch(Request request) {
    std::optional<Response> answer;
    client->Send(request, [&](const Response& given) { answer = given; });
    EXPECT_FALSE(answer) << "answered before the request had left";
    EXPECT_TRUE(Until([&] { return answer.has_value(); }));
    return answer.value_or(Response());
  }

  bool Until(const std::function<bool()>& done) { return RunUntil(clock, done); }

  engine::VirtualScheduler clock;
  std::optional<SocketClient> client{std::in_place, clock};
};

// Our own server sees what the services always saw.
TEST_F(Requests, TheServerSeesTheRequestAsItWasGiven) {
  auto listener = std::make_unique<QTcpServer>();
  ASSERT_TRUE(listener->listen(QHostAddress::LocalHost));
  std::vector<Request> seen;
  const Server server(std::move(listener),
                      [&](const Request& request) {
                        seen.push_back(request);
                        return Response{kOk, {{"x-answer", "yes"}}, "echo " + request.body};
                      },
                      clock, {.admission = BodiesUpTo(10)});
  const QString origin = QString("http://127.0.0.1:%1").arg(server.port());
  Request post = Post(origin + "/Client/Login?a=b%20c&d=%2B", kJsonType, R"({"x":1})", 20);
  post.headers["authorization"] = "Bearer ticket";

  const Response answer = Fetch(post);
  EXPECT_EQ(answer.status, kOk);
  EXPECT_EQ(answer.body, R"(echo {"x":1})");
  EXPECT_EQ(answer.Header("x-answer"), "yes");
  EXPECT_EQ(Fetch(Get(origin + "/generate_204", 20)).body, "echo ");
  EXPECT_EQ(Fetch(Post(origin, kFormType, QByteArray(11, 'a'), 20)).status, kBodyTooLarge);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].url.toEncoded(), "/Client/Login?a=b%20c&d=%2B");
  EXPECT_EQ(seen[0].Header("content-type"), kJsonType);
  EXPECT_EQ(seen[0].Header("authorization"), "Bearer ticket");
  EXPECT_EQ(seen[0].Header("host"), QString("127.0.0.1:%1").arg(server.port()).toUtf8());
  EXPECT_EQ(seen[0].body, R"({"x":1})");
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[1].url.toEncoded(), "/generate_204");
  EXPECT_FALSE(seen[1].headers.contains("content-length"));
}

// Each answer trickles in a byte at a time; how it is framed decides whether the connection serves
// the next request.
TEST_F(Requests, AnswersArriveWholeAndTheConnectionIsKeptWhenItMayBe) {
  struct Case {
    QByteArray answer;
    QByteArray body;
    int connections;  // For two requests in a row.
  };
  const Case cases[] = {
      {kHello.toByteArray(), "hello", 1},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhe\r\n3\r\nllo\r\n0\r\n\r\n",
       "hello", 1},
      {"HTTP/1.1 204 No Content\r\n\r\n", "", 1},
      {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello", "hello", 2},
      {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello", 2},
  };
  for (const Case& c : cases) {
    CannedPeer peer([&](int, int) { return Reply{c.answer}; }, true);
    for (int i = 0; i < 2; ++i) {
      const Response answer = Fetch(Get(peer.Url(), 20));
      EXPECT_EQ(answer.failure, "");
      EXPECT_EQ(answer.body, c.body) << c.answer.toStdString();
    }
    EXPECT_EQ(peer.connections, c.connections) << c.answer.toStdString();
  }

  // An answer that runs to the end of the connection, which then cannot serve another.
  CannedPeer until_close(
      [](int, int) {
        return Reply{"HTTP/1.1 200 OK\r\n\r\nto the end", true};
      },
      true);
  EXPECT_EQ(Fetch(Get(until_close.Url(), 20)).body, "to the end");
  EXPECT_EQ(Fetch(Get(until_close.Url(), 20)).body, "to the end");
  EXPECT_EQ(until_close.connections, 2);
}

TEST_F(Requests, SequentialRequestsShareOneConnectionUntilItHasBeenIdleForAWhile) {
  CannedPeer peer([](int, int) { return Reply{kHello.toByteArray()}; });
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Fetch(Post(peer.Url(), kJsonType, "{}", 20)).body, "hello");
  EXPECT_EQ(peer.connections, 1);

  clock.Advance(29);
  EXPECT_EQ(Fetch(Get(peer.Url(), 20)).status, kOk);
  EXPECT_EQ(peer.connections, 1);
  clock.Advance(31);
  EXPECT_TRUE(Until([&] { return peer.ended == 1; }));
  EXPECT_EQ(Fetch(Get(peer.Url(), 20)).status, kOk);
  EXPECT_EQ(peer.connections, 2);
}

TEST_F(Requests, AMovedAnswerIsFollowedAsABrowserFollowsItButNotRoundForever) {
  const auto moved = [](int status, const QByteArray& to) {
    return Reply{"HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + to +
                 "\r\nContent-Length: 0\r\n\r\n"};
  };
  CannedPeer peer([&](int, int request) {
    switch (request) {
      case 0:
        return moved(302, "/second?x=1");
      case 1:
        return moved(307, "third");
      case 2:
        return Reply{kHello.toByteArray()};
      default:
        return moved(301, "/again");
    }
  });
  Request post = Post(peer.Url("/first"), kJsonType, "{}", 20);
  EXPECT_EQ(Fetch(post).body, "hello");
  // A 302 after a POST becomes a GET; a 307 keeps the method.
  EXPECT_THAT(peer.requests, ElementsAre("POST /first", "GET /second?x=1", "GET /third"));

  const Response endless = Fetch(Get(peer.Url("/again"), 20));
  EXPECT_EQ(endless.status, 301);
  EXPECT_EQ(peer.requests.size(), 3u + 11u);
}

TEST_F(Requests, AtMostSixConnectionsGoToOneHostAndTheRestWait) {
  CannedPeer peer([](int, int) { return Reply{kHello.toByteArray()}; });
  // The peer answers at once, so the requests must overlap on the client's side alone.
  int answered = 0;
  for (int i = 0; i < 20; ++i) {
    client->Send(Get(peer.Url(QString("/%1").arg(i)), 20),
                 [&](const Response& r) { answered += r.body == "hello"; });
  }
  EXPECT_TRUE(Until([&] { return answered == 20; }));
  EXPECT_EQ(peer.connections, 6);
  EXPECT_EQ(peer.requests.size(), 20);
}

// A request is sent again only when a connection that had served before closes without a byte of
// the answer: the peer had closed it while it was idle, and never saw the request.
TEST_F(Requests, ARequestIsSentAgainOnlyWhenAnIdleConnectionHadBeenClosed) {
  struct Case {
    const char* name;
    Reply second;  // What the first connection does with the second request.
    int times_seen;
    QString failure;
  };
  const Case cases[] = {
      {"closed before answering", {"", true}, 2, ""},
      {"closed after part of the head",
       {"HTTP/1.1 200 OK\r\nContent-Le", true},
       1,
       kUnreachableError},
      {"closed in the middle of the body",
       {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nab", true},
       1,
       kUnreachableError},
  };
  for (const Case& c : cases) {
    CannedPeer peer([&](int connection, int request) {
      return connection == 0 && request == 1 ? c.second : Reply{kHello.toByteArray()};
    });
    EXPECT_EQ(Fetch(Post(peer.Url(), kJsonType, "{}", 20)).body, "hello");
    const Response second = Fetch(Post(peer.Url("/again"), kJsonType, "{}", 20));
    EXPECT_EQ(second.failure, c.failure) << c.name;
    EXPECT_EQ(peer.requests.count("POST /again"), c.times_seen) << c.name;
  }

  // On a new connection, the peer may well have seen the request: it is not sent twice.
  CannedPeer rude([](int, int) { return Reply{"", true}; });
  EXPECT_EQ(Fetch(Post(rude.Url(), kJsonType, "{}", 20)).failure, kUnreachableError);
  EXPECT_EQ(rude.requests.size(), 1);

  // The other idle connection may be just as closed, so the request goes on a new one.
  CannedPeer forgetful([](int, int request) {
    return request == 0 ? Reply{kHello.toByteArray()} : Reply{"", true};
  });
  int answered = 0;
  for (int i = 0; i < 2; ++i) {
    client->Send(Get(forgetful.Url(), 20), [&](const Response& r) { answered += r.Ok(); });
  }
  EXPECT_TRUE(Until([&] { return answered == 2; }));
  EXPECT_EQ(Fetch(Post(forgetful.Url("/again"), kJsonType, "{}", 20)).body, "hello");
  EXPECT_EQ(forgetful.connections, 3);

  // Nor a third time: the new connection closes too.
  CannedPeer closing([](int connection, int request) {
    return connection == 0 && request == 0 ? Reply{kHello.toByteArray()} : Reply{"", true};
  });
  EXPECT_EQ(Fetch(Post(closing.Url(), kJsonType, "{}", 20)).body, "hello");
  EXPECT_EQ(Fetch(Post(closing.Url("/again"), kJsonType, "{}", 20)).failure, kUnreachableError);
  EXPECT_EQ(closing.requests.count("POST /again"), 2);
}

TEST_F(Requests, AnIdleConnectionThatThePeerClosesIsReplaced) {
  CannedPeer peer([](int, int) { return Reply{kHello.toByteArray(), true}; });
  EXPECT_EQ(Fetch(Get(peer.Url(), 20)).body, "hello");
  EXPECT_TRUE(Until([&] { return peer.ended == 1; }));
  EXPECT_EQ(Fetch(Get(peer.Url(), 20)).body, "hello");
  EXPECT_EQ(peer.requests.size(), 2);
}

TEST_F(Requests, ARequestThatIsNotAnsweredInTimeTimesOut) {
  CannedPeer silent([](int, int) { return Reply{}; });
  std::optional<Response> answer;
  client->Send(Get(silent.Url(), 5), [&](const Response& r) { answer = r; });
  EXPECT_TRUE(Until([&] { return silent.requests.size() == 1; }));
  clock.Advance(4.9);
  EXPECT_FALSE(answer);
  clock.Advance(0.2);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->failure, kTimeoutError);
  // Half an answer might still come on it, so the connection goes.
  EXPECT_TRUE(Until([&] { return silent.ended == 1; }));
}

TEST_F(Requests, WhatCannotBeReachedOrReadFailsAtOnce) {
  quint16 closed_port = 0;
  {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    closed_port = gone.serverPort();
  }
  CannedPeer huge(
      [](int, int) { return Reply{"HTTP/1.1 200 OK\r\nContent-Length: 300000000\r\n\r\nabc"}; });
  CannedPeer garbled([](int, int) { return Reply{"SMTP ready\r\n\r\n"}; });
  const std::pair<QUrl, QString> cases[] = {
      {QString("http://127.0.0.1:%1/").arg(closed_port), kUnreachableError},
      {QString("file:///etc/passwd"), kUnreachableError},
      {QString("ftp://127.0.0.1:%1/").arg(huge.Url().port()), kUnreachableError},
      {QString("http:///nohost"), kUnreachableError},
      {huge.Url(), kTooLargeError},
      {garbled.Url(), kUnreachableError},
  };
  for (const auto& [url, failure] : cases) {
    const Response answer = Fetch(Get(url, 20));
    EXPECT_FALSE(answer.Answered()) << url.toString().toStdString();
    EXPECT_EQ(answer.failure, failure) << url.toString().toStdString();
  }
  EXPECT_EQ(huge.connections, 1);
  Request injected = Get(garbled.Url(), 20);
  injected.headers["x"] = "a\r\nGET /other HTTP/1.1";
  EXPECT_EQ(Fetch(injected).failure, kUnreachableError);
  EXPECT_EQ(garbled.requests.size(), 1);
}

TEST_F(Requests, NothingIsCalledAfterTheClientIsGone) {
  // The bytes beyond the first answer make the client drop that connection once it has read the
  // answer, which the peer sees.
  CannedPeer peer([](int connection, int) {
    return connection == 0 ? Reply{kHello.toByteArray() + "beyond"} : Reply{};
  });
  // A clock of its own, which this client does not use, lets the loop run while answers wait.
  engine::VirtualScheduler still;
  int called = 0;
  const auto count = [&](const Response&) { ++called; };
  client->Send(Get(peer.Url(), 20), count);
  EXPECT_TRUE(RunUntil(still, [&] { return peer.ended == 1; }));
  // Six on connections that the peer holds, one waiting for a connection, one that fails at once.
  for (int i = 0; i < 7; ++i) client->Send(Get(peer.Url(), 20), count);
  client->Send(Get(QUrl("ftp://127.0.0.1/"), 20), count);
  EXPECT_TRUE(RunUntil(still, [&] { return peer.requests.size() == 7; }));
  client.reset();
  EXPECT_TRUE(Until([&] {
    clock.Advance(30);
    return peer.ended == 7;
  }));
  EXPECT_EQ(peer.connections, 7);
  EXPECT_EQ(called, 0);
}

// The system's authorities and the normal checks of the peer apply.
TEST(SecureClient, SpeaksTlsToATrustedServerAndRefusesAnyOther) {
  const QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
  const rummy::test::Certificate certificate;
  std::unique_ptr<QTcpServer> listener;
  ASSERT_EQ(net::OpenTcpServer(
                {.certificate_file = certificate.file(), .key_file = certificate.key()}, listener),
            std::nullopt);
  engine::VirtualScheduler clock;
  const Server server(std::move(listener),
                      [](const Request&) {
                        return Response{kOk, {}, "secret"};
                      },
                      clock, {.admission = BodiesUpTo(10)});
  const QUrl url(QString("https://127.0.0.1:%1/").arg(server.port()));

  const auto fetch = [&](const QUrl& address) {
    SocketClient client(clock);
    std::optional<Response> answer;
    client.Send(Get(address, 20), [&](const Response& r) { answer = r; });
    EXPECT_TRUE(RunUntil(clock, [&] { return answer.has_value(); }));
    return answer.value_or(Response());
  };
  EXPECT_EQ(fetch(url).body, "secret");
  QUrl plain = url;
  plain.setScheme("http");
  EXPECT_EQ(fetch(plain).failure, kUnreachableError);

  QSslConfiguration::setDefaultConfiguration(untrusting);
  EXPECT_EQ(fetch(url).failure, kUnreachableError);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace http
