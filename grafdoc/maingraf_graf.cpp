// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void MAINGRAFDOC() { VALID = true; CLEAR_WINDOW(); WRITELN("MAINGRAFDOC placeholder"); }

}  // namespace grafdoc
