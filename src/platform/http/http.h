// HTTP requests and responses, and the client through which a scene sends them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>

namespace http {

// Header names are in lower case.
using Headers = std::map<QByteArray, QByteArray>;

inline constexpr char kJsonType[] = "application/json";
inline constexpr char kFormType[] = "application/x-www-form-urlencoded";

inline constexpr int kOk = 200;
inline constexpr int kNoContent = 204;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kLengthRequired = 411;
inline constexpr int kBodyTooLarge = 413;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kHeadTooLarge = 431;
inline constexpr int kUnavailable = 503;

inline constexpr char kTimeoutError[] = "Request timeout";
inline constexpr char kUnreachableError[] = "Cannot connect to destination host";
inline constexpr char kTooLargeError[] = "Reply too large";

struct Request {
  QByteArray method = "GET";
  QUrl url;
  Headers headers;
  QByteArray body;
  double timeout_seconds = 20;
  QString peer_address;  // Known on the serving side only.
  bool secure = false;   // Whether it came over TLS; known on the serving side only.

  QByteArray Header(const QByteArray& name) const;
};

struct Response {
  int status = 0;  // 0 when no answer arrived; `failure` then says why.
  Headers headers;
  QByteArray body;
  QString failure;

  QByteArray Header(const QByteArray& name) const;
  bool Answered() const { return status != 0; }
  bool Ok() const { return Answered() && status < kBadRequest; }
  // Empty when `Ok`.
  QString Error() const;
};

Request Get(const QUrl& url, double timeout_seconds);
Request Post(const QUrl& url, const QByteArray& content_type, QByteArray body,
             double timeout_seconds);

using Callback = std::function<void(const Response&)>;
using Handler = std::function<Response(const Request&)>;

class Client {
 public:
  virtual ~Client() = default;

  // Calls `done` exactly once, never before returning, unless the client is destroyed first.
  virtual void Send(const Request& request, Callback done) = 0;
};

}  // namespace http
