// PLACEHOLDER: being written; replace every stub below.
#include "grafdoc/topics.h"
#include "grafdoc/helpsubs.h"

namespace grafdoc {

// Each routine here starts as the other topic routines do, setting VALID and clearing the window,
// then writes a single line with WRITELN instead of a page with WRITE_TEXT.
void HELP_OVERVIEW() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_OVERVIEW placeholder"); }
void HELP_SUMMARY() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_SUMMARY placeholder"); }
void HELP_FILE_EXT() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_FILE_EXT placeholder"); }
void HELP_DIR() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_DIR placeholder"); }
void HELP_DISK() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_DISK placeholder"); }
void HELP_BATCH() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_BATCH placeholder"); }
void HELP_SPREADSHEETS() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_SPREADSHEETS placeholder"); }
void HELP_WORD() { VALID = true; CLEAR_WINDOW(); WRITELN("HELP_WORD placeholder"); }

}  // namespace grafdoc
