/*
 * Copies the first bank record into the card's lines on request and at each record change.
 */
#include "accounts/editions/lumaq/bank_details_display_lumaq.h"

#include "backend/player/current_player.h"

namespace rummy {

BankDetailsDisplayLumaq::BankDetailsDisplayLumaq(CurrentPlayer& player) : player_(player) {
  connect(&player_, &CurrentPlayer::onPlayerDataChanged, this, &BankDetailsDisplayLumaq::Refresh);
}

void BankDetailsDisplayLumaq::SetBankValue() {
  // Must come first, as the test below reads the approved_ it sets.
  Refresh();
  if (approved_) Q_EMIT onValueChanged();
}

void BankDetailsDisplayLumaq::Refresh() {
  // A player without any bank record sees the card of one with an empty record.
  const BankDetailsModel bank = player_.CurrentPlayerData.FirstBank();
  approved_ = bank.BankStatus;
  // Approval alone counts as filled, so an approved record with an empty bank name shows its own
  // values, not placeholders.
  filled_ = approved_ || !bank.BankName.isEmpty();
  name_ = filled_ ? bank.AccName : tr("Account Name");
  ifsc_ = filled_ ? bank.IfscCode : tr("IFSC Code");
  number_ = filled_ ? bank.AccNumber : tr("Account Number");
  bank_ = filled_ ? bank.BankName : tr("Bank Name");
  Q_EMIT Changed();
}

}  // namespace rummy
