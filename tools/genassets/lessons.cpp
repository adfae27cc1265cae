// The 24 lesson folders: each lesson's menu and its eight activity screens.
#include "frame.h"
#include "kind_art.h"
#include "screens.h"

namespace gen {

namespace {

// A lesson menu button: a big rounded card with an icon and a word.
void activityButton(ScreenBuilder& b, int n, const std::string& word, Colour c, std::vector<Picture> icon) {
  std::vector<Picture> pics{box(-170, -150, 340, 300, c, palette::white, 8, 36)};
  for (auto& p : icon) pics.push_back(p);
  pics.push_back(text(word, -170, 80, 340, 60, 44, palette::white, true));
  std::string sym = "menu_a" + std::to_string(n);
  b.symbol(sym, {frame(pics)});
  b.put("a" + std::to_string(n), sym, 330 + (n - 1) * 420, 640);
}

// What each lesson teaches, by lesson run, as its goal voice says it.
const char* const kGoals[24] = {
    "In this lesson, we put things that are the same together.",
    "In this lesson, we find things that belong together, and we look for patterns.",
    "In this lesson, we count, and we find the right place for each shape.",
    "In this lesson, we count apples, join numbers, and put numbers in order.",
    "In this lesson, we build a snowman, and we put each shape in its place.",
    "In this lesson, we learn circles and triangles, and we join things that go together.",
    "In this lesson, we put shapes in their places, and we draw.",
    "In this lesson, we sort shapes into their places.",
    "In this lesson, we count, and we join the dots in the right order.",
    "In this lesson, we draw, we colour, and we join things that belong together.",
    "In this lesson, we count apples from one to four, and we match shapes.",
    "In this lesson, we count dots, and we find the numbers.",
    "In this lesson, we put things in their places, and we join the dots.",
    "In this lesson, we join things that go together, and we colour.",
    "In this lesson, we colour, we paint, and we match.",
    "In this lesson, we learn about day and night, and we put things where they belong.",
    "In this lesson, we turn shapes round so that they fit.",
    "In this lesson, we sort shapes and count them.",
    "In this lesson, we sort shapes by their kind.",
    "In this lesson, we count with dice and with counters.",
    "In this lesson, we colour, and we join things that go together.",
    "In this lesson, we colour pictures and turn shapes round.",
    "In this lesson, we count dots, turn shapes, and mark pictures.",
    "In this lesson, we find where animals live, and we look for patterns.",
};

void lessonMenu(const std::filesystem::path& out, int run, int lesson) {
  ScreenBuilder b;
  // Below the home screen's tab bar, which stays in view and in use.
  b.draw(rect(0, 150, kStageW, kStageH - 150, rgb(0xFFF8E1)));
  b.draw(text("lesson " + std::to_string(lesson), 460, 190, 1000, 150, 110, palette::ink, true));
  cornerLabel(b, "lesson " + std::to_string(lesson) + " menu");

  b.symbol("btn_back", {frame(backButton())});
  b.put("back", "btn_back", 100, 260);
  // Goal: a dart in a target on a gold badge, nothing like the red close button above it.
  b.symbol("btn_mubiao", {frame({disc(0, 0, 80, 80, palette::sun, palette::white, 6), ellipse(0, 0, 54, 54, palette::white),
                                 ellipse(0, 0, 38, 38, palette::blue), ellipse(0, 0, 22, 22, palette::white),
                                 ellipse(0, 0, 9, 9, palette::blue), line({{0, 0}, {46, -46}}, palette::ink, 8),
                                 polygon({{40, -52}, {62, -62}, {52, -40}}, palette::green)})});
  b.put("mubiao", "btn_mubiao", 1740, 270);

  activityButton(b, 1, "story", palette::blue,
                 {ellipse(60, -70, 40, 40, palette::sun), polygon({{-90, 40}, {-30, -40}, {30, 40}}, palette::green),
                  polygon({{-10, 40}, {40, -20}, {90, 40}}, rgb(0x2E7D32))});
  activityButton(b, 2, "learn", palette::orange,
                 {text("1 2 3", -170, -120, 340, 150, 84, palette::white, true)});
  activityButton(b, 3, "play", palette::green,
                 {rect(-80, -100, 70, 70, palette::red, 10), rect(10, -100, 70, 70, palette::sun, 10),
                  rect(-80, -20, 70, 70, palette::blue, 10), rect(10, -20, 70, 70, palette::purple, 10)});
  activityButton(b, 4, "exercise", palette::purple, {star(0, -45, 80, 34, 5, palette::sun)});

  b.sound(speech("s_bt", "Lesson " + numberWord(lesson) + "."));
  b.sound(speech("s_mb", kGoals[run - 1]));
  b.write(out, screenPath(run, "caidan"));
}

// Run 21's page has no instances of its own; its pictures teach what the
// lesson's colouring games ask: a white shape with a dot of a colour becomes
// that shape in that colour.
void colourByTheDot(ScreenBuilder& b) {
  const struct {
    int kind;
    Colour colour;
  } rows[] = {{1, palette::red}, {2, rgb(0xFDD835)}, {3, palette::blue}};
  for (int r = 0; r < 3; ++r) {
    const double y = 300 + r * 205;
    const Colour c = rows[r].colour;
    b.draw(kindShape(rows[r].kind, 620, y, 165, palette::white, palette::ink, 6));
    b.draw(disc(620, y, 22, 22, c, palette::white, 3));
    b.draw(polygon({{790, y - 14}, {1040, y - 14}, {1040, y - 42}, {1115, y}, {1040, y + 42}, {1040, y + 14}, {790, y + 14}},
                   palette::grey));
    // A crayon of the dot's colour on its way along the arrow.
    b.draw(box(850, y - 82, 120, 36, c, shade(c), 4, 8));
    b.draw(outline({{970, y - 82}, {1010, y - 64}, {970, y - 46}}, c, shade(c), 4));
    b.draw(kindShape(rows[r].kind, 1300, y, 165, c, palette::ink, 6));
  }
}

// The two first teaching pages that are their frame and nothing else; run 14's
// also shows seven pictures that react to nothing.
void registerFramePages() {
  boards().claim(screenPath(14, "renzhi1"), {"- frame page", [](ScreenBuilder& b, const LessonScreenInfo&) {
    const Colour colours[] = {palette::red, palette::orange, palette::sun, palette::green, palette::blue, palette::purple,
                              rgb(0x00897B)};
    for (int k = 1; k <= 7; ++k) {
      std::string sym = "picture" + std::to_string(k);
      std::vector<Picture> pics{box(-90, -110, 180, 220, palette::white, colours[k - 1], 8, 20)};
      for (int d = 0; d < k; ++d) pics.push_back(ellipse(-50 + (d % 3) * 50, -60 + (d / 3) * 50, 18, 18, colours[k - 1]));
      b.symbol(sym, {frame(pics)});
      b.put("a" + std::to_string(k), sym, 240 + (k - 1) * 240, 500);
    }
    b.introduce("Count the dots on each card.");
    b.narrate("Here are seven cards. The first card has one dot. Each next card has one more. Count the dots on each card.");
  }});
  claimBoard(21, "renzhi1", "- frame page",
             {"Look at the shapes and their colours.",
              "Look at each row. A white shape has a coloured dot. Colour it with that crayon, and the shape turns that colour."},
             colourByTheDot);
}

}  // namespace

void writeLessons(const std::filesystem::path& out) {
  registerFramePages();
  for (int run = 1; run <= pelmora::kLessons; ++run) {
    int lesson = lessonOfRun(run);
    lessonMenu(out, run, lesson);
    // The lesson's screens other than its menu are the activities, each of its kind.
    for (std::string_view screen : pelmora::kLessonScreens) {
      auto kind = pelmora::kindOfScreen(screen);
      if (!kind) continue;
      LessonScreenInfo info{run, lesson, std::string(screen), *kind, screenPath(run, screen)};
      writeActivity(out, info);
    }
  }
}

}  // namespace gen
