// How long a test waits for what happens on its own: a started program, a timer, the window
// system. Long enough for a loaded machine or a sanitizer build; reached only when it fails.
#pragma once

#include <chrono>
#include <thread>

inline constexpr int PatienceMs = 30000;

// Polls Done every ten milliseconds until it holds or Within has passed; its last answer.
template <typename F>
bool WaitUntil(F Done, std::chrono::milliseconds Within = std::chrono::milliseconds(PatienceMs)) {
    const auto end = std::chrono::steady_clock::now() + Within;
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= end)
            return Done();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
