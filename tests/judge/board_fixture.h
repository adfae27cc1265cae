// A bare board in a throwaway application folder: pieces and slots of kind
// symbols, 100 px squares registered at their centres, with a logic that
// holds drag and snap and the kind rule and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "judge/drag_snap.h"
#include "judge/kind_rule.h"
#include "support/temp_app.h"

namespace pelmora::test {

struct Item {
  std::string symbol;   // "mc2", "mb2", "md3", ...
  double x = 0;
  double y = 0;
};

class BoardLogic : public ScreenLogic {
 public:
  BoardLogic(Screen& s, DragSettings d, KindRuleSettings r) : ScreenLogic(s), drag(*this, std::move(d)), rule(*this, std::move(r)) {}
  void start() override { drag.start(); }
  DragAndSnap drag;
  KindRule rule;
};

class BoardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (rt) expectNoFaults(*rt);
  }
  // Slots are placed first, beneath the pieces, as on the real screens.
  void open(const std::vector<Item>& pieces, const std::vector<Item>& slots, DragSettings drag = {},
            KindRuleSettings rule = {}) {
    std::vector<package::Symbol> symbols;
    std::vector<package::Placement> placements;
    auto add = [&](const std::string& name, const Item& item) {
      bool known = false;
      for (const auto& s : symbols) known = known || s.name == item.symbol;
      if (!known) symbols.push_back(shape(item.symbol, 100, 100));
      placements.push_back(placed(name, item.symbol, item.x, item.y));
    };
    for (size_t n = 0; n < slots.size(); ++n) add("b" + std::to_string(n + 1), slots[n]);
    for (size_t k = 0; k < pieces.size(); ++k) add("a" + std::to_string(k + 1), pieces[k]);
    app.write("board", screenWith(symbols, placements));
    drag.names = rule.names = {static_cast<int>(pieces.size()), static_cast<int>(slots.size())};
    rt = app.runtime([drag, rule](Screen& s) { return std::make_unique<BoardLogic>(s, drag, rule); });
    rt->rootSlot().load("board");
    rt->advance(0);
    ASSERT_NE(rt->rootSlot().shown(), nullptr);
  }
  BoardLogic& logic() { return *static_cast<BoardLogic*>(rt->rootSlot().shown()->logic()); }
  Clip& item(const std::string& name) { return *rt->rootSlot().content()->findAs<Clip>(name); }
  // A child's drag: press at `grab` on the stage, move in steps, release at `to`.
  void drag(Point grab, Point to) {
    rt->move(grab);
    rt->press(grab);
    for (int k = 1; k <= 5; ++k) rt->move({grab.x + (to.x - grab.x) * k / 5, grab.y + (to.y - grab.y) * k / 5});
    rt->release(to);
    rt->advance(0);
  }
  void drag(const std::string& piece, Point to) { drag(item(piece).position(), to); }

  TempApp app;
  std::unique_ptr<Runtime> rt;
};

}  // namespace pelmora::test
