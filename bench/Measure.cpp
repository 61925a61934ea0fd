#include "Measure.h"

#include <QFile>

#include <malloc.h>

double megabytes(const QByteArray& figure, const QString& process)
{
    QFile status("/proc/" + process + "/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(figure + ':'))
                return line.simplified().split(' ').at(1).toDouble() * 1024 / 1e6;
        }
    }
    return qQNaN();
}

double resetPeakMemory()
{
    malloc_trim(0);
    QFile references("/proc/self/clear_refs");
    if (references.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        references.write("5");
    return megabytes("VmRSS");
}
