// The test area links only DATASUBS; JoinDat's own unit is compiled in here, so that tests can
// run it in-process with the environment they choose.
#include "joindat/joindat.cpp"
