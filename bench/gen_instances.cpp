// gen_instances OUT_DIR: writes the data files the whole-program measurements read, named
// <profile>-<subjects>x<courses>-<seed>.json (see bench/README.md).
#include <filesystem>
#include <iostream>
#include <string>

#include "generators/instances.h"
#include "services/schedule_file.h"

namespace {

// One row stands for several files: Seeds is how many, not a seed itself, so {Realistic, 8, 20, 5}
// yields the 8 x 20 term for seeds 1 to 5.
struct Set {
  InstanceProfile Profile;
  int Subjects;
  int Courses;
  int Seeds;
};

constexpr Set SETS[] = {
    {InstanceProfile::Realistic, 6, 10, 3},   {InstanceProfile::Realistic, 7, 8, 3},
    {InstanceProfile::Realistic, 7, 15, 3},   {InstanceProfile::Realistic, 8, 20, 5},
    {InstanceProfile::Realistic, 10, 40, 10}, {InstanceProfile::Dense, 8, 20, 3},
    {InstanceProfile::Dense, 10, 40, 3},      {InstanceProfile::Sparse, 8, 20, 3},
    {InstanceProfile::Sparse, 10, 40, 3},     {InstanceProfile::Hard, 8, 20, 3},
    {InstanceProfile::Hard, 10, 40, 10},     {InstanceProfile::Short, 10, 40, 10},
};

// Hard terms that a hunt over many seeds found hardest (see bench/README.md).
constexpr std::uint32_t HARDEST_SEEDS[] = {11, 19, 27, 31};

// Makes one instance and writes it under a name built from the same four values, so two calls with
// equal arguments target the same file. On failure it prints the file's name and the reason to
// stderr and returns false, leaving the exit code to main.
bool Write(const std::filesystem::path& dir, InstanceProfile profile, int subjects, int courses,
           std::uint32_t seed) {
  const Schedule schedule = MakeInstance(profile, subjects, courses, seed);
  const std::string name = std::string(ProfileName(profile)) + "-" + std::to_string(subjects) +
                           "x" + std::to_string(courses) + "-" + std::to_string(seed) + ".json";
  std::string error;
  if (WriteScheduleFile(dir / name, schedule, error)) return true;
  std::cerr << name << ": " << error << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_instances OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // With an error_code, a directory that cannot be made does not throw, and one that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const Set& set : SETS) {
    for (int seed = 1; seed <= set.Seeds; ++seed) {
      // The first failure ends the run with 1, apart from the 2 of wrong usage; files already
      // written stay.
      if (!Write(dir, set.Profile, set.Subjects, set.Courses, static_cast<std::uint32_t>(seed))) {
        return 1;
      }
    }
  }
  // The Hard 10 x 40 row above ends at seed 10 and these start at 11, so no file is written twice;
  // raising that row's count past 10 would make them overlap.
  for (const std::uint32_t seed : HARDEST_SEEDS) {
    if (!Write(dir, InstanceProfile::Hard, 10, 40, seed)) return 1;
  }
  return 0;
}
