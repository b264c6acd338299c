// The main function of the benchmark executables that need no set-up or tear-down of their own.

#include "tools/benchmain/BenchmarkRun.h"

int main(int argc, char** argv) { return cli::runBenchmarks(argc, argv); }
