// Every lesson screen as a child first sees it, reached the way a child
// Every lesson screen as a child first sees it, reached the way a child
// reaches it: no two screens show the same board, no two stories happen in
// one place, no two screens of a lesson draw their pieces alike, nothing
// drawn lies off the stage, and a judge button shows only where pressing it
// judges.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "judge/judged_frame.h"
#include "judge/kind_num.h"
#include "rendering/renderer.h"
#include "scene/clip.h"
#include "scene/names.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

namespace pelmora::test {

namespace {

// The board lies between the title and the bottom strip of the frame.
constexpr int kTop = 170, kBottom = 860;
constexpr int kCellW = 24, kCellH = 30;
constexpr double kStageW = 1920, kStageH = 1080;

// What a board shows, cell by cell: how much of the cell differs from the
// board's background, and the mean colour of that part. The background's
// own colour depends on the kind of screen and says nothing about the board.
struct Board {
  std::string path;
  std::vector<float> ink;
  std::vector<std::array<float, 3>> colour;
};

Board boardOf(const Renderer& r, const std::string& path) {
  const unsigned char* const pixels = r.pixels();
  const int stride = r.stride();
  auto px = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(pixels + y * stride)[x]; };
  // The background is the commonest colour; every fourth pixel of every fourth row finds it.
  std::unordered_map<uint32_t, int> counts;
  for (int y = kTop; y < kBottom; y += 4)
    for (int x = 0; x < r.width(); x += 4) ++counts[px(x, y)];
  const uint32_t ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const int cols = r.width() / kCellW, rows = (kBottom - kTop) / kCellH;
  Board b{path, std::vector<float>(size_t(cols * rows)), std::vector<std::array<float, 3>>(size_t(cols * rows))};
  for (int cy = 0; cy < rows; ++cy)
    for (int cx = 0; cx < cols; ++cx) {
      int n = 0;
      std::array<float, 3> sum{};
      for (int y = kTop + cy * kCellH; y < kTop + (cy + 1) * kCellH; ++y)
        for (int x = cx * kCellW; x < (cx + 1) * kCellW; ++x) {
          const uint32_t p = px(x, y);
          if (p == ground) continue;
          ++n;
          for (int c = 0; c < 3; ++c) sum[size_t(c)] += float((p >> (16 - 8 * c)) & 0xff);
        }
      const size_t i = size_t(cy * cols + cx);
      b.ink[i] = float(n) / float(kCellW * kCellH);
      if (n)
        for (int c = 0; c < 3; ++c) b.colour[i][size_t(c)] = sum[size_t(c)] / float(n);
    }
  return b;
}

// The share of cells in which two boards plainly differ: in how much they
// draw there, or, where both draw much, in its colour.
double difference(const Board& a, const Board& b) {
  int differ = 0;
  for (size_t i = 0; i < a.ink.size(); ++i) {
    bool d = std::fabs(a.ink[i] - b.ink[i]) > 0.15f;
    if (!d && a.ink[i] > 0.15f && b.ink[i] > 0.15f) {
      float dc = 0;
      for (size_t c = 0; c < 3; ++c) dc += std::fabs(a.colour[i][c] - b.colour[i][c]);
      d = dc > 60;
    }
    differ += d;
  }
  return double(differ) / double(a.ink.size());
}

// Boards of one lesson that differ in fewer cells than this are one board
// to a child; boards of two lessons must at least not be copies. Both leave
// room below the closest boards of today, so that a renderer that smooths
// an edge otherwise changes no verdict.
constexpr double kSameBoardInALesson = 0.03;
constexpr double kCopiedBoard = 0.02;
// Each lesson's story happens in a place of its own: two stories that share
// their place and differ only in their animals stay below this.
constexpr double kOtherPlace = 0.10;

// A piece's picture as a child sees it whatever its size: its first frame's
// shapes and colours, measured from the middle of what they cover in
// hundredths of its larger side.
std::string pictureOf(const package::Symbol& s) {
  const auto& pics = s.frames.front().pictures;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  auto cover = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (const auto& p : pics) {
    cover(p.x, p.y);
    cover(p.x + p.w, p.y + p.h);
    for (const auto& pt : p.points) cover(pt.x, pt.y);
  }
  const double side = std::max({x1 - x0, y1 - y0, 1.0}), cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  auto at = [&](double v, double from) { return " " + std::to_string(std::lround((v - from) * 100 / side)); };
  auto colour = [](const std::optional<package::Colour>& c) {
    return c ? " #" + std::to_string(c->rgb) + "/" + std::to_string(std::lround(c->alpha * 100)) : std::string(" -");
  };
  std::string out;
  for (const auto& p : pics) {
    out += std::to_string(int(p.kind)) + colour(p.fill) + colour(p.stroke) + at(p.lineWidth, 0) + at(p.x, cx) + at(p.y, cy) +
           at(p.w, 0) + at(p.h, 0) + at(p.radius, 0) + " " + p.text;
    for (const auto& pt : p.points) out += at(pt.x, cx) + at(pt.y, cy);
    out += ";";
  }
  return out;
}

// The pictures of a screen's pieces: the items a1.. that are of a kind.
std::set<std::string> piecesOf(const package::ScreenFile& f) {
  std::set<std::string> out;
  auto look = [&](const package::Symbol& in) {
    for (const auto& p : in.placements)
      if (p.name.starts_with("a") && numberAfter(p.name, 1) && kindNum(p.symbol) > 0)
        if (const package::Symbol* s = f.symbol(p.symbol)) out.insert(pictureOf(*s));
  };
  look(f.root);
  for (const auto& [name, s] : f.symbols) look(s);
  return out;
}

bool offStage(const Rect& r) {
  return !r.empty && (r.x < -0.5 || r.y < -0.5 || r.right() > kStageW + 0.5 || r.bottom() > kStageH + 0.5);
}

// Everything shown that reaches past the stage's edges: each object's own
// pictures, and a clipping container as a whole.
void offStageParts(const DisplayObject& o, const std::string& where, std::vector<std::string>& out) {
  if (!o.visible() || o.alpha() <= 0) return;
  const std::string here = where + "/" + (o.name().empty() ? "?" : o.name());
  auto* c = dynamic_cast<const Container*>(&o);
  if (c && c->clipRect()) {
    if (offStage(o.bounds())) out.push_back(here);
    return;
  }
  if (offStage(o.toStage().apply(o.ownBounds()))) out.push_back(here);
  if (c)
    for (const auto& child : c->children()) offStageParts(*child, here, out);
}

constexpr std::string_view kJudgeButton = "jiangli";

// A screen's judge button as the child meets it: whether pressing it can
// ever judge (the screen has a rule), whether it draws, and what the
// screen's narration asks.
struct JudgeButton {
  std::string path;
  bool judges;
  bool draws;
  std::string narration;
};

// What the walk saw, screen by screen.
struct Seen {
  std::vector<Board> boards;
  std::vector<std::set<std::string>> pieces;   // beside each board
  std::vector<std::string> outside;
  std::vector<JudgeButton> judgeButtons;
  bool whole = false;                           // every screen was reached and seen
};

// The walk takes seconds, and each of its tests reads only part of what it
// saw: the suite's tests run in one process (see CMakeLists.txt) and the
// first to run walks for all of them.
class LessonBoardsTest : public AppFixture {
 protected:
  const Seen& walked() {
    static Seen seen;
    static bool tried = false;
    if (!tried) {
      tried = true;
      seen_ = &seen;
      walk();
      seen.whole = !HasFatalFailure();
    }
    return seen;
  }

 private:
  // Every activity screen of every lesson, in lesson order, seen right after it opens.
  void walk() {
    bootToHome();
    for (int run = 1; run <= 24; ++run) {
      openLesson(lessonOfRun(run));
      openActivity(1);
      see(run, "qingjing");
      back();
      openActivity(2);
      see(run, "renzhi1");
      next();
      see(run, "renzhi2");
      back();
      openActivity(3);
      see(run, "game1");
      for (const char* g : {"game2", "game3", "game4"}) {
        next();
        see(run, g);
      }
      back();
      openActivity(4);
      see(run, "baobao");
      back();
      if (HasFatalFailure()) return;
    }
  }
  void next() {
    click("_next");
    advance(0);
  }
  void back() {
    click("back");
    advance(100);
  }
  void see(int run, const std::string& name) {
    const std::string path = screenPath(run, name);
    Screen* s = screen(path);
    ASSERT_NE(s, nullptr) << path;
    renderer.render(rt->stage(), true);
    seen_->boards.push_back(boardOf(renderer, path));
    seen_->pieces.push_back(piecesOf(s->assets().file));
    offStageParts(s->root(), path, seen_->outside);
    if (const DisplayObject* button = s->root().find(kJudgeButton)) {
      const auto* judged = dynamic_cast<const JudgedFrame*>(s->logic());
      const package::ScreenFile file = readScreenFile(path);
      const package::SoundDef* voice = file.sound(narrationSymbol(*kindOfScreen(name)));
      seen_->judgeButtons.push_back({path, judged && judged->judge.rule, button->visible() && !button->bounds().empty,
                                     voice ? voice->say : ""});
    }
  }

  Renderer renderer{1920, 1080};
  Seen* seen_ = nullptr;
};

}  // namespace

TEST_F(LessonBoardsTest, NoTwoScreensShowTheSameBoard) {
  const Seen& seen = walked();
  ASSERT_TRUE(seen.whole) << "the walk failed";
  const auto& boards = seen.boards;
  const auto& pieces = seen.pieces;
  ASSERT_EQ(boards.size(), 24u * 8);
  auto story = [](const Board& b) { return b.path.ends_with("/qingjing"); };
  for (size_t i = 0; i < boards.size(); ++i)
    for (size_t j = i + 1; j < boards.size(); ++j) {
      const bool oneLesson = i / 8 == j / 8;
      const bool twoStories = story(boards[i]) && story(boards[j]);
      EXPECT_GE(difference(boards[i], boards[j]), twoStories ? kOtherPlace : oneLesson ? kSameBoardInALesson : kCopiedBoard)
          << boards[i].path << " and " << boards[j].path;
      // Within a lesson each screen's pieces are things of their own, at any size.
      if (!oneLesson) continue;
      int shared = 0;
      for (const auto& p : pieces[i]) shared += int(pieces[j].count(p));
      EXPECT_EQ(shared, 0) << boards[i].path << " and " << boards[j].path << " draw " << shared << " pieces alike";
    }
}

TEST_F(LessonBoardsTest, NoPictureLiesOutsideTheStage) {
  const Seen& seen = walked();
  ASSERT_TRUE(seen.whole) << "the walk failed";
  const auto& outside = seen.outside;
  std::ostringstream all;
  for (const auto& o : outside) all << "\n  " << o;
  EXPECT_TRUE(outside.empty()) << "drawn past the stage's edges:" << all.str();
}

// A button that can never judge is placed and draws nothing, and no voice
// sends the child to it; every other judge button draws.
TEST_F(LessonBoardsTest, AJudgeButtonShowsOnlyWhereItJudges) {
  const Seen& seen = walked();
  ASSERT_TRUE(seen.whole) << "the walk failed";
  int unarmed = 0;
  for (const JudgeButton& j : seen.judgeButtons) {
    EXPECT_EQ(j.draws, j.judges) << j.path << (j.judges ? ": a judge button that judges is not drawn" : ": a judge button that is never armed draws");
    if (!j.judges) {
      ++unarmed;
      EXPECT_EQ(j.narration.find("tick"), std::string::npos) << j.path << " asks for a judge button that does nothing: " << j.narration;
    }
  }
  EXPECT_EQ(unarmed, 23) << "the screens that place a judge button and never arm it";
}

}  // namespace pelmora::test
