// The README's first session is a real one: typed again into the tool on the
// bundled world, it prints what the README shows and saves what the README's
// diff shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "session.h"
#include "text_scan.h"

namespace readme_test {

namespace {

const std::string kSample = "../../world";

// The lines of the README between the first fence after `heading` and the next.
std::vector<std::string> block_after(const std::vector<std::string>& readme,
                                     const std::string& heading, const std::string& fence) {
  std::vector<std::string> block;
  auto at = std::find(readme.begin(), readme.end(), heading);
  at = std::find(at, readme.end(), fence);
  if (at == readme.end()) return block;
  for (++at; at != readme.end() && *at != fence; ++at) block.push_back(*at);
  return block;
}

TEST(Readme, TheFirstSessionIsWhatTheToolPrints) {
  const std::vector<std::string> readme = lines_of(fixture_file("README.md", "../.."));
  const std::vector<std::string> shown = block_after(readme, "## A first session", "```");
  ASSERT_GT(shown.size(), 20u);

  // A terminal shows what was typed after each prompt and question; the
  // tool's own output holds only the prompt.
  std::string input, expected;
  for (const std::string& line : shown) {
    std::string typed;
    const bool prompted = Scan(line).literal("> ").rest(&typed).ok() ||
                          Scan(line)
                              .one_of({"Are you sure", "Do you really want"})
                              .up_to("?")
                              .literal("? ")
                              .rest(&typed)
                              .ok();
    if (prompted) {
      input += typed + "\n";
      expected += line.substr(0, line.size() - typed.size());
    } else {
      expected += line + "\n";
    }
  }
  Session s({}, kSample);
  std::string out = s.run(input).out;
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  EXPECT_EQ(out, expected);

  // The diff it shows afterwards: "<line>a<from>,<to>" and the added lines.
  auto hunk = std::find_if(std::find(readme.begin(), readme.end(), "## A first session"),
                           readme.end(), [](const std::string& l) {
                             Scan diff = Scan(l).literal("    ").number().literal("a").number();
                             return diff.at_end() || diff.literal(",").number().at_end();
                           });
  ASSERT_NE(hunk, readme.end());
  const size_t after = std::stoul(hunk->substr(4));
  std::vector<std::string> added;
  for (auto l = hunk + 1; l != readme.end() && l->rfind("    > ", 0) == 0; ++l)
    added.push_back(l->substr(6));
  std::vector<std::string> zone = lines_of(fixture_file("tzon.zon", kSample));
  ASSERT_LE(after, zone.size());
  ASSERT_FALSE(added.empty());
  zone.insert(zone.begin() + static_cast<long>(after), added.begin(), added.end());
  EXPECT_EQ(lines_of(s.file("tzon.zon").value_or("")), zone);
}

}  // namespace

}  // namespace readme_test
