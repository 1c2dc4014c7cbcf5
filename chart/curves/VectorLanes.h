#pragma once
// How many values at a time a curve's loop over many values may take: the
// widest the processor has (AVX2's four doubles or eight integers where it
// has it, else SSE2's two), two at most (as on a processor without AVX2), or
// one (each value on its own, as a build for a processor without SSE2 runs).
// The drawing always takes the widest; every loop gives the same results at
// every width, and a loop's unit takes this as its one switch so that the
// tests can run each width on the same values.
enum class VectorLanes : unsigned char { Widest, Two, One };
