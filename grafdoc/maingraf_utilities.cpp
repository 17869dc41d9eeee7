// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

void HELP_INSCRIBE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_INSCRIBE placeholder"); }
void HELP_NUMLIST() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_NUMLIST placeholder"); }
void HELP_JOINDAT() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_JOINDAT placeholder"); }
void HELP_COL2CURV() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_COL2CURV placeholder"); }
void HELP_COL2PEPR() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_COL2PEPR placeholder"); }
void HELP_PROBE() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_PROBE placeholder"); }
void HELP_ARROWS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_ARROWS placeholder"); }
void HELP_COMPLEX() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_COMPLEX placeholder"); }
void HELP_METRICS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_METRICS placeholder"); }

}  // namespace grafdoc
