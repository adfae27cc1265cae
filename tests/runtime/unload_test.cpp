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

TEST(UnloadTest, ClosedScreenWithASlotIsReleasedWhenTheStepEnds) {
  TempApp app;
  app.write("root", screenWith({}, {}));
  app.write("child", screenWith({}, {}));
  Opener* opener = nullptr;
  auto rt = app.runtime([&](Screen& s) -> std::unique_ptr<ScreenLogic> {
    if (s.path() == "root") {
      auto logic = std::make_unique<Opener>(s);
      opener = logic.get();
      return logic;
    }
    return std::make_unique<Child>(s);
  });
  rt->boot("root");
  rt->advance(0);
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
  for (const char* p : {"root", "child", "held"}) app.write(p, screenWith({}, {}));
  Opener* opener = nullptr;
  auto rt = app.runtime([&](Screen& s) -> std::unique_ptr<ScreenLogic> {
    if (s.path() == "root") {
      auto logic = std::make_unique<Opener>(s);
      opener = logic.get();
      return logic;
    }
    if (s.path() == "child") return std::make_unique<Holder>(s);
    return std::make_unique<Child>(s);
  });
  rt->boot("root");
  rt->advance(0);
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
