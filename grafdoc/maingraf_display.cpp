// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_LIMITS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_LIMITS placeholder"); }
void HELP_SLIDES() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_SLIDES placeholder"); }
void HELP_LINETYPE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_LINETYPE placeholder"); }
void HELP_PCX() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PCX placeholder"); }

}  // namespace grafdoc
