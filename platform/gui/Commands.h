// Modal results and button commands, by value; a button may hold any other value too.
#pragma once

#include <cstdint>

using TCommand = std::int32_t;
constexpr TCommand cmNull = 0;
constexpr TCommand cmOK = 0x8032;
constexpr TCommand cmCancel = 0x8033;
constexpr TCommand cmHelp = 0x8034;
constexpr TCommand cmYes = 0x8035;
constexpr TCommand cmNo = 0x8036;
