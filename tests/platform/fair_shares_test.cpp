// The places of a cap shared among addresses: strangers spread over many addresses against one
// honest newcomer, and the order in which one address's connections make way.

#include <gmock/gmock.h>

#include <random>

#include "platform/http/connection_gate.h"

namespace http {
namespace {

QByteArray Address(int n) {
  return "127." + QByteArray::number(n / 256) + "." + QByteArray::number(n % 256) + ".9";
}

// Counts what `FairShares` should know, by a walk over every connection, to judge its verdicts.
struct Witness {
  struct Link {
    QByteArray key;
    Place place;
  };
  std::map<FairShares::Id, Link> links;

  // With `unkept_only` the kept connections are left out, for the times when newcomers compete
  // only for the places that are not kept.
  int Held(const QByteArray& key, bool unkept_only) const {
    return static_cast<int>(std::ranges::count_if(links, [&](const auto& entry) {
      return entry.second.key == key && (!unkept_only || entry.second.place != Place::kKept);
    }));
  }
  // The largest number held by one address, or 0 without links. It counts anew for every link,
  // which is affordable with at most 40 of them.
  int Most(bool unkept_only) const {
    int most = 0;
    for (const auto& [id, link] : links) most = std::max(most, Held(link.key, unkept_only));
    return most;
  }
};

TEST(FairShares, ARefusedAddressHoldsNoLessThanAnyOtherAndTheCapsHold) {
  // Nine addresses could hold 9 * 12 = 108 places, far more than the 40 there are, so both caps
  // come into play. Up to 40 - 10 = 30 places may go to connections that are not kept.
  const ConnectionLimits limits{.in_all = 40, .per_address = 12, .kept = 10};
  FairShares shares(limits);
  Witness witness;
  // A fixed seed makes every run take the same steps.
  std::mt19937 random(7);
  FairShares::Id next = 1;
  double now = 0;
  int refused = 0, displaced = 0;
  for (int step = 0; step < 20000; ++step) {
    now += 0.25;
    // Six steps in ten admit, three change a place and one releases.
    const int choice = static_cast<int>(random() % 10);
    if (choice < 6) {
      const QByteArray key = Address(static_cast<int>(random() % 9));
      // Counted before `Admit`, because the verdict is judged against what each address held when
      // the newcomer came.
      const int mine_all = witness.Held(key, false), mine_unkept = witness.Held(key, true);
      // At least, not exactly: marking a kept link as something else can push the others above 30.
      const bool unkept_full = std::ranges::count_if(witness.links, [](const auto& entry) {
                                 return entry.second.place != Place::kKept;
                               }) >= limits.in_all - limits.kept;
      const int most = witness.Most(unkept_full);
      const int mine = unkept_full ? mine_unkept : mine_all;
      const FairShares::Verdict verdict = shares.Admit(next, key, now);
      if (!verdict.admitted) {
        ++refused;
        // With 4 of its own against another's 5, a newcomer would merely swap the two counts, so
        // it may be refused; against 6 it may not, unless its address is at its own cap.
        ASSERT_TRUE(mine_all >= limits.per_address || most <= mine + 1)
            << "refused while an address held " << most << " against " << mine;
      }
      if (verdict.displaced) {
        ++displaced;
        const Witness::Link victim = witness.links.at(*verdict.displaced);
        const int theirs = witness.Held(victim.key, unkept_full);
        if (victim.key == key) {
          EXPECT_EQ(victim.place, Place::kSpare)
              << "an address ousts none of its own but idle ones";
          EXPECT_EQ(theirs, most);
        } else {
          // Holding 3 against 5 leads to 4 and 4, which is fairer than before. Holding 3 against 4
          // would only turn the difference round.
          EXPECT_GT(theirs, mine + 1) << "only an address holding more than the newcomer's would";
          EXPECT_EQ(theirs, most);
        }
        witness.links.erase(*verdict.displaced);
      }
      if (verdict.admitted) witness.links[next] = {key, Place::kOpening};
      // A refused newcomer uses up its number too, so no id is given twice.
      ++next;
    } else if (!witness.links.empty()) {
      auto link =
          std::next(witness.links.begin(), static_cast<long>(random() % witness.links.size()));
      if (choice < 9) {
        const auto place = static_cast<Place>(random() % 3);
        shares.Mark(link->first, place, now);
        link->second.place = place;
      } else {
        shares.Release(link->first);
        witness.links.erase(link);
      }
    }
    ASSERT_EQ(shares.open(), static_cast<int>(witness.links.size()));
    ASSERT_LE(shares.open(), limits.in_all);
  }
  // The checks on refusals and displacements sit inside conditions; these two lines make sure that
  // they were reached often.
  EXPECT_GT(refused, 100);
  EXPECT_GT(displaced, 100);
}

// Which of one address's connections makes way, by what each of them is doing.
TEST(FairShares, WithinAnAddressTheStalledGoFirstThenTheSpareThenTheOpeningThenTheKept) {
  struct Case {
    const char* name;
    // The index in this list is also the connection's id, which is what `victim` names.
    std::vector<std::pair<Place, double>> links;  // What each is, and since when.
    int victim;
  };
  // The decision falls at time 10. An opening since 5 then counts as stalled and goes before a
  // spare, while one since 9.5 is fresh and outlasts it.
  const Case cases[] = {
      {"stalled before spare", {{Place::kSpare, 0}, {Place::kOpening, 5}}, 1},
      {"spare before a fresh opening", {{Place::kOpening, 9.5}, {Place::kSpare, 9.5}}, 1},
      {"the spare longest", {{Place::kSpare, 4}, {Place::kSpare, 2}, {Place::kKept, 0}}, 1},
      {"an opening before the kept", {{Place::kKept, 0}, {Place::kOpening, 9.9}}, 1},
      {"the kept longest", {{Place::kKept, 3}, {Place::kKept, 1}}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const int size = static_cast<int>(test.links.size());
    // One place more than the case needs: id 100 fills it from a second address, so id 101 must
    // displace someone. The first address holds at least two against the newcomer's none and has
    // to give one up.
    FairShares shares({.in_all = size + 1, .per_address = 64});
    for (int i = 0; i < size; ++i) {
      ASSERT_TRUE(shares.Admit(i, Address(1), test.links[i].second).admitted);
      if (test.links[i].first != Place::kOpening) {
        shares.Mark(i, test.links[i].first, test.links[i].second);
      }
    }
    ASSERT_TRUE(shares.Admit(100, Address(2), 10).admitted) << "one place was free";
    const FairShares::Verdict verdict = shares.Admit(101, Address(3), 10);
    ASSERT_TRUE(verdict.displaced);
    EXPECT_EQ(*verdict.displaced, static_cast<FairShares::Id>(test.victim));
  }
}

// Strangers spread over 158 addresses, 64 links each, hold the table server's places, signed in
// or dribbling their handshakes; a phone from elsewhere gets in every time and keeps its place.
TEST(FairShares, StrangersOnManyAddressesNeverKeepOutAPhoneFromAnother) {
  // 158 * 64 = 10112 links want 10000 places, so the strangers alone can fill the house.
  constexpr int kAddresses = 158, kLinks = 64;
  for (const Place held : {Place::kKept, Place::kOpening, Place::kSpare}) {
    SCOPED_TRACE(static_cast<int>(held));
    FairShares shares({.in_all = 10000, .per_address = 64, .kept = 1000});
    FairShares::Id next = 1;
    double now = 0;
    std::unordered_map<FairShares::Id, int> owners;
    const auto attack = [&] {
      int in = 0;
      // Links are the outer loop, so the addresses grow evenly, one link each per round.
      for (int link = 0; link < kLinks; ++link) {
        for (int address = 0; address < kAddresses; ++address) {
          const FairShares::Id id = next++;
          const FairShares::Verdict verdict = shares.Admit(id, Address(address), now);
          if (verdict.displaced) {
            const int victim = owners.at(*verdict.displaced);
            // Compared after the exchange: an address that had 64 and lost one to an address with
            // 62 leaves both at 63.
            EXPECT_GE(shares.HeldBy(Address(victim)), shares.HeldBy(Address(address)))
                << "a place goes only to an address holding fewer than the one that gives it up";
          }
          if (!verdict.admitted) continue;
          owners[id] = address;
          ++in;
          if (held != Place::kOpening) shares.Mark(id, held, now);
        }
      }
      return in;
    };
    EXPECT_GT(attack(), 8000);
    std::vector<FairShares::Id> phones;
    for (int phone = 0; phone < 9; ++phone) {
      now += 3;
      const FairShares::Id id = next++;
      // Nine phones on three addresses, three each, none of them among the strangers' addresses.
      EXPECT_TRUE(shares.Admit(id, Address(1000 + phone % 3), now).admitted) << phone;
      shares.Mark(id, Place::kKept, now);
      phones.push_back(id);
      owners[id] = 1000 + phone % 3;
      const int back = attack();
      // Only kept strangers are sure to find nothing. In the other cases a phone that becomes kept
      // leaves the places of those not kept, and a stranger may take the one it frees.
      if (held == Place::kKept) {
        EXPECT_EQ(back, 0) << "the strangers come back to no place";
      }
      for (const FairShares::Id kept : phones) EXPECT_TRUE(shares.Counts(kept)) << phone;
    }
    EXPECT_LE(shares.open(), 10000);
    // This address already holds three kept phones, so the newcomer tests that the place comes
    // from the crowd and not from its own address.
    const FairShares::Verdict late = shares.Admit(next++, Address(1000), now);
    ASSERT_TRUE(late.admitted);
    ASSERT_TRUE(late.displaced);
    EXPECT_THAT(phones, testing::Not(testing::Contains(*late.displaced)))
        << "an address with three never ousts a phone for one with fewer";
  }
}

}  // namespace
}  // namespace http
