// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_DATA() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_DATA placeholder"); }

}  // namespace grafdoc
