// A certificate made for a test, which that test's process alone trusts.
#pragma once

#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace rummy::test {

// Has the openssl program write a self-signed certificate and its key to a temporary folder, then
// adds the certificate to the process's default TLS configuration. Make one before the connections
// that should trust it, and keep it while its files are needed.
class Certificate {
 public:
  Certificate() {
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", key(), "-out", file()});
    // Waits without a limit, since the next lines read the finished file.
    openssl.waitForFinished(-1);
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(file());
    QSslConfiguration::setDefaultConfiguration(trusting);
  }
  QString file() const { return folder_.filePath("certificate.pem"); }
  QString key() const { return folder_.filePath("key.pem"); }

 private:
  QTemporaryDir folder_;
};

}  // namespace rummy::test
