#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/terminal.h"

namespace platform {

namespace {
constexpr unsigned char kEsc = 27;
constexpr int kCtrlAtScan = 3;

void push_extended(std::deque<Key>& out, int scan) { out.push_back(Key::extended(scan)); }
void push_character(std::deque<Key>& out, int c) { out.push_back(Key::character(c)); }

// Final byte of "ESC [ A" style and "ESC O A" style sequences.
int scan_of_letter(char c) {
    switch (c) {
        case 'A': return scan::Up;
        case 'B': return scan::Down;
        case 'C': return scan::Right;
        case 'D': return scan::Left;
        case 'H': return scan::Home;
        case 'F': return scan::End;
        case 'P': return scan::kF1;
        case 'Q': return scan::kF1 + 1;
        case 'R': return scan::kF1 + 2;
        case 'S': return scan::kF1 + 3;
        default: return -1;
    }
}

// "ESC [ n ~" as xterm, tmux and the Linux console send them.
int scan_of_tilde(int n) {
    switch (n) {
        case 1:
        case 7: return scan::Home;
        case 2: return scan::Insert;
        case 3: return scan::Delete;
        case 4:
        case 8: return scan::End;
        case 5: return scan::PageUp;
        case 6: return scan::PageDown;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return scan::kF1 + (n - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return scan::kF1 + 5 + (n - 17);
        case 23: return scan::kF11;
        case 24: return scan::kF12;
        default: return -1;
    }
}

bool is_csi_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
}  // namespace

void KeyDecoder::finish(std::deque<Key>& out) {
    // buf_ holds a complete sequence: ESC '[' params final, or ESC 'O' final.
    const char kind = buf_[1];
    const char final = buf_.back();
    int scan = -1;
    if (kind == 'O') {
        scan = scan_of_letter(final);
    } else if (buf_.size() == 4 && buf_[2] == '[') {
        // Linux console F1..F5: ESC [ [ A..E
        if (final >= 'A' && final <= 'E') scan = scan::kF1 + (final - 'A');
    } else if (final == '~') {
        // First parameter only; modifiers (";5") are ignored. A sequence can
        // carry fourteen digits; held at 1000, no known key is reached and
        // the int cannot overflow.
        int n = 0;
        for (std::size_t i = 2; i < buf_.size() && buf_[i] >= '0' && buf_[i] <= '9'; ++i) {
            n = std::min(n * 10 + (buf_[i] - '0'), 1000);
        }
        scan = scan_of_tilde(n);
    } else {
        scan = scan_of_letter(final);
    }
    if (scan >= 0) push_extended(out, scan);
    buf_.clear();
}

// True when the byte was taken as part of a non-ASCII character.
bool KeyDecoder::feed_utf8(unsigned char byte, Clock::time_point now, std::deque<Key>& out) {
    const bool continuation = (byte & 0xC0) == 0x80;
    if (utf8_left_ > 0) {
        if (continuation) {
            if (--utf8_left_ == 0) push_character(out, kNonAsciiKey);
            return true;
        }
        // Cut short: what came is one character, the byte starts something new.
        utf8_left_ = 0;
        push_character(out, kNonAsciiKey);
    }
    if (byte < 0x80) return false;
    if (byte >= 0xC2 && byte <= 0xDF)
        utf8_left_ = 1;
    else if (byte >= 0xE0 && byte <= 0xEF)
        utf8_left_ = 2;
    else if (byte >= 0xF0 && byte <= 0xF4)
        utf8_left_ = 3;
    else
        push_character(out, kNonAsciiKey);  // a stray byte is a character of its own
    if (utf8_left_ > 0) started_ = now;
    return true;
}

void KeyDecoder::feed(unsigned char byte, Clock::time_point now, std::deque<Key>& out) {
    if (whole_characters_ && buf_.empty() && (utf8_left_ > 0 || byte >= 0x80)) {
        if (feed_utf8(byte, now, out)) {
            last_was_cr_ = false;
            return;
        }
    }
    if (!buf_.empty()) {
        if (buf_.size() == 1) {  // after ESC
            if (byte == '[' || byte == 'O') {
                buf_.push_back(static_cast<char>(byte));
                return;
            }
            // Esc followed by another key (Alt+key, or Esc typed just before it): two keys.
            buf_.clear();
            push_character(out, kEsc);
            feed(byte, now, out);
            return;
        }
        if (buf_[1] == 'O') {
            buf_.push_back(static_cast<char>(byte));
            finish(out);
            return;
        }
        // CSI: parameters and intermediates until a final byte. "ESC [ [" waits for one more.
        buf_.push_back(static_cast<char>(byte));
        if (buf_.size() == 3 && byte == '[') return;
        if (is_csi_final(byte) && !(buf_.size() == 3 && byte == '['))
            finish(out);
        else if (buf_.size() > 16)
            buf_.clear();  // not a key we know; drop it
        return;
    }
    switch (byte) {
        case kEsc:
            buf_.assign(1, static_cast<char>(byte));
            started_ = now;
            break;
        case '\r':
            push_character(out, 13);
            last_was_cr_ = true;
            return;
        case '\n':
            // A line end from a pipe or file is Enter; the LF of a CR LF pair is not a second one.
            if (!last_was_cr_) push_character(out, 13);
            last_was_cr_ = false;
            return;
        case 127:
        case 8: push_character(out, 8); break;
        case 0:
            // Ctrl-@ (Ctrl-Space). Passed on as a bare 0 it would read as the
            // prefix of an extended key and take the next key for its scan
            // code; the DOS keyboard gives it as the extended key 0, 3.
            push_extended(out, kCtrlAtScan);
            break;
        default: push_character(out, byte); break;
    }
    last_was_cr_ = false;
}

void KeyDecoder::timeout(Clock::time_point now, std::deque<Key>& out, bool force) {
    if (!pending()) return;
    if (!force && now < deadline()) return;
    if (utf8_left_ > 0) {
        utf8_left_ = 0;
        push_character(out, kNonAsciiKey);
        return;
    }
    if (buf_.size() == 1) push_character(out, kEsc);
    buf_.clear();
}

Keyboard::Keyboard(int fd) : fd_(fd), decoder_(is_terminal(fd)) {}

bool Keyboard::fill(int timeout_ms) {
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, timeout_ms);
    const auto now = KeyDecoder::Clock::now();
    if (r > 0) {
        unsigned char buf[256];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i) decoder_.feed(buf[i], now, keys_);
            return true;
        }
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            eof_ = true;
            decoder_.timeout(now, keys_, true);
        }
        return false;
    }
    decoder_.timeout(now, keys_);
    return false;
}

Key Keyboard::read_key(const std::function<void()>& idle) {
    bool drawn = false;
    unsigned drawn_at = 0;
    while (keys_.empty()) {
        if (eof_) return Key::character(kEsc);
        if (!decoder_.pending() && (!drawn || screen_changes() != drawn_at)) {
            drawn_at = screen_changes();
            if (idle) idle();
            drawn = true;
        }
        int wait = -1;
        if (decoder_.pending()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(decoder_.deadline() - KeyDecoder::Clock::now());
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        fill(wait);
    }
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
}

bool Keyboard::key_waiting() {
    if (!keys_.empty()) return true;
    if (eof_) return false;
    while (fill(0)) {}
    if (keys_.empty() && decoder_.pending()) {
        // Half a sequence: wait for the rest, or for the timeout that makes it a lone Esc.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(decoder_.deadline() - KeyDecoder::Clock::now());
        fill(static_cast<int>(std::max<long long>(0, left.count())));
        if (decoder_.pending()) decoder_.timeout(KeyDecoder::Clock::now() + KeyDecoder::kEscTimeout, keys_);
    }
    return !keys_.empty();
}

}  // namespace platform
