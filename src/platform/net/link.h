// A reliable, ordered connection that carries whole messages, and the two ways to get one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

namespace net {

// A larger message closes the link that it arrives on.
inline constexpr int kLargestMessageBytes = 1 << 20;
// A peer that leaves more than this unread is dropped.
inline constexpr int kLargestBacklogBytes = 4 << 20;

// Destroying a link closes it after what was sent, and is safe inside its own signals. No signal
// is emitted from within `Send`.
class Link : public QObject {
  Q_OBJECT

 public:
  // Ignored unless the link is open.
  virtual void Send(const QByteArray& message) = 0;

  // Of an accepted link: the peer's address as its listener's caps key it (`http::AddressKey`),
  // empty where there is none.
  virtual QByteArray PeerKey() const { return {}; }
  // Of an accepted link: its peer has said who it is. Until then, a listener at its caps may close
  // the link for a newcomer, the one waiting longest first.
  virtual void KeepPlace() {}

 Q_SIGNALS:
  void Opened();  // Dialled links only: an accepted link is open already.
  void Received(const QByteArray& message);
  void Closed();  // The peer closed it, it broke, or it never opened.
};

// Knows one address.
class Dialer {
 public:
  virtual ~Dialer() = default;
  virtual std::unique_ptr<Link> Dial() = 0;
};

class Listener {
 public:
  using Acceptor = std::function<void(std::unique_ptr<Link>)>;

  virtual ~Listener() = default;
  // Without an acceptor, new links are closed at once.
  void SetAcceptor(Acceptor acceptor) { acceptor_ = std::move(acceptor); }

 protected:
  void Accept(std::unique_ptr<Link> link) const {
    if (acceptor_) acceptor_(std::move(link));
  }

 private:
  Acceptor acceptor_;
};

}  // namespace net
