// Build-time generator of grafdoc's help: reads the page files and the catalogue under
// grafdoc/pages, checks them, and writes the C++ source that carries them into the program
// (so the installed viewer needs no data files), and the bash completion with the catalogue's
// topic words.
//
// Usage: grafdoc_pagegen PAGES_DIR OUT_CPP [COMPLETION_TEMPLATE COMPLETION_OUT]
//
// Every fault is reported as FILE:LINE: message, and any fault fails the build.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads catalogue.txt, subtopics.txt and the page files under PAGES_DIR, checks them, and writes
// one C++ source holding the pages, the assembled menu page and both tables as constexpr arrays.
// When a template and an output path are also given, it fills the template's topic-word slot as
// well. Every check reports through fault, which prints the place and counts into g_faults. Since
// all checks run before anything is written, one run lists every fault, and any fault ends the run
// with code 1. Pages load once each through use_page, keyed by name, and a final directory walk
// then finds pages that no row names.
constexpr std::size_t kMaxLineWidth = 79;  // the 80th column would wrap the window's line
// Applied to catalogue keywords and to sub-topic answers alike.
constexpr std::size_t kMaxKeyword = 20;    // a request holds at most 20 characters
// A label must be shorter than this, so at least one blank always separates it from the next
// label: 19 characters is the longest accepted.
constexpr std::size_t kLabelWidth = 20;    // menu labels start in columns 1, 21, 41 and 61
// With 20-column slots, the fourth label starts at column 61 and ends by column 3 × 20 + 19 = 79,
// within kMaxLineWidth.
constexpr std::size_t kLabelsPerLine = 4;
// The menu page is loaded apart from the catalogue and skipped by the unread-page walk. It is the
// only page allowed to hold the two menu markers.
constexpr std::string_view kMenuPage = "DISPLAY_MENU";

// The markers a page may hold, each on a line of its own.
constexpr std::string_view kMarkerLead = "~~";
constexpr std::string_view kMore = "~~ more";              // "-- more --", text goes on below
constexpr std::string_view kMoreClear = "~~ more, clear";  // "-- more --", then a clear window
constexpr std::string_view kComment = "~~ #";              // for the page's editor, not shown
// Replaced in the menu page by the grid of labels whose section is "commands".
constexpr std::string_view kMenuCommands = "~~ menu commands";
// Replaced by the grid of "subjects" labels.
constexpr std::string_view kMenuSubjects = "~~ menu subjects";

// Read once in main after all checks; when it is above zero, no output is written.
int g_faults = 0;

// Reports without stopping, so checking carries on and one run lists every fault.
void fault(const std::string& where, const std::string& message) {
    std::cerr << where << ": " << message << '\n';
    ++g_faults;
}

// Builds the FILE:LINE prefix that fault messages start with; callers count lines from 1.
std::string at(const fs::path& file, std::size_t line) { return file.string() + ":" + std::to_string(line); }

// Reads in binary mode so that carriage returns stay in the text, where load_page reports them.
// Returns nullopt only when the file cannot be opened.
std::optional<std::string> read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Strips blanks only, not tabs, so a line holding only tabs is not blank to table_rows.
std::string trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Splits at every bar and trims each field. A line with no bar gives one field, and a trailing bar
// gives an empty last field: "a | b |" yields "a", "b" and "".
std::vector<std::string> split_fields(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t bar = line.find('|');
        fields.push_back(trim(line.substr(0, bar)));
        if (bar == std::string_view::npos) return fields;
        line.remove_prefix(bar + 1);
    }
}

// Behaviour and owner names must pass this test, because they are written into the generated
// source as function names.
bool is_identifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Accepts 1 to 4 decimal digits only, so no sign or overflow is possible. The largest value is
// 9999, and "-1", "" or "12345" give nullopt.
std::optional<int> to_int(std::string_view s) {
    if (s.empty() || s.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Lower-cases ASCII letters. It is used for duplicate keywords and completion words, so "Graf" and
// "GRAF" count as the same.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The lines of a table file that are rows: neither blank nor comments.
std::vector<std::pair<std::size_t, std::string>> table_rows(const fs::path& file) {
    // Each row keeps its 1-based line number so that later faults can point at it. An unreadable
    // file is reported and yields no rows.
    std::vector<std::pair<std::size_t, std::string>> rows;
    const std::optional<std::string> text = read_file(file);
    if (!text) {
        fault(file.string(), "cannot be read");
        return rows;
    }
    std::istringstream in(*text);
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Only a '#' as the first non-blank character makes a comment; a '#' later in a line stays
        // part of the row.
        if (trim(line).empty() || trim(line).front() == '#') continue;
        rows.emplace_back(number, line);
    }
    return rows;
}

// One page file as loaded. Its lines have "~~ #" comment lines removed but keep the other markers.
// name is both the key in main's pages map and the name written into kPages.
struct Page {
    std::string name;  // path under the pages folder, without .txt
    fs::path file;
    std::vector<std::string> lines;  // comment lines removed
    bool used = false;
};

// One catalogue row. where is kept so that later checks, such as duplicates and menu places, can
// point at the row. Fields that fail a check keep their defaults, such as min_length 0 and place
// 0.
struct TopicRow {
    std::string where;
    std::string keyword;
    int min_length = 0;
    std::string section;  // commands or subjects
    int place = 0;
    std::string label;
    std::string page;
    std::string behaviour;  // empty: the page is shown
    // Set when the behaviour field began with "self:". The prefix is cut off before the name is
    // checked.
    bool self_tested = false;
};

// One row of subtopics.txt: an answer accepted by the prompt of the behaviour named in owner, and
// the page that answer opens.
struct SubTopicRow {
    std::string owner;  // the behaviour that offers it
    std::string answer;
    int min_length = 0;
    std::string page;
};

// Reads and checks one page; nullopt when the file is missing.
std::optional<Page> load_page(const fs::path& pages_dir, const std::string& name) {
    // The file is pages_dir/name.txt, so a name containing slashes refers to a page in a
    // subfolder.
    Page page{name, pages_dir / (name + ".txt"), {}, false};
    const std::optional<std::string> text = read_file(page.file);
    if (!text) return std::nullopt;
    // A missing final newline is reported, but the last line is still read and checked.
    if (!text->empty() && text->back() != '\n') {
        fault(page.file.string(), "the last line has no line end");
    }
    std::size_t number = 0;
    std::size_t start = 0;
    // Splits on '\n' itself. A final newline ends the loop without adding an empty line: "a\nb\n"
    // gives two lines, and an empty file gives none.
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        const std::string line = text->substr(start, end - start);
        start = end + 1;
        ++number;
        const std::string where = at(page.file, number);
        // Notes too: the file reads like the screen in any editor.
        if (line.size() > kMaxLineWidth) {
            fault(where, "line is " + std::to_string(line.size()) + " columns wide; at most " +
                             std::to_string(kMaxLineWidth) + " fit");
        }
        // Marker lines are checked for width but not for tabs or control bytes. Comment markers
        // are dropped here and never reach the generated page.
        if (line.rfind(kMarkerLead, 0) == 0) {
            if (line.rfind(kComment, 0) == 0) continue;
            const bool menu_marker = line == kMenuCommands || line == kMenuSubjects;
            // The menu markers count as known only on the menu page. An unknown marker is reported
            // but still kept as a line.
            if (line != kMore && line != kMoreClear && !(menu_marker && name == kMenuPage)) {
                fault(where, "unknown marker '" + line + "' (known: '" + std::string(kMore) + "', '" +
                                 std::string(kMoreClear) + "', '" + std::string(kComment) + " ...')");
            }
            page.lines.push_back(line);
            continue;
        }
        // A line with a tab is reported once for the tab, even if it also holds other bad bytes. A
        // carriage return left by a CRLF file falls under the second check.
        if (line.find('\t') != std::string::npos) {
            fault(where, "a tab; the screen has no tab stops, write blanks");
        } else if (std::any_of(line.begin(), line.end(), [](char c) {
                       const auto u = static_cast<unsigned char>(c);
                       return u < 32 || u > 126;
                   })) {
            fault(where, "a character that is not printable ASCII (a carriage return?)");
        }
        page.lines.push_back(line);
    }
    return page;
}

// Reads rows in file order. A row with the wrong field count is skipped; any other faulty row is
// kept with defaults, so duplicate and place checks still see it.
std::vector<TopicRow> load_catalogue(const fs::path& file) {
    std::vector<TopicRow> rows;
    bool chain_started = false;
    for (const auto& [number, line] : table_rows(file)) {
        const std::string where = at(file, number);
        const std::vector<std::string> f = split_fields(line);
        if (f.size() != 6) {
            fault(where, "a row has 6 fields separated by '|': keyword | min | menu | label | page | behaviour");
            continue;
        }
        TopicRow row;
        row.where = where;
        row.keyword = f[0];
        const std::optional<int> min = to_int(f[1]);
        row.label = f[3];
        row.page = f[4];
        row.behaviour = f[5];
        // "self:HELP_X" becomes behaviour "HELP_X" with self_tested set.
        if (row.behaviour.rfind("self:", 0) == 0) {
            row.self_tested = true;
            row.behaviour.erase(0, 5);
        }
        if (row.keyword.empty() || row.keyword.size() > kMaxKeyword)
            fault(where, "the keyword must have 1 to 20 characters");
        // A keyword "Graf" accepts a minimum from 1 to 4. "0" or "5" is a fault, and min_length
        // then stays 0.
        if (!min || *min < 1 || static_cast<std::size_t>(*min) > row.keyword.size())
            fault(where, "the minimum must be a number from 1 to the keyword's length");
        else
            row.min_length = *min;
        std::istringstream menu(f[2]);
        std::string place;
        // Needs a section word followed by a number; any words after those two are ignored.
        if (!(menu >> row.section >> place) || (row.section != "commands" && row.section != "subjects") ||
            !to_int(place)) {
            fault(where, "the menu field is 'commands N' or 'subjects N'");
        } else {
            row.place = *to_int(place);
        }
        if (row.label.empty() || row.label.size() >= kLabelWidth)
            fault(where, "the menu label must have 1 to " + std::to_string(kLabelWidth - 1) + " characters");
        if (row.page.empty()) fault(where, "the row names no page");
        if (!row.behaviour.empty() && !is_identifier(row.behaviour))
            fault(where, "the behaviour must be the name of a procedure");
        // Once a row without "self:" has appeared, a later "self:" row is a fault. Self-tested
        // rows therefore form a prefix, whose count main uses to split the generated catalogue.
        if (row.self_tested && chain_started)
            fault(where, "self-tested rows come first: their procedures are offered every request first");
        if (!row.self_tested) chain_started = true;
        rows.push_back(row);
    }
    return rows;
}

// Same layout rules as the catalogue, with four fields. Rows with a bad minimum are kept with
// min_length 0.
std::vector<SubTopicRow> load_subtopics(const fs::path& file) {
    std::vector<SubTopicRow> rows;
    for (const auto& [number, line] : table_rows(file)) {
        const std::string where = at(file, number);
        const std::vector<std::string> f = split_fields(line);
        if (f.size() != 4) {
            fault(where, "a row has 4 fields separated by '|': behaviour | answer | min | page");
            continue;
        }
        SubTopicRow row{f[0], f[1], 0, f[3]};
        const std::optional<int> min = to_int(f[2]);
        if (!is_identifier(row.owner)) fault(where, "the first field is the behaviour that offers the page");
        if (row.answer.empty() || row.answer.size() > kMaxKeyword)
            fault(where, "the answer must have 1 to 20 characters");
        if (!min || *min < 1 || static_cast<std::size_t>(*min) > row.answer.size())
            fault(where, "the minimum must be a number from 1 to the answer's length");
        else
            row.min_length = *min;
        rows.push_back(row);
    }
    return rows;
}

// The menu lines of one section: labels in catalogue place order, four to a line, no trailing
// blanks.
std::vector<std::string> menu_grid(const std::vector<TopicRow>& rows, const std::string& section) {
    std::vector<const TopicRow*> in_section;
    for (const TopicRow& row : rows)
        if (row.section == section) in_section.push_back(&row);
    // stable_sort keeps catalogue order among rows with equal places, so the duplicate check below
    // names the earlier of the two rows.
    std::stable_sort(in_section.begin(), in_section.end(),
                     [](const TopicRow* a, const TopicRow* b) { return a->place < b->place; });
    for (std::size_t i = 1; i < in_section.size(); ++i)
        if (in_section[i]->place == in_section[i - 1]->place)
            fault(in_section[i]->where, "menu place " + section + " " + std::to_string(in_section[i]->place) +
                                            " is taken by " + in_section[i - 1]->keyword);
    std::vector<std::string> lines;
    // Before each label after the first, the line is padded to that label's slot start: after
    // "Inscribe" (8 characters), resize pads to 20, so "Purge" starts at column 21. This relies on
    // labels being under 20 characters, since resize would cut a longer one. Nothing is padded
    // after the last label.
    for (std::size_t i = 0; i < in_section.size(); i += kLabelsPerLine) {
        std::string line;
        for (std::size_t j = i; j < std::min(i + kLabelsPerLine, in_section.size()); ++j) {
            if (j > i) line.resize((j - i) * kLabelWidth, ' ');
            line += in_section[j]->label;
        }
        lines.push_back(line);
    }
    return lines;
}

// Quotes text as a C++ literal, escaping backslash and double quote. Each newline becomes \n and
// closes the literal, and the next literal starts on a new source line, since adjacent literals
// join: "a\nb" becomes "a\n" then "b". Other bytes are copied unchanged.
std::string cpp_string(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n\"\n    \""; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Every line, including the last, ends in a newline, so a non-empty page's text always ends in
// '\n'.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Truncates the file and writes it. The stream is tested only after close, so a failed open, write
// or final flush all lead to the same message.
bool write_file(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
        std::cerr << file.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

// The completion's topic words: of each keyword the text before its first blank, when that
// word alone reaches the keyword (the command line takes one word only).
std::string completion_words(const std::vector<TopicRow>& rows) {
    // The set drops duplicates after lower-casing and keeps the words sorted.
    std::set<std::string> words;
    for (const TopicRow& row : rows) {
        // Keyword "Batch files" with minimum 5 gives "batch", which is 5 characters, reaches the
        // minimum and is kept. With a minimum of 7, the word alone could not select the row and is
        // left out.
        const std::string word = row.keyword.substr(0, row.keyword.find(' '));
        if (static_cast<int>(word.size()) >= row.min_length) words.insert(lower(word));
    }
    std::string text;
    std::size_t width = 0;
    // Joins the words with blanks and breaks the line before it would pass 90 characters. A single
    // word longer than that still gets a line of its own.
    for (const std::string& word : words) {
        if (width > 0 && width + 1 + word.size() > 90) {
            text += '\n';
            width = 0;
        } else if (width > 0) {
            text += ' ';
            ++width;
        }
        text += word;
        width += word.size();
    }
    return text;
}

}  // namespace

// Exits with 2 for a wrong argument count, and with 1 for faults or a failed write. Nothing is
// written until every table, page and menu check has run.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: grafdoc_pagegen PAGES_DIR OUT_CPP [COMPLETION_TEMPLATE COMPLETION_OUT]\n";
        return 2;
    }
    const fs::path pages_dir = argv[1];
    const fs::path catalogue_file = pages_dir / "catalogue.txt";
    const fs::path subtopics_file = pages_dir / "subtopics.txt";

    std::vector<TopicRow> topics = load_catalogue(catalogue_file);
    const std::vector<SubTopicRow> subtopics = load_subtopics(subtopics_file);

    std::map<std::string, Page> pages;
    // Loads each page at most once, so rows sharing a page share one kPages entry. A missing page
    // is reported at the row that named it.
    auto use_page = [&](const std::string& name, const std::string& where) -> bool {
        if (auto found = pages.find(name); found != pages.end()) return true;
        std::optional<Page> page = load_page(pages_dir, name);
        if (!page) {
            fault(where, "the row's page " + (pages_dir / (name + ".txt")).string() + " does not exist");
            return false;
        }
        pages.emplace(name, std::move(*page));
        return true;
    };

    std::set<std::string> keywords;
    std::set<std::string> behaviours;
    for (const TopicRow& row : topics) {
        // Keywords are compared lower-cased, so two rows differing only in case collide.
        if (!keywords.insert(lower(row.keyword)).second) fault(row.where, "the keyword is in the catalogue twice");
        // The behaviour set both becomes the forward declarations and is what sub-topic owners are
        // checked against.
        if (!row.behaviour.empty()) behaviours.insert(row.behaviour);
        // An empty page name was already reported in load_catalogue, so such a row is skipped
        // here.
        if (!row.page.empty()) use_page(row.page, row.where);
    }
    for (const SubTopicRow& row : subtopics) {
        if (!behaviours.count(row.owner))
            fault(subtopics_file.string(), row.owner + " is not the behaviour of a catalogue row");
        // A sub-topic's page is loaded even when its owner is unknown, so faults in the page
        // itself are still reported.
        use_page(row.page, subtopics_file.string() + " (" + row.owner + " " + row.answer + ")");
    }

    // The menu page, with the two label grids in place of their markers.
    std::optional<Page> menu = load_page(pages_dir, std::string(kMenuPage));
    std::vector<std::string> menu_lines;
    if (!menu) {
        fault((pages_dir / (std::string(kMenuPage) + ".txt")).string(), "the menu page does not exist");
    } else {
        for (const std::string& line : menu->lines) {
            // Each marker line is replaced by its whole grid, so a marker repeated in the page
            // inserts the grid again.
            if (line == kMenuCommands || line == kMenuSubjects) {
                const auto grid = menu_grid(topics, line == kMenuCommands ? "commands" : "subjects");
                menu_lines.insert(menu_lines.end(), grid.begin(), grid.end());
            } else {
                menu_lines.push_back(line);
            }
        }
    }

    // A page that no row shows is a page nobody can read: most likely a misspelt row.
    std::error_code error;
    // The error_code overloads make an unreadable folder end the walk and come out as one fault,
    // rather than as an exception.
    for (fs::recursive_directory_iterator it(pages_dir, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
        // Names are relative paths without ".txt" and with forward slashes, matching how rows name
        // pages: "sub/x.txt" gives "sub/x".
        std::string name = fs::relative(it->path(), pages_dir).replace_extension().generic_string();
        // These three files are loaded on their own paths, so they are never expected in pages.
        if (name == "catalogue" || name == "subtopics" || name == kMenuPage) continue;
        if (!pages.count(name)) fault(it->path().string(), "no catalogue row shows this page");
    }
    if (error) fault(pages_dir.string(), error.message());

    // Returning here leaves any earlier output files untouched.
    if (g_faults > 0) {
        std::cerr << "grafdoc_pagegen: " << g_faults << " fault(s) in the help pages\n";
        return 1;
    }

    // Position of each page in kPages, in the map's name order. It turns a row's page name into
    // &kPages[i].
    std::map<std::string, std::size_t> index;
    std::string out =
        "// Generated by grafdoc_pagegen from grafdoc/pages; edit the pages and the catalogue there.\n"
        "#include \"grafdoc/catalogue.h\"\n\n"
        "namespace grafdoc {\n\n";
    // Declares every behaviour so that its name can stand in the tables below as a function
    // pointer.
    for (const std::string& behaviour : behaviours) out += "void " + behaviour + "();\n";
    out += "\nnamespace {\n\nconstexpr Page kPages[] = {\n";
    for (const auto& [name, page] : pages) {
        // Since C++17 the right side of an assignment is evaluated first, so size() is read before
        // operator[] inserts name: the first page gets 0, the second 1.
        index[name] = index.size();
        out += "    {\"" + name + "\",\n    " + cpp_string(joined(page.lines)) + "},\n";
    }
    out += "};\n\nconstexpr Page kMenu = {\"" + std::string(kMenuPage) + "\",\n    " + cpp_string(joined(menu_lines)) +
           "};\n\n";
    out += "constexpr CatalogueRow kCatalogue[] = {\n";
    // Counts the self-tested rows, which load_catalogue has kept at the front of the table.
    std::size_t self_tested = 0;
    for (const TopicRow& row : topics) {
        if (row.self_tested) ++self_tested;
        // index[row.page] always names a loaded page here, because a row whose page was missing or
        // empty would have stopped the run at the fault check.
        out += "    {" + cpp_string(row.keyword) + ", " + std::to_string(row.min_length) + ", " +
               cpp_string(row.label) + ", &kPages[" + std::to_string(index[row.page]) + "], " +
               (row.behaviour.empty() ? "nullptr" : row.behaviour) + ", " + (row.self_tested ? "true" : "false") +
               "},\n";
    }
    out += "};\n\nconstexpr SubTopicRow kSubTopics[] = {\n";
    for (const SubTopicRow& row : subtopics) {
        out += "    {" + row.owner + ", " + cpp_string(row.answer) + ", " + std::to_string(row.min_length) +
               ", &kPages[" + std::to_string(index[row.page]) + "]},\n";
    }
    out += "};\n\n}  // namespace\n\n";
    out += "std::span<const Page> pages() { return kPages; }\n";
    out += "const Page& menu_page() { return kMenu; }\n";
    out += "std::span<const CatalogueRow> catalogue() { return kCatalogue; }\n";
    // Both spans split the catalogue at the boundary load_catalogue enforced. With 3 "self:" rows,
    // rows 0 to 2 are self-tested keywords and the rest form the dispatch chain.
    out += "std::span<const CatalogueRow> self_tested_keywords() { return catalogue().first(" +
           std::to_string(self_tested) + "); }\n";
    out += "std::span<const CatalogueRow> dispatch_chain() { return catalogue().subspan(" +
           std::to_string(self_tested) + "); }\n";
    out += "std::span<const SubTopicRow> subtopics() { return kSubTopics; }\n\n";
    out += "}  // namespace grafdoc\n";
    // OUT_CPP is written first, so a later completion failure still leaves the new source in
    // place.
    if (!write_file(argv[2], out)) return 1;

    if (argc == 5) {
        const std::optional<std::string> templ = read_file(argv[3]);
        constexpr std::string_view kSlot = "@GRAFDOC_TOPIC_WORDS@";
        // An unreadable template leaves slot at npos, so both cases share one message.
        const std::size_t slot = templ ? templ->find(kSlot) : std::string::npos;
        if (slot == std::string::npos) {
            std::cerr << argv[3] << ": missing, or without " << kSlot << '\n';
            return 1;
        }
        std::string completion = *templ;
        // Only the first occurrence of the slot is replaced.
        completion.replace(slot, kSlot.size(), completion_words(topics));
        if (!write_file(argv[4], completion)) return 1;
    }
    return 0;
}
