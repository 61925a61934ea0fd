#pragma once

#include <QString>

#include <ctime>

/// A figure of a process's memory in megabytes: "VmRSS" for now, "VmHWM" for the peak.
double megabytes(const QByteArray& figure, const QString& process = "self");

/// Hands free memory back and starts the peak anew. Returns the megabytes in use.
double resetPeakMemory();

/// The processor time that `work` takes this thread, which other programs hardly disturb.
template <typename Work>
double cpuMilliseconds(Work work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}
