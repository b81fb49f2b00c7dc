// One call of a backend operation, cloud function or script: who makes it, and with what.
#pragma once

#include <map>

#include "platform/json/node.h"
#include "services/domain.h"
#include "services/refusal.h"

namespace rummy::services {

// The typed getters refuse a member that is missing or of another type.
struct Call {
  QString Text(const char* name) const;
  Paise Amount(const char* name) const;
  Currency CurrencyOf(const char* name) const;

  Domain& domain;
  const json::Node& argument;
  // Without a live session the id is empty.
  Account caller;
  // Where the request came from, when it came over the network.
  QString address = {};
  // The caller's session ticket, when the call came with one.
  QString session = {};
};

enum class Access { Anyone, AnySession, Player, TableServer, PlayerOrTableServer };

// Refuses a caller who has no session, or one of the wrong kind.
void RequireAccess(const Account& caller, Access access);

// The part of a call that runs off the loop, and the result that is made from it on the loop.
struct SlowCall {
  std::function<void()> work;
  std::function<json::Node()> result;
};

struct Endpoint {
  Access access;
  json::Node (*run)(const Call&);
  // For a call with slow work in it, instead of `run`.
  SlowCall (*defer)(const Call&) = nullptr;
};

using Endpoints = std::map<QString, Endpoint>;

// {"code": 200, "success": success}
json::Node Succeeded(json::Node success);
// {"code": code, "message": message, "status": message}
json::Node Failed(int code, const QString& message);
// {key: {"Value": text}}
json::Node ValueRecords(const Texts& texts);

}  // namespace rummy::services
