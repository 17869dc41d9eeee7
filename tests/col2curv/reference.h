// A plain rendering of col2curv's algorithm, for comparing the program with: one pass to count,
// one to find the rows, one per output line, every line re-scanned with NEXT_NUMBER and every
// value converted and written with real23_str.
#pragma once

#include "datasubs/datasubs.h"
#include "datasubs/next_number.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace col2curv_test {

// What one run should give: console text, output file contents and exit code; the error paths
// return with output left empty.
struct Outcome {
    std::string console;
    std::string output;
    int exit_code = -1;
};

// A CR, an LF or CR LF ends a line; a Ctrl-Z ends the file; the first line is always read.
inline std::vector<std::string> LinesOf(const std::string& text) {
    // Text stops at the first Ctrl-Z, or at the end when there is none, since find's npos is
    // clamped to the size; "\x1a1 2" gives end 0, yet the do-while still yields one empty line.
    const std::size_t end = std::min(text.find('\x1a'), text.size());
    std::vector<std::string> lines;
    std::size_t i = 0;
    do {
        std::size_t j = i;
        while (j < end && text[j] != '\r' && text[j] != '\n') ++j;
        lines.push_back(text.substr(i, j - i));
        // CR LF counts as one line end, so "a\r\nb" gives "a" and "b"; a final "\n" adds no empty
        // line, because i then equals end.
        if (j + 1 < end && text[j] == '\r' && text[j + 1] == '\n') ++j;
        i = j + 1;
    } while (i < end);
    return lines;
}

// Collects values until NEXT_NUMBER reports an error or the line is empty; taking the line by
// value lets NEXT_NUMBER change it without touching the caller's copy.
inline std::vector<double> NumbersOf(std::string line) {
    std::vector<double> values;
    while (!line.empty()) {
        int error = 0;
        const double v = NEXT_NUMBER(line, error);
        if (error != 0) break;
        values.push_back(v);
    }
    return values;
}

inline Outcome Reference(const std::string& table, const std::string& in_name,
                         const std::vector<std::string>& indicators) {
    Outcome o;
    const auto say = [&](const std::string& line) { o.console += line + "\n"; };
    std::vector<long> col_map;
    // Indicators lose their leading blanks and control characters; one that does not parse warns
    // with its parameter number k+3, padded to two places, and becomes 0. So "2x" gives "parameter
    // 3", then fails the range check below.
    for (std::size_t k = 0; k < indicators.size(); ++k) {
        std::string p = indicators[k];
        std::size_t blanks = 0;
        while (blanks < p.size() && static_cast<unsigned char>(p[blanks]) <= ' ') ++blanks;
        p.erase(0, blanks);
        std::int16_t v = 0;
        if (!parse_int16(p, v)) {
            char number[8];
            std::snprintf(number, sizeof number, "%2d", static_cast<int>(k + 3));
            say(std::string("Warning!  Error in command line parameter ") + number);
            v = 0;
        }
        col_map.push_back(v);
    }
    const std::vector<std::string> lines = LinesOf(table);
    long max_cols = 0;
    for (const auto& line : lines) max_cols = std::max<long>(max_cols, static_cast<long>(NumbersOf(line).size()));
    // No line held a number, so nothing is written and every later pass is skipped.
    if (max_cols == 0) {
        say("Error: no numbers were found in the input file " + in_name + ".");
        o.exit_code = 1;
        return o;
    }
    bool missing = false;
    for (long c : col_map) {
        // Every bad column is reported before the run halts, not only the first.
        if (c < 1 || c > max_cols) {
            say("Error: column " + std::to_string(c) + " does not exist in the input file.");
            missing = true;
        }
    }
    if (missing) {
        o.exit_code = 1;
        return o;
    }
    long left_out = 0;
    std::size_t first_left_out = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto count = static_cast<long>(NumbersOf(lines[i]).size());
        // The post-increment compares the old count, so only the first short line sets
        // first_left_out, and as a 1-based line number.
        if (count > 0 && count < max_cols && left_out++ == 0) first_left_out = i + 1;
    }
    if (left_out > 0) {
        say("col2curv: " + std::to_string(left_out) + (left_out == 1 ? " line" : " lines") +
            " holding numbers, but fewer than the " + std::to_string(max_cols) + " of the fullest, " +
            (left_out == 1 ? "was" : "were") + " left out; the first is line " + std::to_string(first_left_out) + ".");
    }
    long row_count = 0;
    std::string kept;
    for (const auto& line : lines) {
        if (static_cast<long>(NumbersOf(line).size()) == max_cols) {
            ++row_count;
            kept = line;
        }
    }
    // Only a warning: the output is still written. max_cols > 0 guarantees at least one full row,
    // so kept is the last (here the only) one.
    if (row_count < 2) {
        say("Error: only one row of data was detected in the input data file.");
        say("That row has " + std::to_string(max_cols) + " columns.  Since Col2Curv keys on the maximum number");
        say("of columns found in any row, it is possible that one extraneous row is");
        say("causing trouble.  Inspect the data file for this kind of problem.");
        say("");
        say("The maximum number of columns was found on the following line:");
        say(kept);
        say("");
        say("The output file will be created, but is likely to be wrong.");
    }
    long out_cols = max_cols;
    // Indicators cap the output columns at their count; with three columns and {"1","1"}, two
    // output columns both repeat column 1.
    if (!col_map.empty()) out_cols = std::min<long>(out_cols, static_cast<long>(col_map.size()));
    o.output = std::to_string(out_cols) + "\r\n" + std::to_string(row_count) + "\r\n";
    // Column-major: each output column lists every full row before the next column starts,
    // re-parsing every line each time.
    for (long k = 1; k <= out_cols; ++k) {
        const long column = col_map.empty() ? k : col_map[static_cast<std::size_t>(k - 1)];
        for (const auto& line : lines) {
            const std::vector<double> row = NumbersOf(line);
            if (static_cast<long>(row.size()) == max_cols)
                o.output += real23_str(row[static_cast<std::size_t>(column - 1)]) + "\r\n";
        }
    }
    o.exit_code = 0;
    return o;
}

}  // namespace col2curv_test
