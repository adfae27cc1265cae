// A small board in a throwaway application folder: the frame's controls in
// a corner and the pieces and slots a test places, with the logic of one of
// this folder's mechanics on it. For the geometry the real screens never
// come to: slots close enough that one piece covers two, long thin pieces.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_app.h"

namespace pelmora::test {

class SmallBoard : public ::testing::Test {
 protected:
  void TearDown() override {
    if (rt) expectNoFaults(*rt);
  }
  // Places `items` bottom first, each an instance of a w x h rectangle registered at its
  // centre with `frames` frames (its own symbol unless one is named; the first use of a
  // symbol sets its look), and starts `make`'s logic.
  struct Item {
    std::string name;
    double w, h, x, y;
    std::string symbol = {};
    int frames = 1;
  };
  void open(const std::vector<Item>& items, std::function<std::unique_ptr<ScreenLogic>(Screen&)> make) {
    std::vector<package::Symbol> symbols;
    std::vector<package::Placement> placements;
    for (const char* control : {"yindao", "back", "_prev", "_next", "fanhui", "restart", "jiangli"}) {
      symbols.push_back(shape(std::string("s_") + control, 20, 20));
      placements.push_back(placed(control, std::string("s_") + control, 1900, 1060));
    }
    for (const Item& it : items) {
      const std::string sym = it.symbol.empty() ? "sym_" + it.name : it.symbol;
      if (std::none_of(symbols.begin(), symbols.end(), [&](const auto& s) { return s.name == sym; }))
        symbols.push_back(shape(sym, it.w, it.h, it.frames));
      placements.push_back(placed(it.name, sym, it.x, it.y));
    }
    std::vector<package::SoundDef> sounds;
    for (const char* s : {"s_r", "s_r1", "s_r2", "s_g", "s_g1", "s_g2", "s_g3", "s_g4", "s_b", "s_b1"}) sounds.push_back(beep(s, 200));
    app.write("board", screenWith(symbols, placements, sounds));
    rt = app.runtime(std::move(make));
    rt->rootSlot().load("board");
    rt->advance(0);
    ASSERT_NE(rt->rootSlot().shown(), nullptr);
  }
  Clip& item(const std::string& name) { return *rt->rootSlot().content()->findAs<Clip>(name); }
  template <class T>
  T& logic() { return *dynamic_cast<T*>(rt->rootSlot().shown()->logic()); }
  // Grabs the piece at its registration point and lets go with it at `to`.
  void drop(const std::string& piece, Point to) {
    Point from = item(piece).position();
    rt->move(from);
    rt->press(from);
    rt->move(to);
    rt->release(to);
    rt->advance(0);
  }

  TempApp app;
  std::unique_ptr<Runtime> rt;
};

}  // namespace pelmora::test
