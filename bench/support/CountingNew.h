#pragma once
// Every benchmark program counts the allocations made through the global operator new (the
// engine's containers and objects), so each benchmark can report them per step or frame.
// Box2D's block allocator and SDL use malloc directly and are not counted.

namespace benchsupport {

// Allocations through operator new since the program started.
long long allocations();

} // namespace benchsupport
