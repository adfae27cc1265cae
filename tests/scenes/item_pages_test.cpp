// Every item page and spoken-word page, clicked item by item as a child
// would, then restarted and left by back. What each click must show and
// sound is written out here, apart from the pages' own table.
#include <ostream>

#include "scenes/scene_fixture.h"

namespace pelmora::test {

namespace {

// "b1=2": on frame 2 and still; "b1>2": on frame 2 and playing; "b1~": playing;
// "b1+": shown; "b1-": hidden.
struct Click {
  std::string item;
  // The wait runs out before either check, so sounds and state are both read at its end. Run 24
  // gives item a3 700 ms, enough for its 600 ms item sound to end; 0 checks straight after the
  // press.
  int waitMs;   // for the steps that follow the end of a sound
  // Symbols in the order they start, from the press to the end of the wait. The match is exact, so
  // an extra or reordered sound fails; the click sound is left out, so {} allows nothing else.
  std::vector<std::string> sounds;
  std::vector<std::string> state;
};

// One page, opened once: the clicks follow each other without a reset, so each state builds on the
// clicks before it. Run 6 presses a2 twice to show that the second press leaves b2 shown.
struct PageCase {
  int run;
  std::vector<std::string> atStart;
  std::vector<Click> clicks;
  std::vector<std::string> afterRestart;
  // Lets GoogleTest print a failing case as "run 4" instead of its raw bytes.
  friend std::ostream& operator<<(std::ostream& o, const PageCase& c) { return o << "run " << c.run; }
};

// Tests are numbered by position here, not by run: run 2 is case 0, so a row put in the middle
// renumbers those after it.
const std::vector<PageCase> kPages = {
    {2, {"b1-", "b2-"},
     {{"a1", 0, {"sond"}, {"b1-", "b2+", "mc/a1>2", "mc/a2>2", "mc/a3=1"}},
      {"a2", 0, {"sond"}, {"b1+", "b2-", "mc/a1=1", "mc/a2=1", "mc/a3>2"}}},
     {"b1-", "b2-", "mc/a1=1", "mc/a2=1", "mc/a3=1"}},
    {6, {"b1-", "b2-"},
     {{"a1", 0, {"sond"}, {"b1+", "b2-"}}, {"a2", 0, {"sond"}, {"b1-", "b2+"}}, {"a2", 0, {"sond"}, {"b1-", "b2+"}}},
     {"b1-", "b2-"}},
    {7, {"b1=1"}, {{"a1", 0, {"sond"}, {"b1>2"}}}, {"b1=1"}},
    {8, {"b1=1"}, {{"a1", 0, {}, {"b1>2"}}}, {"b1=1"}},
    {9, {"mc1=1", "mc2=1"},
     {{"a1", 0, {"sond"}, {"mc1>2", "mc2=1"}}, {"a2", 0, {"sond"}, {"mc1=1", "mc2>2"}}},
     {"mc1=1", "mc2~"}},
    {11, {"mc=1"},
     {{"a1", 0, {"sond"}, {"mc=2"}}, {"a2", 0, {"sond"}, {"mc=3"}}, {"a3", 0, {"sond"}, {"mc=4"}},
      {"a4", 0, {"sond"}, {"mc=5"}}},
     {"mc=1"}},
    {12, {},
     {{"a1", 0, {"sond"}, {"b1=2", "c1=2", "d1=2", "b2=1", "c2=1", "d2=1", "b3=1", "c3=1", "d3=1"}},
      {"a2", 0, {"sond"}, {"b1=1", "c1=1", "d1=1", "b2=2", "c2=2", "d2=2", "b3=1", "c3=1", "d3=1"}},
      {"a3", 0, {"sond"}, {"b1=1", "c1=1", "d1=1", "b2=1", "c2=1", "d2=1", "b3=2", "c3=2", "d3=2"}}},
     {"b1=1", "c1=1", "d1=1", "b2=1", "c2=1", "d2=1", "b3=1", "c3=1", "d3=1"}},
    {13, {"b1=1"}, {{"a1", 0, {"sond"}, {"b1=2"}}, {"a1", 0, {"sond"}, {"b1=2"}}}, {"b1=1"}},
    {15, {"mc=1"}, {{"a1", 0, {"sond"}, {"mc>2"}}}, {"mc=1"}},
    {20, {},
     {{"a1", 0, {}, {"a1>2"}}, {"a2", 0, {}, {"a2>2"}}, {"a3", 0, {}, {"a3>2"}}, {"a4", 0, {}, {"a4>2"}},
      {"a5", 0, {}, {"a5>2"}}, {"a6", 0, {}, {"a6>2"}}},
     {"a1=1", "a2=1", "a3=1", "a4=1", "a5=1", "a6=1"}},
    {22, {}, {{"a1", 0, {"sond"}, {"a1>2"}}, {"a2", 0, {"sond"}, {"a2>2"}}, {"a3", 0, {"sond"}, {"a3>2"}}},
     {"a1=1", "a2=1", "a3=1"}},
    {23, {},
     {{"a1", 0, {"sond"}, {"b1>2"}}, {"a2", 0, {"sond"}, {"b2>2"}}, {"a3", 0, {"sond"}, {"b3>2"}},
      {"a4", 0, {"sond"}, {"b4>2"}}, {"a5", 0, {"sond"}, {"b5>2"}}, {"a6", 0, {"sond"}, {"b6>2"}},
      {"a7", 0, {"sond"}, {"b7>2"}}},
     {"b1=1", "b2=1", "b3=1", "b4=1", "b5=1", "b6=1", "b7=1"}},
    // The spoken-word pages.
    {1, {"b1=1", "b2=1", "b3=1", "b4=1"},
     {{"a1", 0, {"sond", "s_hw1"}, {"b1=2", "b2=1", "b3=1", "b4=1"}},
      {"a2", 0, {"sond", "s_hw2"}, {"b1=1", "b2=2", "b3=1", "b4=1"}},
      {"a3", 0, {"sond"}, {"b1=1", "b2=1", "b3=2", "b4=1"}},
      {"a4", 0, {"sond"}, {"b1=1", "b2=1", "b3=1", "b4=2"}}},
     {"b1=1", "b2=1", "b3=1", "b4=1"}},
    {4, {"b1-", "b2-", "b3-", "b4-", "b5-", "b6-"},
     {{"a1", 2000, {"sond", "s_hw1"}, {"b1+", "b2+", "b3-", "b4+", "b5+", "b6+"}},
      {"a2", 2000, {"sond", "s_hw2"}, {"b1+", "b2-", "b3-", "b4-", "b5-", "b6+"}},
      {"a3", 2000, {"sond", "s_hw3"}, {"b1-", "b2-", "b3-", "b4-", "b5-", "b6+"}}},
     // Restart hides nothing.
     {"b1=1", "b2=1", "b3=1", "b6+", "b1-"}},
    {16, {"b2=1"}, {{"a1", 0, {"sond", "s_hw1"}, {"b2=1"}}, {"a2", 0, {"sond", "s_hw2"}, {"b2=2"}}}, {"b2=1"}},
    {24, {"b1=1", "b2=1", "b3=1", "c1=1", "c2=1"},
     {{"a1", 1700, {"sond", "s_hw1"}, {"c1=2", "c2=1", "b1=1", "b2=2", "b3=2"}},
      {"a2", 1700, {"sond", "s_hw2"}, {"c2=2", "b1=2", "b2=2", "b3=1"}},
      {"a3", 700, {"sond"}, {"b1=1", "b2=1", "b3=1"}}},
     {"b1=1", "b2=1", "b3=1"}},
};

class ItemPages : public SceneFixture, public ::testing::WithParamInterface<PageCase> {
 protected:
  // Splits each string at its first sign: "mc/a1>2" gives the name "mc/a1", the kind '>' and frame
  // 2. Names must therefore hold none of the five signs. An unknown name makes pic throw.
  void expectState(const std::vector<std::string>& state, const std::string& when) {
    for (const auto& s : state) {
      const size_t op = s.find_first_of("=>~+-");
      ASSERT_NE(op, std::string::npos) << s;
      const std::string name = s.substr(0, op);
      Clip& c = pic(name);
      const char kind = s[op];
      // Signs without a number get 0, which '~', '+' and '-' never read; std::stoi would throw on
      // the empty rest.
      const int f = op + 1 < s.size() ? std::stoi(s.substr(op + 1)) : 0;
      SCOPED_TRACE(when + ": " + s);
      // '=' and '>' check frame and motion, '+' and '-' only visibility, so one instance can need
      // two strings: run 4 asks for both "b1=1" and "b1-" after restart.
      switch (kind) {
        case '=':
          EXPECT_EQ(c.currentFrame(), f);
          EXPECT_FALSE(c.isPlaying());
          break;
        case '>':
          EXPECT_EQ(c.currentFrame(), f);
          EXPECT_TRUE(c.isPlaying());
          break;
        case '~': EXPECT_TRUE(c.isPlaying()); break;
        case '+': EXPECT_TRUE(c.visible()); break;
        case '-': EXPECT_FALSE(c.visible()); break;
      }
    }
  }
};

TEST_P(ItemPages, EachItemAsItsTableSaysThenRestartThenBack) {
  const PageCase& p = GetParam();
  ASSERT_NE(open(p.run, 2), nullptr);
  expectState(p.atStart, "at start");
  // Past the intro's start, so that only the clicks start sounds.
  advance(1100);
  for (const Click& c : p.clicks) {
    mark();
    press(c.item);
    advance(c.waitMs);
    EXPECT_EQ(startedSince(), c.sounds) << "click on " << c.item;
    expectState(c.state, "after " + c.item);
  }
  mark();
  press("fanhui");
  // With click sounds asked for, the list must be exactly this one, so restart may not set off the
  // intro or an item sound.
  EXPECT_EQ(startedSince(true), std::vector<std::string>{"s_dj"});
  expectState(p.afterRestart, "after restart");
  // Goes last, since it leaves the page and clears the pointer that pic and press need. It reports
  // a mismatch itself, so its result is not used here.
  backLeavesNothing();
}

INSTANTIATE_TEST_SUITE_P(Runs, ItemPages, ::testing::ValuesIn(kPages));

}  // namespace

}  // namespace pelmora::test
