// How much of the machine a run gets: the same fixed piece of pure computation on one thread and
// then on N threads at once (one piece each). On N idle processors both take the same time; on a
// machine that other work keeps busy the N-thread run takes longer, and the thread figures of
// the benchmark beside it cannot show more than that ratio allows.
//
//   capacity N   prints "processors available: X of N" (X = N * one / many)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double seconds_for(unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < threads; ++t) {
            pool.emplace_back([] {
                double x = 1.0;
                for (long k = 0; k < 200'000'000; ++k) x = x * 1.0000001 + 1e-9;
                if (x < 0) std::puts("");  // keeps the loop
            });
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned n = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 2;
    const double one = seconds_for(1);
    const double many = seconds_for(n);
    std::printf("processors available to this run: %.2f of %u (one piece %.2f s, %u at once %.2f s)\n", n * one / many,
                n, one, n, many);
}
