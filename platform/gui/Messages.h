// Window messages that a program posts to its own forms and controls.
#pragma once

#include <cstdint>

class TControl;

constexpr std::uint32_t WM_USER = 0x1000;

// One message as a message method receives it; Result is the answer of a sent message.
struct TMessage {
    std::uint32_t Msg = 0;
    std::intptr_t Param1 = 0;
    std::intptr_t Param2 = 0;
    std::intptr_t Result = 0;
    bool Handled = false;
};

// Queues Msg for Target; it arrives through Target's message table after the current
// event has returned, in the order posted. A target freed before then never gets it.
void PostMsg(TControl* Target, std::uint32_t Msg, std::intptr_t Param1 = 0,
             std::intptr_t Param2 = 0);

// Delivers Msg to Target at once and gives back its Result.
std::intptr_t SendMsg(TControl* Target, std::uint32_t Msg, std::intptr_t Param1 = 0,
                      std::intptr_t Param2 = 0);
