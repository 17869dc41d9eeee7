// Every help page against its expected shape: page count, line counts, where the breaks fall,
// which pages start on a cleared window, first lines, and that nothing is wider than 79.
#include <gtest/gtest.h>

#include "viewer_harness.h"

namespace grafdoc::test {
namespace {

class PageTable : public ::testing::TestWithParam<TopicPages> {};

TEST_P(PageTable, PagesHaveTheirShape) {
    const TopicPages& topic = GetParam();
    const std::vector<Page> pages = run_pages(topic.handler, topic.keys);
    ASSERT_EQ(pages.size(), topic.pages.size()) << topic.name << ": number of pages";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PageSpec& want = topic.pages[i];
        const Page& got = pages[i];
        SCOPED_TRACE(topic.name + " page " + std::to_string(i + 1));
        EXPECT_EQ(static_cast<int>(got.lines.size()), want.lines);
        EXPECT_EQ(got.cleared, want.clears);
        if (!want.first.empty() && !got.lines.empty()) {
            EXPECT_EQ(got.lines.front(), want.first);
        }
        for (const std::string& line : got.lines) {
            EXPECT_LE(line.size(), 79u) << line;
            EXPECT_EQ(line.find('\t'), std::string::npos) << line;
            EXPECT_EQ(line.find("placeholder"), std::string::npos) << line;
        }
    }
}

std::string row_name(const ::testing::TestParamInfo<TopicPages>& info) {
    std::string n;
    for (char c : info.param.name) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(AllTopics, PageTable, ::testing::ValuesIn(page_shapes()), row_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageTable);

}  // namespace
}  // namespace grafdoc::test
