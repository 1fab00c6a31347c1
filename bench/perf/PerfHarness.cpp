// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Process-level measurements of the built program against the floor program, side by side:
// start to first frame, peak memory over a played session, idle frames and CPU, and the turn
// latency from the in-process benchmark. It prints a table; a missed target is reported, never
// turned into a failing exit status, because this is a measurement and not a test.
//
// Usage: perf_harness PROGRAM FLOOR SWAPSHIM TURN_BENCH [STARTS]
// Needs an X display (DISPLAY) and xdotool.

#include "RunningProgram.h"
#include "WindowCaption.h"
#include "XClient.h"

#include <QCoreApplication>
#include <QProcess>

#include <dirent.h>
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

const std::string Caption = app::WindowCaption;
const std::string BoxCaption = "morvex3d";
const std::string FloorCaption = "morvex floor";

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

struct TSetup {
    std::string Shim;
    std::string WorkDir;
    QString Log() const { return QString::fromStdString(WorkDir + "/child.log"); }
};

struct TSwaps {
    long long FirstNs = 0;
    long long LastNs = 0;
    long Count = 0;
};

// A program under measurement: started with the swap shim, which writes the time of its first and
// last buffer swap and their count to a file of its own.
class TMeasured {
public:
    TMeasured(const TSetup& setup, const std::string& program, const std::string& tag)
        : SwapFile(setup.WorkDir + "/swaps-" + tag + "-" + std::to_string(++Serial)),
          StartNs((unlink(SwapFile.c_str()), NowNs())),
          Program(QString::fromStdString(program), Options(setup, SwapFile)) {}

    std::optional<TSwaps> Read() const {
        std::ifstream in(SwapFile);
        TSwaps s;
        if (!(in >> s.FirstNs >> s.LastNs >> s.Count)) return std::nullopt;
        return s;
    }
    long Swaps() const {
        const auto s = Read();
        return s ? s->Count : 0;
    }
    // The swaps once the first has come; none when the program ended or drew nothing in the time.
    std::optional<TSwaps> WaitForFirstSwap(int timeoutMs = 20000) {
        const long long end = NowNs() + timeoutMs * 1000000LL;
        while (NowNs() < end) {
            if (auto s = Read(); s && s->Count > 0) return s;
            if (!Running()) return std::nullopt;
            timespec t{0, 200000};
            nanosleep(&t, nullptr);
        }
        return std::nullopt;
    }
    // Waits until no swap has come for quietMs (at most timeoutMs): the program has caught up with input.
    void WaitQuiet(int quietMs, int timeoutMs = 10000) const {
        const long long end = NowNs() + timeoutMs * 1000000LL;
        long last = -1;
        long long since = NowNs();
        while (NowNs() < end) {
            const long n = Swaps();
            if (n != last) {
                last = n;
                since = NowNs();
            } else if (NowNs() - since > quietMs * 1000000LL) {
                return;
            }
            SleepMs(10);
        }
    }
    unsigned long WaitForWindow(const std::string& name, int timeoutMs) const {
        return Program.WaitForWindow(QString::fromStdString(name), timeoutMs);
    }
    void Xdotool(const QStringList& arguments) const { (void)Program.Xdotool(arguments); }
    pid_t Pid() const { return pid_t(Program.Pid()); }
    bool Running() { return Program.Running() && !Program.Process.waitForFinished(0); }

    const std::string SwapFile;
    const long long StartNs;
    TRunningProgram Program;

private:
    static TProgramOptions Options(const TSetup& setup, const std::string& swapFile) {
        TProgramOptions options;
        options.Environment.insert(QStringLiteral("SWAPSHIM_OUT"), QString::fromStdString(swapFile));
        options.Environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromStdString(setup.Shim));
        options.OutputFile = setup.Log();
        return options;
    }
    static inline int Serial = 0;
};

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

// 1. Start to first frame in ms, alternating the two programs and which one goes first.
struct TStarts {
    std::vector<double> Program, Floor;
};
TStarts StartToFirstFrame(const TSetup& setup, const std::string& program, const std::string& floor, int starts) {
    TStarts times;
    for (int i = 0; i < starts; ++i) {
        for (int which = 0; which < 2; ++which) {
            const bool isProgram = (i + which) % 2 == 0;
            TMeasured child(setup, isProgram ? program : floor, isProgram ? "start-p" : "start-f");
            if (const auto s = child.WaitForFirstSwap())
                (isProgram ? times.Program : times.Floor).push_back(double(s->FirstNs - child.StartNs) / 1e6);
        }
    }
    return times;
}

// 2. Peak memory (VmHWM in kB) of a played session: a new game, 100 orbit steps, turns until the
// game ends, the box closed.
struct TSession {
    long PeakKb = -1;
    std::string Notes;  // what happened, or what went wrong
};
TSession ProgramSession(const TSetup& setup, const std::string& program) {
    TSession session;
    TMeasured c(setup, program, "session-p");
    if (!c.WaitForFirstSwap()) {
        session.Notes = "program: no first frame; ";
        return session;
    }
    const unsigned long win = c.WaitForWindow(Caption, 30000);
    if (win == 0) {
        session.Notes = "program: main window not found; ";
        return session;
    }
    const QString w = QString::number(win);
    c.Xdotool({"windowfocus", "--sync", w});
    c.Xdotool({"key", "--delay", "30", "ctrl+n"});
    c.WaitQuiet(150);
    // The orbit steps come while the game is on: once it is over, every key is ignored.
    const long before = c.Swaps();
    QStringList orbit = {"key", "--delay", "5"};
    for (int step = 0; step < 100; ++step) orbit << "ctrl+Left";
    c.Xdotool(orbit);
    c.WaitQuiet(300);
    const long orbitFrames = c.Swaps() - before;
    int turns = 0;
    unsigned long box = 0;
    for (; turns < 40 && box == 0; ++turns) {
        c.Xdotool({"key", "Return"});
        box = c.WaitForWindow(BoxCaption, 200);
    }
    if (box == 0) {
        session.Notes = "program: no message box after 40 turns; ";
        return session;
    }
    SleepMs(100);
    c.Xdotool({"windowfocus", "--sync", QString::number(box)});
    c.Xdotool({"key", "Return"});
    for (int poll = 0; poll < 100 && c.WaitForWindow(BoxCaption, 0) != 0; ++poll) SleepMs(20);
    c.Xdotool({"windowfocus", "--sync", w});
    c.WaitQuiet(300);
    session.PeakKb = StatusKb(c.Pid(), "VmHWM:");
    session.Notes = "program session: " + std::to_string(turns) + " turns, " + std::to_string(orbitFrames) +
                    " frames during the 100 orbit steps, " + std::to_string(c.Swaps()) + " frames in all; ";
    if (!c.Program.CloseAndWait(win, 5000)) session.Notes += "program did not close on WM_DELETE_WINDOW; ";
    return session;
}

TSession FloorSession(const TSetup& setup, const std::string& floor) {
    TSession session;
    TMeasured c(setup, floor, "session-f");
    if (!c.WaitForFirstSwap()) {
        session.Notes = "floor: no first frame; ";
        return session;
    }
    const unsigned long win = c.WaitForWindow(FloorCaption, 30000);
    c.WaitQuiet(300);
    session.PeakKb = StatusKb(c.Pid(), "VmHWM:");
    if (win) (void)c.Program.CloseAndWait(win, 5000);
    return session;
}

// 3. Frames and CPU over `seconds` with no input: once from the first frame on, and once from 1 s
// after it, which leaves out what Qt still does right after showing the window.
struct TIdle {
    long Frames = -1, SettledFrames = -1;
    double Cpu = -1, Sched = -1, SettledCpu = -1, SettledSched = -1;
};
TIdle Idle(const TSetup& setup, const std::string& path, const char* tag, int seconds) {
    TIdle r;
    TMeasured c(setup, path, tag);
    if (!c.WaitForFirstSwap()) return r;
    const pid_t pid = c.Pid();
    const double cpu0 = CpuMs(pid), s0 = SchedMs(pid);
    SleepMs(1000);
    const long f1 = c.Swaps();
    const double cpu1 = CpuMs(pid), s1 = SchedMs(pid);
    SleepMs((seconds - 1) * 1000);
    // Every swap after the first one counts, however soon it came.
    r.Frames = c.Swaps() - 1;
    r.Cpu = CpuMs(pid) - cpu0;
    r.Sched = SchedMs(pid) - s0;
    SleepMs(1000);
    r.SettledFrames = c.Swaps() - f1;
    r.SettledCpu = CpuMs(pid) - cpu1;
    r.SettledSched = SchedMs(pid) - s1;
    return r;
}

// 4. The in-process turn benchmark: the medians of its repetitions in µs, or none. It writes the
// two, the turn's and the frame's, into the file MORVEX_TURN_MEDIANS names.
struct TTurn {
    double TurnUs = -1, FrameUs = -1;
};
TTurn TurnLatency(const TSetup& setup, const std::string& bench) {
    const std::string out = setup.WorkDir + "/turn-medians";
    unlink(out.c_str());
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MORVEX_TURN_MEDIANS"), QString::fromStdString(out));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(setup.Log(), QIODevice::Append);
    run.start(QString::fromStdString(bench), {"--benchmark_repetitions=10", "--benchmark_enable_random_interleaving=true",
                                              "--benchmark_report_aggregates_only=true"});
    TTurn turn;
    if (!run.waitForFinished(600000) || run.exitCode() != 0) return turn;
    std::ifstream in(out);
    if (!(in >> turn.TurnUs >> turn.FrameUs)) return {};
    return turn;
}

struct TRow {
    std::string Metric, Program, Floor, Ratio, Target;
    bool Pass;
};

std::string Fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

TRow RatioRow(const std::string& metric, double program, double floor, const char* unitFmt, double target) {
    const double ratio = floor > 0 ? program / floor : 0;
    return {metric, Fmt(unitFmt, program), Fmt(unitFmt, floor), Fmt("%.3f", ratio), Fmt("<= %.2f x", target),
            floor > 0 && ratio <= target};
}

void PrintTimes(const char* label, const std::vector<double>& times) {
    std::fprintf(stderr, "%s", label);
    for (double v : times) std::fprintf(stderr, " %.1f", v);
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR SWAPSHIM TURN_BENCH [STARTS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1], floor = argv[2], turnBench = argv[4];
    const int starts = argc > 5 ? std::max(1, std::atoi(argv[5])) : 11;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "no DISPLAY: nothing measured\n");
        return 0;
    }
    char tmpl[] = "/tmp/morvex-perf-XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    QCoreApplication application(argc, argv);  // for the processes it starts
    const TSetup setup{argv[3], tmpl};
    const TDisplayConnection display;  // keeps the X server from resetting between two measured programs
    std::vector<TRow> rows;

    const TStarts startTimes = StartToFirstFrame(setup, program, floor, starts);
    PrintTimes("start ms, program:", startTimes.Program);
    PrintTimes("start ms, floor:  ", startTimes.Floor);
    if (startTimes.Program.size() < size_t(starts) || startTimes.Floor.size() < size_t(starts))
        rows.push_back({"start to first frame", "not measured", "", "", "<= 1.30 x", false});
    else
        rows.push_back(RatioRow("start to first frame (ms)", Median(startTimes.Program), Median(startTimes.Floor), "%.1f", 1.3));

    const int sessions = 3;
    std::string notes;
    std::vector<double> programPeaks, floorPeaks;
    for (int i = 0; i < sessions; ++i) {
        const TSession p = ProgramSession(setup, program);
        const TSession f = FloorSession(setup, floor);
        if (i == 0) notes += p.Notes + f.Notes;
        if (p.PeakKb > 0) programPeaks.push_back(double(p.PeakKb) / 1024.0);
        if (f.PeakKb > 0) floorPeaks.push_back(double(f.PeakKb) / 1024.0);
    }
    if (programPeaks.size() < size_t(sessions) || floorPeaks.size() < size_t(sessions))
        rows.push_back({"peak RSS VmHWM (MiB)", "not measured", "", "", "<= 1.15 x", false});
    else
        rows.push_back(RatioRow("peak RSS VmHWM (MiB)", Median(programPeaks), Median(floorPeaks), "%.1f", 1.15));

    const int seconds = 10;
    const TIdle p = Idle(setup, program, "idle-p", seconds);
    const TIdle f = Idle(setup, floor, "idle-f", seconds);
    if (p.Frames < 0) {
        rows.push_back({"idle frames, " + std::to_string(seconds) + " s", "not measured", "", "", "0", false});
    } else {
        rows.push_back({"idle frames from 1st frame", std::to_string(p.Frames), std::to_string(f.Frames), "-", "0", p.Frames == 0});
        rows.push_back({"idle CPU from 1st, stat (ms)", Fmt("%.0f", p.Cpu), Fmt("%.0f", f.Cpu), "-", "< 10 ms", p.Cpu < 10});
        rows.push_back({"idle CPU from 1st, sched (ms)", Fmt("%.2f", p.Sched), Fmt("%.2f", f.Sched), "-", "< 10 ms", p.Sched < 10});
        rows.push_back({"idle frames from 1st+1s", std::to_string(p.SettledFrames), std::to_string(f.SettledFrames), "-", "0",
                        p.SettledFrames == 0});
        rows.push_back({"idle CPU from 1st+1s, stat", Fmt("%.0f", p.SettledCpu), Fmt("%.0f", f.SettledCpu), "-", "< 10 ms",
                        p.SettledCpu < 10});
        rows.push_back({"idle CPU from 1st+1s, sched", Fmt("%.2f", p.SettledSched), Fmt("%.2f", f.SettledSched), "-", "< 10 ms",
                        p.SettledSched < 10});
    }

    const TTurn turn = TurnLatency(setup, turnBench);
    if (turn.TurnUs < 0 || turn.FrameUs < 0)
        rows.push_back({"turn to frame (us)", "not measured", "", "", "<= 1.10 x", false});
    else
        rows.push_back(RatioRow("turn to frame vs frame (us)", turn.TurnUs, turn.FrameUs, "%.0f", 1.1));

    std::printf("\n%-30s %14s %14s %8s %11s  %s\n", "metric", "morvex3d", "floor/ref", "ratio", "target", "result");
    for (const TRow& r : rows)
        std::printf("%-30s %14s %14s %8s %11s  %s\n", r.Metric.c_str(), r.Program.c_str(), r.Floor.c_str(), r.Ratio.c_str(),
                    r.Target.c_str(), r.Pass ? "pass" : "MISSED");
    std::printf("notes: %s\nmedians of %d starts, %d sessions, 10 turn repetitions; logs in %s\n", notes.c_str(), starts,
                sessions, setup.WorkDir.c_str());
    return 0;
}
