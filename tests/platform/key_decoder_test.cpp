// The key decoder as a table of bytes -> keys, with time injected. The tables write a key as
// the DOS codes: a character as its code, an extended key as 0 and its scan code.
#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace platform {
namespace {

using Clock = KeyDecoder::Clock;
using std::chrono::milliseconds;

// The bytes are fed in order. The expected keys are the flat list that codes() builds, so an
// extended key takes two entries in it.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
};

// Each key adds its code, and an extended key also adds its scan, so a whole decode can be
// compared with a single vector equality.
std::vector<int> codes(const std::deque<Key>& keys) {
    std::vector<int> v;
    for (const Key& k : keys) {
        v.push_back(k.code);
        if (k.is_extended()) v.push_back(k.scan);
    }
    return v;
}

// Before each byte, timeout() runs at the current time, so a pending Esc older than gap is
// resolved before the byte arrives. With the default gap of 0 the clock never moves, and every
// byte of an escape sequence stays together. The last call, a second later, releases whatever is
// still pending, such as the lone Esc that "esc alone" expects as 27.
std::vector<int> decode(const std::string& bytes, milliseconds gap = milliseconds(0)) {
    KeyDecoder d;
    std::deque<Key> out;
    Clock::time_point t{};
    for (unsigned char b : bytes) {
        d.timeout(t, out);
        d.feed(b, t, out);
        t += gap;
    }
    d.timeout(t + milliseconds(1000), out);
    return codes(out);
}

// For example, "\x1b[B" is held until the B completes it and then comes out as {0, scan::Down},
// while "\x1b[99~x" yields nothing for the unknown sequence and 'x' on its own.
TEST(KeyDecoder, SequencesBecomeExtendedKeys) {
    const DecodeCase cases[] = {
        {"up", "\x1b[A", {0, scan::Up}},
        {"down", "\x1b[B", {0, scan::Down}},
        {"right", "\x1b[C", {0, scan::Right}},
        {"left", "\x1b[D", {0, scan::Left}},
        {"home csi", "\x1b[H", {0, scan::Home}},
        {"end csi", "\x1b[F", {0, scan::End}},
        {"home ss3", "\x1bOH", {0, scan::Home}},
        {"end ss3", "\x1bOF", {0, scan::End}},
        {"left ss3", "\x1bOD", {0, scan::Left}},
        {"home tmux", "\x1b[1~", {0, scan::Home}},
        {"insert", "\x1b[2~", {0, scan::Insert}},
        {"delete", "\x1b[3~", {0, scan::Delete}},
        {"end tmux", "\x1b[4~", {0, scan::End}},
        {"page up", "\x1b[5~", {0, scan::PageUp}},
        {"page down", "\x1b[6~", {0, scan::PageDown}},
        {"home rxvt", "\x1b[7~", {0, scan::Home}},
        {"end rxvt", "\x1b[8~", {0, scan::End}},
        {"f1 ss3", "\x1bOP", {0, scan::kF1}},
        {"f4 ss3", "\x1bOS", {0, scan::kF1 + 3}},
        {"f1 linux", "\x1b[[A", {0, scan::kF1}},
        {"f5 linux", "\x1b[[E", {0, scan::kF1 + 4}},
        {"f5", "\x1b[15~", {0, scan::kF1 + 4}},
        {"f6", "\x1b[17~", {0, scan::kF1 + 5}},
        {"f10", "\x1b[21~", {0, scan::kF1 + 9}},
        {"f11", "\x1b[23~", {0, scan::kF11}},
        {"f12", "\x1b[24~", {0, scan::kF12}},
        {"ctrl right", "\x1b[1;5C", {0, scan::Right}},
        {"unknown sequence is dropped", "\x1b[99~x", {'x'}},
        {"enter cr", "\r", {13}},
        {"enter lf", "\n", {13}},
        {"cr lf is one enter", "a\r\nb", {'a', 13, 'b'}},
        {"two lf are two enters", "\n\n", {13, 13}},
        {"backspace del", "\x7f", {8}},
        {"backspace bs", "\x08", {8}},
        {"plain text", "icons", {'i', 'c', 'o', 'n', 's'}},
        {"esc alone", "\x1b", {27}},
        {"alt x is esc then x", "\x1bx", {27, 'x'}},
        {"esc esc", "\x1b\x1b", {27, 27}},
        {"keys around a sequence", "a\x1b[Bb", {'a', 0, scan::Down, 'b'}},
    };
    // The cases are a plain array rather than parameterized tests, so the name is streamed with
    // each failure to tell which row failed.
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

// Found by fuzzing the decoder.
TEST(KeyDecoder, HostileBytes) {
    // The digit cases check that a parameter too long for an int still ends its sequence at '~'
    // without producing a key, and that the following 'x' decodes normally.
    const DecodeCase cases[] = {
        // A bare 0 would be read as the prefix of an extended key, with the next key as its scan code.
        {"ctrl-@ is the extended key 0 3", std::string("\0a", 2), {0, 3, 'a'}},
        {"ctrl-@ at the end of input", std::string("\0", 1), {0, 3}},
        {"a parameter of eleven digits is no key", "\x1b[99999999999~x", {'x'}},
        {"a parameter of fourteen digits is no key", "\x1b[99999999999999~x", {'x'}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

// Typed at a terminal, a character outside ASCII is one key, whatever its length in bytes.
TEST(KeyDecoder, NonAsciiCharactersAreOneKeyEach) {
    // Every non-ASCII character decodes to this single code. A sequence cut short still gives one
    // N, and the byte that interrupted it (ASCII, Enter or nothing) follows as its own key.
    constexpr int N = kNonAsciiKey;
    const DecodeCase cases[] = {
        {"two bytes",
         "a\xc3\xa9"
         "b",
         {'a', N, 'b'}},
        {"three bytes", "\xe2\x82\xac", {N}},
        {"four bytes", "\xf0\x9f\x98\x80x", {N, 'x'}},
        {"two in a row", "\xc3\xa9\xc3\xa8", {N, N}},
        {"a stray continuation byte",
         "\xa9"
         "a",
         {N, 'a'}},
        {"a byte no sequence starts with",
         "\xff"
         "a",
         {N, 'a'}},
        {"cut short by an ASCII key",
         "\xe2\x82"
         "a",
         {N, 'a'}},
        {"cut short by Enter", "\xc3\r", {N, 13}},
        {"cut short at the end of input", "\xe2", {N}},
        {"after Esc: Esc, then the character", "\x1b\xc3\xa9", {27, N}},
        {"sequences still decode after one", "\xc3\xa9\x1b[A", {N, 0, scan::Up}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

// With the decoder built with false, every byte comes out as its own code the moment it is fed,
// even 0xc3 0xa9 and 0xff, which terminal decoding would fold into kNonAsciiKey. Nothing is left
// pending that would need a timeout.
TEST(KeyDecoder, BytesFromAPipePassThroughOneByOne) {
    KeyDecoder d(false);
    std::deque<Key> out;
    for (unsigned char b : std::string("\xc3\xa9\xff")) d.feed(b, Clock::time_point{}, out);
    EXPECT_FALSE(d.pending());
    EXPECT_EQ(codes(out), (std::vector<int>{0xc3, 0xa9, 0xff}));
}

// At 10 ms the Esc is still held. At exactly kEscTimeout it is released as 27, so the boundary
// counts as expired.
TEST(KeyDecoder, LoneEscWaitsForItsTimeoutOnly) {
    KeyDecoder d;
    std::deque<Key> out;
    const Clock::time_point t0{};
    d.feed(27, t0, out);
    d.timeout(t0 + milliseconds(10), out);
    EXPECT_TRUE(out.empty());  // could still be the start of a sequence
    d.timeout(t0 + KeyDecoder::kEscTimeout, out);
    EXPECT_EQ(codes(out), std::vector<int>{27});
    // A '[' that comes after the timeout is a key of its own.
    out.clear();
    // The decoder no longer holds the Esc, so this byte cannot extend it.
    d.feed('[', t0 + milliseconds(200), out);
    EXPECT_EQ(codes(out), std::vector<int>{'['});
}

TEST(KeyDecoder, EndOfInputFlushesAPendingEsc) {
    KeyDecoder d;
    std::deque<Key> out;
    d.feed(27, Clock::time_point{}, out);
    // The third argument, true, releases the Esc at once, even though the time passed is the same
    // instant it was fed.
    d.timeout(Clock::time_point{}, out, true);
    EXPECT_EQ(codes(out), std::vector<int>{27});
}

}  // namespace
}  // namespace platform
