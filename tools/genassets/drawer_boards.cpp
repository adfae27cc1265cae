// The boards of the drawer screens: the drawer at the right (drawer_art.h),
// the work area to its left, and what a screen adds there: the targets of
// kinds 1 to 25, a child under whom the copies pass, a fence in front of
// them on the first teaching page, or a red pen on its tray.
#include <sstream>
#include <string>
#include <vector>

#include "drawer_art.h"
#include "frame.h"
#include "kind_art.h"
#include "pen_art.h"
#include "scene_art.h"
#include "screens.h"
#include "tables/drawer_members.h"

namespace gen {

using pelmora::DrawerRow;

namespace {

// What a screen adds to its work area. The child and the fence are the
// pictures that the logic's row lays the copies beneath, the pen the one it
// gives a pen row; the targets and the basket are the file's alone.
enum class Extra { None, Targets, Child, Fence, Pen, Basket };

// What a drawer board's file shows, beside its row of the logic's table.
struct DrawerBoard {
  int run;
  const char* screen;
  int aids;
  const char* aidSet;   // symbols given in turn to a1, a2, ...
  Extra extra = Extra::None;
  drawer::PanelLayout layout = {};
  const char* playsAs = nullptr;   // a screen without logic of its own: the member whose game it plays
};

const char* const kCounters = "counter_red counter_blue counter_yellow counter_green";
// Other lessons' counters come in other colours, so that no two drawers look alike.
const char* const kWarmCounters = "counter_red counter_yellow";
const char* const kCoolCounters = "counter_blue counter_green";
const char* const kTrioCounters = "counter_green counter_red counter_blue";
const char* const kSticks = "stick";
const char* const kShapes = "shape_circle shape_square shape_triangle shape_rect";
const char* const kCards = "card1 card2 card3 card4 card5 card6 card7 card8 card9 card10";
const char* const kKinds =
    "mc1 mc2 mc3 mc4 mc5 mc6 mc7 mc8 mc9 mc10 mc11 mc12 mc13 mc14 mc15 mc16 mc17 mc18 mc19 mc20 mc21 mc22 mc23 mc24 mc25";

// Long rows of aids get a smaller panel with more columns; four aids fill it
// in two; some drawers set the same aids out in other grids than their neighbours.
constexpr drawer::PanelLayout kDense{0.75, 4};
constexpr drawer::PanelLayout kFew{1, 2};
constexpr drawer::PanelLayout kWide{1, 2};
constexpr drawer::PanelLayout kFine{0.6, 5};

// run, screen, aids, their symbols, what the work area adds, the panel's layout, the member it plays as
const DrawerBoard kBoards[] = {
    {1, "renzhi2", 18, kCounters},
    {4, "renzhi2", 12, kCards, Extra::None, kWide},
    {6, "renzhi2", 60, kSticks, Extra::None, kDense},
    {7, "renzhi2", 15, kCounters},
    {8, "renzhi2", 30, kCards, Extra::None, kDense},
    {9, "renzhi2", 49, kCounters, Extra::None, kDense},
    {11, "renzhi2", 4, "apple", Extra::Basket, kFew},
    {12, "renzhi2", 27, kTrioCounters},
    {18, "renzhi2", 21, kCards},
    {19, "renzhi2", 28, kCoolCounters, Extra::None, kDense},
    {20, "renzhi2", 56, kSticks, Extra::None, kFine},
    {21, "renzhi2", 10, kCards},
    {10, "renzhi1", 4, kShapes},
    {2, "renzhi2", 20, kShapes, Extra::None, kDense},
    {3, "renzhi2", 21, kShapes},
    {15, "renzhi2", 4, kShapes, Extra::None, kFew},
    {17, "renzhi2", 9, kSticks},
    {22, "renzhi2", 15, kShapes},
    {24, "renzhi2", 10, kSticks, Extra::None, kWide},
    {23, "renzhi2", 12, kShapes, Extra::None, {}, "run 24 renzhi2"},
    {5, "renzhi2", 25, kKinds, Extra::Targets},
    {16, "renzhi2", 27, kWarmCounters},
};

// What the work area adds: what the row names, else the file's own.
Extra extraOf(const DrawerRow& row, const DrawerBoard& d) {
  if (row.pen) return Extra::Pen;
  if (row.under == "ren") return Extra::Child;
  if (row.under == "dd") return Extra::Fence;
  if (!row.under.empty()) throw std::logic_error("no picture to draw for '" + std::string(row.under) + "'");
  return d.extra;
}

// The corner label: the drawer as the row makes it.
std::string mechanicOf(const DrawerRow& row, const DrawerBoard& d) {
  if (extraOf(row, d) == Extra::Pen) return "drawer with a red pen";
  if (d.extra == Extra::Targets) return "drawer, copies snap to targets";
  if (row.turnStep) {
    std::string label = "drawer, copies turn +" + std::to_string(static_cast<int>(*row.turnStep));
    if (extraOf(row, d) == Extra::Child) label += " beneath a child";
    if (d.playsAs) label += std::string(" as ") + d.playsAs;
    return label;
  }
  return row.screen == "renzhi1" ? "hidden teaching-aid drawer" : "teaching-aid drawer";
}

std::vector<std::string> aidsOf(const DrawerBoard& d) {
  std::vector<std::string> set;
  std::istringstream in(d.aidSet);
  for (std::string s; in >> s;) set.push_back(s);
  std::vector<std::string> out;
  for (int k = 0; k < d.aids; ++k) out.push_back(set[static_cast<size_t>(k) % set.size()]);
  return out;
}

// One target of each kind, in the order of their names b1..b25, seven to a row.
void targets(ScreenBuilder& b) {
  const int kinds[] = {5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 24, 23, 25, 1, 2, 3, 4, 13, 14, 15};
  for (int i = 0; i < 25; ++i) {
    const std::string sym = "mc" + std::to_string(kinds[i]);
    drawer::aidSymbol(b, sym);
    const double x = 150 + 180.0 * (i % 7), y = 265 + 165.0 * (i / 7);
    // Faint, so that the copy that covers it is plainly the child's.
    putSlot(b, "b" + std::to_string(i + 1), sym, {x, y}, 1, 140, true);
  }
}

// A child standing in the work area; the copies pass behind.
void child(ScreenBuilder& b) {
  const Colour skin = rgb(0xFFCC80), shirt = rgb(0x29B6F6), trousers = rgb(0x3949AB);
  b.symbol("child", {frame({line({{-70, -80}, {-130, 20}}, skin, 26), line({{70, -80}, {130, 20}}, skin, 26),
                            box(-75, -110, 150, 190, shirt, palette::ink, 4, 30), rect(-70, 70, 60, 150, trousers, 12),
                            rect(10, 70, 60, 150, trousers, 12), ellipse(-40, 225, 42, 18, palette::ink),
                            ellipse(40, 225, 42, 18, palette::ink), disc(0, -180, 70, 70, skin, palette::ink, 4),
                            ellipse(0, -232, 66, 30, rgb(0x6D4C41)), ellipse(-24, -185, 8, 8, palette::ink),
                            ellipse(24, -185, 8, 8, palette::ink), line({{-22, -150}, {0, -140}, {22, -150}}, palette::ink, 5)})});
  b.put("ren", "child", 700, 560);
}

// A low fence along the front of the work area, whole and inside the stage;
// copies dragged down go behind it.
void fence(ScreenBuilder& b) {
  std::vector<Picture> pics = {rect(10, 20, 1304, 22, rgb(0xA1887F)), rect(10, 64, 1304, 22, rgb(0xA1887F))};
  for (double x = 10; x < 1300; x += 70)
    pics.push_back(outline({{x, 0}, {x + 22, -22}, {x + 44, 0}, {x + 44, 110}, {x, 110}}, rgb(0xD7CCC8), rgb(0x8D6E63), 4));
  b.symbol("fence", {frame(pics)});
  b.put("dd", "fence", 0, 750);
}

// A basket on the work area for the apples the child takes out; nothing tests it.
void basket(ScreenBuilder& b) {
  const Colour weave = rgb(0xD7A86E), rim = rgb(0x6D4C41);
  b.draw(polygon({{380, 520}, {1020, 520}, {960, 800}, {440, 800}}, weave));
  for (double y : {590.0, 660.0, 730.0}) b.draw(line({{400, y}, {1000, y}}, rim, 6));
  b.draw(rect(360, 500, 680, 36, rim, 16));
}


void drawerBoard(ScreenBuilder& b, const DrawerRow& row, const DrawerBoard& d) {
  const Extra extra = extraOf(row, d);
  if (extra == Extra::Targets) targets(b);
  if (extra == Extra::Basket) basket(b);
  // The hidden drawer waits for its handle: a hand points at it, from beneath where the drawer will show.
  if (extra == Extra::Fence) art::hintHand(b, {1850, 540}, 90);
  drawer::placeDrawer(b, aidsOf(d), d.layout);
  if (extra == Extra::Child) child(b);
  if (extra == Extra::Fence) fence(b);
  // The pen (`a1` on the screen, beside the aid a1 in the panel) on its tray in the work area's bottom strip.
  if (extra == Extra::Pen) redPenOnTray(b, row.run, row.screen);
  // Where the table starts empty, a hand takes the first aid out onto the
  // table, to say where the things to play with are and what to do with them.
  // It comes from the left, so it covers none of the other aids.
  if (extra == Extra::None || extra == Extra::Basket) {
    const Vec2 first = drawer::aidCentre(0, static_cast<size_t>(d.aids), d.layout);
    const Vec2 grip{first.x - 0.4 * drawer::kWindowW / d.layout.columns, first.y};
    art::gestureHand(b, {grip, {drawer::kBoundaryX - 420, first.y}}, 90, true);
  }
}

// What the drawer holds, as the voices name it; its kind pieces in their screen's family.
std::string aidsWord(const DrawerRow& row, const DrawerBoard& d) {
  const std::string set = d.aidSet;
  return set.rfind("counter_", 0) == 0 ? "counters"
         : set == kSticks ? "sticks"
         : set == kCards  ? "number cards"
         : set == "apple" ? "apples"
                          : pieceWord(pieceLookOf(row.run, row.screen));
}

// The narration: how to open the drawer, what comes out of it, and what the screen adds.
std::string drawerNarration(const DrawerRow& row, const DrawerBoard& d) {
  std::string say = "Pull the handle to open the drawer. Drag the " + aidsWord(row, d) + " out onto the table.";
  if (row.turnStep) say += " Press one twice to turn it.";
  switch (extraOf(row, d)) {
    case Extra::Targets: say += " Put each " + pieceWord(pieceLookOf(row.run, row.screen), true) + " on the place with the same shape."; break;
    case Extra::Child: say += " Put them around the child."; break;
    case Extra::Fence: say += " Stand them behind the fence."; break;
    case Extra::Pen: say += " You can draw with the red pen, too."; break;
    case Extra::Basket: say += " Put them into the basket, and count them."; break;
    case Extra::None: say += " Count them, and make rows and pictures."; break;
  }
  return say;
}

}  // namespace

void registerDrawerBoards() {
  forEachScreen<DrawerRow, DrawerBoard>({pelmora::drawerMembers(), pelmora::drawerReuses()}, kBoards, [](const DrawerRow& row, const DrawerBoard& d) {
    boards().claim(screenPath(row.run, row.screen), {mechanicOf(row, d), [&row, &d](ScreenBuilder& b, const LessonScreenInfo&) {
                                                       drawerBoard(b, row, d);
                                                       b.introduce("Open the drawer, and take out the " + aidsWord(row, d) + ".");
                                                       b.narrate(drawerNarration(row, d));
                                                     }});
  });
}

}  // namespace gen
