// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_HEADER_FILES() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_HEADER_FILES placeholder"); }
void HELP_DEFAULT_HEADER() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_DEFAULT_HEADER placeholder"); }
void HELP_DESIGNER() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_DESIGNER placeholder"); }
void HELP_RETOUCH() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_RETOUCH placeholder"); }
void HELP_APPOINT() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_APPOINT placeholder"); }
void HELP_PEPPER() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PEPPER placeholder"); }
void HELP_FLAT() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_FLAT placeholder"); }
void HELP_RELIEF() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_RELIEF placeholder"); }

}  // namespace grafdoc
