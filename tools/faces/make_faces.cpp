/*
 * Draws both faces in memory, then writes them in turn, stopping with exit code 1 at the first
 * failure; a wrong argument count gives 2.
 */
#include <filesystem>
#include <iostream>

#include "faces.h"

// make-faces OUT_DIR: writes ecstatic.fst and owhelmed.fst into OUT_DIR.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-faces OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const struct {
    const char* Name;
    Canvas Picture;
  } faces[] = {{"ecstatic.fst", DrawEcstaticFace()}, {"owhelmed.fst", DrawOverwhelmedFace()}};
  for (const auto& face : faces) {
    // The folder must already exist, since opening the file does not create it.
    if (!face.Picture.WriteFaceFile(dir / face.Name)) {
      std::cerr << "make-faces: cannot write " << (dir / face.Name).string() << '\n';
      return 1;
    }
  }
  return 0;
}
