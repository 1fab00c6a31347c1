// Process-level measurements of the built program against the floor program, side by side:
// start to first frame, peak memory over a played session, idle frames and CPU, and the turn
// latency from the in-process benchmark. It prints a table; a missed target is reported, never
// turned into a failing exit status, because this is a measurement and not a test.
//
// Usage: morvex_perf_harness PROGRAM FLOOR SWAPSHIM TURN_BENCH [STARTS]
// Needs an X display (DISPLAY) and xdotool.

#include "XClient.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

void SleepMs(int ms) {
    timespec t{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Shim;
std::string WorkDir;

struct TSwaps {
    long long FirstNs = 0;
    long long LastNs = 0;
    long Count = 0;
};

std::optional<TSwaps> ReadSwaps(const std::string& file) {
    std::ifstream in(file);
    TSwaps s;
    if (!(in >> s.FirstNs >> s.LastNs >> s.Count)) return std::nullopt;
    return s;
}

struct TChild {
    pid_t Pid = -1;
    long long StartNs = 0;
    std::string SwapFile;
};

TChild Launch(const std::string& program, const std::string& tag) {
    static int serial = 0;
    TChild c;
    c.SwapFile = WorkDir + "/swaps-" + tag + "-" + std::to_string(++serial);
    unlink(c.SwapFile.c_str());
    c.StartNs = NowNs();
    c.Pid = fork();
    if (c.Pid == 0) {
        setenv("SWAPSHIM_OUT", c.SwapFile.c_str(), 1);
        setenv("LD_PRELOAD", Shim.c_str(), 1);
        const int log = open((WorkDir + "/child.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        execl(program.c_str(), program.c_str(), (char*)nullptr);
        _exit(127);
    }
    return c;
}

std::optional<TSwaps> WaitFirstSwap(const TChild& c, int timeoutMs = 20000) {
    const long long end = NowNs() + timeoutMs * 1000000LL;
    while (NowNs() < end) {
        if (auto s = ReadSwaps(c.SwapFile); s && s->Count > 0) return s;
        int status;
        if (waitpid(c.Pid, &status, WNOHANG) == c.Pid) return std::nullopt;
        timespec t{0, 200000};
        nanosleep(&t, nullptr);
    }
    return std::nullopt;
}

bool WaitExit(pid_t pid, int timeoutMs) {
    const long long end = NowNs() + timeoutMs * 1000000LL;
    while (NowNs() < end) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        SleepMs(5);
    }
    return false;
}

void Kill(pid_t pid) {
    kill(pid, SIGTERM);
    if (!WaitExit(pid, 3000)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// The first visible window of the process whose name matches; 0 when there is none (yet). With
// `wait` it polls for up to 30 s (xdotool's own --sync can come back empty when another window
// vanishes while it walks the tree). --all: without it xdotool takes the pid or the name as enough.
unsigned long FindWindow(pid_t pid, const std::string& nameRegex, bool wait) {
    for (int poll = 0;; ++poll) {
        const std::string out = Run("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '" +
                                    nameRegex + "' 2>/dev/null");
        if (!out.empty()) return std::strtoul(out.c_str(), nullptr, 10);
        if (!wait || poll >= 600) return 0;
        SleepMs(50);
    }
}

void Xdo(const std::string& args) { (void)Run("xdotool " + args + " 2>/dev/null"); }

long StatusKb(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

// utime + stime of every thread, in ms (clock-tick resolution).
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    const size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string f;
    long long utime = 0, stime = 0;
    for (int field = 3; rest >> f; ++field) {
        if (field == 14) utime = std::atoll(f.c_str());
        if (field == 15) {
            stime = std::atoll(f.c_str());
            break;
        }
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Time on CPU of the live threads in ms, from the scheduler's nanosecond counters.
double SchedMs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    long long ns = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(dir + "/" + e->d_name + "/schedstat");
            long long run = 0;
            if (in >> run) ns += run;
        }
        closedir(d);
    }
    return double(ns) / 1e6;
}

struct TRow {
    std::string Metric, Program, Floor, Ratio, Target;
    bool Pass;
};
std::vector<TRow> Rows;

std::string Fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

void AddRatio(const std::string& metric, double program, double floor, const char* unitFmt, double target) {
    const double ratio = floor > 0 ? program / floor : 0;
    Rows.push_back({metric, Fmt(unitFmt, program), Fmt(unitFmt, floor), Fmt("%.3f", ratio), Fmt("<= %.2f x", target),
                    floor > 0 && ratio <= target});
}

// 1. Start to first frame, alternating the two programs.
void StartToFirstFrame(const std::string& program, const std::string& floor, int starts) {
    std::vector<double> p, f;
    for (int i = 0; i < starts; ++i) {
        for (int which = 0; which < 2; ++which) {
            const bool isProgram = (i + which) % 2 == 0;  // alternate which one goes first
            const TChild c = Launch(isProgram ? program : floor, isProgram ? "start-p" : "start-f");
            const auto s = WaitFirstSwap(c);
            if (s) (isProgram ? p : f).push_back(double(s->FirstNs - c.StartNs) / 1e6);
            Kill(c.Pid);
        }
    }
    std::fprintf(stderr, "start ms, program:");
    for (double v : p) std::fprintf(stderr, " %.1f", v);
    std::fprintf(stderr, "\nstart ms, floor:  ");
    for (double v : f) std::fprintf(stderr, " %.1f", v);
    std::fprintf(stderr, "\n");
    if (p.size() < size_t(starts) || f.size() < size_t(starts))
        Rows.push_back({"start to first frame", "not measured", "", "", "<= 1.30 x", false});
    else
        AddRatio("start to first frame (ms)", Median(p), Median(f), "%.1f", 1.3);
}

// Waits until no swap has come for quietMs (at most timeoutMs): the program has caught up with input.
void WaitQuiet(const TChild& c, int quietMs, int timeoutMs = 10000) {
    const long long end = NowNs() + timeoutMs * 1000000LL;
    long last = -1;
    long long since = NowNs();
    while (NowNs() < end) {
        const auto s = ReadSwaps(c.SwapFile);
        const long n = s ? s->Count : 0;
        if (n != last) {
            last = n;
            since = NowNs();
        } else if (NowNs() - since > quietMs * 1000000LL) {
            return;
        }
        SleepMs(10);
    }
}

long Swaps(const TChild& c) {
    const auto s = ReadSwaps(c.SwapFile);
    return s ? s->Count : 0;
}

// 2. The played session of the program; returns VmHWM in kB, or -1.
long ProgramSession(const std::string& program, std::string& notes) {
    const TChild c = Launch(program, "session-p");
    if (!WaitFirstSwap(c)) {
        Kill(c.Pid);
        notes += "program: no first frame; ";
        return -1;
    }
    const unsigned long win = FindWindow(c.Pid, "^Morvex 3D v1.0", true);
    if (win == 0) {
        Kill(c.Pid);
        notes += "program: main window not found; ";
        return -1;
    }
    const std::string w = std::to_string(win);
    Xdo("windowfocus --sync " + w);
    Xdo("key --delay 30 ctrl+n");
    WaitQuiet(c, 150);
    // The orbit steps come while the game is on: once it is over, every key is ignored.
    const long before = Swaps(c);
    std::string keys;
    for (int i = 0; i < 100; ++i) keys += " ctrl+Left";
    Xdo("key --delay 5" + keys);
    WaitQuiet(c, 300);
    const long orbitFrames = Swaps(c) - before;
    int turns = 0;
    unsigned long box = 0;
    for (; turns < 40 && box == 0; ++turns) {
        Xdo("key Return");
        for (int poll = 0; poll < 10 && box == 0; ++poll) {
            SleepMs(20);
            box = FindWindow(c.Pid, "^morvex3d$", false);
        }
    }
    if (box == 0) {
        Kill(c.Pid);
        notes += "program: no message box after 40 turns; ";
        return -1;
    }
    SleepMs(100);
    Xdo("windowfocus --sync " + std::to_string(box));
    Xdo("key Return");
    for (int poll = 0; poll < 100 && FindWindow(c.Pid, "^morvex3d$", false) != 0; ++poll) SleepMs(20);
    Xdo("windowfocus --sync " + w);
    WaitQuiet(c, 300);
    const long hwm = StatusKb(c.Pid, "VmHWM:");
    char b[160];
    std::snprintf(b, sizeof b, "program session: %d turns, %ld frames during the 100 orbit steps, %ld frames in all; ", turns,
                  orbitFrames, Swaps(c));
    notes += b;
    SendCloseRequest(win);
    if (!WaitExit(c.Pid, 5000)) {
        notes += "program did not close on WM_DELETE_WINDOW; ";
        Kill(c.Pid);
    }
    return hwm;
}

long FloorSession(const std::string& floor, std::string& notes) {
    const TChild c = Launch(floor, "session-f");
    if (!WaitFirstSwap(c)) {
        Kill(c.Pid);
        notes += "floor: no first frame; ";
        return -1;
    }
    const unsigned long win = FindWindow(c.Pid, "^morvex floor$", true);
    WaitQuiet(c, 300);
    const long hwm = StatusKb(c.Pid, "VmHWM:");
    if (win) SendCloseRequest(win);
    if (!WaitExit(c.Pid, 5000)) Kill(c.Pid);
    return hwm;
}

void PeakMemory(const std::string& program, const std::string& floor, int runs, std::string& notes) {
    std::vector<double> p, f;
    for (int i = 0; i < runs; ++i) {
        std::string n;
        const long a = ProgramSession(program, n);
        const long b = FloorSession(floor, n);
        if (i == 0) notes += n;
        if (a > 0) p.push_back(double(a) / 1024.0);
        if (b > 0) f.push_back(double(b) / 1024.0);
    }
    if (p.size() < size_t(runs) || f.size() < size_t(runs))
        Rows.push_back({"peak RSS VmHWM (MiB)", "not measured", "", "", "<= 1.15 x", false});
    else
        AddRatio("peak RSS VmHWM (MiB)", Median(p), Median(f), "%.1f", 1.15);
}

// 3. Frames and CPU over 10 s with no input: once from the first frame on, and once from 1 s
// after it, which leaves out what Qt still does right after showing the window.
void Idle(const std::string& program, const std::string& floor, int seconds) {
    struct TIdle {
        long Frames = -1, SettledFrames = -1;
        double Cpu = -1, Sched = -1, SettledCpu = -1, SettledSched = -1;
    };
    const auto measure = [&](const std::string& path, const char* tag) {
        TIdle r;
        const TChild c = Launch(path, tag);
        const auto first = WaitFirstSwap(c);
        if (!first) {
            Kill(c.Pid);
            return r;
        }
        const double cpu0 = CpuMs(c.Pid), s0 = SchedMs(c.Pid);
        SleepMs(1000);
        const long f1 = Swaps(c);
        const double cpu1 = CpuMs(c.Pid), s1 = SchedMs(c.Pid);
        SleepMs((seconds - 1) * 1000);
        // Every swap after the first one counts, however soon it came.
        r.Frames = Swaps(c) - 1;
        r.Cpu = CpuMs(c.Pid) - cpu0;
        r.Sched = SchedMs(c.Pid) - s0;
        SleepMs(1000);
        r.SettledFrames = Swaps(c) - f1;
        r.SettledCpu = CpuMs(c.Pid) - cpu1;
        r.SettledSched = SchedMs(c.Pid) - s1;
        Kill(c.Pid);
        return r;
    };
    const TIdle p = measure(program, "idle-p");
    const TIdle f = measure(floor, "idle-f");
    const std::string secs = std::to_string(seconds) + " s";
    if (p.Frames < 0) {
        Rows.push_back({"idle frames, " + secs, "not measured", "", "", "0", false});
        return;
    }
    Rows.push_back({"idle frames from 1st frame", std::to_string(p.Frames), std::to_string(f.Frames), "-", "0", p.Frames == 0});
    Rows.push_back({"idle CPU from 1st, stat (ms)", Fmt("%.0f", p.Cpu), Fmt("%.0f", f.Cpu), "-", "< 10 ms", p.Cpu < 10});
    Rows.push_back({"idle CPU from 1st, sched (ms)", Fmt("%.2f", p.Sched), Fmt("%.2f", f.Sched), "-", "< 10 ms", p.Sched < 10});
    Rows.push_back({"idle frames from 1st+1s", std::to_string(p.SettledFrames), std::to_string(f.SettledFrames), "-", "0",
                    p.SettledFrames == 0});
    Rows.push_back(
        {"idle CPU from 1st+1s, stat", Fmt("%.0f", p.SettledCpu), Fmt("%.0f", f.SettledCpu), "-", "< 10 ms", p.SettledCpu < 10});
    Rows.push_back({"idle CPU from 1st+1s, sched", Fmt("%.2f", p.SettledSched), Fmt("%.2f", f.SettledSched), "-", "< 10 ms",
                    p.SettledSched < 10});
}

// 4. The in-process turn benchmark; medians of its repetitions.
void TurnLatency(const std::string& bench) {
    const std::string out = WorkDir + "/turn.csv";
    unlink(out.c_str());
    const std::string cmd = "'" + bench + "' --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true" +
                            " --benchmark_report_aggregates_only=true --benchmark_out_format=csv --benchmark_out='" + out +
                            "' >'" + WorkDir + "/turn.log' 2>&1";
    (void)std::system(cmd.c_str());
    std::ifstream in(out);
    std::string line;
    double turn = -1, frame = -1;
    while (std::getline(in, line)) {
        // name,iterations,real_time,cpu_time,time_unit,...
        const auto field = [&](int k) {
            std::istringstream s(line);
            std::string v;
            for (int i = 0; i <= k; ++i) std::getline(s, v, ',');
            return v;
        };
        const std::string name = field(0);
        if (name.find("BM_TurnToFrame") != std::string::npos && name.find("_median") != std::string::npos)
            turn = std::atof(field(2).c_str());
        if (name.find("BM_FrameAlone") != std::string::npos && name.find("_median") != std::string::npos)
            frame = std::atof(field(2).c_str());
    }
    if (turn < 0 || frame < 0)
        Rows.push_back({"turn to frame (us)", "not measured", "", "", "<= 1.10 x", false});
    else
        AddRatio("turn to frame vs frame (us)", turn, frame, "%.0f", 1.1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR SWAPSHIM TURN_BENCH [STARTS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1], floor = argv[2], turnBench = argv[4];
    Shim = argv[3];
    const int starts = argc > 5 ? std::max(1, std::atoi(argv[5])) : 11;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no DISPLAY: nothing measured\n");
        return 0;
    }
    char tmpl[] = "/tmp/morvex-perf-XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    WorkDir = tmpl;

    std::string notes;
    StartToFirstFrame(program, floor, starts);
    PeakMemory(program, floor, 3, notes);
    Idle(program, floor, 10);
    TurnLatency(turnBench);

    std::printf("\n%-30s %14s %14s %8s %11s  %s\n", "metric", "morvex3d", "floor/ref", "ratio", "target", "result");
    for (const TRow& r : Rows)
        std::printf("%-30s %14s %14s %8s %11s  %s\n", r.Metric.c_str(), r.Program.c_str(), r.Floor.c_str(), r.Ratio.c_str(),
                    r.Target.c_str(), r.Pass ? "pass" : "MISSED");
    std::printf("notes: %s\nmedians of %d starts, 3 sessions, 10 turn repetitions; logs in %s\n", notes.c_str(), starts,
                WorkDir.c_str());
    return 0;
}
