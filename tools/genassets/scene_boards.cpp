// The boards of the scenes and the first teaching pages. A scene is a
// picture a child reads at a glance: a place of its own (a farm, a pond, a
// beach, ...) with a few animals to count, and on some lessons a button, a
// riddle box or snow. Its top-level clip plays a short loop of its own.
#include <cctype>
#include <map>

#include "scene_art.h"
#include "scene_boards.h"
#include "screens.h"
#include "story_places.h"

namespace gen {

using namespace art;

namespace {

constexpr int kSceneFrames = 50;   // the scene's own loop, two seconds

enum class Extra { None, Music, ClipButton, Riddle, Snow };

struct SceneLook {
  Place place;
  Animal animal;
  int count;
  Colour flowers;   // on the meadow
  Extra extra;
  std::string mechanic;
};

const std::map<int, SceneLook>& looks() {
  const std::string plain = "plain scene";
  const std::string reuse = "plain scene (logic of run 1)";
  static const std::map<int, SceneLook> m = {
      {1, {Place::Pond, Animal::Duck, 3, palette::red, Extra::None, plain}},
      {2, {Place::Park, Animal::Bird, 2, palette::purple, Extra::Music, "scene, music after the intro"}},
      {3, {Place::VegetableGarden, Animal::Rabbit, 4, palette::orange, Extra::None, reuse}},
      {4, {Place::Farm, Animal::Chick, 5, palette::red, Extra::None, reuse}},
      {5, {Place::Snow, Animal::Bear, 2, palette::white, Extra::Snow, "scene with snowfall"}},
      {6, {Place::Jungle, Animal::Frog, 3, palette::purple, Extra::Music, "scene, music paused by the narration"}},
      {7, {Place::Field, Animal::Pig, 2, palette::orange, Extra::None, reuse}},
      {8, {Place::Town, Animal::Cat, 3, palette::red, Extra::None, reuse}},
      {9, {Place::Forest, Animal::Bear, 1, palette::purple, Extra::None, reuse}},
      {10, {Place::Seaside, Animal::Duck, 4, palette::orange, Extra::None, reuse}},
      {11, {Place::Beach, Animal::Fish, 3, palette::blue, Extra::None, reuse}},
      {12, {Place::Orchard, Animal::Chick, 2, palette::red, Extra::ClipButton, "scene with a button"}},
      {13, {Place::Rain, Animal::Frog, 5, palette::orange, Extra::None, reuse}},
      {14, {Place::Night, Animal::Cat, 2, palette::purple, Extra::None, plain}},
      {15, {Place::Playroom, Animal::Rabbit, 1, palette::red, Extra::Riddle, "scene with a riddle"}},
      {16, {Place::Autumn, Animal::Pig, 4, palette::orange, Extra::None, reuse}},
      {17, {Place::Mountains, Animal::Bird, 3, palette::red, Extra::None, reuse}},
      {18, {Place::River, Animal::Duck, 2, palette::purple, Extra::None, reuse}},
      {19, {Place::Camp, Animal::Bear, 3, palette::orange, Extra::None, plain}},
      {20, {Place::Windmill, Animal::Chick, 4, palette::purple, Extra::Music, "scene, music stopped by the narration"}},
      {21, {Place::UnderTheSea, Animal::Fish, 5, palette::red, Extra::None, reuse}},
      {22, {Place::Meadow, Animal::Rabbit, 3, palette::purple, Extra::None, reuse}},
      {23, {Place::Playground, Animal::Cat, 1, palette::orange, Extra::Music, "scene, music stopped by the narration"}},
      {24, {Place::Castle, Animal::Frog, 2, palette::red, Extra::None, reuse}},
  };
  return m;
}

// A clip of `frames` empty frames that moves `part` along `keys`, over and over.
void loopOf(ScreenBuilder& b, const std::string& name, const std::string& part, int frames, std::vector<Key> keys) {
  std::vector<Frame> fs(static_cast<size_t>(frames), Frame{});
  Placement p = place("", part, 0, 0);
  p.keys = std::move(keys);
  b.symbol(name, std::move(fs), {p});
}

// What the narration says: the animals to count, and what else the scene shows or does.
std::string sceneNarration(const SceneLook& look) {
  const PlaceLook& where = lookOf(look.place);
  const std::string one = animalWord(look.animal), many = animalWord(look.animal, look.count);
  std::string say = where.opening;
  if (look.count == 1) {
    say += " Can you see the " + one + "? There is one " + one + ".";
  } else {
    std::vector<std::string> counting;
    for (int k = 1; k <= look.count; ++k) counting.push_back(numberWord(k));
    std::string all = numberWord(look.count);
    all[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(all[0])));
    std::string count = counting.front();
    count[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(count[0])));
    for (size_t k = 1; k < counting.size(); ++k) count += ", " + counting[k];
    say += " How many " + many + " can you see? " + count + ". " + all + " " + many + "!";
  }
  // One more thing to look for, unless the scene has something to hear or press: more is too much to follow.
  if (look.extra == Extra::None || look.extra == Extra::Snow) say += std::string(" ") + where.sights;
  switch (look.extra) {
    case Extra::Music: say += " Listen! A bird is singing."; break;
    case Extra::ClipButton: say += " Press the apple card. Apples fill the tree!"; break;
    case Extra::Riddle: say += " Press the question mark, and see who is in the box."; break;
    default: break;
  }
  return say;
}

void sceneBoard(ScreenBuilder& b, const LessonScreenInfo& info, const SceneLook& look) {
  const PlaceLook& where = lookOf(look.place);
  // The frame's own pictures so far, under the place's sky; every frame of the loop shows them.
  setSky(b, where.sky);
  // Under a night sky the title is written in white.
  if (where.light == Light::Moon)
    for (Picture& p : b.root().frames.front().pictures)
      if (p.kind == PictureKind::Text) p.fill = palette::white;
  const Pictures framePictures = b.root().frames.front().pictures;

  still(b, "scenery", scenery(look.place, look.flowers));
  b.put("scenery", "scenery", 0, 0);

  if (where.light != Light::None) {
    still(b, "sun", where.light == Light::Sun ? sun() : moon());
    Placement& s = b.put("sun", "sun", 1500, 260);
    // It rises and sinks a little, upright and of one size: a picture that only
    // slides is drawn from a few rasters, one that turns or grows from its vectors.
    s.keys = {key(1, 1500, 260), key(kSceneFrames / 2, 1500, 240), key(kSceneFrames, 1500, 260)};
  }

  if (where.clouds) {
    still(b, "cloud", cloud());
    // The clouds drift to and fro across the sky and never leave the stage.
    loopOf(b, "cloud_drift1", "cloud", 300, {key(1, 200, 0), key(150, 1900, 0), key(300, 200, 0)});
    loopOf(b, "cloud_drift2", "cloud", 300, {key(1, 1400, 0), key(100, 2500, 0), key(200, 300, 0), key(300, 1400, 0)});
    b.put("cloud1", "cloud_drift1", 0, 250, 0.9);
    b.put("cloud2", "cloud_drift2", 0, 350, 0.7);
  }

  // The animals to count stand in a row on the grass and bob gently, upright like the sun.
  still(b, "animal", animal(look.animal));
  loopOf(b, "animal_bob", "animal", 40, {key(1, 0, 0), key(20, 0, -14), key(40, 0, 0)});
  const double step = 230;
  const double first = 960 - step * (look.count - 1) / 2.0;
  for (int i = 0; i < look.count; ++i) b.put("animal" + std::to_string(i + 1), "animal_bob", first + i * step, where.animalsY, 0.9);

  switch (look.extra) {
    case Extra::None: break;
    case Extra::Music: {
      // A singing bird on the tree, so that the music has someone to come from.
      still(b, "note", {ellipse(0, 30, 22, 16, palette::purple), line({{20, 30}, {20, -40}, {45, -30}}, palette::purple, 7)});
      loopOf(b, "notes", "note", 50, {key(1, 0, 0, 0.6, 0, 0), key(10, 10, -20, 0.8), key(50, 60, -140, 1.1, 15, 0)});
      still(b, "singer", animal(Animal::Bird));
      b.put("singer", "singer", 320, 430, 0.6);
      b.put("notes", "notes", 380, 360);
      break;
    }
    case Extra::ClipButton: {
      // The tree is bare until the button is pressed; then it is full of apples.
      Pictures bare = tree(false);
      Pictures full = halo(tree(true), 150);
      b.symbol("qj_tree", {frame(bare, "", stop()), frame(full, "", stop())});
      b.put("mc", "qj_tree", 1260, 540, 1.2);
      still(b, "qj_button", card(apple()));
      b.put("a1", "qj_button", 600, 560);
      break;
    }
    case Extra::Riddle: {
      // A box with a question mark; pressed, its lid lifts and a cat peeks out and waves.
      const Colour boxC = palette::orange;
      Pictures closed = {rect(-120, -60, 240, 160, boxC, 10), rect(-135, -90, 270, 45, rgb(0xE65100), 10),
                         text("?", -120, -60, 240, 160, 120, legibleOn(boxC).text, true)};
      still(b, "riddle_front", {rect(-120, -60, 240, 160, boxC, 10), star(0, 20, 40, 18, 5, palette::sun)});
      still(b, "riddle_lid", {rect(-135, -22, 270, 45, rgb(0xE65100), 10)});
      still(b, "riddle_cat", animal(Animal::Cat));
      std::vector<Frame> fs;
      fs.push_back(frame(closed, "", stop()));
      for (int f = 2; f <= 100; ++f) fs.push_back(frame({rect(-120, -60, 240, 40, rgb(0x5D4037), 6)}));
      // The riddle goes on from its start until the button pauses it.
      fs.back().action.kind = ActionKind::GotoAndPlay;
      fs.back().action.frame = 2;
      Placement cat = place("", "riddle_cat", 0, 0);
      cat.from = 2;
      cat.keys = {key(2, 0, 40, 0.3), key(30, 0, -120, 0.8), key(50, 0, -130, 0.8, -12), key(70, 0, -120, 0.8, 12),
                  key(100, 0, 40, 0.3)};
      Placement front = place("", "riddle_front", 0, 0);
      front.from = 2;
      Placement lid = place("", "riddle_lid", 0, -68);
      lid.from = 2;
      lid.keys = {key(2, 0, -68), key(25, -90, -180, 1, -35), key(75, -90, -180, 1, -35), key(100, 0, -68)};
      b.symbol("qj_riddle", std::move(fs), {cat, front, lid});
      b.put("mc", "qj_riddle", 1300, 640, 1.3);
      still(b, "qj_button", card({text("?", -80, -80, 160, 160, 150, palette::purple, true)}, palette::purple));
      b.put("a1", "qj_button", 600, 560);
      break;
    }
    case Extra::Snow: {
      still(b, "snowman", snowman());
      b.put("snowman", "snowman", 700, 640, 0.9);
      flakeSymbols(b);
      break;
    }
  }

  // The loop: every frame shows what the frame has drawn.
  for (int f = 2; f <= kSceneFrames; ++f) b.root().frames.push_back(frame(framePictures));

  // The story's task: find the animals its narration counts, where they are.
  b.introduce((look.count == 1 ? "Let's find the " + animalWord(look.animal) : "Let's count the " + animalWord(look.animal, look.count)) +
              " " + where.where + "!");
  b.narrate(sceneNarration(look));

  switch (look.extra) {
    case Extra::Music:
      if (info.run == 20) b.sound(tune("sond", info.lesson, 6000));
      else b.sound(tune("s_bj", info.lesson, 6000));
      break;
    default: break;
  }
}

}  // namespace

void registerSceneBoards() {
  for (const auto& [run, look] : looks()) {
    const SceneLook* l = &look;
    boards().claim(screenPath(run, "qingjing"), Board{look.mechanic, [l](ScreenBuilder& b, const LessonScreenInfo& info) { sceneBoard(b, info, *l); }});
  }
  registerTeachingBoards();
}

}  // namespace gen
