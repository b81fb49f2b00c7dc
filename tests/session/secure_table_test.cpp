// A table served over TLS, between the programs themselves.

#include <gmock/gmock.h>

#include "session/programs.h"
#include "support/certificate.h"

namespace rummy::test {
namespace {

class SecureTable : public Programs, public testing::Test {};

// One server gets both kinds of dial: the plain one is started first and left to fail while the
// two phones play over TLS.
TEST_F(SecureTable, PhonesDialingWssPlayARoundAndAPlainDialIsRefused) {
  const Certificate certificate;
  ASSERT_TRUE(QFile::exists(certificate.key()));
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer(false, {"--certificate", certificate.file(), "--key", certificate.key()})
                  .isValid());
  ASSERT_EQ(server_url.scheme(), "wss");

  // Same host and port as the phones use, with only the scheme changed, so the missing TLS is what
  // sets this dial apart.
  QUrl plain = server_url;
  plain.setScheme("ws");
  std::unique_ptr<net::Link> stranger = net::SocketDialer(plain).Dial();
  bool refused = false;
  QObject::connect(stranger.get(), &net::Link::Closed, [&] { refused = true; });

  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  // Taken before either phone sits down, so the entry and what is given back of it are both inside
  // the difference checked at the end.
  const double chips = Chips(asha.record.BackendID);
  ASSERT_TRUE(SitDownForTurns({&asha, &bala}, TableOf(GameMode::POINTRUMMY, 2)));
  // Each holds its dealt hand, which only the table could have sent it, and not the other's.
  for (const RemotePhone* phone : {&asha, &bala}) {
    EXPECT_EQ(phone->Seat()->Hand().size(), 13);
    const RemotePhone* other = phone == &asha ? &bala : &asha;
    EXPECT_TRUE(phone->State()->GetPlayerState(other->record.BackendID).Hand().empty());
  }
  const RemotePhone& dropper = DropOnTurn(asha, bala);
  ASSERT_TRUE(RoundOver(asha) && RoundOver(bala));
  EXPECT_TRUE(refused);

  for (RemotePhone* phone : {&asha, &bala}) phone->scene.Get<TableSession>().Leave();
  // If asha dropped, she is down 20 points at one chip each; otherwise she wins those 20 less two
  // percent, which is 19.6.
  const double expected = chips + (&dropper == &asha ? -20 : 20 * 0.98);
  EXPECT_TRUE(Until([&] { return Chips(asha.record.BackendID) == expected; }));
  EXPECT_TRUE(StopBoth());
}

}  // namespace
}  // namespace rummy::test
