// What the services keep of identity photos: every photo that a current card names, and of the
// rest no more than an address's budget for a day, and nothing once the disk is nearly full.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/engine/virtual_scheduler.h"
#include "support/printers.h"
#include "support/test_services.h"

namespace rummy::test {
namespace {

using json::Node;

constexpr char kCrowd[] = "127.0.0.9";
constexpr char kElsewhere[] = "198.51.100.4";

// A JPEG of about `kilobytes`, each one different.
QByteArray Jpeg(int kilobytes, int mark) {
  return "\xff\xd8\xff" + QByteArray::number(mark) + QByteArray(kilobytes * 1024, 'x') + "\xff\xd9";
}

struct PhotoKeeping : testing::Test {
  explicit PhotoKeeping(services::Options options = {}) { Open(std::move(options)); }

  void Open(services::Options options) {
    host.reset();
    web.emplace(clock);
    host.emplace(clock, *web, std::move(options));
  }
  services::Domain& domain() { return host->domain(); }
  // Where the services are reached now.
  QUrl At(const QString& path) { return domain().context.options.public_url + path; }

  struct Player {
    QString id;
    QString ticket;
  };
  Player Guest(const QString& device, const QString& address) {
    http::Request request{"POST",
                          At("/backend/SignInByDevice"),
                          {},
                          Node::Object({{"DeviceId", device}, {"CreateAccount", true}}).ToJson()};
    request.peer_address = address;
    const Node session = Node::Parse(web->Answer(request).body).value_or(Node());
    return {session["PlayerId"].Text(), session["SessionTicket"].Text()};
  }
  // The whole reply to an upload.
  Node Upload(const Player& player, const QByteArray& photo, const QString& address) {
    http::Request request{
        "POST",
        At("/api/fileUpload"),
        {},
        http::EncodeForm(
            {{"filename", photo.toBase64()}, {"type", "PAN_CARD"}, {"BackendID", player.id}})};
    request.headers["authorization"] = "Bearer " + player.ticket.toUtf8();
    request.peer_address = address;
    return Node::Parse(web->Answer(request).body).value_or(Node());
  }
  // Both cards, each with its own photo at the address that its upload gave.
  void Submit(const Player& player, const QString& pan_photo, const QString& aadhaar_photo) {
    const auto card = [](const char* number, int type, const QString& photo) {
      return Node::Object(
          {{"CardNumber", number},
           {"CardType", type},
           {"KYCImageModels", Node::Array({Node::Object({{"PhotoPicUrl", photo}})})}});
    };
    domain().verification.SubmitIdentity(
        player.id, Node::Object({{"Data", Node::Array({card("ABCDE1234F", 0, pan_photo),
                                                       card("234567890123", 1, aadhaar_photo)})}}));
  }
  // Of the photos that a card names, of the others, or of all when nothing is said.
  qint64 BytesKept(std::optional<bool> submitted = std::nullopt) {
    services::Database& db = domain().context.db;
    if (!submitted) return db.Value("SELECT total(length(bytes)) FROM photos").toLongLong();
    return db.Value("SELECT total(length(bytes)) FROM photos WHERE submitted = ?", {*submitted})
        .toLongLong();
  }

  engine::VirtualScheduler clock;
  std::optional<http::MemoryWeb> web;
  std::optional<TestServices> host;
};

struct PhotoBudget : PhotoKeeping {
  PhotoBudget() : PhotoKeeping({.photo_bytes_per_address_daily = 1 << 20}) {}
};

// Ten players of one address each send two cards and six more photos of 100 kB, all within the
// address's budget of 1 MB a day; a player elsewhere is not held up by them.
TEST_F(PhotoBudget, TenPlayersOfOneAddressKeepNoMoreThanItsBudget) {
  int taken = 0;
  int mark = 0;
  for (int guest = 0; guest < 10; ++guest) {
    const Player player = Guest(QString("device %1").arg(guest), kCrowd);
    QStringList addresses;
    for (int upload = 0; upload < 8; ++upload) {
      const Node reply = Upload(player, Jpeg(100, ++mark), kCrowd);
      if (reply["code"] != 200) {
        EXPECT_EQ(reply["message"], "Too many photos were sent today. Try again tomorrow.");
        continue;
      }
      ++taken;
      addresses << reply["success"].Text();
    }
    // The latest two: a player's uploads that no card names make way beyond six.
    if (addresses.size() >= 2) Submit(player, addresses.back(), addresses[addresses.size() - 2]);
  }
  EXPECT_EQ(taken, 10);
  EXPECT_LE(BytesKept(), 1 << 20);

  const Player honest = Guest("honest device", kElsewhere);
  const Node reply = Upload(honest, Jpeg(100, ++mark), kElsewhere);
  ASSERT_EQ(reply["code"], 200);
  const qint64 submitted = BytesKept(true);
  EXPECT_GT(submitted, 0);

  // A day on, the photos that no card names are gone, the cards' own are kept, and the address
  // sends again.
  clock.Advance(24 * 3600 + 1);
  EXPECT_EQ(Upload(Guest("next device", kCrowd), Jpeg(100, ++mark), kCrowd)["code"], 200);
  EXPECT_EQ(BytesKept(true), submitted);
  EXPECT_EQ(BytesKept(false), Jpeg(100, mark).size());
}

// A card sent while the services were known at one public address keeps its photo once they are
// known at another, whatever record is saved next.
TEST_F(PhotoKeeping, ACardsPhotoOutlivesANewPublicAddress) {
  QTemporaryDir data;
  Open({.data_dir = data.path(), .public_url = "http://127.0.0.1:8470"});
  const Player player = Guest("phone", kElsewhere);
  const QString pan = Upload(player, Jpeg(1, 1), kElsewhere)["success"].Text();
  const QString aadhaar = Upload(player, Jpeg(1, 2), kElsewhere)["success"].Text();
  ASSERT_TRUE(pan.startsWith("http://127.0.0.1:8470/uploads/")) << pan.toStdString();
  Submit(player, pan, aadhaar);

  Open({.data_dir = data.path(), .public_url = "https://cards.example.com:9443"});
  const QString photo = QUrl(pan).fileName();
  ASSERT_TRUE(domain().photos.Find(photo));
  ASSERT_TRUE(host->Operate({"reject-identity", player.id, "blurred"}));
  EXPECT_TRUE(domain().photos.Find(photo)) << "after a rejection";
  EXPECT_TRUE(host->Operate({"photo", pan, data.filePath("pan.jpg")}));

  // A new photo for one card, sent at the new address: the other card's old one stays.
  const QString fresh = Upload(player, Jpeg(1, 3), kElsewhere)["success"].Text();
  ASSERT_TRUE(fresh.startsWith("https://cards.example.com:9443/uploads/")) << fresh.toStdString();
  Submit(player, fresh, aadhaar);
  EXPECT_TRUE(domain().photos.Find(QUrl(aadhaar).fileName()));
  EXPECT_TRUE(domain().photos.Find(QUrl(fresh).fileName()));
  EXPECT_FALSE(domain().photos.Find(photo)) << "the photo that no card names any more";
}

// Below the disk's reserve no photo is taken, and the refusal says why; the money goes on.
TEST_F(PhotoKeeping, NoPhotoIsTakenWhenTheDiskIsNearlyFull) {
  QTemporaryDir data;
  Open({.data_dir = data.path(), .disk_reserve_bytes = qint64{1} << 62});
  const Player player = Guest("phone", kElsewhere);
  const Node refused = Upload(player, Jpeg(1, 1), kElsewhere);
  EXPECT_NE(refused["code"], 200);
  EXPECT_EQ(refused["message"],
            "Photos cannot be taken now: the server's disk is nearly full. Try again later.");
  EXPECT_EQ(BytesKept(), 0);
  host->Fund(player.id, 100);
  EXPECT_EQ(host->Deposits(player.id), 100);

  Open({.data_dir = data.path(), .disk_reserve_bytes = 0});
  EXPECT_EQ(Upload(player, Jpeg(1, 1), kElsewhere)["code"], 200);
}

}  // namespace
}  // namespace rummy::test
