// The HTTP client of the programs.
#pragma once

#include <QNetworkAccessManager>

#include "platform/http/http.h"

namespace http {

class NetworkClient final : public Client {
 public:
  ~NetworkClient() override;

  void Send(const Request& request, Callback done) override;

 private:
  QNetworkAccessManager manager_;
};

}  // namespace http
