// JoinDat's work, apart from main() so that tests and fuzz targets can run it
// in process.
#pragma once

// The usage text, line by line.
void write_usage();

// The whole run on the recorded command line (set_params, or run_program from
// main). Returns on success; every stop throws ProgramHalt or RuntimeError
// as the DATASUBS routines do. A failed run removes the output it created.
void joindat();
