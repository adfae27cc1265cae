// The places of the lessons' stories: each lesson's story happens somewhere
// of its own (a farm, a pond, a beach, a town, ...), so that no two stories
// look alike, and its narration names what the place shows.
#pragma once

#include "scene_art.h"

namespace gen::art {

enum class Place {
  Pond, Park, VegetableGarden, Farm, Snow, Jungle, Field, Town, Forest, Seaside, Beach, Orchard,
  Rain, Night, Playroom, Autumn, Mountains, River, Camp, Windmill, UnderTheSea, Meadow, Playground, Castle,
};

// What lights the place: the sun, the moon, or nothing (indoors, under water, rain).
enum class Light { Sun, Moon, None };

struct PlaceLook {
  Colour sky;              // behind everything
  Light light;
  bool clouds;             // white clouds drifting across
  double animalsY;         // where the animals to count stand, swim or fly
  const char* opening;     // the narration's first sentence
  const char* where;       // the intro's "a story about the ducks <where>"
  const char* sights;      // what the narration asks the child to find
};

const PlaceLook& lookOf(Place place);
// Everything of the place that stands still, in stage coordinates, beneath
// the animals. `flowers` colours the meadow's flowers.
Pictures scenery(Place place, Colour flowers);
// The moon for the places lit by it, about 200 px across.
Pictures moon();

}  // namespace gen::art
