// Google Benchmark figures of the pieces that the data tools spend their time in: the free-form
// scanner (counting a row without converting, converting, writing from the digits), the number
// parser and the two written forms, and the two ways of reading a file's lines (the buffered
// reader of one thread, the chunk reader of the threads).
//
//   g++ -std=c++20 -O2 -I. bench/micro.cpp BUILD/obj/datasubs/libdatasubs.a
//       BUILD/obj/platform/libplatform.a -lbenchmark -lpthread   (one line)
#include "col2curv/rows.cpp"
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
const std::vector<std::string>& ROWS()
{
    static const std::vector<std::string> rows = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(-0.5, 0.5);
        std::vector<std::string> made;
        char text[64];
        for (int r = 0; r < 4096; ++r) {
            std::string row;
            for (int c = 1; c <= 5; ++c) {
                const double v = unit(random) * std::pow(10.0, static_cast<int>(random() % 8) - 3);
                std::snprintf(text, sizeof text, c % 3 ? "%.6f" : "%.5e", v);
                row += (c > 1 ? "  " : "") + std::string(text);
            }
            made.push_back(row);
        }
        return made;
    }();
    return rows;
}

const std::vector<double>& VALUES()
{
    static const std::vector<double> values = [] {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> unit(-0.5, 0.5);
        std::vector<double> made;
        for (int i = 0; i < 4096; ++i) made.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
        return made;
    }();
    return values;
}

void COUNT_ROW(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(COUNT_NUMBERS(ROWS()[i++ % ROWS().size()]));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(COUNT_ROW);

void CONVERT_ROW(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        std::string_view line = ROWS()[i++ % ROWS().size()];
        int error = 0;
        double sum = 0;
        while (!line.empty()) {
            sum += NEXT_NUMBER(line, error);
            if (error != 0) break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(CONVERT_ROW);

void ROW_TO_REAL23(benchmark::State& state)
{
    const std::vector<WANTED_NUMBER> wanted = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
    char out[5 * 25];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PARSE_ROW(ROWS()[i++ % ROWS().size()], wanted, out, 25));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5);
}
BENCHMARK(ROW_TO_REAL23);

void PARSE_REAL_TOKEN(benchmark::State& state)
{
    std::vector<std::string> tokens;
    for (const double v : VALUES()) tokens.push_back(REAL23_STR(v).substr(1));
    std::size_t i = 0;
    double value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PARSE_REAL(tokens[i++ % tokens.size()], value));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(PARSE_REAL_TOKEN);

template <bool (*FORMAT)(double, char*)>
void WRITE_FORM(benchmark::State& state)
{
    char out[32];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FORMAT(VALUES()[i++ % VALUES().size()], out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(WRITE_FORM<FORMAT_REAL17>)->Name("FORMAT_REAL17");
BENCHMARK(WRITE_FORM<FORMAT_REAL23>)->Name("FORMAT_REAL23");

// A linear body of a quarter of a million values in a temporary file.
class BODY_FILE {
public:
    BODY_FILE()
    {
        std::string text = "1\r\n262144\r\n";
        for (int i = 0; i < 262144; ++i) text += REAL23_STR(VALUES()[static_cast<std::size_t>(i) % VALUES().size()]) + "\r\n";
        std::FILE* f = std::fopen(name_.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        bytes_ = text.size();
    }
    ~BODY_FILE() { std::remove(name_.c_str()); }
    BODY_FILE(const BODY_FILE&) = delete;
    BODY_FILE& operator=(const BODY_FILE&) = delete;
    const std::string& NAME() const { return name_; }
    std::size_t BYTES() const { return bytes_; }

private:
    std::string name_ = "/tmp/graf_micro_body.dat";
    std::size_t bytes_ = 0;
};

void READ_FIELDS(benchmark::State& state)
{
    const BODY_FILE body;
    for (auto _ : state) {
        TEXT_INPUT in;
        in.OPEN(body.NAME());
        double value = 0;
        while (READ_REAL_FIELD(in, value) == FIELD_STATUS::OK) benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.BYTES()));
}
BENCHMARK(READ_FIELDS)->Unit(benchmark::kMillisecond);

void READ_CHUNK_LINES(benchmark::State& state)
{
    const BODY_FILE body;
    int error = 0;
    const platform::File file = platform::File::open_read(body.NAME(), error);
    const platform::stop_source never;
    for (auto _ : state) {
        CHUNK_LINES lines(file, 0, body.BYTES(), 0, std::size_t{1} << 20, true);
        std::string_view line;
        std::size_t total = 0;
        while (lines.NEXT(line, never.get_token())) total += line.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.BYTES()));
}
BENCHMARK(READ_CHUNK_LINES)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
