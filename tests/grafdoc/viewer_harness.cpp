/*
 * Drives the viewer's topic code in process and turns what it writes into pages: run_pages builds
 * a Viewer with scripted keys, calls a handler made by topic or graf_option, and splits the
 * recorded transcript at page breaks and window clears.
 */
#include "viewer_harness.h"

#include <gtest/gtest.h>

#include "grafdoc/catalogue.h"
#include "grafdoc/grafdoc.h"
#include "grafdoc/topics.h"

namespace grafdoc::test {

// Keys are queued first, then these shared variables are reset, so each Viewer starts from the
// same values whatever an earlier Viewer left.
Viewer::Viewer(std::string_view script) {
    keys.push_text(script);
    TOPIC = "";
    SUBTOPIC = "";
    KEY = 0;
    VALID = false;
    ESC = 27;
}

std::vector<std::string> Viewer::rows() const {
    std::vector<std::string> r;
    for (int i = 1; i <= platform::kScreenRows; ++i) r.push_back(row(i));
    return r;
}

std::function<void()> topic(std::string request) {
    return [request = std::move(request)] {
        TOPIC = request;
        serve_request();
    };
}

std::function<void()> graf_option(std::string_view answer) {
    for (const SubTopicRow& row : subtopics()) {
        if (row.owner == MAINGRAFDOC && row.answer == answer) return [page = row.page] { write_page(*page); };
    }
    // With no matching row the failure is recorded and an empty handler returned, so the caller's
    // run still completes.
    ADD_FAILURE() << "no GRAF option page for " << answer;
    return [] {};
}

std::vector<Page> run_pages(const std::function<void()>& handler, std::string_view script) {
    Viewer v(script);
    // With no script, 40 Spaces answer up to 40 page breaks; a topic that waits for more ends in
    // OutOfKeys.
    if (script.empty())
        for (int i = 0; i < 40; ++i) v.keys.push(' ');
    HEADER("GRAFDOC  V 3.5");
    // Started after HEADER, so what HEADER writes falls on no page.
    v.start_transcript();
    try {
        handler();
    } catch (const ProgramEnd&) {
    } catch (const OutOfKeys&) {
        ADD_FAILURE() << "the topic waited for more keys than its row gives";
    }
    v.con.record_break();  // flushes a last line written without a line end

    std::vector<Page> pages(1);
    bool after_break = false;
    for (const TranscriptEvent& e : v.transcript()) {
        switch (e.kind) {
            case TranscriptEvent::Line:
                pages.back().lines.push_back(e.text);
                after_break = false;
                break;
            case TranscriptEvent::Clear:
                // after_break stops a clear that directly follows a break from opening another
                // page: Line, Break, Clear, Line gives two pages, the second marked cleared.
                if (!pages.back().lines.empty() && !after_break) pages.emplace_back();
                pages.back().cleared = true;
                break;
            case TranscriptEvent::Break:
                if (!pages.back().lines.empty()) {
                    pages.emplace_back();
                    after_break = true;
                }
                break;
        }
    }
    // Drops the empty page that a final break leaves open.
    if (pages.back().lines.empty() && pages.size() > 1) pages.pop_back();
    return pages;
}

}  // namespace grafdoc::test
