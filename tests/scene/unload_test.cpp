// What an unload leaves behind: nothing that keeps the closed screen.
#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

// A screen that shows another in a slot of its own, as every opener does.
class Opener : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override {
    ld = makeSlot();
    root().addChild(ld);
    ld->load("child");
  }
  SlotRef ld;
};

class Child : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override {
    ld = makeSlot();
    root().addChild(ld);
  }
  SlotRef ld;
};

// Boots "root" with an Opener, every other screen run by `other`.
std::unique_ptr<Runtime> bootOpener(TempApp& app, Opener*& opener, LogicFactory other) {
  for (const char* p : {"root", "child", "held"}) app.write(p, screenWith({}, {}));
  auto rt = app.runtime([&opener, other](Screen& s) -> std::unique_ptr<ScreenLogic> {
    if (s.path() != "root") return other(s);
    auto logic = std::make_unique<Opener>(s);
    opener = logic.get();
    return logic;
  });
  rt->boot("root");
  rt->advance(0);
  return rt;
}

TEST(UnloadTest, ClosedScreenWithASlotIsReleasedWhenTheStepEnds) {
  TempApp app;
  Opener* opener = nullptr;
  auto rt = bootOpener(app, opener, [](Screen& s) { return std::make_unique<Child>(s); });
  ASSERT_NE(opener, nullptr);
  ASSERT_NE(opener->ld->shown(), nullptr);
  std::weak_ptr<ScopeToken> child = opener->ld->shown()->scope();

  opener->ld->unload();
  rt->advance(0);
  // No later slot is made that could sweep it out by chance.
  EXPECT_TRUE(child.expired());
  EXPECT_EQ(rt->counters().screens, 1u);
}

// A screen that holds, in a slot its opener owns, a screen of its own: when
// it is freed it takes that one with it, from inside the freeing.
class Holder : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override {
    held = rt().makeSlot(screen().opener()->scope(), screen().folder());
    root().addChild(held);
    held->load("held");
  }
  SlotRef held;
};

TEST(UnloadTest, AScreenRetiredWhileAnotherIsFreedIsFreedInTheSameStep) {
  TempApp app;
  Opener* opener = nullptr;
  auto rt = bootOpener(app, opener, [](Screen& s) -> std::unique_ptr<ScreenLogic> {
    if (s.path() == "child") return std::make_unique<Holder>(s);
    return std::make_unique<Child>(s);
  });
  ASSERT_NE(opener, nullptr);
  auto* holder = static_cast<Holder*>(opener->ld->shown()->logic());
  ASSERT_NE(holder->held->shown(), nullptr);
  std::weak_ptr<ScopeToken> held = holder->held->shown()->scope();

  opener->ld->unload();
  rt->advance(0);
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(rt->counters().screens, 1u);
}

}  // namespace
}  // namespace pelmora::test
