// The plain C++ way of doing the data tools' jobs, for the benchmark to set beside them:
// std::from_chars to read, std::to_chars with a precision to write, whole files in memory.
//
//   baselines linear FILE...  every value line of the files in the 17-character form (joindat)
//   baselines table FILE      the table's full rows, column after column, in the 23-character
//                             form (col2curv), the rows held in arrays
//
// Output goes to standard output. The written forms are close to the real ones (two or four
// exponent digits, ties to even), not byte for byte: this is the cost of the conversions, not
// a second implementation.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string read_all(const char* name) {
    std::string text;
    std::FILE* in = std::fopen(name, "rb");
    if (!in) {
        std::perror(name);
        std::exit(1);
    }
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
    std::fclose(in);
    return text;
}

class Out {
public:
    ~Out() { flush(); }
    void flush() {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size()) std::exit(1);
        buffer_.clear();
    }
    // d.dddE+xx from to_chars, the exponent widened to `exp_width` digits, then CR LF.
    void value(double v, int precision, int exp_width) {
        char text[64];
        char* p = text;
        if (v == 0.0) v = 0.0;  // no negative zero
        if (v >= 0) *p++ = ' ';
        const auto r = std::to_chars(p, text + sizeof text, v, std::chars_format::scientific, precision);
        std::string_view s(text, static_cast<std::size_t>(r.ptr - text));
        const std::size_t e = s.find('e');
        buffer_.append(s.substr(0, e));
        buffer_ += 'E';
        buffer_ += s[e + 1];
        const std::string_view digits = s.substr(e + 2);
        for (std::size_t k = digits.size(); k < static_cast<std::size_t>(exp_width); ++k) buffer_ += '0';
        buffer_.append(digits);
        buffer_ += "\r\n";
        if (buffer_.size() > (1 << 20)) flush();
    }

private:
    std::string buffer_;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

bool parse(std::string_view s, double& v) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

template <typename Use>
void lines(const std::string& text, Use&& use) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        use(std::string_view(text.data() + pos, eol - pos));
        pos = eol + 1;
    }
}

template <typename Use>
void fields(std::string_view line, Use&& use) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && static_cast<unsigned char>(line[j]) > ' ') ++j;
        if (j > i) use(line.substr(i, j - i));
        i = j;
    }
}

int linear(int argc, char** argv) {
    Out out;
    for (int i = 2; i < argc; ++i) {
        lines(read_all(argv[i]), [&](std::string_view line) {
            double v = 0.0;
            if (parse(trim(line), v)) out.value(v, 10, 2);
        });
    }
    return 0;
}

int table(const char* name) {
    const std::string text = read_all(name);
    std::size_t max_cols = 0;
    lines(text, [&](std::string_view line) {
        std::size_t n = 0;
        fields(line, [&](std::string_view) { ++n; });
        if (n > max_cols) max_cols = n;
    });
    std::vector<std::vector<double>> columns(max_cols);
    std::vector<double> row;
    lines(text, [&](std::string_view line) {
        row.clear();
        fields(line, [&](std::string_view field) {
            double v = 0.0;
            if (parse(field, v)) row.push_back(v);
        });
        if (row.size() == max_cols)
            for (std::size_t c = 0; c < max_cols; ++c) columns[c].push_back(row[c]);
    });
    Out out;
    std::printf("%zu\r\n%zu\r\n", max_cols, max_cols ? columns[0].size() : 0);
    for (const auto& column : columns)
        for (const double v : column) out.value(v, 14, 4);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "linear") == 0) return linear(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "table") == 0) return table(argv[2]);
    std::fprintf(stderr, "usage: baselines linear FILE... | baselines table FILE\n");
    return 1;
}
