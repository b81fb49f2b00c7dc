// Asks the backend whether the player who has just signed in may play with this version.
#pragma once

#include "backend/access/data_access.h"

namespace rummy {

class LoginValidation {
 public:
  // Valid player, update required.
  using OnVerdict = ResultAction<bool, bool>;

  LoginValidation(BackendLink& link, DataAccess& data) : link_(link), data_(data) {}

  void ValidateAccountDetails(OnVerdict successAction, FailureAction failureAction);

 private:
  void Validate(const QString& address, OnVerdict successAction, FailureAction failureAction);

  BackendLink& link_;
  DataAccess& data_;
};

}  // namespace rummy
