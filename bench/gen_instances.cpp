// gen_instances OUT_DIR: writes the data files the whole-program measurements read, named
// <profile>-<subjects>x<courses>-<seed>.json (see bench/README.md).
#include <filesystem>
#include <iostream>
#include <string>

#include "generators/instances.h"
#include "services/schedule_file.h"

namespace {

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
    {InstanceProfile::Hard, 10, 40, 10},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gen_instances OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const Set& set : SETS) {
    for (int seed = 1; seed <= set.Seeds; ++seed) {
      const Schedule schedule =
          MakeInstance(set.Profile, set.Subjects, set.Courses, static_cast<std::uint32_t>(seed));
      const std::string name = std::string(ProfileName(set.Profile)) + "-" +
                               std::to_string(set.Subjects) + "x" + std::to_string(set.Courses) +
                               "-" + std::to_string(seed) + ".json";
      std::string error;
      if (!WriteScheduleFile(dir / name, schedule, error)) {
        std::cerr << name << ": " << error << "\n";
        return 1;
      }
    }
  }
  return 0;
}
