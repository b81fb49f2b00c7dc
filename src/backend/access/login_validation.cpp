/*
 * Checks a signed-in player in two steps: it asks a web address for the device's current IP, then
 * sends that with the device's details and the app version to a cloud function. The reply's code
 * decides between a verdict and a failure.
 */
#include "backend/access/login_validation.h"

#include "foundation/constants/deployment.h"
#include "foundation/constants/static_strings.h"
#include "foundation/device_services/user_device_info.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {
namespace {

using json::Node;

constexpr int kUpdateRequired = 201;

}  // namespace

void LoginValidation::ValidateAccountDetails(OnVerdict successAction, FailureAction failureAction) {
  const auto onAddress = [=, this](bool answered, const QString&, const QString& body) {
    // A body that doesn't parse becomes an empty node, so the next line can treat it like any
    // other reply.
    const Node reply = Node::Parse(body).value_or(Node());
    // A failed lookup doesn't end the validation: the function is still called, with an empty
    // address.
    Validate(answered && IsCode200(reply) ? reply["success"].ToJson() : "", successAction,
             failureAction);
  };
  const engine::Scene& scene = link_.scene();
  scene.Get<WebApiManager>().GetNetWorkCall(NetworkCallType::GET_METHOD,
                                            scene.Get<Deployment>().GET_CURRENT_IP_URL(), {},
                                            link_.tasks().Guard(onAddress));
}

void LoginValidation::Validate(const QString& address, OnVerdict successAction,
                               FailureAction failureAction) {
  const auto& device = link_.scene().Get<UserDeviceInfo>();
  const Node argument = Node::Object({{"DeviceName", device.DeviceModel()},
                                      {"DeviceId", device.DeviceUniqueIdentifier()},
                                      {"IP", address},
                                      {"Location", device.DeviceLocationJson()},
                                      {"VersionNo", link_.settings().app_version}});
  const auto onReply = [=, this](const Node& reply) {
    // Runs for every reply, before the code is looked at, so a refused player's record is
    // refreshed too.
    data_.FetchPlayerReadOnlyData();
    // A "success" of 0 means valid and gives (true, false); another value under code 200 gives
    // (false, false).
    if (IsCode200(reply)) return Notify(successAction, reply["success"] == 0, false);
    // This is a verdict and not a failure: (false, true) reaches `successAction`.
    if (reply["code"] == kUpdateRequired) return Notify(successAction, false, true);
    Notify(failureAction, GenericFailure());
  };
  link_.RunFunction(StaticStrings::ValidaPlayerOnLoginECS, argument, onReply, failureAction);
}

}  // namespace rummy
