/*
 * Defines a process-wide reset that does nothing: calling it changes no state.
 */
#include "app/ProcessState.h"

void ResetProcessState()
{
}
