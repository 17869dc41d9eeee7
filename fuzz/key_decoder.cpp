// The terminal key decoder on arbitrary bytes with arbitrary time gaps.
//
// Each input byte pair is (byte, timing): the timing byte gives the gap since
// the previous byte and whether the reader's timeout check runs before it.
// Checked: every key is a character 1..255 or an extended key with a scan code
// 1..255, also after the end-of-input flush; the pending bytes never outlive
// their deadline once the timeout has looked at them; and however the bytes
// come, the decoder never holds more than one sequence's worth of them.
#include <deque>
#include <string>

#include "fuzz_support.h"
#include "platform/keyboard.h"

namespace {

using platform::KeyDecoder;
using std::chrono::milliseconds;

// Bytes the decoder may keep before a sequence must be finished or dropped:
// Esc, '[', and fourteen more.
constexpr int kMaxPendingFeeds = 16;

constexpr milliseconds kGaps[] = {milliseconds(0),  milliseconds(1),  milliseconds(10),  milliseconds(49),
                                  milliseconds(50), milliseconds(51), milliseconds(200), milliseconds(100000)};

// Checks the keys from checked on: characters 1..255, extended keys with a scan code 1..255.
void check_keys(const std::deque<platform::Key>& keys, std::size_t& checked, const std::string& input) {
    for (; checked < keys.size(); ++checked) {
        const platform::Key key = keys[checked];
        fuzz::check(key.code >= 0 && key.code <= 255, "key code out of range", input);
        if (key.is_extended())
            fuzz::check(key.scan >= 1 && key.scan <= 255, "an extended key without a scan code", input);
        else
            fuzz::check(key.scan == 0, "a character with a scan code", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    KeyDecoder decoder;
    std::deque<platform::Key> keys;
    KeyDecoder::Clock::time_point now{};
    int pending_feeds = 0;
    std::size_t checked = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const unsigned char byte = data[i];
        const unsigned char timing = data[i + 1];
        now += kGaps[timing & 7];
        if (timing & 8) {
            const bool was_pending = decoder.pending();
            const auto deadline = decoder.deadline();
            decoder.timeout(now, keys);
            if (was_pending && now >= deadline) fuzz::check(!decoder.pending(), "pending past its deadline", input);
            if (!decoder.pending()) pending_feeds = 0;
            check_keys(keys, checked, input);
        }
        const std::size_t before = keys.size();
        const bool was_pending = decoder.pending();
        decoder.feed(byte, now, keys);
        if (decoder.pending()) {
            if (keys.size() != before || !was_pending) pending_feeds = 0;
            ++pending_feeds;
            fuzz::check(pending_feeds <= kMaxPendingFeeds, "the decoder keeps bytes without end", input);
        } else {
            pending_feeds = 0;
        }
        check_keys(keys, checked, input);
    }
    decoder.timeout(now, keys, true);
    fuzz::check(!decoder.pending(), "bytes kept after the end-of-input flush", input);
    check_keys(keys, checked, input);
    return 0;
}
