/*
 * Finds the help pages that mention a word in any letter case. search_help walks the catalogue,
 * testing each topic page and the sub-topic pages its behaviour owns. Each page yields at most one
 * hit: its first matching line, with leading blanks removed.
 */
#include "grafdoc/search.h"

#include <algorithm>
#include <optional>

#include "grafdoc/catalogue.h"

namespace grafdoc {

namespace {

// Folds only ASCII A to Z; every other byte must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool holds(std::string_view line, std::string_view word) {
    return std::search(line.begin(), line.end(), word.begin(), word.end(),
                       [](char a, char b) { return lower(a) == lower(b); }) != line.end();
}

std::optional<std::string> first_line_holding(const Page& page, std::string_view word) {
    std::optional<std::string> found;
    for_each_text_line(page, [&](std::string_view line) {
        if (found || !holds(line, word)) return;
        // On an all-blank line, find_first_not_of gives npos; clamping it to the size leaves an
        // empty string.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        found = std::string(line);
    });
    return found;
}

}  // namespace

std::vector<SearchHit> search_help(std::string_view word) {
    std::vector<SearchHit> hits;
    auto look = [&](const Page& page, std::string request) {
        if (auto line = first_line_holding(page, word)) hits.push_back({std::move(request), std::move(*line)});
    };
    for (const CatalogueRow& row : catalogue()) {
        look(*row.page, std::string(row.keyword));
        if (!row.behaviour) continue;
        for (const SubTopicRow& sub : subtopics())
            if (sub.owner == row.behaviour) look(*sub.page, std::string(row.keyword) + " " + std::string(sub.answer));
    }
    return hits;
}

}  // namespace grafdoc
