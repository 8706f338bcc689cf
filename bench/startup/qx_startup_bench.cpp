// The program's start-up benchmark: qx started with a 100 MB CR LF file on the X display it
// runs under, timed until its first screen of text is painted, against the floor of reading
// and indexing the same file; its memory, and the time to close it without changes.
#include "bench/BenchSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t FileSize = 100'000'000;
constexpr double MB = 1024.0 * 1024.0;

double Seconds(TClock::time_point From, TClock::time_point To) {
    return std::chrono::duration<double>(To - From).count();
}

// Lines of words ending in CR LF.
void MakeFile(const std::string& Path) {
    static const char* words[] = {"alpha", "beta",  "gamma", "Straße", "élan", "data",
                                  "lorem", "ipsum", "dolor", "sit",    "amet", "x"};
    std::mt19937 rng(11);
    std::string out;
    out.reserve(FileSize + 200);
    while (out.size() < FileSize) {
        const std::size_t count = 1 + rng() % 14;
        for (std::size_t w = 0; w < count; ++w) {
            out += words[rng() % (sizeof words / sizeof *words)];
            out += ' ';
        }
        out += "\r\n";
    }
    std::ofstream(Path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

pid_t Spawn(const std::vector<std::string>& Args) {
    std::vector<char*> argv;
    for (const std::string& arg : Args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// The first line of a command's output.
std::string Output(const std::string& Command) {
    std::string line;
    if (FILE* pipe = popen(Command.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// A status figure of the process in kB (VmHWM, VmRSS).
double StatusMB(pid_t Pid, const char* Key) {
    std::ifstream in("/proc/" + std::to_string(Pid) + "/status");
    std::string line;
    const std::size_t keyLength = std::strlen(Key);
    while (std::getline(in, line)) {
        if (line.compare(0, keyLength, Key) == 0 && line.size() > keyLength &&
            line[keyLength] == ':')
            return std::strtod(line.c_str() + keyLength + 1, nullptr) / 1024.0;
    }
    return 0;
}

struct TGeometry {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

bool WindowGeometry(const std::string& Id, TGeometry& Geometry) {
    FILE* pipe = popen(("xdotool getwindowgeometry --shell " + Id).c_str(), "r");
    if (pipe == nullptr)
        return false;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::sscanf(buffer, "X=%d", &Geometry.X);
        std::sscanf(buffer, "Y=%d", &Geometry.Y);
        std::sscanf(buffer, "WIDTH=%d", &Geometry.W);
        std::sscanf(buffer, "HEIGHT=%d", &Geometry.H);
    }
    pclose(pipe);
    return Geometry.W > 0 && Geometry.H > 0;
}

// The middle band of the window shows text: light background with dark ink in it.
bool TextPainted(QScreen& Screen, const TGeometry& Window) {
    const int x = Window.X + 4;
    const int y = Window.Y + Window.H * 3 / 10;
    const QImage image = Screen.grabWindow(0, x, y, Window.W / 2, Window.H * 4 / 10)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    long light = 0;
    long dark = 0;
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = 0; col < image.width(); ++col) {
            const int gray = qGray(pixels[col]);
            light += gray > 200;
            dark += gray < 80;
        }
    }
    const long all = static_cast<long>(image.width()) * image.height();
    return light > all / 4 && dark > all / 200;
}

bool Running(pid_t Pid) {
    return waitpid(Pid, nullptr, WNOHANG) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qx_startup_bench path/to/qx (on an X display)\n");
        return 2;
    }
    const std::string qx = std::filesystem::absolute(argv[1]).string();
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("qx-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(work / "runtime");
    std::filesystem::permissions(work / "runtime", std::filesystem::perms::owner_all);
    const std::string file = (work / "big.txt").string();
    MakeFile(file);
    // The user has turned the large-file question off; the figure is the program's alone.
    std::ofstream(work / "qx.ini") << "[General]\nWarnLargeFiles=False\n";
    const double size = static_cast<double>(std::filesystem::file_size(file));

    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
    setenv("USER_INI", (work / "user.ini").c_str(), 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const double floor = Best(5, [&] { Floor(file); });
    std::printf("floor: %.1f ms (%.0f bytes)\n", floor * 1e3, size);

    const auto start = TClock::now();
    const pid_t pid = Spawn({qx, file});
    if (pid < 0) {
        std::fprintf(stderr, "cannot start %s\n", qx.c_str());
        return 1;
    }
    std::string window;
    TGeometry geometry;
    bool painted = false;
    while (Running(pid) && Seconds(start, TClock::now()) < 60) {
        if (window.empty()) {
            window = Output("xdotool search --onlyvisible --name '^Text Editor-' 2>/dev/null");
            if (window.empty() || !WindowGeometry(window, geometry)) {
                window.clear();
                continue;
            }
        }
        if (TextPainted(*screen, geometry)) {
            painted = true;
            break;
        }
    }
    const auto shown = TClock::now();
    if (!painted) {
        std::fprintf(stderr, "qx never showed its text\n");
        kill(pid, SIGKILL);
        return 1;
    }
    const double first = Seconds(start, shown);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double peak = StatusMB(pid, "VmHWM");
    const double steady = StatusMB(pid, "VmRSS");
    const double sizeMB = size / MB;

    Output("xdotool mousemove --window " + window + " 100 60 windowfocus " + window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto closing = TClock::now();
    Output("xdotool key F3");
    int status = 0;
    waitpid(pid, &status, 0);
    const double close = Seconds(closing, TClock::now());

    std::printf("startup_first_screen: %.2f x floor (%.0f ms; budget 4 x floor)\n", first / floor,
                first * 1e3);
    std::printf("startup_peak_memory: %.0f MB, %.2f x size (budget 2.3 x size + 80 MB = %.0f MB)\n",
                peak, peak / sizeMB, 2.3 * sizeMB + 80);
    std::printf("startup_steady_memory: %.0f MB, %.2f x size (budget 1.3 x size + 80 MB = %.0f "
                "MB)\n",
                steady, steady / sizeMB, 1.3 * sizeMB + 80);
    std::printf("close_unchanged: %.3f s (budget 0.2 s, exit status %d)\n", close,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::filesystem::remove_all(work);
    return 0;
}
