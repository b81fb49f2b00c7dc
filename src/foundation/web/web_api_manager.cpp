/*
 * Builds HTTP requests from key and value lists and hands each to the shared client. The kind of
 * call decides whether the parameters travel as a form, a JSON object or a query string. Text
 * requests meet in Send, which turns the response into a success flag, an error and a body, while
 * picture downloads have their own path that also decodes the image. Replies pass through a task
 * guard belonging to this manager.
 */
#include "foundation/web/web_api_manager.h"

#include "platform/device/device.h"
#include "platform/http/form.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

QByteArray AsForm(const WebApiManager::Parameters& parameters) {
  http::Form form;
  // Pairs are appended in the order given, and a repeated key is kept as a second pair.
  for (const auto& [key, value] : parameters) form.emplace_back(key, value);
  return http::EncodeForm(form);
}

QByteArray AsJson(const WebApiManager::Parameters& parameters) {
  json::Node object = json::Node::Object();
  for (const auto& [key, value] : parameters) object.Set(key, value);
  return object.ToJson();
}

}  // namespace

// The client is looked up once and held by reference, so it has to outlive the manager.
WebApiManager::WebApiManager(engine::Scene& scene)
    : SceneSingleton(scene), client_(scene.Get<http::Client>()) {}

void WebApiManager::GetNetWorkCall(NetworkCallType callType, const QString& uri,
                                   const Parameters& parameters, ReqCallback callback,
                                   int timeout) {
  // The JSON body is built just for the kind that sends it; the other two get an empty body and
  // use `parameters`.
  const bool json = callType == NetworkCallType::POST_METHOD_USING_JSONDATA;
  GetNetWorkCall(callType, uri, json ? AsJson(parameters) : QByteArray(), parameters,
                 std::move(callback), timeout);
}

void WebApiManager::GetNetWorkCall(NetworkCallType callType, const QString& uri,
                                   const QByteArray& bodyJsonString, const Parameters& parameters,
                                   ReqCallback callback, int timeout) {
  switch (callType) {
    case NetworkCallType::POST_METHOD_USING_FORMDATA:
      return Send(http::Post(uri, http::kFormType, AsForm(parameters), timeout),
                  std::move(callback));
    case NetworkCallType::POST_METHOD_USING_JSONDATA:
      return GetJsonNetWorkCall(uri, bodyJsonString, std::move(callback), timeout);
    case NetworkCallType::GET_METHOD:
      return RequestWebMethod(uri, parameters, std::move(callback), timeout);
  }
}

bool WebApiManager::HasInternet() const {
  // This tells whether the device has a network, not whether a server can be reached through it.
  return scene().Get<device::Device>().system.Network() != device::Reachability::NotReachable;
}

void WebApiManager::PostPlayerForm(const QString& uri, const Parameters& parameters,
                                   const QString& ticket, ReqCallback callback, int timeout) {
  http::Request request = http::Post(uri, http::kFormType, AsForm(parameters), timeout);
  // The header has to be set before Send, which passes the request on to the client.
  request.headers["authorization"] = "Bearer " + ticket.toUtf8();
  Send(request, std::move(callback));
}

void WebApiManager::GetJsonNetWorkCall(const QString& uri, const QByteArray& bodyJsonString,
                                       ReqCallback callback, int timeout) {
  Send(http::Post(uri, http::kJsonType, bodyJsonString, timeout), std::move(callback));
}

void WebApiManager::RequestWebMethod(const QString& url, const Parameters& parameters,
                                     ReqCallback callback, int timeout) {
  QString query = getEncodedParams(parameters);
  // An address with a query of its own takes the parameters after it.
  if (!query.isEmpty() && url.contains('?')) query[0] = '&';
  Send(http::Get(QUrl(url + query), timeout), std::move(callback));
}

void WebApiManager::GetDownloadImage(const QString& uri, ReqCallbackTex callback, int timeout) {
  // Unlike Send, a download without a callback is dropped, as its picture would go nowhere.
  if (!callback) return;
  client_.Send(http::Get(uri, timeout), tasks().Guard([callback](const http::Response& response) {
    if (!response.Ok()) return callback(false, response.Error(), {});
    const QImage image = QImage::fromData(response.body);
    // A reply can succeed and still hold no picture, so success here means that the bytes were
    // decoded. The three outcomes are a failed request, an unreadable body and an image.
    callback(!image.isNull(), image.isNull() ? "The reply is not a picture" : "", image);
  }));
}

QString WebApiManager::getEncodedParams(const Parameters& parameters) {
  QStringList pairs;
  // Values are escaped and keys are not, so a key has to be fit for a query as it stands.
  for (const auto& [key, value] : parameters) pairs << key + '=' + http::Escape(value);
  return pairs.isEmpty() ? QString() : '?' + pairs.join('&');
}

void WebApiManager::Send(const http::Request& request, ReqCallback callback) {
  // A request whose answer nobody hears is still sent: it may change something at the other end.
  client_.Send(request, tasks().Guard([callback](const http::Response& response) {
    if (!callback) return;
    // The body is passed on for failed replies too, so a caller can read what the server said.
    callback(response.Ok(), response.Error(), QString::fromUtf8(response.body));
  }));
}

}  // namespace rummy
