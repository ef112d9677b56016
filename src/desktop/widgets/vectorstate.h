// Long runs of arithmetic in the desktop program (the sizing above all) start from a clean
// vector unit.
#pragma once

namespace sorvantis {

// Qt's vector code can leave the upper halves of the AVX registers in use. On many x86
// processors every later SSE instruction then pays for that state, and the sizing (pow above
// all) runs about three times slower than in the headless command. Clearing the state before a
// long computation costs nothing; elsewhere this does nothing.
void ClearVectorState();

} // namespace sorvantis
