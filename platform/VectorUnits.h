#pragma once
// The processor's vector registers between a library's drawing and our own
// number crunching.
//
// Drawing and copying routines may use the widest vector instructions and leave
// the upper halves of the vector registers in use. On some processors every
// plain double-precision instruction that follows (the SSE instructions the
// compiler emits for ordinary arithmetic) then pays for merging with those
// halves: a pass over a million values ran five times slower. A pass over many
// values calls this first; it clears the upper halves where the processor has
// them and does nothing elsewhere.
void SettleVectorUnits() noexcept;
