// The hands that show a child what to do: each shows its gesture for a few
// seconds and is then gone, so it neither stays after the child has begun
// nor keeps taking presses; while it shows, it covers no button of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <variant>

#include "app/app.h"
#include "package/screen_file.h"
#include "scene/clip.h"
#include "tour.h"

namespace pelmora::test {
namespace {

// The hand's picture, as the screen files name it.
constexpr std::string_view kHintHand = "hint_hand";
// The frame's buttons, wherever a screen has them.
constexpr std::array<std::string_view, 7> kButtons = {"back", "yindao", "_prev", "_next", "restart", "fanhui", "jiangli"};
// Longer than any hand's gesture, shorter than a child waits.
constexpr int kGoneAfterMs = 8000;

void handsIn(const DisplayObject& o, std::vector<const DisplayObject*>& out) {
  if (!o.visible()) return;
  auto* c = dynamic_cast<const Container*>(&o);
  if (!c) return;
  if (auto* clip = dynamic_cast<const Clip*>(c); clip && clip->className() == kHintHand) out.push_back(&o);
  for (const auto& child : c->children()) handsIn(*child, out);
}

// The screens whose file declares the hand. Read before any test runs, so
// without the test macros; a file that cannot be read shows no hand here.
// Every process of the suite lists the cases, so `quick` takes a file whose
// text has the hand's symbol as a key for one that declares it, parsing none;
// the plain reading parses every file.
std::vector<std::string> screensWithHands(bool quick = true) {
  const std::string declared = "\"" + std::string(kHintHand) + "\":";
  const std::boyer_moore_horspool_searcher searcher(declared.begin(), declared.end());
  std::vector<std::string> out;
  auto dir = findAppDir(std::nullopt, "");
  if (!dir) return out;
  for (const std::string& stop : tour::stops()) {
    if (stop.find("/lession") == std::string::npos) continue;
    const std::filesystem::path path = *dir / (stop + ".json");
    std::error_code ec;
    std::string text(std::filesystem::file_size(path, ec), '\0');
    if (ec) continue;
    std::ifstream(path, std::ios::binary).read(text.data(), std::streamsize(text.size()));
    if (quick) {
      if (std::search(text.begin(), text.end(), searcher) != text.end()) out.push_back(stop);
      continue;
    }
    auto file = package::parse(text);
    if (auto* f = std::get_if<package::ScreenFile>(&file); f && f->symbol(kHintHand)) out.push_back(stop);
  }
  return out;
}

class HintHandTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HintHandTest, ShowsItsGestureClearOfTheButtonsAndIsGone) {
  auto dir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(dir);
  tour::Visit v = tour::visit(*dir, GetParam(), 0);
  ASSERT_NE(v.screen, nullptr) << "cannot reach " << GetParam();
  Runtime& rt = *v.rt;
  std::vector<const DisplayObject*> buttons;
  for (std::string_view name : kButtons)
    if (const DisplayObject* b = v.screen->root().find(name)) buttons.push_back(b);
  ASSERT_FALSE(buttons.empty());

  bool seen = false;
  for (int ms = 0; ms <= kGoneAfterMs; ms += rt.frameMs()) {
    std::vector<const DisplayObject*> hands;
    handsIn(v.screen->root(), hands);
    for (const DisplayObject* hand : hands) {
      const Rect at = hand->bounds();
      if (at.empty || hand->alpha() <= 0) continue;
      seen = true;
      for (const DisplayObject* b : buttons)
        EXPECT_FALSE(at.intersects(b->bounds())) << GetParam() << ": at " << ms << " ms the hand lies over " << b->name();
    }
    if (ms == kGoneAfterMs) {
      EXPECT_TRUE(hands.empty()) << GetParam() << ": a hand still shows after " << ms << " ms";
    }
    rt.advance(rt.frameMs());
  }
  EXPECT_TRUE(seen) << GetParam() << ": its hand never shows";
}

TEST(HintHands, SomeScreensShowOne) { EXPECT_GE(screensWithHands().size(), 6u); }

TEST(HintHands, TheQuickListingFindsWhatParsingEveryFileFinds) {
  EXPECT_EQ(screensWithHands(true), screensWithHands(false));
}

INSTANTIATE_TEST_SUITE_P(Screens, HintHandTest, ::testing::ValuesIn(screensWithHands()), [](const auto& info) {
  std::string name = info.param;
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
});

}  // namespace
}  // namespace pelmora::test
