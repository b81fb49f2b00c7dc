// Any request to the services, from a stranger, a signed-in player or the table server. The input
// is a request line, header lines, an empty line and the body; "$PLAYER" and "$SERVER" in the
// authorization header stand for a player's session and the table server's. Whatever comes in,
// the services answer.

#include "services/services.h"

#include <cstdint>
#include <cstdlib>

#include "platform/engine/virtual_scheduler.h"
#include "platform/hosted/client.h"

namespace {

using namespace rummy::services;

struct Backend {
  Backend() {
    Transaction transaction(services.domain().context.db);
    player_session = services.domain().tokens.Issue(TokenPurpose::Session,
                                                    services.domain().sign_in.CreatePlayer());
    transaction.Commit();
    const json::Node credential =
        json::Node::Object({{"Credential", services.table_server_credential()}});
    const http::Response signed_in =
        services.Handle(http::Post(QUrl("http://127.0.0.1:8470/backend/SignInByCredential"),
                                   http::kJsonType, credential.ToJson(), 20));
    server_session = json::FromJson<hosted::Session>(signed_in.body).value().SessionTicket;
  }

  engine::VirtualScheduler clock;
  engine::SeededRandom random{1};
  Services services{{.cheap_password_hashes = true}, clock, random};
  QString player_session;
  QString server_session;
};

http::Request Parse(Backend& backend, const QByteArray& input) {
  http::Request request;
  const qsizetype head_end = input.indexOf("\n\n");
  const QList<QByteArray> head = input.left(head_end).split('\n');
  request.body = head_end < 0 ? QByteArray() : input.mid(head_end + 2);
  const QList<QByteArray> line = head.front().split(' ');
  request.method = line.front();
  request.url = QUrl("http://127.0.0.1:8470" + QString::fromUtf8(line.value(1)));
  for (const QByteArray& header : head.mid(1)) {
    const qsizetype colon = header.indexOf(':');
    QByteArray value = colon < 0 ? QByteArray() : header.mid(colon + 1).trimmed();
    value.replace("$PLAYER", backend.player_session.toUtf8());
    value.replace("$SERVER", backend.server_session.toUtf8());
    request.headers[header.left(colon).trimmed().toLower()] = value;
  }
  request.peer_address = "127.0.0.1";
  return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Backend backend;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const http::Response response = backend.services.Handle(Parse(backend, input));
  if (!response.Answered()) std::abort();
  return 0;
}
