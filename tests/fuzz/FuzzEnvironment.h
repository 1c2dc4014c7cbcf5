#pragma once
// The process-wide set-up every fuzz target needs before its first input: an
// offscreen QApplication, the DejaVu fonts, a fixed time zone and locale, a message
// sink that only counts (the default one would open a modal box) and an in-memory
// clipboard.
void StartFuzzEnvironment();
// Leaves the process as the next input finds it at the start: an empty clipboard.
// What an input copied would otherwise keep its picture, with the surface it was
// drawn on and that surface's text memos, into the inputs after it: a run would
// depend on the inputs before it, and libFuzzer's leak check, which runs an input
// again (and then scans the whole heap) when it leaves more blocks allocated than
// it freed, would do so for an input that only replaced what an earlier one copied.
void EndFuzzInput();
// Has the application announce that the fonts it knows changed, though they
// stay as they are: every memo keyed by font (widths, line heights, shaped
// texts, text pictures) measures and makes anew from then on, on every surface.
void AnnounceFontChange();
// The number of messages shown so far (the sink counts them): a call that
// reports a failure shows one.
long FuzzMessagesShown();
