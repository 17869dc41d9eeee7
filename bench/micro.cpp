// Google Benchmark figures of the pieces that the data tools spend their time in: the free-form
// scanner (counting a row without converting, converting, writing from the digits), the number
// parser and the two written forms, and the two ways of reading a file's lines (the buffered
// reader of one thread, the chunk reader of the threads).
//
//   g++ -std=c++20 -O2 -I. bench/micro.cpp BUILD/obj/datasubs/libdatasubs.a
//       BUILD/obj/platform/libplatform.a -lbenchmark -lpthread   (one line)
#include "col2curv/rows.h"
#include "datasubs/datasubs.h"
#include "datasubs/next_number.h"
#include "datasubs/parallel.h"
#include "platform/threads.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows as the benchmark's generated tables have them: five values of several shapes.
const std::vector<std::string>& rows() {
    // Built once, on the first call, and shared by every benchmark; seed 7 makes the rows the same
    // in every run.
    static const std::vector<std::string> rows = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(-0.5, 0.5);
        std::vector<std::string> made;
        char text[64];
        for (int r = 0; r < 4096; ++r) {
            std::string row;
            for (int c = 1; c <= 5; ++c) {
                // `random() % 8 - 3` gives exponents from -3 to 4; for example a remainder of 5
                // scales the value by 100.
                const double v = unit(random) * std::pow(10.0, static_cast<int>(random() % 8) - 3);
                // Only column 3 has `c % 3` equal to zero, so it alone takes the exponent form and
                // the other four take fixed decimals; fields are joined by two spaces.
                std::snprintf(text, sizeof text, c % 3 ? "%.6f" : "%.5e", v);
                row += (c > 1 ? "  " : "") + std::string(text);
            }
            made.push_back(row);
        }
        return made;
    }();
    return rows;
}

const std::vector<double>& values() {
    static const std::vector<double> values = [] {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> unit(-0.5, 0.5);
        std::vector<double> made;
        for (int i = 0; i < 4096; ++i)
            made.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
        return made;
    }();
    return values;
}

// Cycles through the 4096 rows; each row holds five values, hence five items per iteration.
void count_row(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(COUNT_NUMBERS(rows()[i++ % rows().size()]));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(count_row);

void convert_row(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string_view line = rows()[i++ % rows().size()];
        int error = 0;
        double sum = 0;
        // Stops when the line is used up or NEXT_NUMBER reports an error.
        while (!line.empty()) {
            sum += NEXT_NUMBER(line, error);
            if (error != 0) break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(convert_row);

void row_to_real23(benchmark::State& state) {
    // Each entry is {column, slot}: table columns 1 to 5 go to slots 0 to 4, so every value of the
    // row is converted.
    const std::vector<WantedNumber> wanted = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
    char out[5 * 25];
    std::size_t i = 0;
    for (auto _ : state) {
        // The 25 passed with `out` is the distance between slots, which matches the 5 * 25 bytes
        // of `out`.
        benchmark::DoNotOptimize(PARSE_ROW(rows()[i++ % rows().size()], wanted, out, 25));
        // Makes the writes into `out` count as used, so the conversion is not dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(row_to_real23);

void parse_real_token(benchmark::State& state) {
    std::vector<std::string> tokens;
    for (const double v : values()) tokens.push_back(real23_str(v).substr(1));
    std::size_t i = 0;
    double value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_real(tokens[i++ % tokens.size()], value));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(parse_real_token);

// The same loop for both written forms, the form chosen by the function pointer.
template <bool (*format)(double, char*)>
void write_form(benchmark::State& state) {
    char out[32];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(values()[i++ % values().size()], out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(write_form<FORMAT_REAL17>)->Name("FORMAT_REAL17");
BENCHMARK(write_form<FORMAT_REAL23>)->Name("FORMAT_REAL23");

// A linear body of a quarter of a million values in a temporary file.
class BodyFile {
public:
    // The header says one line of 262144 points; the values cycle through the 4096 of values() in
    // their 23-character form, each with CR LF.
    BodyFile() {
        std::string text = "1\r\n262144\r\n";
        for (int i = 0; i < 262144; ++i)
            text += real23_str(values()[static_cast<std::size_t>(i) % values().size()]) + "\r\n";
        std::FILE* f = std::fopen(name_.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        bytes_ = text.size();
    }
    // The file is removed when the object is destroyed; copying is deleted, so only one object
    // removes it.
    ~BodyFile() { std::remove(name_.c_str()); }
    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;
    const std::string& name() const { return name_; }
    std::size_t bytes() const { return bytes_; }

private:
    std::string name_ = "/tmp/graf_micro_body.dat";
    std::size_t bytes_ = 0;
};

void read_fields(benchmark::State& state) {
    const BodyFile body;
    for (auto _ : state) {
        // A fresh reader per iteration, so each iteration reads the whole file from its start.
        TextInput in;
        in.open(body.name());
        double value = 0;
        while (read_real_field(in, value) == FieldStatus::Ok) benchmark::DoNotOptimize(value);
    }
    // Bytes per second come from the file's size times the iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.bytes()));
}
BENCHMARK(read_fields)->Unit(benchmark::kMillisecond);

void read_chunk_lines(benchmark::State& state) {
    const BodyFile body;
    int error = 0;
    const platform::File file = platform::File::open_read(body.name(), error);
    // A stop source that is never stopped, so `next` reads to the end of the chunk.
    const platform::stop_source never;
    for (auto _ : state) {
        // One chunk that spans the whole file, from offset 0 to its size; the summed line lengths
        // keep the reads from being dropped.
        ChunkLines lines(file, 0, body.bytes(), 0, std::size_t{1} << 20, true);
        std::string_view line;
        std::size_t total = 0;
        while (lines.next(line, never.get_token())) total += line.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.bytes()));
}
BENCHMARK(read_chunk_lines)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
