// Conversion between direct colours and hue, saturation and value.
#pragma once

#include "platform/gui/TColor.h"

#include <cstdint>

// Hue runs over 1536 units a turn, six sectors of 256 from red (0) by yellow, green, cyan,
// blue and magenta (1280) back to red; saturation and value run from 0.0 to 1.0.

// The smaller of a and b; a when they are equal.
std::int32_t Min(std::int32_t a, std::int32_t b);
// The larger of a and b; b when they are equal.
std::int32_t Max(std::int32_t a, std::int32_t b);

// The hue, saturation and value of the direct colour C; a grey has hue 0.
void RGBToHSV(TColorValue C, std::int32_t& Hue, double& Saturation, double& Value);

// The direct colour of hue H, saturation S and value V; black when any is out of range.
TColorValue HSVToRGB(std::int32_t H, double S, double V);
