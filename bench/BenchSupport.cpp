// Timing and memory helpers shared by the benchmarks, and the floor every figure is set against.
#include "BenchSupport.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

// Measures wall time on the steady clock and memory through getrusage and /proc, and reduces
// repeated timings to a shortest or median value. Floor does the least work a text loader can do,
// one read and one line index, so other times can be given as multiples of it. Nothing is kept
// between calls apart from the message handler QuietPlatform installs for the whole process.
double Seconds(TClock::time_point from) {
    return std::chrono::duration<double>(TClock::now() - from).count();
}

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Best(int runs, const std::function<void()>& work) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t = TClock::now();
        work();
        best = std::min(best, Seconds(t));
    }
    return best;
}

// v is a copy, so sorting leaves the caller's order alone. It needs at least one value; an even
// count gives the upper middle, so 1, 2, 3, 4 yields 3.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::size_t Floor(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    off_t size = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    char* data = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
    std::size_t done = 0;
    // read may return fewer bytes than asked, so done carries the position on and later bounds the
    // scan.
    while (done < static_cast<std::size_t>(size)) {
        ssize_t n = read(fd, data + done, static_cast<std::size_t>(size) - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    // Offset 0 always counts as a start: "a\nb\n" gives 0, 2 and 4, so 3 is returned.
    std::vector<std::uint64_t> starts{0};
    const char* end = data + done;
    for (const char* p = data; p < end;) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!lf) {
            break;
        }
        p = lf + 1;
        starts.push_back(static_cast<std::uint64_t>(p - data));
    }
    std::free(data);
    return starts.size();
}

namespace {

void DropPlatformNotices(QtMsgType, const QMessageLogContext& Context, const QString& Message) {
    const bool platform =
        (Context.category != nullptr && std::strncmp(Context.category, "qt.qpa", 6) == 0) ||
        Message.startsWith(QStringLiteral("This plugin does not support")) ||
        Message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"));
    if (!platform)
        std::fprintf(stderr, "%s\n", qPrintable(Message));
}

} // namespace

void QuietPlatform() {
    qInstallMessageHandler(DropPlatformNotices);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
