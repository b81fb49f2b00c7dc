// The device itself: who it is, what it is connected to, and the small services of its system.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWindow;

namespace device {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class System : public QObject {
  Q_OBJECT

 public:
  // Stays the same from run to run.
  virtual QString DeviceId() const = 0;
  virtual QString Model() const = 0;
  virtual QString DataFolder() const = 0;
  virtual Reachability Network() const = 0;

  // False when no program could be found to show it.
  virtual bool OpenUrl(const QString& url) = 0;
  virtual void Vibrate() = 0;
  virtual void KeepScreenOn() = 0;
  // The part of `window`, in its own coordinates, that no notch, rounded corner or bar of the
  // system covers.
  virtual QRect SafeArea(const QWindow& window) const = 0;

 Q_SIGNALS:
  void NetworkChanged();
  void LowMemory();
};

}  // namespace device
