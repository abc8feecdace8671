#pragma once

#include <istream>

#include "playtest/playthrough.h"

namespace playtest {

/// Carries out a command a line; `playtest script --help` lists them. Throws a `Failure` that names a bad line.
void RunScript(Playthrough& game, std::istream& script);

/// Taps, double-taps and drags at random for that long, and then serves a customer.
void RunMonkey(Playthrough& game, float minutes);

/// Serves customers with every frame drawn, and prints what that cost as one JSON object.
void RunBenchmark(const RunOptions& options, int customers, int draw_every);

}  // namespace playtest
