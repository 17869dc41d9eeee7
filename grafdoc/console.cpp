#include "grafdoc/console.h"

namespace grafdoc {

namespace {
Console* g_console = nullptr;
}

platform::Key ScriptedKeys::read_key(const std::function<void()>& idle) {
    if (keys_.empty()) throw OutOfKeys{};
    if (idle) idle();
    const platform::Key k = keys_.front();
    keys_.pop_front();
    return k;
}

void Console::write(std::string_view text) {
    screen.write(text);
    if (transcript_ && !suppressed_) line_ += text;
    if (plain) plain(text);
}

void Console::line_end() {
    screen.line_end();
    if (transcript_ && !suppressed_) {
        transcript_->push_back({TranscriptEvent::Line, line_});
        line_.clear();
    }
    if (plain) plain("\n");
}

void Console::clear_window() {
    screen.clear_window();
    if (transcript_) {
        if (!line_.empty()) transcript_->push_back({TranscriptEvent::Line, line_});
        line_.clear();
        transcript_->push_back({TranscriptEvent::Clear, {}});
    }
}

void Console::record_break() {
    if (transcript_) {
        if (!line_.empty()) transcript_->push_back({TranscriptEvent::Line, line_});
        line_.clear();
        transcript_->push_back({TranscriptEvent::Break, {}});
    }
}

platform::Key Console::read_key() {
    return keys_.read_key([this] {
        if (present) present(screen);
    });
}

Console& console() { return *g_console; }

ConsoleScope::ConsoleScope(Console& c) : previous_(g_console) { g_console = &c; }
ConsoleScope::~ConsoleScope() { g_console = previous_; }

}  // namespace grafdoc
