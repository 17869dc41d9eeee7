// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_HARMONIC() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_HARMONIC placeholder"); }
void HELP_FITCURVE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_FITCURVE placeholder"); }
void HELP_MIRROR() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_MIRROR placeholder"); }
void HELP_TRAC2RAD() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_TRAC2RAD placeholder"); }
void HELP_PEPR2RAD() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PEPR2RAD placeholder"); }

}  // namespace grafdoc
