// The program's start-up benchmark: qx started with a 100 MB and a 1 GB CR LF file, word wrap
// on and off, on the X display it runs under, timed until its first screen of text is painted,
// against the floor of reading and indexing the same file; its peak and steady memory, a typed
// character saved with F2 (time and peak memory of the save), and the time to close it. The files
// are made at run time in one temporary folder, which goes on every way out.
#include "bench/BenchSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double MB = 1024.0 * 1024.0;
constexpr const char* FolderPrefix = "qx-startup-";
// The whole run ends by this time, whatever qx does.
constexpr unsigned WholeRunSeconds = 900;
constexpr double StartSeconds = 120;
constexpr double CloseSeconds = 30;
constexpr double SaveSeconds = 120;
constexpr double SteadySeconds = 15;

volatile std::sig_atomic_t g_Stop = 0;
volatile pid_t g_Child = -1;

void OnStopSignal(int) {
    g_Stop = 1;
    if (g_Child > 0)
        kill(g_Child, SIGKILL);
}

double Seconds(TClock::time_point From, TClock::time_point To) {
    return std::chrono::duration<double>(To - From).count();
}

void Pause(int Milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}

// The folder of one run; removed when the run ends, with the folders of runs that were killed.
class TWorkFolder {
public:
    TWorkFolder() {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(FolderPrefix, 0) != 0)
                continue;
            const long pid = std::strtol(name.c_str() + std::strlen(FolderPrefix), nullptr, 10);
            if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), error);
        }
        FPath = temp / (FolderPrefix + std::to_string(getpid()));
        std::filesystem::create_directories(FPath);
    }
    ~TWorkFolder() {
        std::error_code error;
        std::filesystem::remove_all(FPath, error);
    }
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// Lines of words ending in CR LF, written a block at a time.
void MakeFile(const std::string& Path, std::size_t Size) {
    static const char* words[] = {"alpha", "beta",  "gamma", "Straße", "élan", "data",
                                  "lorem", "ipsum", "dolor", "sit",    "amet", "x"};
    std::mt19937 rng(11);
    std::ofstream file(Path, std::ios::binary);
    std::string block;
    std::size_t written = 0;
    while (written < Size && !g_Stop) {
        block.clear();
        while (block.size() < 4 * 1024 * 1024 && written + block.size() < Size) {
            const std::size_t count = 1 + rng() % 14;
            for (std::size_t w = 0; w < count; ++w) {
                block += words[rng() % (sizeof words / sizeof *words)];
                block += ' ';
            }
            block += "\r\n";
        }
        file.write(block.data(), static_cast<std::streamsize>(block.size()));
        written += block.size();
    }
}

// Starts a program with its output in Log, so that only its figures reach ours.
pid_t Spawn(const std::vector<std::string>& Args, const std::string& Log) {
    std::vector<char*> argv;
    for (const std::string& arg : Args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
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

// A status figure of the process in MB (VmHWM, VmRSS).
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
    FILE* pipe = popen(("xdotool getwindowgeometry --shell " + Id + " 2>/dev/null").c_str(), "r");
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

// Waits up to Limit seconds for the child to end; true with its status when it did.
bool WaitEnd(pid_t Pid, double Limit, int& Status) {
    const auto start = TClock::now();
    while (!g_Stop && Seconds(start, TClock::now()) < Limit) {
        if (waitpid(Pid, &Status, WNOHANG) == Pid)
            return true;
        Pause(5);
    }
    return false;
}

void Kill(pid_t Pid) {
    kill(Pid, SIGKILL);
    int status = 0;
    waitpid(Pid, &status, 0);
    g_Child = -1;
}

struct TFigures {
    double First = 0;
    double Peak = 0;
    double Steady = 0;
    double Save = 0;
    double SavePeak = 0;
    double Close = 0;
    int ExitStatus = -1;
};

// The processor time the process has used so far, in clock ticks.
long CpuTicks(pid_t Pid) {
    std::ifstream in("/proc/" + std::to_string(Pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::atol(field.c_str());
        if (i == 15)
            system = std::atol(field.c_str());
    }
    return user + system;
}

// Waits until the process has used no processor time for half a second (it has handled what
// it was sent), or until Limit seconds have passed.
void WaitIdle(pid_t Pid, double Limit) {
    const auto start = TClock::now();
    long last = CpuTicks(Pid);
    auto quietSince = TClock::now();
    while (!g_Stop && Seconds(start, TClock::now()) < Limit) {
        Pause(20);
        const long now = CpuTicks(Pid);
        if (now != last) {
            last = now;
            quietSince = TClock::now();
        } else if (Seconds(quietSince, TClock::now()) >= 0.5) {
            return;
        }
    }
}

ino_t FileIdentity(const std::string& File) {
    struct stat st {};
    return ::stat(File.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A character typed at the start and saved with F2: the time until the saved file replaced
// the old one, and the most memory held meanwhile. False when the save did not come.
bool TimeSave(pid_t Pid, const std::string& File, TFigures& Figures) {
    Output("xdotool key --clearmodifiers ctrl+Home x 2>/dev/null");
    WaitIdle(Pid, SaveSeconds);
    // The peak is set back to the resident size now, so that it shows the save's own.
    std::ofstream("/proc/" + std::to_string(Pid) + "/clear_refs") << "5";
    const ino_t old = FileIdentity(File);
    const auto start = TClock::now();
    Output("xdotool key F2 2>/dev/null");
    while (FileIdentity(File) == old) {
        if (g_Stop || Seconds(start, TClock::now()) > SaveSeconds)
            return false;
        Pause(1);
    }
    Figures.Save = Seconds(start, TClock::now());
    WaitIdle(Pid, SaveSeconds);
    Figures.SavePeak = StatusMB(Pid, "VmHWM");
    return true;
}

// The resident size once it has stopped moving (or after SteadySeconds).
double SteadyMB(pid_t Pid) {
    Pause(1000);
    double last = StatusMB(Pid, "VmRSS");
    const auto start = TClock::now();
    while (!g_Stop && Seconds(start, TClock::now()) < SteadySeconds) {
        Pause(500);
        const double now = StatusMB(Pid, "VmRSS");
        if (std::abs(now - last) < 1.0)
            return now;
        last = now;
    }
    return last;
}

// One start of qx on File: false with a message when it does not show its text or end.
bool RunOnce(const std::string& Qx, const std::string& File, const std::string& Log,
             QScreen& Screen, TFigures& Figures, std::string& Error) {
    const auto start = TClock::now();
    const pid_t pid = Spawn({Qx, File}, Log);
    if (pid < 0) {
        Error = "cannot start " + Qx;
        return false;
    }
    g_Child = pid;
    const std::string search = "xdotool search --all --onlyvisible --pid " + std::to_string(pid) +
                               " --name '^Text Editor-' 2>/dev/null";
    std::string window;
    TGeometry geometry;
    bool painted = false;
    int status = 0;
    while (!g_Stop && Seconds(start, TClock::now()) < StartSeconds) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            g_Child = -1;
            Error = "qx ended before it showed its text (see its output below)";
            return false;
        }
        if (window.empty()) {
            window = Output(search);
            if (window.empty() || !WindowGeometry(window, geometry)) {
                window.clear();
                Pause(2);
                continue;
            }
        }
        if (TextPainted(Screen, geometry)) {
            painted = true;
            break;
        }
    }
    if (!painted) {
        Kill(pid);
        Error = g_Stop ? "stopped" : "qx did not show its text within the time allowed";
        return false;
    }
    Figures.First = Seconds(start, TClock::now());
    Figures.Steady = SteadyMB(pid);
    Figures.Peak = StatusMB(pid, "VmHWM");

    Output("xdotool mousemove --window " + window + " 100 60 windowfocus --sync " + window +
           " 2>/dev/null");
    Pause(300);
    if (!TimeSave(pid, File, Figures)) {
        Kill(pid);
        Error = g_Stop ? "stopped" : "the save did not replace the file within the time allowed";
        return false;
    }
    const auto closing = TClock::now();
    Output("xdotool key F3 2>/dev/null");
    if (!WaitEnd(pid, CloseSeconds, status)) {
        Kill(pid);
        Error = g_Stop ? "stopped" : "qx did not end within the time allowed after F3";
        return false;
    }
    g_Child = -1;
    Figures.Close = Seconds(closing, TClock::now());
    Figures.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

TFigures MedianOf(const std::vector<TFigures>& Runs) {
    auto middle = [&](double TFigures::*Field) {
        std::vector<double> values;
        for (const TFigures& run : Runs)
            values.push_back(run.*Field);
        return Median(values);
    };
    TFigures result;
    result.First = middle(&TFigures::First);
    result.Peak = middle(&TFigures::Peak);
    result.Steady = middle(&TFigures::Steady);
    result.Save = middle(&TFigures::Save);
    result.SavePeak = middle(&TFigures::SavePeak);
    result.Close = middle(&TFigures::Close);
    result.ExitStatus = Runs.back().ExitStatus;
    return result;
}

void Print(const std::string& Name, const TFigures& Figures, double Floor, double Size) {
    const double sizeMB = Size / MB;
    std::printf("startup_first_screen_%s: %.2f x floor (%.0f ms; budget 4 x floor)\n", Name.c_str(),
                Figures.First / Floor, Figures.First * 1e3);
    std::printf("startup_peak_memory_%s: %.0f MB, %.2f x size (budget 1.3 x size + 80 MB = %.0f "
                "MB)\n",
                Name.c_str(), Figures.Peak, Figures.Peak / sizeMB, 1.3 * sizeMB + 80);
    std::printf("startup_steady_memory_%s: %.0f MB, %.2f x size (budget 1.1 x size + 50 MB = "
                "%.0f MB)\n",
                Name.c_str(), Figures.Steady, Figures.Steady / sizeMB, 1.1 * sizeMB + 50);
    std::printf("save_typed_%s: %.2f x floor (%.0f ms; budget 3 x floor)\n", Name.c_str(),
                Figures.Save / Floor, Figures.Save * 1e3);
    std::printf("save_peak_memory_%s: %.0f MB, %.2f x size\n", Name.c_str(), Figures.SavePeak,
                Figures.SavePeak / sizeMB);
    std::printf("close_unchanged_%s: %.3f s (exit status %d)\n", Name.c_str(), Figures.Close,
                Figures.ExitStatus);
    std::fflush(stdout);
}

void ShowLog(const std::string& Log) {
    std::ifstream in(Log);
    std::string line;
    while (std::getline(in, line))
        std::fprintf(stderr, "  qx: %s\n", line.c_str());
}

struct TCase {
    const char* Name;
    std::size_t Size;
};

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::string qxArg;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            qxArg = argv[i];
    }
    if (qxArg.empty()) {
        std::fprintf(stderr, "usage: qx_startup_bench [--runs N] path/to/qx (on an X display)\n");
        return 2;
    }
    const std::string qx = std::filesystem::absolute(qxArg).string();
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGALRM})
        sigaction(signal, &action, nullptr);
    alarm(WholeRunSeconds);

    const TWorkFolder work;
    const std::string log = (work.Path() / "qx.log").string();
    const std::string file = (work.Path() / "big.txt").string();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QuietPlatform();
    // qx's own runtime folder, so that it has no notice about one to give either.
    std::filesystem::create_directories(work.Path() / "runtime");
    std::filesystem::permissions(work.Path() / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (work.Path() / "runtime").c_str(), 1);
    setenv("USER_INI", (work.Path() / "user.ini").c_str(), 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const TCase cases[] = {{"100mb", 100'000'000}, {"1gb", 1'000'000'000}};
    for (const TCase& test : cases) {
        MakeFile(file, test.Size);
        const double size = static_cast<double>(std::filesystem::file_size(file));
        const double floor = Best(3, [&] { Floor(file); });
        std::printf("floor_%s: %.1f ms (%.0f bytes)\n", test.Name, floor * 1e3, size);
        for (bool wrap : {true, false}) {
            // The user has turned the large-file question off; the figure is the program's.
            std::ofstream(work.Path() / "qx.ini")
                << "[General]\nWarnLargeFiles=False\nWordWrap=" << (wrap ? "True" : "False")
                << "\n";
            std::vector<TFigures> all;
            for (int run = 0; run < runs; ++run) {
                TFigures figures;
                std::string error;
                std::filesystem::remove(log);
                if (!RunOnce(qx, file, log, *screen, figures, error)) {
                    std::fprintf(stderr, "%s\n", error.c_str());
                    ShowLog(log);
                    return 1;
                }
                all.push_back(figures);
            }
            Print(std::string(test.Name) + (wrap ? "_wrap" : "_nowrap"), MedianOf(all), floor,
                  size);
        }
        std::filesystem::remove(file);
    }
    return 0;
}
