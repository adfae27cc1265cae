// Writes every screen file of the application into the folder given.
#include <iostream>

#include "screens.h"

// Fills the output folder: boards are registered first, so that the writers that follow can find
// them. A wrong argument count returns 2; a standard exception prints its message and returns 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: genassets OUTDIR\n";
    return 2;
  }
  try {
    std::filesystem::path out = argv[1];
    gen::registerSceneBoards();
    gen::registerJudgeBoards();
    gen::registerDragGameBoards();
    gen::registerPenBoards();
    gen::registerDrawerBoards();
    gen::registerSelectionBoards();
    gen::writeShell(out);
    gen::writeLessons(out);
    gen::writeFeedback(out);
    gen::writeIcon(out);
  } catch (const std::exception& e) {
    std::cerr << "genassets: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
