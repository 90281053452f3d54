// find-data-probe NAME: prints where the program would take the data file NAME from. The
// installation test copies it into an installed bin/ to see which data folder that
// installation uses.
#include <iostream>

#include "platform/data_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: find-data-probe NAME\n";
    return 2;
  }
  std::cout << FindDataFile(argv[1]) << "\n";
  return 0;
}
