// SPLITSCR and ASF are offered every request and must decide for themselves: which requests
// each serves, and that a request that is not theirs leaves the window and VALID untouched.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "grafdoc/helpsubs.h"
#include "grafdoc/topics.h"
#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

constexpr const char* kSplit = "Split screens:";
constexpr const char* kPanes = "PANES:";
constexpr const char* kAsf = "Axis Specification Files: File Format:";

struct RequestCase {
    std::string name;
    std::string request;
    std::vector<std::string> served;  // titles of the topics shown, in order
};

const std::vector<RequestCase> kCases = {
    {"SpLower", "sp", {kSplit}},
    {"SplitMixed", "Split", {kSplit}},
    {"SplitScreensFull", "split screens", {kSplit}},
    {"SAlone", "S", {}},
    {"SplitScreensPlusOne", "SPLIT SCREENSX", {}},
    {"SplitNoBlank", "SPLITSCREENS", {}},
    {"PaUpper", "PA", {kPanes}},
    {"PanesLower", "panes", {kPanes}},
    {"PAlone", "P", {}},
    {"PanesPlusOne", "PANESS", {}},
    {"AsUpper", "AS", {kAsf}},
    {"AsfLower", "asf", {kAsf}},
    {"AsfFormatMixed", "Asf Format", {kAsf}},
    {"AAlone", "A", {}},
    {"AsfFormatPlusOne", "ASF FORMAT 2", {}},
    // Chain keywords sharing a first letter are not these topics' business.
    {"Spreadsheets", "SPR", {}},
    {"Axis", "AX", {}},
    {"Empty", "", {}},
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name << " (\"" << c.request << "\")"; }

// run_pages takes a plain function, so the request and the outcome pass through these.
std::string g_request;
bool g_valid = false;

void offer_request() {
    TOPIC = g_request;
    SPLITSCR();
    ASF();
    g_valid = VALID;
}

class SelfTestingTopics : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SelfTestingTopics, ServeTheirOwnRequestsOnly) {
    const RequestCase& c = GetParam();
    g_request = c.request;
    g_valid = false;
    const std::vector<Page> pages = run_pages(offer_request);

    std::vector<std::string> titles;
    for (const Page& p : pages)
        if (p.cleared && !p.lines.empty() &&
            (p.lines.front() == kSplit || p.lines.front() == kPanes || p.lines.front() == kAsf))
            titles.push_back(p.lines.front());
    EXPECT_EQ(titles, c.served);
    EXPECT_EQ(g_valid, !c.served.empty());
    if (c.served.empty()) {
        // Nothing written and the window not cleared: the chain's topics own the screen.
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(pages.front().lines.empty());
        EXPECT_FALSE(pages.front().cleared);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SelfTestingTopics, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

}  // namespace
}  // namespace grafdoc::test
