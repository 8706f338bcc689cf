// The colour wheel's figures of the benchmark.
#pragma once

// Prints colorwheel_paint at 141 x 141 and 1000 x 1000 and colorwheel_drag_step, with the
// allocations each makes, measured on an offscreen form.
void PrintColorWheelFigures();
