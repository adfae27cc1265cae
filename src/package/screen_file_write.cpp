/*
 * Turns a ScreenFile into JSON text; serialize is the one function visible outside the anonymous
 * namespace. It sends the root and then each library symbol through symbolJson, which builds
 * frames, placements and keys with the picture, action and pose helpers, while sounds are
 * converted in serialize itself. The helpers share no state: poseJson adds to the object it is
 * given, the others return a value for the caller to nest. An omitted field leaves no trace, so
 * code that reads the text has to assume the same defaults as the comparisons here.
 */
#include "package/screen_file.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace pelmora::package {

using nlohmann::json;

namespace {

json colourJson(const Colour& c) {
  char buf[16];
  if (c.alpha >= 1.0) {
    std::snprintf(buf, sizeof buf, "#%06x", c.rgb & 0xffffff);
  } else {
    // Rounds to the nearest step of 255: alpha 0.5 gives 127.5, then 128, so the suffix is 80. An
    // opaque colour gets no suffix.
    int a = static_cast<int>(std::lround(c.alpha * 255));
    std::snprintf(buf, sizeof buf, "#%06x%02x", c.rgb & 0xffffff, a);
  }
  return buf;
}

const char* kindName(PictureKind k) {
  switch (k) {
    case PictureKind::Rect: return "rect";
    case PictureKind::Ellipse: return "ellipse";
    case PictureKind::Polygon: return "polygon";
    case PictureKind::Polyline: return "polyline";
    case PictureKind::Text: return "text";
    case PictureKind::Image: return "image";
  }
  // Reached only by a kind that no case above names, which is then written as a rect.
  return "rect";
}

// Writers leave out fields that hold their default, so files stay small.
json pictureJson(const Picture& p) {
  json j;
  j["kind"] = kindName(p.kind);
  if (p.x != 0) j["x"] = p.x;
  if (p.y != 0) j["y"] = p.y;
  if (p.w != 0) j["w"] = p.w;
  if (p.h != 0) j["h"] = p.h;
  if (p.radius != 0) j["radius"] = p.radius;
  if (!p.points.empty()) {
    json pts = json::array();
    for (auto& pt : p.points) pts.push_back({pt.x, pt.y});
    j["points"] = pts;
  }
  if (p.fill) j["fill"] = colourJson(*p.fill);
  if (p.stroke) j["stroke"] = colourJson(*p.stroke);
  // The default width depends on the stroke: 1 with one, 0 without. Width 1 is therefore omitted
  // on a stroked picture but written on one without a stroke.
  if (p.lineWidth != (p.stroke ? 1 : 0)) j["lineWidth"] = p.lineWidth;
  if (p.kind == PictureKind::Text) {
    j["text"] = p.text;
    j["size"] = p.size;
    if (p.bold) j["bold"] = true;
  }
  if (p.kind == PictureKind::Image) j["file"] = p.file;
  return j;
}

json actionJson(const FrameAction& a) {
  switch (a.kind) {
    case ActionKind::Stop: return "stop";
    case ActionKind::Play: return "play";
    case ActionKind::GotoAndStop:
      // A label that is not empty wins over the frame number. The value is then a string,
      // otherwise a number, and that type is what tells the two apart.
      return a.label.empty() ? json{{"gotoAndStop", a.frame}} : json{{"gotoAndStop", a.label}};
    case ActionKind::GotoAndPlay:
      return a.label.empty() ? json{{"gotoAndPlay", a.frame}} : json{{"gotoAndPlay", a.label}};
    case ActionKind::Call: return json{{"call", a.call}};
    case ActionKind::None: break;
  }
  return nullptr;
}

void poseJson(json& j, double x, double y, double sx, double sy, double rot, double alpha) {
  if (x != 0) j["x"] = x;
  if (y != 0) j["y"] = y;
  if (sx == sy) {
    if (sx != 1) j["scale"] = sx;
  } else {
    // Unequal scales are both written, even when one is 1: 1 and 2 give scaleX 1 and scaleY 2,
    // while 2 and 2 give a single scale of 2.
    j["scaleX"] = sx;
    j["scaleY"] = sy;
  }
  if (rot != 0) j["rotation"] = rot;
  if (alpha != 1) j["alpha"] = alpha;
}

json symbolJson(const Symbol& s) {
  json j;
  json frames = json::array();
  for (const auto& f : s.frames) {
    // Starts as an object rather than null, so a frame with no content is still written and later
    // frames keep their positions.
    json fj = json::object();
    if (!f.label.empty()) fj["label"] = f.label;
    if (f.action.kind != ActionKind::None) fj["action"] = actionJson(f.action);
    if (!f.pictures.empty()) {
      json pics = json::array();
      for (const auto& p : f.pictures) pics.push_back(pictureJson(p));
      fj["pictures"] = pics;
    }
    frames.push_back(fj);
  }
  j["frames"] = frames;
  if (!s.placements.empty()) {
    json pl = json::array();
    for (const auto& p : s.placements) {
      json pj;
      if (!p.name.empty()) pj["name"] = p.name;
      pj["symbol"] = p.symbol;
      if (p.from != 1) pj["from"] = p.from;
      if (p.to != 0) pj["to"] = p.to;
      poseJson(pj, p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
      if (!p.visible) pj["visible"] = false;
      if (!p.keys.empty()) {
        json ks = json::array();
        for (const auto& k : p.keys) {
          json kj{{"frame", k.frame}};
          poseJson(kj, k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
          ks.push_back(kj);
        }
        pj["keys"] = ks;
      }
      pl.push_back(pj);
    }
    j["placements"] = pl;
  }
  if (s.clip) {
    json c = json::object();
    if (s.clip->x != 0) c["x"] = s.clip->x;
    if (s.clip->y != 0) c["y"] = s.clip->y;
    c["w"] = s.clip->w;
    c["h"] = s.clip->h;
    j["clip"] = c;
  }
  return j;
}

}  // namespace

std::string serialize(const ScreenFile& sf) {
  json doc;
  doc["format"] = kFormat;
  doc["root"] = symbolJson(sf.root);
  if (!sf.symbols.empty()) {
    json lib = json::object();
    for (const auto& [n, s] : sf.symbols) lib[n] = symbolJson(s);
    doc["symbols"] = lib;
  }
  if (!sf.sounds.empty()) {
    json snd = json::object();
    for (const auto& [n, d] : sf.sounds) {
      json dj;
      // One source is written per sound, in the order file, say, notes. The length goes out only
      // beside a file, and a sound with neither file nor say gets a notes array even when it has
      // no notes.
      if (!d.file.empty()) {
        dj["file"] = d.file;
        if (d.lengthMs) dj["ms"] = d.lengthMs;
      } else if (!d.say.empty()) {
        dj["say"] = d.say;
      } else {
        json notes = json::array();
        for (const auto& note : d.notes) notes.push_back({note.hz, note.ms});
        dj["notes"] = notes;
      }
      if (d.volume != 0.5) dj["volume"] = d.volume;
      snd[n] = dj;
    }
    doc["sounds"] = snd;
  }
  // The library's default object type sorts its keys, so the order of the assignments above does
  // not show in the text. dump throws on a string that is not valid UTF-8.
  return doc.dump(1) + "\n";
}

}  // namespace pelmora::package
