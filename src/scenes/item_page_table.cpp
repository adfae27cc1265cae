// The item pages by lesson run: what each page does at its start, on a
// click on item n, at the end of the sounds that a click chains, and on
// restart. The pictures' frames are their clip states: frame 1 rest,
// frame 2 marked or the first frame of an animation.
#include <string>

#include "scenes/item_pages.h"

namespace pelmora {

namespace {

// Without a frame number a step gets frame 1, so a plain ToFrame puts a picture back to rest.
Step step(Act act, std::string target = {}, int frame = 1) { return Step{act, std::move(target), 0, frame}; }
Step only(int item, Step s) {
  s.item = item;
  return s;
}
// The step comes in by value, so chaining the `sound` step that the rows share leaves it unchained
// in the others.
Step then(Step s, Then t) {
  s.then = t;
  return s;
}
Step word(On on, Then t = Then::Nothing) {
  Step s = step(Act::Word);
  s.on = on;
  s.then = t;
  return s;
}

// The same step on prefix<from>..prefix<to>.
void each(std::vector<Step>& out, Act act, const std::string& prefix, int from, int to, int frame = 1, int item = 0) {
  // Both ends count: "b" from 1 to 3 adds b1, b2 and b3 in that order; a range with `to` below
  // `from` adds nothing.
  for (int k = from; k <= to; ++k) out.push_back(only(item, step(act, prefix + std::to_string(k), frame)));
}
std::vector<Step> all(Act act, const std::string& prefix, int from, int to, int frame = 1) {
  std::vector<Step> out;
  each(out, act, prefix, from, to, frame);
  return out;
}
// Keeps the parts in the order given, which matters to rows that list the reset of a whole group
// ahead of the step that marks one picture of it.
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Designated initialisers must follow the order in which ItemPageRow declares its fields; a field
// left out keeps its default.
std::vector<ItemPageRow> makeRows() {
  std::vector<ItemPageRow> rows;
  auto add = [&rows](ItemPageRow r) { rows.push_back(std::move(r)); };
  const Step sound = step(Act::ItemSound);

  // Items that reveal, highlight or start pictures.
  add({.run = 2, .items = 2,
       .atStart = all(Act::Hide, "b", 1, 2),
       .click = join({{sound}, all(Act::Hide, "b", 1, 2), all(Act::ToFrame, "mc/a", 1, 3),
                      {only(1, step(Act::Show, "b2")), only(1, step(Act::PlayFrom, "mc/a1", 2)),
                       only(1, step(Act::PlayFrom, "mc/a2", 2)), only(2, step(Act::Show, "b1")),
                       only(2, step(Act::PlayFrom, "mc/a3", 2))}}),
       .restart = join({all(Act::Hide, "b", 1, 2), all(Act::ToFrame, "mc/a", 1, 3)})});
  // The # takes the number of the clicked item: a click on item 2 hides b1 and b2, then shows b2.
  add({.run = 6, .items = 2,
       .atStart = all(Act::Hide, "b", 1, 2),
       .click = join({{sound}, all(Act::Hide, "b", 1, 2), {step(Act::Show, "b#")}}),
       .restart = all(Act::Hide, "b", 1, 2)});
  add({.run = 7, .items = 1,
       .click = {step(Act::StopVoice), sound, step(Act::PlayFrom, "b1", 2)},
       .restart = {step(Act::ToFrame, "b1")}});
  // The one row whose restart plays its picture from frame 1 instead of resting it there. As in
  // run 20, `itemSound` is false and the click has no sound step.
  add({.run = 8, .items = 1, .itemSound = false, .background = PageBackground::TwoPasses,
       .click = {step(Act::PlayFrom, "b1", 2)},
       .restart = {step(Act::PlayFrom, "b1", 1)}});
  add({.run = 9, .items = 2,
       .click = join({{sound}, all(Act::ToFrame, "mc", 1, 2), {step(Act::PlayFrom, "mc#", 2)}}),
       .restart = {}});
  add({.run = 11, .items = 4,
       .click = {sound, step(Act::ToItemFrame, "mc")},
       .restart = {step(Act::ToFrame, "mc")}});
  // Three pictures belong to each item: a click on item 2 puts all nine back to frame 1, then
  // takes b2, c2 and d2 to frame 2.
  add({.run = 12, .items = 3,
       .click = join({{sound}, all(Act::ToFrame, "b", 1, 3), all(Act::ToFrame, "c", 1, 3), all(Act::ToFrame, "d", 1, 3),
                      {step(Act::ToFrame, "b#", 2), step(Act::ToFrame, "c#", 2), step(Act::ToFrame, "d#", 2)}}),
       .restart = join({all(Act::ToFrame, "b", 1, 3), all(Act::ToFrame, "c", 1, 3), all(Act::ToFrame, "d", 1, 3)})});
  add({.run = 13, .items = 1,
       .click = {sound, step(Act::ToFrame, "b1", 2)},
       .restart = {step(Act::ToFrame, "b1")}});
  add({.run = 15, .items = 1,
       .click = {step(Act::Log, "aa"), sound, step(Act::PlayFrom, "mc", 2)},
       .restart = {step(Act::ToFrame, "mc")}});
  add({.run = 20, .items = 6, .itemSound = false, .background = PageBackground::LoopAfterIntro,
       .click = {step(Act::PlayFrom, "a#", 2)},
       .restart = all(Act::ToFrame, "a", 1, 6)});
  add({.run = 22, .items = 3,
       .click = {sound, step(Act::PlayFrom, "a#", 2)},
       .restart = all(Act::ToFrame, "a", 1, 3)});
  add({.run = 23, .items = 7,
       .click = {sound, step(Act::PlayFrom, "b#", 2)},
       .restart = all(Act::ToFrame, "b", 1, 7)});

  // Items that also speak a word.
  add({.run = 1, .items = 4, .words = 2,
       .click = join({{step(Act::StopVoice), sound}, all(Act::ToFrame, "b", 1, 4),
                      {step(Act::ToFrame, "b#", 2), only(1, word(On::Voice)), only(2, word(On::Voice))}}),
       .restart = all(Act::ToFrame, "b", 1, 4)});
  {
    // The click chains two sounds: the end of the item's sound leads to `over`, which speaks the
    // word, and the end of the word leads to `over2`, which shows the pictures hidden by the
    // click.
    ItemPageRow r{.run = 4, .items = 3, .words = 3};
    r.atStart = all(Act::Hide, "b", 1, 6);
    r.click = join({all(Act::Hide, "b", 1, 6), {step(Act::StopVoice), then(sound, Then::Over)},
                    all(Act::ToFrame, "b", 1, 6)});
    r.over = {word(On::Voice, Then::Over2)};
    // The last two arguments are frame 1 and item 1. Item 1 shows b1 to b6 and then hides b3, so
    // the hiding must stay after this line; item 2 shows b1 and b6, item 3 only b6.
    each(r.over2, Act::Show, "b", 1, 6, 1, 1);
    r.over2.push_back(only(1, step(Act::Hide, "b3")));
    r.over2.push_back(only(2, step(Act::Show, "b1")));
    r.over2.push_back(only(2, step(Act::Show, "b6")));
    r.over2.push_back(only(3, step(Act::Show, "b6")));
    r.restart = all(Act::ToFrame, "b", 1, 3);
    add(std::move(r));
  }
  add({.run = 16, .items = 2, .words = 2,
       .click = {sound, only(2, step(Act::ToFrame, "b2", 2)), word(On::Second)},
       .restart = {step(Act::ToFrame, "b2")}});
  {
    // Here `over2` comes before `over1`: the item's sound ends in `over2`, whose word ends in
    // `over1`. For item 1 that takes c1 to frame 2, speaks the word, then takes b2 and b3 to frame
    // 2. Item 3 has no word, so its chain ends once the voice is stopped.
    ItemPageRow r{.run = 24, .items = 3, .words = 2};
    r.click = join({{then(sound, Then::Over2)}, all(Act::ToFrame, "b", 1, 3)});
    r.over2 = {step(Act::StopVoice),
               only(1, step(Act::ToFrame, "c1", 2)), only(1, word(On::Second, Then::Over1)),
               only(2, step(Act::ToFrame, "c2", 2)), only(2, word(On::Second, Then::Over1))};
    r.over1 = {only(1, step(Act::ToFrame, "b2", 2)), only(1, step(Act::ToFrame, "b3", 2)),
               only(2, step(Act::ToFrame, "b1", 2)), only(2, step(Act::ToFrame, "b2", 2))};
    r.restart = all(Act::ToFrame, "b", 1, 3);
    add(std::move(r));
  }
  return rows;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the span stays valid.
// Rows are not sorted by run (1 comes after 23), so a search must compare `run`.
std::span<const ItemPageRow> itemPages() {
  static const std::vector<ItemPageRow> rows = makeRows();
  return rows;
}

}  // namespace pelmora
