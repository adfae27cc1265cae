#include "frame.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace gen {

Kind kindOf(const std::string& s) {
  if (s == "qingjing") return Kind::Scene;
  if (s == "renzhi1") return Kind::Teach1;
  if (s == "renzhi2") return Kind::Teach2;
  if (s == "game1") return Kind::Game1;
  if (s == "game2") return Kind::Game2;
  if (s == "game3") return Kind::Game3;
  if (s == "game4") return Kind::Game4;
  if (s == "baobao") return Kind::Fourth;
  throw std::runtime_error("not an activity screen: " + s);
}

int lessonOfRun(int run) {
  std::vector<std::pair<std::string, int>> names;
  for (int n = 1; n <= 24; ++n) names.emplace_back("lession" + std::to_string(n), n);
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                        [](char x, char y) { return std::tolower(x) < std::tolower(y); });
  });
  return names.at(static_cast<size_t>(run - 1)).second;
}

std::string pathOf(int run, const std::string& screen) {
  return "Fenlo/lession" + std::to_string(lessonOfRun(run)) + "/" + screen;
}

std::map<std::string, Board>& boards() {
  static std::map<std::string, Board> b;
  return b;
}

namespace {

bool hasNext(Kind k) { return k == Kind::Teach1 || k == Kind::Game1 || k == Kind::Game2 || k == Kind::Game3; }
bool hasPrev(Kind k) { return k == Kind::Teach2 || k == Kind::Game2 || k == Kind::Game3 || k == Kind::Game4; }
bool hasJudge(Kind k) {
  return k == Kind::Game1 || k == Kind::Game2 || k == Kind::Game3 || k == Kind::Game4 || k == Kind::Fourth;
}

const char* title(Kind k) {
  switch (k) {
    case Kind::Scene: return "story";
    case Kind::Teach1: return "learn 1";
    case Kind::Teach2: return "learn 2";
    case Kind::Game1: return "game 1";
    case Kind::Game2: return "game 2";
    case Kind::Game3: return "game 3";
    case Kind::Game4: return "game 4";
    case Kind::Fourth: return "exercise";
  }
  return "";
}

Colour skyOf(Kind k) {
  switch (k) {
    case Kind::Scene: return rgb(0xCDEBFF);
    case Kind::Teach1:
    case Kind::Teach2: return rgb(0xFFF3D6);
    case Kind::Fourth: return rgb(0xF3E5F5);
    default: return rgb(0xE8F5E9);
  }
}

void controls(ScreenBuilder& b, Kind k) {
  // Narration: a speaker, quiet on frame 1, sounding and lit on frame 2.
  auto speaker = [](Colour disc) {
    return std::vector<Picture>{gen::disc(0, 0, 62, 62, disc, palette::white, 6),
                                polygon({{-30, -12}, {-14, -12}, {6, -30}, {6, 30}, {-14, 12}, {-30, 12}}, palette::ink)};
  };
  std::vector<Picture> off = speaker(palette::grey);
  std::vector<Picture> on = speaker(palette::sun);
  on.push_back(line({{16, -16}, {24, 0}, {16, 16}}, palette::ink, 6));
  on.push_back(line({{26, -28}, {38, 0}, {26, 28}}, palette::ink, 6));
  b.symbol("btn_yindao", {frame(off, "", stop()), frame(on, "", stop())});
  b.put("yindao", "btn_yindao", at::yindao.x, at::yindao.y);

  // Back to the lesson menu: a little house.
  b.symbol("btn_back", {frame({disc(0, 0, 62, 62, palette::blue, palette::white, 6),
                               polygon({{-34, -2}, {0, -34}, {34, -2}}, palette::white),
                               rect(-24, -4, 48, 36, palette::white), rect(-8, 10, 16, 22, palette::blue)})});
  b.put("back", "btn_back", at::back.x, at::back.y);

  if (hasPrev(k)) {
    b.symbol("btn_prev", {frame({disc(0, 0, 70, 70, palette::green, palette::white, 6),
                                 polygon({{-38, 0}, {4, -34}, {4, -14}, {36, -14}, {36, 14}, {4, 14}, {4, 34}}, palette::white)})});
    b.put("_prev", "btn_prev", at::prev.x, at::prev.y);
  }
  if (k != Kind::Scene) {
    // Restart: a round arrow.
    b.symbol("btn_restart", {frame({disc(0, 0, 62, 62, palette::orange, palette::white, 6),
                                    line({{26, -18}, {30, 0}, {24, 18}, {10, 30}, {-8, 32}, {-24, 22}, {-32, 4}, {-28, -14},
                                          {-14, -28}, {4, -30}},
                                         palette::white, 9),
                                    polygon({{2, -44}, {24, -28}, {0, -14}}, palette::white)})});
    b.put(k == Kind::Teach2 ? "restart" : "fanhui", "btn_restart", at::restart.x, at::restart.y);
  }
  if (hasJudge(k)) {
    // Judge: a big tick on a gold badge.
    b.symbol("btn_jiangli", {frame({box(-110, -60, 220, 120, palette::sun, palette::white, 6, 30),
                                    line({{-44, 2}, {-12, 32}, {46, -30}}, palette::green, 18)})});
    b.put("jiangli", "btn_jiangli", at::jiangli.x, at::jiangli.y);
  }
  if (hasNext(k)) {
    b.symbol("btn_next", {frame({disc(0, 0, 70, 70, palette::green, palette::white, 6),
                                 polygon({{38, 0}, {-4, -34}, {-4, -14}, {-36, -14}, {-36, 14}, {-4, 14}, {-4, 34}}, palette::white)})});
    b.put("_next", "btn_next", at::next.x, at::next.y);
  }
}

void sounds(ScreenBuilder& b, const LessonScreenInfo& info) {
  int seed = info.lesson * 16;
  switch (info.kind) {
    case Kind::Scene:
      b.sound(voice("s_qj", seed + 1, 2400));
      b.sound(voice("s_qj1", seed + 2, 4000));
      break;
    case Kind::Teach1:
      b.sound(voice("s_r", seed + 3, 2400));
      b.sound(voice("s_r1", seed + 4, 4000));
      break;
    case Kind::Teach2: b.sound(voice("s_r2", seed + 5, 4000)); break;
    case Kind::Game1:
      b.sound(voice("s_g", seed + 6, 2400));
      b.sound(voice("s_g1", seed + 7, 4000));
      break;
    case Kind::Game2: b.sound(voice("s_g2", seed + 8, 4000)); break;
    case Kind::Game3: b.sound(voice("s_g3", seed + 9, 4000)); break;
    case Kind::Game4: b.sound(voice("s_g4", seed + 10, 4000)); break;
    case Kind::Fourth:
      b.sound(voice("s_b", seed + 11, 2400));
      b.sound(voice("s_b1", seed + 12, 4000));
      break;
  }
}

}  // namespace

void writeActivity(const std::filesystem::path& out, const LessonScreenInfo& info) {
  ScreenBuilder b;
  b.draw(rect(0, 0, kStageW, kStageH, skyOf(info.kind)));
  b.draw(rect(0, 880, kStageW, 200, rgb(0xFFFFFF, 0.55)));
  b.draw(text(title(info.kind), 560, 30, 800, 110, 64, palette::ink, true));
  auto it = boards().find(info.path);
  std::string label = "lesson " + std::to_string(info.lesson) + " " + info.screen + " (run " + std::to_string(info.run) + ")";
  if (it != boards().end()) {
    label += " " + it->second.mechanic;
    it->second.build(b, info);
  } else {
    label += " - frame only";
  }
  cornerLabel(b, label);
  controls(b, info.kind);
  sounds(b, info);
  b.write(out, info.path);
}

}  // namespace gen
