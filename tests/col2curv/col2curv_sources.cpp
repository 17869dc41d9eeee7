// The test area links only DATASUBS. The converter's own units are compiled into the tests here,
// so that they can run it in-process with a memory bound small enough to drive the batched
// ways through tables of a few rows.
#include "col2curv/col2curv.cpp"
#include "col2curv/column_output.cpp"
#include "col2curv/progress.cpp"
#include "col2curv/rows.cpp"
#include "col2curv/table_input.cpp"
