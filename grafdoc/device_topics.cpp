// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_PRINTERS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PRINTERS placeholder"); }
void HELP_PIXELS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PIXELS placeholder"); }
void HELP_SCREENS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_SCREENS placeholder"); }
void HELP_SIZE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_SIZE placeholder"); }

}  // namespace grafdoc
