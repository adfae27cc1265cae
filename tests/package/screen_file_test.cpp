/*
 * Checks that the reader and writer of screen files agree, and that bad input ends in a message
 * instead of a crash. One hand-built screen with every kind of field is the source of most tests:
 * it is written and read back, cut short, mutated at random, or turned into JSON and spoilt in one
 * place. The spoilt documents are compared with the full text of the expected error, so the
 * wording of the messages and the order of the reader's checks are fixed here too. The committed
 * screen files are read as well and must come back byte for byte.
 */
#include "package/screen_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

namespace pelmora::package {
namespace {

using nlohmann::json;

// Fields not named here keep the defaults of Picture, and callers set what their kind needs
// afterwards.
Picture pictureOf(PictureKind kind, double x, double y, double w, double h) {
  Picture p;
  p.kind = kind;
  p.x = x;
  p.y = y;
  p.w = w;
  p.h = h;
  return p;
}

// A goto names its target by frame number or by label; the one not used stays at 0 or empty.
Frame frameWith(std::string label, ActionKind kind = ActionKind::None, int target = 0, std::string targetLabel = "") {
  Frame f;
  f.label = std::move(label);
  f.action.kind = kind;
  f.action.frame = target;
  f.action.label = std::move(targetLabel);
  return f;
}

// A screen that uses every kind of field the format has.
ScreenFile everything() {
  // A field added to the format must be given a value other than its default here, or the round
  // trip cannot notice its loss. The error cases reach into this screen by index and by name, so
  // reordering or renaming its parts means changing them too.
  ScreenFile sf;
  Picture rect = pictureOf(PictureKind::Rect, -10, -5, 20, 10);
  rect.radius = 3;
  rect.fill = Colour{0x336699, 1};
  // 128/255 is a whole step of a byte, 80 in hexadecimal, and survives being written as two
  // digits. A value of 0.5 would be 127.5 steps and come back changed.
  rect.stroke = Colour{0xffffff, 128 / 255.0};
  rect.lineWidth = 2.5;
  Picture ellipse = pictureOf(PictureKind::Ellipse, 0, 0, 40, 30);
  ellipse.fill = Colour{0xff0000, 1};
  Picture poly = pictureOf(PictureKind::Polygon, 0, 0, 0, 0);
  poly.points = {{0, 0}, {10, 0}, {5, 8}};
  poly.stroke = Colour{0x00ff00, 1};
  Picture line = pictureOf(PictureKind::Polyline, 0, 0, 0, 0);
  line.points = {{0, 0}, {3.25, -7.5}};
  line.lineWidth = 4;
  line.fill = Colour{0x000000, 1};
  Picture text = pictureOf(PictureKind::Text, 0, 0, 100, 40);
  // The escapes are the three bytes of one UTF-8 character, so text beyond ASCII makes the round
  // trip too.
  text.text = "12 \xe5\xad\xa6";
  text.size = 30;
  text.bold = true;
  Picture image = pictureOf(PictureKind::Image, 0, 0, 64, 48);
  image.file = "art/star.png";

  Frame first = frameWith("start");
  first.pictures = {rect, ellipse};
  // Four frames: the third goes to a label and the fourth to a number, so both ways of naming a
  // target are covered. The error cases rely on the count, as with a goto to frame 5.
  sf.root.frames = {first, frameWith("", ActionKind::Stop), frameWith("dui", ActionKind::GotoAndPlay, 0, "start"),
                    frameWith("", ActionKind::GotoAndStop, 2)};
  Placement fixed;
  fixed.name = "a1";
  fixed.symbol = "mc1";
  // The range 2 to 3 lies inside the four frames and leaves room on both sides: 'to' set to 1
  // falls before 'from', and 'from' set to 5 falls after the last frame.
  fixed.from = 2;
  fixed.to = 3;
  fixed.x = 100;
  fixed.y = -20.5;
  fixed.scaleX = 2;
  fixed.scaleY = 0.5;
  fixed.rotation = -60;
  fixed.alpha = 0.99;
  fixed.visible = false;
  Placement keyed;
  keyed.symbol = "mc2";
  // k1 keeps its defaults, so a key with nothing set is written and read as well. The two must
  // stand in rising frame order.
  Key k1, k4;
  k4.frame = 4;
  k4.x = 30;
  k4.y = 60;
  k4.scaleX = k4.scaleY = 1.5;
  k4.rotation = 90;
  k4.alpha = 0.25;
  keyed.keys = {k1, k4};
  sf.root.placements = {fixed, keyed};

  Symbol mc1;
  mc1.name = "mc1";
  Frame drawn = frameWith("");
  drawn.pictures = {poly, line};
  Frame calls = frameWith("", ActionKind::Call);
  calls.action.call = "ending";
  mc1.frames = {drawn, frameWith("", ActionKind::Play), calls};
  // mc1 places mc2, which the error cases build on: letting mc2 place mc1 closes a ring of two
  // symbols.
  Placement inner;
  inner.name = "inner";
  inner.symbol = "mc2";
  inner.x = 5;
  mc1.placements = {inner};
  mc1.clip = Area{-4, 0, 12.5, 8};
  Symbol mc2;
  mc2.name = "mc2";
  Frame shown = frameWith("");
  shown.pictures = {text, image};
  mc2.frames = {shown};
  sf.symbols = {{"mc1", mc1}, {"mc2", mc2}};

  SoundDef notes;
  notes.name = "s_dj";
  // The length of 50 below is the sum of the two notes, 40 and 10; change one and the other has to
  // follow.
  notes.notes = {{1200, 40}, {0, 10}};
  notes.volume = 0.4;
  notes.lengthMs = 50;
  SoundDef file;
  file.name = "s_bt";
  file.file = "voice/bt.wav";
  file.lengthMs = 1800;
  SoundDef words;
  words.name = "s_mb";
  words.say = "In this lesson, we count.";
  words.volume = 1;
  sf.sounds = {{"s_dj", notes}, {"s_bt", file}, {"s_mb", words}};
  return sf;
}

// An empty string stands for a text that was accepted. That works only as long as no real error
// has an empty message, which the test with random mutations checks.
std::string errorOf(std::string_view text) {
  auto r = parse(text);
  if (auto* e = std::get_if<ParseError>(&r)) return e->message;
  return "";
}

// Built anew on each call, so what one case spoils does not reach the next.
json baseDoc() { return json::parse(serialize(everything())); }

TEST(ScreenFileTest, RoundTripKeepsEveryField) {
  ScreenFile sf = everything();
  auto back = parse(serialize(sf));
  ASSERT_TRUE(std::holds_alternative<ScreenFile>(back)) << std::get<ParseError>(back).message;
  // Equality covers just the fields that the comparison of ScreenFile looks at, so a new field has
  // to be added there as well.
  EXPECT_EQ(std::get<ScreenFile>(back), sf);
}

// Any .json file below the assets folder must be a screen file in exactly the writer's layout; one
// edited by hand with other spacing or another order of fields fails here.
TEST(ScreenFileTest, EveryCommittedScreenFileReadsAndWritesBackUnchanged) {
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(PELMORA_SOURCE_ASSETS)) {
    if (e.path().extension() != ".json") continue;
    // Binary mode keeps line endings as they are on disk, which a comparison byte for byte needs.
    std::ifstream in(e.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto r = parse(text);
    ASSERT_TRUE(std::holds_alternative<ScreenFile>(r)) << e.path() << ": " << std::get<ParseError>(r).message;
    EXPECT_EQ(serialize(std::get<ScreenFile>(r)), text) << e.path();
    ++files;
  }
  // Guards against a wrong or empty folder, where the loop would find nothing to complain of.
  EXPECT_GT(files, 200);
}

TEST(ScreenFileTest, EveryTruncationIsAnError) {
  // For a text of 10 bytes the cuts keep 0 to 8 of them. The ninth, which would drop just the
  // newline, is left out.
  std::string text = serialize(everything());
  // The last byte is the closing newline, without which the document is still whole.
  for (size_t n = 0; n + 1 < text.size(); ++n)
    ASSERT_NE(errorOf(text.substr(0, n)), "") << "a file cut at byte " << n << " was accepted";
}

struct BadCase {
  const char* what;
  // Gets the whole document by reference, so that a case can also replace it, as the one that
  // makes it an array does.
  std::function<void(json&)> spoil;
  const char* error;   // the one message expected, in full
};

class ScreenFileErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScreenFileErrorTest, GivesOneClearError) {
  json doc = baseDoc();
  GetParam().spoil(doc);
  // The message must match in full, so a document with one mistake must not be reported for a
  // consequence of it.
  EXPECT_EQ(errorOf(doc.dump()), GetParam().error);
}

// Frame and picture both count from 0 here, while messages count frames from 1: pic(d, 0, 1) is
// reported as root.frames.1.pictures.1. Indices must exist in everything(), since the JSON library
// fills up an array with nulls when a place past its end is asked for.
json& pic(json& d, int frame, int i) { return d["root"]["frames"][frame]["pictures"][i]; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFileErrorTest,
    ::testing::Values(
        BadCase{"not an object", [](json& d) { d = json::array(); }, "document: expected a JSON object"},
        BadCase{"no format", [](json& d) { d.erase("format"); }, "document: missing field 'format'"},
        BadCase{"other format", [](json& d) { d["format"] = "pelmora-screen/2"; },
                "document: unknown format 'pelmora-screen/2'"},
        BadCase{"format not a string", [](json& d) { d["format"] = 1; }, "format: expected a string"},
        BadCase{"frames not an array", [](json& d) { d["root"]["frames"] = "x"; },
                "root.frames: expected an array"},
        BadCase{"no frames", [](json& d) { d["root"]["frames"] = json::array(); },
                "root: a symbol needs at least one frame"},
        BadCase{"x a string", [](json& d) { pic(d, 0, 0)["x"] = "3"; },
                "root.frames.1.pictures.0.x: expected a number"},
        BadCase{"coordinate too large", [](json& d) { pic(d, 0, 0)["w"] = 1e9; },
                "root.frames.1.pictures.0.w: number out of range"},
        BadCase{"unknown picture kind", [](json& d) { pic(d, 0, 1)["kind"] = "star"; },
                "root.frames.1.pictures.1: unknown picture kind 'star'"},
        BadCase{"bad colour digit", [](json& d) { pic(d, 0, 0)["fill"] = "#33669g"; },
                "root.frames.1.pictures.0.fill: bad hexadecimal digit in colour"},
        BadCase{"colour a number", [](json& d) { pic(d, 0, 0)["fill"] = 0x336699; },
                "root.frames.1.pictures.0.fill: expected a colour such as \"#ff8800\" or \"#ff880080\""},
        BadCase{"negative size", [](json& d) { pic(d, 0, 1)["w"] = -1; },
                "root.frames.1.pictures.1: negative size"},
        BadCase{"visible a number", [](json& d) { d["root"]["placements"][0]["visible"] = 0; },
                "root.placements.0.visible: expected true or false"},
        BadCase{"from a fraction", [](json& d) { d["root"]["placements"][0]["from"] = 1.5; },
                "root.placements.0.from: expected a whole number"},
        BadCase{"to before from", [](json& d) { d["root"]["placements"][0]["to"] = 1; },
                "root.placements.0: 'to' lies before 'from'"},
        BadCase{"placed after the last frame", [](json& d) {
                  // With four frames, 5 is the first number past the end.
                  d["root"]["placements"][0]["from"] = 5;
                  // The old 'to' of 3 must go, or it would lie before the new 'from' and bring the
                  // other error.
                  d["root"]["placements"][0].erase("to");
                },
                "root.placements.0: placed after the symbol's last frame"},
        BadCase{"keys out of order", [](json& d) { d["root"]["placements"][1]["keys"][1]["frame"] = 1; },
                "root.placements.1.keys.1: keys must stand in rising frame order"},
        BadCase{"name with a slash", [](json& d) { d["root"]["placements"][0]["name"] = "a/1"; },
                "root.placements.0.name: name 'a/1' may hold only letters, digits and '_'"},
        BadCase{"unknown symbol", [](json& d) { d["root"]["placements"][0]["symbol"] = "mc9"; },
                "document: the top-level clip places unknown symbol 'mc9'"},
        BadCase{"symbol contains itself", [](json& d) { d["symbols"]["mc2"]["placements"] = {{{"symbol", "mc2"}}}; },
                "document: symbol 'mc2' contains itself"},
        BadCase{"symbols contain each other",
                [](json& d) { d["symbols"]["mc2"]["placements"] = {{{"symbol", "mc1"}}}; },
                "document: symbol 'mc1' contains itself"},
        BadCase{"clip without a height", [](json& d) { d["symbols"]["mc1"]["clip"].erase("h"); },
                "symbols.mc1.clip: missing field 'h'"},
        BadCase{"clip of negative width", [](json& d) { d["symbols"]["mc1"]["clip"]["w"] = -1; },
                "symbols.mc1.clip: a clip needs a width and height of zero or more"},
        BadCase{"goto past the end", [](json& d) { d["root"]["frames"][3]["action"] = {{"gotoAndStop", 5}}; },
                "root.frames.4: goes to a frame past the last one"},
        BadCase{"goto an unknown label", [](json& d) { d["root"]["frames"][2]["action"] = {{"gotoAndPlay", "cuo"}}; },
                "root.frames.3: goes to an unknown label 'cuo'"},
        BadCase{"goto an empty label", [](json& d) { d["root"]["frames"][2]["action"] = {{"gotoAndStop", ""}}; },
                "root.frames.3.action.gotoAndStop.label: empty label"},
        BadCase{"unknown action", [](json& d) { d["root"]["frames"][1]["action"] = "pause"; },
                "root.frames.2.action: unknown action 'pause'"},
        BadCase{"image leaves the folder", [](json& d) { d["symbols"]["mc2"]["frames"][0]["pictures"][1]["file"] = "../x.png"; },
                "symbols.mc2.frames.1.pictures.1.file: file '../x.png' is not a plain path inside the application folder"},
        BadCase{"image at an absolute path",
                [](json& d) { d["symbols"]["mc2"]["frames"][0]["pictures"][1]["file"] = "/etc/x.png"; },
                "symbols.mc2.frames.1.pictures.1.file: file '/etc/x.png' is not a plain path inside the application folder"},
        BadCase{"sound leaves the folder", [](json& d) { d["sounds"]["s_bt"]["file"] = "voice/../../bt.wav"; },
                "sounds.s_bt.file: file 'voice/../../bt.wav' is not a plain path inside the application folder"},
        BadCase{"sound without notes", [](json& d) { d["sounds"]["s_dj"]["notes"] = json::array(); },
                "sounds.s_dj.notes: a sound needs at least one note"},
        BadCase{"sound too long", [](json& d) { d["sounds"]["s_dj"]["notes"] = {{440, 400000}, {440, 400000}}; },
                "sounds.s_dj.notes: sound too long"},
        BadCase{"nothing to say", [](json& d) { d["sounds"]["s_mb"]["say"] = ""; }, "sounds.s_mb: nothing to say"},
        BadCase{"too much to say", [](json& d) { d["sounds"]["s_mb"]["say"] = std::string(kMaxSayChars + 1, 'a'); },
                "sounds.s_mb.say: string too long"},
        BadCase{"words and a file", [](json& d) { d["sounds"]["s_mb"]["file"] = "voice/mb.ogg"; },
                "sounds.s_mb: a sound is one of notes, words to say or a file"},
        BadCase{"too many frames", [](json& d) { d["root"]["frames"] = json(std::vector<json>(kMaxFrames + 1, json::object())); },
                "root.frames: too many entries"}),
    [](const auto& info) {
      // A test name may hold only letters, digits and underscores, so "x a string" becomes
      // x_a_string. Two descriptions that differ only in other characters would give the same
      // name, which the test library refuses.
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// Together with the case "too many frames" this fixes the limit as inclusive: kMaxFrames entries
// are read, one more is refused.
TEST(ScreenFileTest, TheMostFramesAllowedRead) {
  json doc = baseDoc();
  doc["root"]["frames"] = json(std::vector<json>(kMaxFrames, json::object()));
  // Without placements the frames are the only thing about the root that could be refused.
  doc["root"].erase("placements");
  auto r = parse(doc.dump());
  ASSERT_TRUE(std::holds_alternative<ScreenFile>(r)) << std::get<ParseError>(r).message;
  EXPECT_EQ(std::get<ScreenFile>(r).root.frames.size(), size_t(kMaxFrames));
}

TEST(ScreenFileTest, NestingTooDeepIsAnError) {
  json doc = baseDoc();
  // The chain runs from n0 to n(kMaxNestingDepth + 2), each symbol placing the next. For a limit
  // of 3 that would be n0 to n5, six symbols deep.
  for (int i = 0; i <= kMaxNestingDepth + 1; ++i)
    doc["symbols"]["n" + std::to_string(i)] = {{"frames", {json::object()}},
                                               {"placements", {{{"symbol", "n" + std::to_string(i + 1)}}}}};
  // The last link places nothing but must exist, or the document would fail for an unknown symbol
  // instead of its depth.
  doc["symbols"]["n" + std::to_string(kMaxNestingDepth + 2)] = {{"frames", {json::object()}}};
  EXPECT_NE(errorOf(doc.dump()).find("symbols nest too deep"), std::string::npos);
}

TEST(ScreenFileTest, AScreenThatExpandsTooFarIsRefusedQuickly) {
  // Six levels of ten placements each: a million instances from a file of a few lines.
  json doc = baseDoc();
  // f0 places f1 ten times, f1 places f2 ten times and so on, which makes 1,000,000 of f6 under a
  // single f0. The root does not place f0, and the file is refused all the same.
  for (int level = 0; level < 6; ++level) {
    json places = json::array();
    for (int k = 0; k < 10; ++k) places.push_back({{"symbol", "f" + std::to_string(level + 1)}});
    doc["symbols"]["f" + std::to_string(level)] = {{"frames", {json::object()}}, {"placements", places}};
  }
  doc["symbols"]["f6"] = {{"frames", {json::object()}}};
  EXPECT_EQ(errorOf(doc.dump()), "document: the screen expands to too many instances");
}

TEST(ScreenFileTest, DeepJsonNestingIsAnErrorNotACrash) {
  // The brackets are never closed, so the text is invalid anyway; what matters is that the parser
  // reaches its verdict without running out of stack.
  EXPECT_EQ(errorOf(std::string(200000, '[')), "not valid JSON");
  // Nesting inside a field the reader does not know is read and ignored.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  json doc = baseDoc();
  std::string text = doc.dump();
  // Position 1 is just behind the opening brace. The comma after the new field is valid because
  // the document has other fields to follow it.
  text.insert(1, "\"extra\":" + deep + ",");
  EXPECT_EQ(errorOf(text), "");
}

TEST(ScreenFileTest, AnyByteStringGivesAScreenOrAnError) {
  // Mutations of a good file: byte flips, cuts, repeats and random bytes.
  const std::string good = serialize(everything());
  // A fixed seed gives the same 3000 texts on each run, so a failure can be repeated.
  std::mt19937 rng(12345);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string t = good;
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // The remainder needs a text that is not empty, which is why an edit that erased everything
      // leaves "x" behind.
      size_t at = rng() % t.size();
      switch (rng() % 4) {
        case 0: t[at] = static_cast<char>(rng() % 256); break;
        case 1: t.erase(at, rng() % 40); break;
        // substr makes a copy first, so inserting a piece of the text into itself does no harm.
        // Near the end the piece is simply shorter.
        case 2: t.insert(at, t.substr(at, rng() % 40)); break;
        // The list has 12 characters, most of them with a meaning in JSON; the remainder must
        // match that count, so as not to reach the end mark.
        case 3: t.insert(at, 1, "{}[]\",:0-e.#"[rng() % 12]); break;
      }
      if (t.empty()) t = "x";
    }
    auto r = parse(t);
    if (auto* sf = std::get_if<ScreenFile>(&r)) {
      ++accepted;
      // Whatever is accepted is a screen the writer can write and read back the same.
      auto again = parse(serialize(*sf));
      ASSERT_TRUE(std::holds_alternative<ScreenFile>(again)) << std::get<ParseError>(again).message;
      EXPECT_EQ(std::get<ScreenFile>(again), *sf);
    } else {
      EXPECT_FALSE(std::get<ParseError>(r).message.empty());
    }
  }
  // Shows that some mutations were accepted and the check of writing them back was really made.
  EXPECT_GT(accepted, 0);
}

TEST(ScreenFileTest, SafeRelativePaths) {
  struct Case {
    const char* path;
    bool safe;
  };
  // One dot before an ending is allowed, as in star.png, but a second is not, nor is one at the
  // start or end of a name. Backslash, colon and space are refused as well.
  for (const Case& c : {Case{"main", true}, Case{"Fenlo/lession3/game1", true}, Case{"art/star.png", true},
                        Case{"a-b_c/d", true}, Case{"", false}, Case{"..", false}, Case{"../main", false},
                        Case{"Fenlo/../../etc", false}, Case{"/etc/passwd", false}, Case{"a//b", false},
                        Case{"a/", false}, Case{".hidden", false}, Case{"a.b.c", false}, Case{"a\\b", false},
                        Case{"C:x", false}, Case{"a b", false}, Case{"x.", false}})
    EXPECT_EQ(isSafeRelativePath(c.path), c.safe) << c.path;
  // Nothing but the length is wrong with this name.
  EXPECT_FALSE(isSafeRelativePath(std::string(257, 'a')));
}

}  // namespace
}  // namespace pelmora::package
