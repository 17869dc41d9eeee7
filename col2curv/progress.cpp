#include "col2curv/progress.h"

#include "datasubs/option_menu.h"
#include "platform/terminal.h"

#include <string>

namespace {

constexpr std::chrono::milliseconds kQuietTime{1000};
constexpr std::chrono::milliseconds kRedraw{200};
// The clock is read after this many lines or this many bytes, whichever comes first.
constexpr int kLinesPerLook = 512;
constexpr std::uint64_t kBytesPerLook = std::uint64_t{1} << 20;

constexpr char kErase[] = "\r\x1b[K";

void WRITE_ERR(const std::string& text)
{
    platform::write_all(platform::kStandardError, text);  // a progress line is not worth a failed run
}

}  // namespace

PROGRESS::PROGRESS() : enabled_(platform::is_terminal(platform::kStandardError)), start_(Clock::now())
{
    if (!enabled_) return;
    next_draw_ = start_ + kQuietTime;
    SET_OPTION_MENU_PROLOGUE([this] { CLEAR(); });
    // A signal ends the run without unwinding; the line goes with the terminal's reset, written
    // to standard output, so only where that is a terminal as well.
    if (platform::is_terminal(platform::kStandardOutput)) platform::set_output_reset(kErase);
}

PROGRESS::~PROGRESS()
{
    if (!enabled_) return;
    CLEAR();
    SET_OPTION_MENU_PROLOGUE({});
}

void PROGRESS::START_PASS(int pass, int passes, std::uint64_t input_size)
{
    pass_ = pass;
    passes_ = passes;
    size_ = input_size;
    lines_to_skip_ = 0;
    next_offset_ = 0;
}

void PROGRESS::CLEAR()
{
    if (!shown_) return;
    WRITE_ERR(kErase);
    shown_ = false;
}

void PROGRESS::UPDATE(std::uint64_t offset)
{
    lines_to_skip_ = kLinesPerLook;
    next_offset_ = offset + kBytesPerLook;
    const Clock::time_point now = Clock::now();
    if (now < next_draw_) return;
    next_draw_ = now + kRedraw;
    std::string text = "\rcol2curv: pass " + std::to_string(pass_) + " of " + std::to_string(passes_);
    if (size_ > 0) {
        const std::uint64_t percent = offset >= size_ ? 100 : offset * 100 / size_;
        text += ", " + std::to_string(percent) + "% of the input read";
    }
    WRITE_ERR(text + "\x1b[K");
    shown_ = true;
}
