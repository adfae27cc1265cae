#include "frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kind_art.h"

namespace gen {

pelmora::ScreenClaims<Board>& boards() {
  static pelmora::ScreenClaims<Board> b;
  return b;
}

void claimBoard(int run, const std::string& screen, const std::string& mechanic, Says says,
                std::function<void(ScreenBuilder&)> build) {
  boards().claim(screenPath(run, screen), {mechanic, [build, says](ScreenBuilder& b, const LessonScreenInfo&) {
                                             build(b);
                                             if (!says.intro.empty()) b.introduce(says.intro);
                                             b.narrate(says.narration);
                                           }});
}

void claimBoards(std::initializer_list<BoardRow> rows) {
  for (const BoardRow& r : rows) claimBoard(r.run, r.screen, r.mechanic, r.says, r.build);
}

bool judgeNeverArmed(const std::string& path) {
  struct Screen {
    int run;
    const char* screen;
  };
  static const std::array<Screen, 23> kUnarmed{{
      {2, "game1"},                                                     // plane boarding
      {4, "game4"},                                                     // choose one, instant answer
      {7, "game3"},                                                     // free drawing
      {10, "game3"}, {13, "game4"}, {14, "baobao"},                     // colouring without a rule
      {13, "game1"}, {13, "game3"}, {13, "baobao"}, {16, "game4"},      // free drag
      {18, "game3"}, {23, "baobao"},
      {14, "game4"},                                                    // the chain frame only
      {15, "game4"},                                                    // bitmap painting
      {17, "game1"}, {17, "game3"}, {17, "baobao"}, {19, "baobao"},     // rotation
      {22, "baobao"}, {23, "game1"}, {23, "game2"}, {23, "game3"},
      {20, "game3"},                                                    // dice and tokens
  }};
  return std::any_of(kUnarmed.begin(), kUnarmed.end(), [&](const Screen& s) { return screenPath(s.run, s.screen) == path; });
}

namespace {

const char* title(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "story";
    case ScreenKind::FirstTeaching: return "learn 1";
    case ScreenKind::SecondTeaching: return "learn 2";
    case ScreenKind::Game1: return "game 1";
    case ScreenKind::Game2: return "game 2";
    case ScreenKind::Game3: return "game 3";
    case ScreenKind::Game4: return "game 4";
    case ScreenKind::Fourth: return "exercise";
  }
  return "";
}

Colour skyOf(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return rgb(0xCDEBFF);
    case ScreenKind::FirstTeaching:
    case ScreenKind::SecondTeaching: return rgb(0xFFF3D6);
    case ScreenKind::Fourth: return rgb(0xF3E5F5);
    default: return rgb(0xE8F5E9);
  }
}

void controls(ScreenBuilder& b, ScreenKind k, bool judgeArmed) {
  // Narration: a speaker, ready to press on frame 1, sounding and lit on frame 2.
  auto speaker = [](Colour disc, Colour cone) {
    return std::vector<Picture>{gen::disc(0, 0, 62, 62, disc, palette::white, 6),
                                polygon({{-30, -12}, {-14, -12}, {6, -30}, {6, 30}, {-14, 12}, {-30, 12}}, cone)};
  };
  std::vector<Picture> off = speaker(palette::purple, palette::white);
  off.push_back(line({{18, -14}, {25, 0}, {18, 14}}, palette::white, 6));
  std::vector<Picture> on = speaker(palette::sun, palette::ink);
  on.push_back(line({{16, -16}, {24, 0}, {16, 16}}, palette::ink, 6));
  on.push_back(line({{26, -28}, {38, 0}, {26, 28}}, palette::ink, 6));
  b.symbol("btn_yindao", {frame(off, "", stop()), frame(on, "", stop())});
  b.put(std::string(pelmora::kNarrationButton), "btn_yindao", at::yindao.x, at::yindao.y);

  // Back to the lesson menu, drawn as the lesson menu's own back button.
  b.symbol("btn_back", {frame(backButton())});
  b.put(std::string(pelmora::kBackButton), "btn_back", at::back.x, at::back.y);

  if (pelmora::hasPrevButton(k)) {
    b.symbol("btn_prev", {frame({disc(0, 0, 70, 70, palette::green, palette::white, 6),
                                 polygon({{-38, 0}, {4, -34}, {4, -14}, {36, -14}, {36, 14}, {4, 14}, {4, 34}}, palette::white)})});
    b.put(std::string(pelmora::kPrevButton), "btn_prev", at::prev.x, at::prev.y);
  }
  if (pelmora::hasRestartButton(k)) {
    // Restart: a round arrow.
    b.symbol("btn_restart", {frame({disc(0, 0, 62, 62, palette::orange, palette::white, 6),
                                    line({{26, -18}, {30, 0}, {24, 18}, {10, 30}, {-8, 32}, {-24, 22}, {-32, 4}, {-28, -14},
                                          {-14, -28}, {4, -30}},
                                         palette::white, 9),
                                    polygon({{2, -44}, {24, -28}, {0, -14}}, palette::white)})});
    b.put(std::string(k == ScreenKind::SecondTeaching ? pelmora::kSecondTeachingRestart : pelmora::kRestartButton), "btn_restart", at::restart.x, at::restart.y);
  }
  if (pelmora::hasJudgeButton(k)) {
    // Judge: a big tick on a gold badge, where pressing it judges.
    b.symbol("btn_jiangli", {judgeArmed ? frame({box(-110, -60, 220, 120, palette::sun, palette::white, 6, 30),
                                                 line({{-44, 2}, {-12, 32}, {46, -30}}, palette::green, 18)})
                                        : frame({})});
    b.put(std::string(pelmora::kJudgeButton), "btn_jiangli", at::jiangli.x, at::jiangli.y);
  }
  if (pelmora::hasNextButton(k)) {
    b.symbol("btn_next", {frame({disc(0, 0, 70, 70, palette::green, palette::white, 6),
                                 polygon({{38, 0}, {-4, -34}, {-4, -14}, {-36, -14}, {-36, 14}, {-4, 14}, {-4, 34}}, palette::white)})});
    b.put(std::string(pelmora::kNextButton), "btn_next", at::next.x, at::next.y);
  }
}

// The narration of a screen whose board leaves the child nothing to do.
std::string narrationOf(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "Look at the picture.";
    case ScreenKind::FirstTeaching: return "Look at the picture. Then press the green arrow.";
    case ScreenKind::SecondTeaching: return "Look at the picture. Press the green arrow to go back.";
    case ScreenKind::Game4:
    case ScreenKind::Fourth: return "Look at the picture.";
    default: return "Look at the picture. Then press the green arrow for the next game.";
  }
}

// The voices: the intro of a chain's first screen and every screen's narration.
void sounds(ScreenBuilder& b, const LessonScreenInfo& info) {
  if (!pelmora::introSymbol(info.kind).empty()) {
    // A chain's first screen says its own task: a generic greeting tells the child nothing.
    if (b.intro().empty()) throw std::logic_error("no intro for " + info.path);
    b.sound(speech(std::string(pelmora::introSymbol(info.kind)), b.intro()));
  }
  b.sound(speech(std::string(pelmora::narrationSymbol(info.kind)), b.narration().empty() ? narrationOf(info.kind) : b.narration()));
}

}  // namespace

void setSky(ScreenBuilder& b, Colour sky) {
  // The band under the controls is a pale wash over the sky, drawn opaque in
  // the colour the wash gives: translucent, the band and the title would be
  // one layer nearly as large as the stage, composited on every redraw.
  constexpr uint32_t kWash = 140;   // white at 0.55 of 255
  uint32_t band = 0;
  for (int shift : {16, 8, 0}) {
    const uint32_t c = (sky.rgb >> shift) & 0xFF;
    band |= static_cast<uint32_t>(std::lround(kWash + c * (255.0 - kWash) / 255.0)) << shift;
  }
  auto& ground = b.root().frames.front().pictures;
  ground[0].fill = sky;
  ground[1].fill = rgb(band);
}

void writeActivity(const std::filesystem::path& out, const LessonScreenInfo& info) {
  const PieceLookScope look(pieceLookOf(info.run, info.screen));
  ScreenBuilder b;
  b.draw(rect(0, 0, kStageW, kStageH, palette::white));
  b.draw(rect(0, 880, kStageW, 200, palette::white));
  setSky(b, skyOf(info.kind));
  b.draw(text(title(info.kind), 560, 30, 800, 110, 64, palette::ink, true));
  const Board* board = boards().find(info.path);
  std::string label = "lesson " + std::to_string(info.lesson) + " " + info.screen + " (run " + std::to_string(info.run) + ")";
  if (board) {
    label += " " + board->mechanic;
    board->build(b, info);
  } else {
    label += " - frame only";
  }
  cornerLabel(b, label);
  controls(b, info.kind, !judgeNeverArmed(info.path));
  sounds(b, info);
  b.write(out, info.path);
}

}  // namespace gen
