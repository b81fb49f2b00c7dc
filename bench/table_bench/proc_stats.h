// What the kernel says of another process: its processor time and its resident memory.
#pragma once

#include <QtGlobal>

namespace bench {

// User and system time, in microseconds; 0 when the process is gone.
qint64 CpuMicroseconds(qint64 pid);
// Resident memory, in kilobytes; 0 when the process is gone.
qint64 ResidentKilobytes(qint64 pid);
// Lifts this process's limit of open files as far as it may go; says where it ends.
qint64 RaiseOpenFileLimit();

}  // namespace bench
