/*
 * Answers what each kind of activity screen has: buttons, voices, the screen that follows and the
 * frame's settings. A caller turns a screen name into a kind with kindOfScreen and passes that
 * kind to the other functions. Only the frame settings also depend on the run; the rest follow
 * from the kind alone.
 */
#include "tables/screen_kinds.h"

namespace pelmora {

// The match is exact and case-sensitive. The lesson menu "caidan" is a lesson screen but no
// activity, so it gives nullopt.
std::optional<ScreenKind> kindOfScreen(std::string_view n) {
  if (n == "qingjing") return ScreenKind::Scene;
  if (n == "renzhi1") return ScreenKind::FirstTeaching;
  if (n == "renzhi2") return ScreenKind::SecondTeaching;
  if (n == "game1") return ScreenKind::Game1;
  if (n == "game2") return ScreenKind::Game2;
  if (n == "game3") return ScreenKind::Game3;
  if (n == "game4") return ScreenKind::Game4;
  if (n == "baobao") return ScreenKind::Fourth;
  return std::nullopt;
}

// Exactly the kinds for which hasPrevButton is false; a new kind must be placed in one of the two.
bool isChainFirst(ScreenKind k) {
  return k == ScreenKind::Scene || k == ScreenKind::FirstTeaching || k == ScreenKind::Game1 || k == ScreenKind::Fourth;
}
bool hasNextButton(ScreenKind k) {
  return k == ScreenKind::FirstTeaching || k == ScreenKind::Game1 || k == ScreenKind::Game2 || k == ScreenKind::Game3;
}
bool hasPrevButton(ScreenKind k) {
  return k == ScreenKind::SecondTeaching || k == ScreenKind::Game2 || k == ScreenKind::Game3 || k == ScreenKind::Game4;
}
bool hasRestartButton(ScreenKind k) { return k != ScreenKind::Scene; }
bool hasJudgeButton(ScreenKind k) {
  return k == ScreenKind::Game1 || k == ScreenKind::Game2 || k == ScreenKind::Game3 || k == ScreenKind::Game4 ||
         k == ScreenKind::Fourth;
}

namespace {

struct ScreenRow {
  int run;
  ScreenKind kind;
  FrameColumns columns;
};

constexpr ScreenKind kFirst = ScreenKind::FirstTeaching, kSecond = ScreenKind::SecondTeaching, kGame1 = ScreenKind::Game1;

// The screens whose frame departs from the usual one, each row with every column.
constexpr ScreenRow kScreenRows[] = {
    // run, screen, {intro delay, restart clicks, narration keeps the voice}
    {1, kFirst, {1000, true, true}},
    {5, kFirst, {500, true, false}},
    {6, kFirst, {500, true, false}},
    {7, kFirst, {500, true, false}},
    {13, kFirst, {500, true, false}},
    {16, kFirst, {1000, true, true}},
    {24, kFirst, {1000, true, true}},
    {13, kSecond, {1000, false, false}},
    {14, kSecond, {1000, false, false}},
    {7, kGame1, {500, true, false}},
    {15, kGame1, {500, true, false}},
};

}  // namespace

// A matching row replaces all the defaults, so it must spell out unchanged columns too. Run and
// kind are both compared because run 13 has a row for each teaching screen. Game1 gets an intro
// delay of 500 in run 7 and the default 1000 in run 8.
FrameColumns frameColumns(ScreenKind k, int run) {
  for (const ScreenRow& r : kScreenRows)
    if (r.run == run && r.kind == k) return r.columns;
  return {};
}

int introDelayMs(ScreenKind k, int run) { return frameColumns(k, run).introDelayMs; }

std::string_view narrationSymbol(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "s_qj1";
    case ScreenKind::FirstTeaching: return "s_r1";
    case ScreenKind::SecondTeaching: return "s_r2";
    case ScreenKind::Game1: return "s_g1";
    case ScreenKind::Game2: return "s_g2";
    case ScreenKind::Game3: return "s_g3";
    case ScreenKind::Game4: return "s_g4";
    case ScreenKind::Fourth: return "s_b1";
  }
  return "";
}

// Non-empty for just the chain-first kinds, so the later screens of a chain have a narration but
// no intro.
std::string_view introSymbol(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "s_qj";
    case ScreenKind::FirstTeaching: return "s_r";
    case ScreenKind::Game1: return "s_g";
    case ScreenKind::Fourth: return "s_b";
    default: return "";
  }
}

// Keep this in step with hasNextButton: the kinds with a path here are the ones with that button.
// Each path is a name that kindOfScreen knows, so Game1 leads to "game2" and on to Game2.
std::string_view nextPath(ScreenKind k) {
  switch (k) {
    case ScreenKind::FirstTeaching: return "renzhi2";
    case ScreenKind::Game1: return "game2";
    case ScreenKind::Game2: return "game3";
    case ScreenKind::Game3: return "game4";
    default: return "";
  }
}

}  // namespace pelmora
