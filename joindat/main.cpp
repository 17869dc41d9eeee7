#include "datasubs/datasubs.h"

int main(int argc, char* argv[]) {
    return RUN_PROGRAM(argc, argv, [] {});
}
