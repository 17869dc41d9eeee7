// The conversions alone, in memory: the two written real forms against std::to_chars with a
// precision (and without, the shortest form), and parse_real against std::from_chars, on the
// same two million values of magnitudes from 1E-20 to 1E+20. Prints nanoseconds per value, the
// best of five rounds.
//
//   g++ -std=c++20 -O2 -I. bench/forms.cpp BUILD/obj/datasubs/libdatasubs.a BUILD/obj/platform/libplatform.a
#include "datasubs/datasubs.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Runs `work` five times and keeps the fastest round, divided by `count` to give nanoseconds per
// value, so a round slowed by other work on the machine does not raise the figure.
template <typename Work>
double best_ns(std::size_t count, Work&& work) {
    // So large that the first round always replaces it.
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / static_cast<double>(count));
    }
    return best;
}

}  // namespace

int main() {
    // A fixed seed, so every run converts the same two million values.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(-0.5, 0.5);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::vector<double> values(2'000'000);
    // A mantissa in [-0.5, 0.5) scaled by a power of ten from -20 to 20; for example 0.25 and
    // exponent 3 give 250.
    for (double& v : values) v = mantissa(random) * std::pow(10.0, exponent(random));
    std::vector<std::string> tokens;
    // The parse rounds read the written 23-character form of the same values, less its first
    // character, built here so that the timing covers only the parsing.
    for (const double v : values) tokens.push_back(real23_str(v).substr(1));

    char out[64];
    // Each conversion adds a byte or a length of its result here; the sink is volatile, so the
    // compiler cannot drop the calls whose results would otherwise go unused.
    volatile unsigned sink = 0;
    // Times `one` over every value; `parse` below does the same over every token.
    const auto format = [&](auto&& one) {
        return best_ns(values.size(), [&] {
            for (const double v : values) sink = sink + one(v);
        });
    };
    const auto parse = [&](auto&& one) {
        return best_ns(tokens.size(), [&] {
            for (const auto& t : tokens) sink = sink + one(t);
        });
    };
    std::printf("%-40s %6.1f ns\n", "FORMAT_REAL17 (11 digits)",
                format([&](double v) { return FORMAT_REAL17(v, out) ? out[3] : 0; }));
    std::printf(
        "%-40s %6.1f ns\n", "std::to_chars scientific, precision 10", format([&](double v) {
            return static_cast<unsigned>(std::to_chars(out, out + 64, v, std::chars_format::scientific, 10).ptr - out);
        }));
    std::printf("%-40s %6.1f ns\n", "FORMAT_REAL23 (15 digits)",
                format([&](double v) { return FORMAT_REAL23(v, out) ? out[3] : 0; }));
    std::printf(
        "%-40s %6.1f ns\n", "std::to_chars scientific, precision 14", format([&](double v) {
            return static_cast<unsigned>(std::to_chars(out, out + 64, v, std::chars_format::scientific, 14).ptr - out);
        }));
    std::printf(
        "%-40s %6.1f ns\n", "std::to_chars shortest", format([&](double v) {
            // Without a precision, to_chars writes the shortest form that reads back to the same
            // double.
            return static_cast<unsigned>(std::to_chars(out, out + 64, v, std::chars_format::scientific).ptr - out);
        }));
    std::printf("%-40s %6.1f ns\n", "PARSE_REAL", parse([&](const std::string& t) {
                    double v = 0;
                    return parse_real(t, v) ? static_cast<unsigned>(v > 0) : 0U;
                }));
    std::printf("%-40s %6.1f ns\n", "std::from_chars", parse([&](const std::string& t) {
                    double v = 0;
                    // The result is not checked: on failure `v` keeps its 0 and adds nothing.
                    std::from_chars(t.data(), t.data() + t.size(), v);
                    return static_cast<unsigned>(v > 0);
                }));
    return 0;
}
