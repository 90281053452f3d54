#pragma once

#include <string>
#include <string_view>

// Finds a data file of the program (face pictures, the sample schedule) by its bare name: in
// the current directory first, then in the data folder of the installation the running program
// belongs to (<prefix>/share/slotsmith beside its <prefix>/bin), then in the data folder of the
// configured prefix, then in the data folder of the source tree the program was built from.
// Gives the name unchanged when none has it, so that opening it fails in the ordinary way.
std::string FindDataFile(std::string_view name);
