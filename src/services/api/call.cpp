/*
 * Checks what a call brings and shapes what it answers. The getters throw a Refusal that names the
 * offending member, so handlers can use the values without testing them, and RequireAccess holds
 * the caller's role against the endpoint's access.
 */
#include "services/api/call.h"

#include "platform/http/http.h"

namespace rummy::services {
namespace {

using json::Node;

Refusal Malformed(const char* name, const char* expected) {
  return {QString("\"%1\" must be %2").arg(name, expected)};
}

// The default covers Anyone and AnySession. A Shared account gets through there but not where a
// player or the table server is asked for.
bool Admits(Access access, Role role) {
  switch (access) {
    case Access::Player:
      return role == Role::Player;
    case Access::TableServer:
      return role == Role::TableServer;
    case Access::PlayerOrTableServer:
      return role != Role::Shared;
    default:
      return true;
  }
}

}  // namespace

QString Call::Text(const char* name) const {
  if (!argument[name].IsText()) throw Malformed(name, "a text");
  return argument[name].Text();
}

Paise Call::Amount(const char* name) const {
  if (!argument[name].IsNumber()) throw Malformed(name, "a number");
  return ToPaise(argument[name].Number());
}

Currency Call::CurrencyOf(const char* name) const {
  if (argument[name] != 0 && argument[name] != 1) throw Malformed(name, "0 or 1");
  return argument[name] == 0 ? Currency::Cash : Currency::Chips;
}

void RequireAccess(const Account& caller, Access access) {
  if (access == Access::Anyone) return;
  // This alone decides AnySession: any account with an id will do. It comes before the role, which
  // means nothing without a session.
  if (caller.id.isEmpty()) throw Refusal{"You are not signed in", ErrorCode::NotSignedIn};
  if (!Admits(access, caller.role)) {
    throw Refusal{"This account may not do that", ErrorCode::Forbidden};
  }
}

Node Succeeded(Node success) {
  return Node::Object({{"code", http::kOk}, {"success", std::move(success)}});
}

Node Failed(int code, const QString& message) {
  // The same text goes out under both keys, "message" and "status".
  return Node::Object({{"code", code}, {"message", message}, {"status", message}});
}

Node ValueRecords(const Texts& texts) {
  Node records = Node::Object();
  for (const auto& [key, value] : texts) records.Set(key, Node::Object({{"Value", value}}));
  return records;
}

}  // namespace rummy::services
