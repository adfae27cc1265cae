// Each group of screens the generator writes.
#pragma once

#include <filesystem>

#include "builder.h"

namespace gen {

void writeShell(const std::filesystem::path& out);
void writeLessons(const std::filesystem::path& out);
void writeFeedback(const std::filesystem::path& out);
// The application's icon, as a screen file of its own.
void writeIcon(const std::filesystem::path& out);

// Mechanics claim their screens' boards (see frame.h) before the lessons are written.
void registerSceneBoards();
void registerJudgeBoards();
void registerDragGameBoards();
void registerPenBoards();
void registerDrawerBoards();
void registerSelectionBoards();

// Adds the self-ending "wrong" clip to a failure animation's top-level clip.
void addWrongClip(ScreenBuilder& b);

}  // namespace gen
