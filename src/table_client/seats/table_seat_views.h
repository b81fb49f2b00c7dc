// Binds the phone's player objects to the seat views of the table screen. The views stay drawn
// from the published table state, so a bound view shows what the screen shows there.
#pragma once

#include <QPointer>

#include "session/phone/table_session.h"
#include "table_client/table_link.h"

namespace rummy {

class TableSeatViews final : public QObject, public TableSeats {
  Q_OBJECT

 public:
  // Becomes the session's seats, for as long as it lives.
  TableSeatViews(TableLink& link, TableSession& session);
  ~TableSeatViews() override;

  void AddPlayerManager(PlayerManager& player) override;
  void RemovePlayerManager(PlayerManager& player) override;
  void LinkPlayerManagerToUI(bool repositionUI) override;
  void UpdatePlayerState(const PlayerState& ps) override;
  SeatView* GetUI(const QString& targetBackendID) override;
  SeatView* GetAvailableUI() override;

  // The player objects registered, in order.
  QList<PlayerManager*> PlayerManagers() const;
  // The seat view of the table screen behind `view`; null for one that is shown nowhere.
  const PlayerUI* ViewOf(const SeatView* view) const;

 private:
  class Seat;

  // Unbinds every other view that shows the same player.
  void CheckUIDuplication(const SeatView& assignedUI, const QString& backendID);

  engine::Scene& scene_;
  TableLink& link_;
  TableSession& session_;
  std::vector<std::unique_ptr<Seat>> seats_;
  // Handed out when every view shows somebody; the binding shows nothing.
  std::vector<std::unique_ptr<Seat>> detached_;
  std::vector<QPointer<PlayerManager>> players_;
};

}  // namespace rummy
