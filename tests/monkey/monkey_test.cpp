// The whole program on the script backend under long runs of random keys and clicks, biased
// towards the keys and the places that move the dialogs on. Every run must end normally or
// with the script used up, and leave the schedule and the options within their limits. A run
// that fails writes its script next to the test with the data file it had as schedule.json
// (NAME.txt and NAME.json), to be replayed with slotsmith-replay in a folder that holds that
// file as schedule.json; once the fault is mended, both go into regressions/ (a name with
// "no_mouse" runs without a pointing device), and every kept script is replayed here too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "flow/program.h"
#include "model/shared_values.h"
#include "platform/headless.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The places worth clicking: the items of the program's lists (x, y of the first item, width,
// height, step down, number of items).
struct ItemColumn {
  int X, Y, Width, Height, Step, Count;
};
constexpr ItemColumn ITEM_COLUMNS[] = {
    {70, 200, 120, 20, 25, 3},    // the input-type menu
    {70, 180, 130, 20, 25, 11},   // the change menu (its last four items lie 10 lower)
    {260, 20, 130, 20, 25, 4},    // the result menu
    {487, 55, 63, 20, 25, 2},     // Yes and No
    {124, 176, 240, 18, 22, 10},  // the file list of the load and save dialogs
};

struct Weighted {
  const char* Line;
  int Weight;
};
// Key lines and their weights; "digit", "letter", "click" and "anywhere" are drawn apart.
constexpr Weighted LINES[] = {
    {"key Enter", 14}, {"key Esc", 3},  {"key Up", 10},      {"key Down", 10},     {"key Left", 3},
    {"key Right", 3},  {"key Tab", 3},  {"key ShiftTab", 1}, {"key Backspace", 3}, {"key Del", 2},
    {"key Home", 1},   {"key End", 1},  {"key Ins", 1},      {"key PgUp", 1},      {"key PgDn", 1},
    {"key Space", 2},  {"key :", 3},    {"key .", 1},        {"key -", 1},         {"key F1", 1},
    {"key F10", 1},    {"wait 300", 1}, {"digit", 18},       {"letter", 8},        {"click", 10},
    {"anywhere", 2},
};

std::string RandomScript(std::uint32_t seed, int lines) {
  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const Weighted& w : LINES) weights.push_back(w.Weight);
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  std::ostringstream script;
  for (int i = 0; i < lines; ++i) {
    const std::string line = LINES[pick(random)].Line;
    if (line == "digit") {
      script << "key " << below(10) << '\n';
    } else if (line == "letter") {
      // Script lines are UTF-8; the last letter is a Latin-1 one.
      const std::string letters[] = {"a", "e", "i", "m", "s", "t",
                                     "x", "z", "A", "M", "Q", "\u00e9"};
      script << "key " << letters[below(std::size(letters))] << '\n';
    } else if (line == "click") {
      const ItemColumn& c = ITEM_COLUMNS[below(std::size(ITEM_COLUMNS))];
      const int item = below(c.Count);
      script << "click " << c.X + below(c.Width) << ' '
             << c.Y + c.Step * item + (c.Count == 11 && item >= 7 ? 10 : 0) + below(c.Height)
             << (below(8) == 0 ? " right" : "") << '\n';
    } else if (line == "anywhere") {
      script << "click " << below(640) << ' ' << below(480) << '\n';
    } else {
      script << line << '\n';
    }
  }
  return script.str();
}

bool IsTime(std::int16_t t, int highest) {
  return t >= 0 && t <= highest && t % 100 < 60;
}

// Everything that is wrong with the schedule and the options, one line each.
std::vector<std::string> ModelProblems() {
  std::vector<std::string> problems;
  auto complain = [&](const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
  };
  const Schedule& s = TheSchedule;
  if (s.SubjectCount > MAX_SUBJECTS) {
    complain("schedule", "SubjectCount " + std::to_string(s.SubjectCount) + " above 10");
  }
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    const Subject& subject = s.Subjects[i];
    const std::string where = "subject " + std::to_string(i);
    if (subject.Name.Len() > NAME_LENGTH) complain(where, "name longer than 30");
    if (i > s.SubjectCount) continue;
    if (subject.CourseCount > MAX_COURSES) {
      complain(where, "CourseCount " + std::to_string(subject.CourseCount) + " above 40");
    }
    for (int c = 1; c <= MAX_COURSES; ++c) {
      const Course& course = subject.Courses[c];
      const std::string at = where + ", course " + std::to_string(c);
      if (course.Code.Len() > CODE_LENGTH) complain(at, "code longer than 12");
      for (int k = 0; k < SLOT_COUNT; ++k) {
        const TimeSlot& slot = course.Slots[k];
        const std::string in = at + ", slot " + std::to_string(k);
        if (slot.Day == NO_DAY) {
          if (slot.Start != EMPTY_TIME || slot.Finish != EMPTY_TIME) {
            complain(in, "unused but its times are not EMPTY_TIME");
          }
          continue;
        }
        if (slot.Day > 6) complain(in, "day " + std::to_string(slot.Day));
        if (k < 7 && slot.Day != k) complain(in, "weekday slot on day " + std::to_string(slot.Day));
        if (!IsTime(slot.Start, 2359)) complain(in, "start " + std::to_string(slot.Start));
        if (!IsTime(slot.Finish, 2400)) complain(in, "finish " + std::to_string(slot.Finish));
      }
    }
  }
  const SearchOptions& o = Options;
  if (o.ReportCount < 1 || o.ReportCount > 10) complain("options", "ReportCount out of 1..10");
  if (o.Mode > 1) complain("options", "Mode " + std::to_string(o.Mode));
  if (o.MaxBreak < 0) complain("options", "MaxBreak " + std::to_string(o.MaxBreak));
  return problems;
}

fs::path SampleTerm() {
  return fs::path(SLOTSMITH_SOURCE_DIR) / "data" / "sample.json";
}

// The data files a run may find as schedule.json: the sample term and the data of the
// replay scenarios (a clash, a long class, ten subjects), when they are there.
std::vector<fs::path> DataFiles() {
  std::vector<fs::path> files = {SampleTerm()};
  const fs::path scenarios = fs::path(SLOTSMITH_SOURCE_DIR) / "tests" / "scenarios" / "data";
  std::error_code error;
  std::vector<fs::path> more;
  for (fs::directory_iterator it(scenarios, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".json") more.push_back(it->path());
  }
  std::sort(more.begin(), more.end());
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// Ends the whole test when one run takes far longer than any run should (a program caught
// in a loop that never asks for input would otherwise hold the test until CTest's own
// limit), after keeping that run's script. The limit is generous: it is about hangs, not
// about speed.
class HangWatch {
 public:
  explicit HangWatch(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  // A new run begins; its script is kept in `file` should it hang.
  void Begin(const std::string& script, const fs::path& file) {
    std::lock_guard lock(mutex_);
    script_ = script;
    file_ = file;
    ++run_;
    changed_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      const long run = run_;
      if (changed_.wait_for(lock, limit_, [&] { return stop_ || run_ != run; })) continue;
      std::ofstream(file_) << script_;
      std::fprintf(stderr, "a run has not ended for %lld s; its script is kept in %s\n",
                   static_cast<long long>(limit_.count()), file_.c_str());
      std::abort();
    }
  }

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  long run_ = 0;
  std::string script_;
  fs::path file_;
  std::thread thread_;
};

// Each run in a folder of its own that holds the sample term as schedule.json, so that
// "Load data" has something to load.
class MonkeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runs choose "Print schedule" now and then; they must never reach a real printer,
    // also when the test is run by hand.
    setenv("SLOTSMITH_PRINTER", "none", 1);
  }
  // Runs the program on one script, with `data` as schedule.json and with or without a
  // pointing device; a run that fails keeps its script as <keep_as>.txt beside the test, and
  // the data file beside it as <keep_as>.json.
  void Run(const std::string& script, const std::string& keep_as, const fs::path& data,
           bool mouse = true) {
    const fs::path kept = folder_.Previous() / (keep_as + (mouse ? "" : "_no_mouse") + ".txt");
    fs::copy_file(data, "schedule.json", fs::copy_options::overwrite_existing);
    watch_.Begin(script, kept);
    headless::Options options;
    options.Mouse = mouse;
    headless::Start(script, options);
    std::vector<std::string> problems;
    try {
      const int status = RunProgram();
      if (status != 0) problems.push_back("exit code " + std::to_string(status));
    } catch (const headless::ScriptExhausted&) {
      // The script ran out while the program waited for more: the usual end of a run.
    } catch (const std::exception& e) {
      problems.push_back(std::string("the program threw: ") + e.what());
    }
    for (std::string& p : ModelProblems()) problems.push_back(std::move(p));
    if (problems.empty()) return;
    std::ofstream(kept) << script;
    fs::copy_file(data, fs::path(kept).replace_extension(".json"),
                  fs::copy_options::overwrite_existing);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    ADD_FAILURE() << "the script is kept in " << kept;
  }

  // A fresh folder for each test: the plain and the sanitizer build may run at the same time.
  InTempFolder folder_;
  HangWatch watch_{std::chrono::seconds(120)};
};

TEST_F(MonkeyTest, RandomKeysAndClicksKeepTheProgramWithinItsLimits) {
  // A run that quits early leaves its script partly unused, so runs go on until the scripts
  // used up in full hold this many lines. The runs are of different lengths, so that they
  // end in all kinds of states. Every other run begins by loading its data file, so that the
  // change menu, the checks, the search and the result screens get their share; every third
  // run has no pointing device.
  // Other runs than the usual ones: SLOTSMITH_MONKEY_SEED=N in the environment.
  constexpr long USED_LINES_WANTED = 60000;
  constexpr int SHORTEST_RUN = 100, LONGEST_RUN = 2000;
  constexpr std::uint32_t MOST_RUNS = 1000;
  const char* seed_variable = std::getenv("SLOTSMITH_MONKEY_SEED");
  const std::uint32_t first_seed =
      (seed_variable ? static_cast<std::uint32_t>(std::strtoul(seed_variable, nullptr, 10)) : 0) *
      100000u;
  const std::string load_first =
      "wait-text Choose data input type:\nkey Up\nkey Enter\n"
      "wait-text Load the data from the file:\nkey Enter\n";
  const std::vector<fs::path> data_files = DataFiles();
  long used_lines = 0;
  std::uint32_t runs = 0;
  for (; runs < MOST_RUNS && used_lines < USED_LINES_WANTED; ++runs) {
    const std::uint32_t seed = first_seed + runs + 1;
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int lines =
        SHORTEST_RUN + static_cast<int>(seed * 2654435761u % (LONGEST_RUN - SHORTEST_RUN));
    const std::string script =
        (seed % 2 == 0 ? load_first : std::string()) + RandomScript(seed, lines);
    Run(script, "monkey_seed_" + std::to_string(seed), data_files[seed / 2 % data_files.size()],
        seed % 3 != 0);
    if (headless::ScriptDone()) used_lines += lines;
  }
  std::printf("%u runs, %ld lines of scripts used up in full\n", runs, used_lines);
}

TEST_F(MonkeyTest, KeptScriptsOfEarlierFaultsRunClean) {
  const fs::path kept = fs::path(SLOTSMITH_TEST_DIR) / "regressions";
  ASSERT_TRUE(fs::is_directory(kept)) << kept;
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(kept)) {
    if (entry.path().extension() != ".txt") continue;
    ++replayed;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream script;
    script << in.rdbuf();
    const std::string name = entry.path().stem().string();
    const fs::path data = fs::path(entry.path()).replace_extension(".json");
    Run(script.str(), "monkey_regression_" + name, fs::exists(data) ? data : SampleTerm(),
        name.find("no_mouse") == std::string::npos);
  }
  std::printf("%d kept scripts replayed\n", replayed);
}

}  // namespace
