// JoinDat's work, apart from main() so that tests and fuzz targets can run it
// in process.
#pragma once

// The usage text, line by line.
void WRITE_USAGE();

// The whole run on the recorded command line (SET_PARAMS, or RUN_PROGRAM from
// main). Returns on success; every stop throws PROGRAM_HALT or RUNTIME_ERROR
// as the DATASUBS routines do. A failed run removes the output it created.
void JOINDAT();
