// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_EXAMPLES() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_EXAMPLES placeholder"); }

}  // namespace grafdoc
