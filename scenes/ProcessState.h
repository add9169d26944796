#pragma once
// The one entry point that puts every process-wide static of the game back to its process-start value.

// Tests and the headless driver call it between runs in one process (a fresh engine, a fresh store): it clears
// the single-instance markers and static fields of every subsystem and drops the built catalogues, so the next
// run builds them again from its own saved state.
void ResetProcessState();
