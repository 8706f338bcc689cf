// Timing and memory helpers shared by the benchmarks, and the floor every figure is set against.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using TClock = std::chrono::steady_clock;

// The seconds since from.
double Seconds(TClock::time_point from);
// The memory the process holds now (its resident set).
std::size_t ResidentBytes();
// The most memory this process has held resident so far, in KiB.
long PeakKiB();
// The shortest of runs timings of work.
double Best(int runs, const std::function<void()>& work);
double Median(std::vector<double> v);
// The floor: read the file into a fresh buffer and index its lines with memchr; returns the
// number of line starts.
std::size_t Floor(const std::string& path);
// Keeps Qt's platform notices (what the offscreen or X plugin cannot do, a missing runtime
// folder) out of the figures; every other message still goes to stderr.
void QuietPlatform();
