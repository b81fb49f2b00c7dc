// The commands and calls of a networked object. One declaration gives the sender (call it), the
// decoder and the guard; `Handle` gives the body.
#pragma once

#include <functional>
#include <tuple>

#include "platform/net/object.h"

namespace net {

enum class Route {
  FromOwner,   // To the server, from the client that owns the object.
  FromAnyone,  // To the server, from any client that sees it; see `Object::CommandSender`.
  ToRoom,      // To every client that sees the object.
  ToOwner,
};

class Operation {
 public:
  Operation(const Operation&) = delete;

 protected:
  Operation(Object& object, const char* name, Route route);
  ~Operation() = default;

  Writer Begin() const;
  // Does nothing on the wrong side, or while the object is not spawned.
  void Send(const Writer& packet) const;
  // A call to the room in which the client that views as `viewer` gets `own` instead.
  void Send(const Writer& packet, const QString& viewer, const Writer& own) const;

 private:
  friend class Client;
  friend class Object;
  friend class Server;

  bool IsCommand() const { return route_ == Route::FromOwner || route_ == Route::FromAnyone; }
  // Logs and refuses an operation that arrived on the side that sends it.
  bool BelongsHere() const;
  // False when the arguments are malformed; the body does not run then.
  virtual bool Run(Reader& arguments) const = 0;

  Object& object_;
  const char* name_;
  Route route_;
  quint32 id_;
};

template <Route kRoute, class... Args>
class TypedOperation final : public Operation {
 public:
  TypedOperation(Object& object, const char* name) : Operation(object, name, kRoute) {}

  void operator()(const Args&... args) const {
    Writer packet = Begin();
    packet.Write(args...);
    Send(packet);
  }

  // For a call to the room: the client that views as `viewer` (`Object::ViewerKey`) is sent
  // `own`, and every other client `shown`.
  void Split(const QString& viewer, const std::tuple<Args...>& own,
             const std::tuple<Args...>& shown) const {
    Writer theirs = Begin();
    std::apply([&](const Args&... args) { theirs.Write(args...); }, own);
    Writer others = Begin();
    std::apply([&](const Args&... args) { others.Write(args...); }, shown);
    Send(others, viewer, theirs);
  }

  // Without a body, the operation is accepted and does nothing.
  void Handle(std::function<void(const Args&...)> body) { body_ = std::move(body); }
  template <class T, class... Parameters>
  void Handle(T* receiver, void (T::*method)(Parameters...)) {
    Handle(std::bind_front(method, receiver));
  }

 private:
  bool Run(Reader& arguments) const override {
    std::tuple<Args...> values;
    std::apply([&](Args&... value) { arguments.Read(value...); }, values);
    if (!arguments.Finished()) return false;
    if (body_) std::apply(body_, values);
    return true;
  }

  std::function<void(const Args&...)> body_;
};

template <class... Args>
using Command = TypedOperation<Route::FromOwner, Args...>;
template <class... Args>
using OpenCommand = TypedOperation<Route::FromAnyone, Args...>;
template <class... Args>
using RoomCall = TypedOperation<Route::ToRoom, Args...>;
template <class... Args>
using OwnerCall = TypedOperation<Route::ToOwner, Args...>;

}  // namespace net
