#pragma once
// The process-wide set-up every fuzz target needs before its first input: an
// offscreen QApplication, the DejaVu fonts, a fixed time zone and locale, a message
// sink that only counts (the default one would open a modal box) and an in-memory
// clipboard.
void StartFuzzEnvironment();
// The number of messages shown so far (the sink counts them): a call that
// reports a failure shows one.
long FuzzMessagesShown();
