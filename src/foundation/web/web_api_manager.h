// Requests to the operator's web API and other plain web services. Each ends in one callback.
#pragma once

#include <QImage>
#include <vector>

#include "platform/engine/scene_singleton.h"
#include "platform/http/http.h"

namespace rummy {

enum class NetworkCallType {
  GET_METHOD = 0,
  POST_METHOD_USING_JSONDATA = 1,
  POST_METHOD_USING_FORMDATA = 2,
};

struct KeyValuePojo {
  QString keyId;
  QString value;
};

// A caller that may be destroyed before its scene wraps its callback in `tasks().Guard`.
class WebApiManager : public engine::SceneSingleton<WebApiManager> {
 public:
  using Parameters = std::vector<KeyValuePojo>;
  using ReqCallback =
      std::function<void(bool isSuccess, const QString& error, const QString& body)>;
  using ReqCallbackTex =
      std::function<void(bool isSuccess, const QString& error, const QImage& imageTex)>;

  static constexpr int kDefaultTimeout = 20;

  explicit WebApiManager(engine::Scene& scene);

  // The JSON kind sends the parameters as one flat object of texts.
  void GetNetWorkCall(NetworkCallType callType, const QString& uri, const Parameters& parameters,
                      ReqCallback callback, int timeout = kDefaultTimeout);
  // A form of `parameters`, `bodyJsonString` as it stands, or a query of `parameters`, by the
  // kind. A kind outside the three sends nothing and never calls back.
  void GetNetWorkCall(NetworkCallType callType, const QString& uri,
                      const QByteArray& bodyJsonString, const Parameters& parameters,
                      ReqCallback callback, int timeout);
  // A form that only the signed-in player may send, with the session that shows who they are.
  void PostPlayerForm(const QString& uri, const Parameters& parameters, const QString& ticket,
                      ReqCallback callback, int timeout);
  void GetJsonNetWorkCall(const QString& uri, const QByteArray& bodyJsonString,
                          ReqCallback callback, int timeout = kDefaultTimeout);
  void RequestWebMethod(const QString& url, const Parameters& parameters, ReqCallback callback,
                        int timeout = kDefaultTimeout);
  void GetDownloadImage(const QString& uri, ReqCallbackTex callback, int timeout = kDefaultTimeout);

  // Through the carrier's data network or a local network.
  bool HasInternet() const;

  // "?key=value&...", or nothing for an empty list.
  static QString getEncodedParams(const Parameters& parameters);

 private:
  void Send(const http::Request& request, ReqCallback callback);

  http::Client& client_;
};

}  // namespace rummy
