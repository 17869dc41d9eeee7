// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_OUTFIT() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_OUTFIT placeholder"); }
void HELP_PREFS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PREFS placeholder"); }
void HELP_VISTAS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_VISTAS placeholder"); }
void HELP_GLANCE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_GLANCE placeholder"); }
void HELP_RECOPY() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_RECOPY placeholder"); }
void HELP_PURGE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PURGE placeholder"); }
void HELP_IMG_PACK() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_IMG_PACK placeholder"); }
void HELP_IMG_UNPK() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_IMG_UNPK placeholder"); }

}  // namespace grafdoc
