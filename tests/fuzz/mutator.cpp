// Runs a harness on every seed and then on seeded mutations of them: bits flipped, bytes put in,
// runs cut, repeated or taken from another seed. The same seed gives the same inputs, so that a
// failure can be repeated.
//
//   fuzz-NAME SEED_FOLDER [--mutations N | --seconds S] [--seed K]

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/engine/random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const QByteArray& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                         static_cast<std::size_t>(input.size()));
}

QByteArray Mutate(QByteArray input, const std::vector<QByteArray>& seeds,
                  engine::RandomSource& random) {
  for (int edits = random.Range(1, 6); edits > 0; --edits) {
    const auto at = static_cast<qsizetype>(random.Below(static_cast<std::uint32_t>(input.size())));
    switch (random.Below(6)) {
      case 0:  // A bit flipped.
        if (!input.isEmpty()) input[at] = static_cast<char>(input[at] ^ (1 << random.Below(8)));
        break;
      case 1:  // A byte anywhere.
        input.insert(at, static_cast<char>(random.Below(256)));
        break;
      case 2:  // Cut short.
        input.truncate(at);
        break;
      case 3:  // A run taken out.
        input.remove(at, random.Range(1, 16));
        break;
      case 4:  // A run said twice.
        input.insert(at, input.mid(at, random.Range(1, 32)));
        break;
      default:  // The tail of another seed.
        const QByteArray& other = seeds[random.Below(static_cast<std::uint32_t>(seeds.size()))];
        input =
            input.left(at) + other.mid(random.Below(static_cast<std::uint32_t>(other.size() + 1)));
        break;
    }
  }
  return input;
}

void Usage(const char* program) {
  std::fprintf(stderr, "usage: %s SEED_FOLDER [--mutations N | --seconds S] [--seed K]\n", program);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList words = application.arguments().mid(1);
  if (words.isEmpty()) Usage(argv[0]);
  const QDir folder(words.takeFirst());
  long mutations = 0;
  double seconds = 0;
  std::uint64_t seed = 1;
  while (words.size() >= 2) {
    const QString option = words.takeFirst();
    bool ok = false;
    if (option == "--mutations") mutations = words.takeFirst().toLong(&ok);
    if (option == "--seconds") seconds = words.takeFirst().toDouble(&ok);
    if (option == "--seed") seed = words.takeFirst().toULongLong(&ok);
    if (!ok) Usage(argv[0]);
  }
  if (!words.isEmpty()) Usage(argv[0]);

  std::vector<QByteArray> seeds;
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) seeds.push_back(file.readAll());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], qPrintable(folder.path()));
    return 2;
  }
  for (const QByteArray& input : seeds) Run(input);

  engine::SeededRandom random(seed);
  QElapsedTimer clock;
  clock.start();
  long done = 0;
  for (; seconds > 0 ? clock.elapsed() < seconds * 1000 : done < mutations; ++done) {
    const QByteArray& start = seeds[random.Below(static_cast<std::uint32_t>(seeds.size()))];
    Run(Mutate(start, seeds, random));
  }
  std::printf("%zu seeds and %ld mutations ran\n", seeds.size(), done);
  return 0;
}
