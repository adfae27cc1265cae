// Line matching by frames and alpha: a picked item shows by its frame 2,
// and a finished pair is marked in the alpha of its two items: 1 where the
// pair is right, 0.99 where it is not, which look alike to the child. The
// judge passes only when every item is in a right pair.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "judge/judged_frame.h"
#include "scene/ink.h"

namespace pelmora {

struct FrameLineMember {
  int run;
  std::string_view screen;
  int pairs;   // a1..a<pairs> on the left, b1..b<pairs> on the right
  RearmPolicy policy;
};

std::span<const FrameLineMember> frameLineMembers();

class FrameLineMatching : public JudgedFrame {
 public:
  FrameLineMatching(Screen& screen, int run, ScreenKind kind, const FrameLineMember& row);

  void clickLeft(const PointerEvent& e);
  void clickRight(const PointerEvent& e);
  // Right when every item carries the mark of a right pair.
  bool verdict();

  static constexpr double kFree = 0.99;   // not in a right pair
  static constexpr double kRight = 1;     // in a right pair

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;
  void beforeNext() override { resetJudgedBoard(); }

 private:
  void pick(Clip& item);
  void finish(Clip& clicked);
  void allToRest();

  FrameLineMember row_;
  std::shared_ptr<Ink> lines_;
  int lastLeft_ = 0;            // the left item clicked last
  int lastRight_ = 0;           // the right item clicked last
  bool leftPicked_ = false;
  bool rightPicked_ = false;
};

}  // namespace pelmora
