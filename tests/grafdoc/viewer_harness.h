// Runs the real viewer code in process against the screen model, with scripted keys.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grafdoc/console.h"
#include "grafdoc/helpsubs.h"
#include "doubles.h"

namespace grafdoc::test {

// A console with scripted keys, installed for the lifetime of the object; the shared variables
// start as the program sets them. Keys in `script`: "\x1b" is Esc, "\r" Enter, "\b" Backspace;
// extended keys are pushed with keys.push_extended().
struct Viewer {
    explicit Viewer(std::string_view script = {});
    ScriptedKeys keys;
    Console con{keys};
    ConsoleScope scope{con};
    // Records from here on what the viewer writes.
    void start_transcript() {
        transcript_.emplace();
        con.observer = &*transcript_;
    }
    const std::vector<TranscriptEvent>& transcript() const { return transcript_->events(); }
    // Rows 1..25 of the screen as text, trailing blanks removed.
    std::vector<std::string> rows() const;
    std::string row(int r) const { return con.screen.row_text(r); }

private:
    std::optional<Transcript> transcript_;
};

// One page as a topic wrote it: lines between page breaks (or window clears).
struct Page {
    bool cleared = false;  // the window was cleared right before the page
    std::vector<std::string> lines;
};

// Runs `handler` with the given keys (default: a Space for every page break) and splits what it
// wrote into pages. A page starts at the topic's start, after each page break, and at each
// window clear (a clear right after a break belongs to the page that follows the break).
std::vector<Page> run_pages(const std::function<void()>& handler, std::string_view script = {});

// What the request loop does with `request` typed at the prompt: every topic it opens.
std::function<void()> topic(std::string request);
// One of the GRAF topic's option pages, as the sub-topic loop writes it after clearing the window.
std::function<void()> graf_option(std::string_view answer);

// The expected shape of one page. `first` is the page's first line (checked when not empty).
struct PageSpec {
    int lines;
    bool clears;
    std::string first = {};
};

struct TopicPages {
    std::string name;
    std::function<void()> handler;
    std::vector<PageSpec> pages;
    std::string keys = {};  // keys for the run; empty: a Space at every page break
};

// The shape of every help page (tests/grafdoc/page_shapes.cpp).
std::vector<TopicPages> page_shapes();

}  // namespace grafdoc::test
