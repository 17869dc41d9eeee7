#include "col2curv/progress.h"

#include "datasubs/option_menu.h"
#include "platform/terminal.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr std::chrono::milliseconds kQuietTime{1000};
constexpr std::chrono::milliseconds kRedraw{200};
// The clock is read after this many lines or this many bytes, whichever comes first.
constexpr int kLinesPerLook = 512;
constexpr std::uint64_t kBytesPerLook = std::uint64_t{1} << 20;

void write_err(std::string_view text) {
    platform::write_all(platform::kStandardError, text);  // a progress line is not worth a failed run
}

}  // namespace

Progress::Progress()
    : enabled_(platform::is_terminal(platform::kStandardError)),
      start_(Clock::now()),
      erase_(platform::kStandardError, platform::SignalText::OnStop::Clear) {
    if (!enabled_) return;
    next_draw_ = start_ + kQuietTime;
    set_option_menu_prologue([this] { clear(); });
}

Progress::~Progress() {
    if (!enabled_) return;
    clear();
    set_option_menu_prologue({});
}

void Progress::start_pass(int pass, int passes, std::uint64_t input_size) {
    pass_ = pass;
    passes_ = passes;
    size_ = input_size;
    lines_to_skip_ = 0;
    next_offset_ = 0;
}

// The line is shown exactly while its erasure waits for a signal: Ctrl-Z erases it too.
void Progress::clear() {
    if (!erase_.is_set()) return;
    erase_.clear();
    if (platform::is_foreground(platform::kStandardError)) write_err(platform::erase_line_sequence());
}

void Progress::update(std::uint64_t offset) {
    lines_to_skip_ = kLinesPerLook;
    next_offset_ = offset + kBytesPerLook;
    const Clock::time_point now = Clock::now();
    if (now < next_draw_) return;
    next_draw_ = now + kRedraw;
    // In the background the terminal is the shell's.
    if (!platform::is_foreground(platform::kStandardError)) return;
    if (platform::screen_changes() != measured_at_ || width_ == 0) {
        measured_at_ = platform::screen_changes();
        int rows = 0;
        platform::terminal_size(platform::kStandardError, rows, width_);
    }
    std::string text = "col2curv: pass " + std::to_string(pass_) + " of " + std::to_string(passes_);
    if (size_ > 0) {
        const std::uint64_t percent = offset >= size_ ? 100 : offset * 100 / size_;
        text += ", " + std::to_string(percent) + "% of the input read";
    }
    // Never into the last column: the line must not wrap, or each redraw leaves a line behind.
    text.resize(std::min(text.size(), static_cast<std::size_t>(std::max(width_ - 1, 0))));
    erase_.set(platform::erase_line_sequence());
    write_err(std::string(platform::erase_line_sequence()) + text);
}
