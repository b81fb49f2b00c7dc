/*
 * Takes another process's figures from the text files under /proc and, separately, raises this
 * process's own open-file limit.
 */
#include "table_bench/proc_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

namespace bench {
namespace {

QByteArray ReadProc(qint64 pid, const char* file) {
  QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
  return proc.open(QIODevice::ReadOnly) ? proc.readAll() : QByteArray();
}

}  // namespace

qint64 CpuMicroseconds(qint64 pid) {
  // The command's name may hold spaces; the fields that follow it do not.
  const QByteArray stat = ReadProc(pid, "stat");
  const qsizetype end_of_name = stat.lastIndexOf(')');
  // A file that could not be read comes back empty, so no parenthesis is found and the answer is
  // 0. Otherwise the +2 skips ") " and field 0 is the state.
  if (end_of_name < 0) return 0;
  const QList<QByteArray> fields = stat.mid(end_of_name + 2).split(' ');
  constexpr int kUserTime = 11;  // utime and stime, counted from the state field.
  constexpr int kSystemTime = 12;
  if (fields.size() <= kSystemTime) return 0;
  const qint64 ticks = fields[kUserTime].toLongLong() + fields[kSystemTime].toLongLong();
  return ticks * 1'000'000 / sysconf(_SC_CLK_TCK);
}

qint64 ResidentKilobytes(qint64 pid) {
  for (const QByteArray& line : ReadProc(pid, "status").split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  }
  return 0;
}

qint64 RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // Read back because the raise may be refused: the answer is the limit in force, not the one
  // asked for.
  getrlimit(RLIMIT_NOFILE, &limit);
  return static_cast<qint64>(limit.rlim_cur);
}

}  // namespace bench
