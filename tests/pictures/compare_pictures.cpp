// compare-pictures REFERENCE_DIR MADE_DIR ACTUAL_DIR [--skip NAME.png]...
// Compares every reference picture (REFERENCE_DIR/*.png) pixel by pixel with the picture of the
// same name made again into MADE_DIR. A picture that differs is written as
// ACTUAL_DIR/NAME-ACTUAL.png, to be opened beside the reference; a missing picture, one made
// without a reference, or a difference makes the exit status 1.

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pixels take three bytes each, row after row without padding, so pixel (x, y) starts at byte 3 *
// (y * Width + x).
struct Picture {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Rgb;  // empty: unreadable
};

// Reads in libpng's two steps: the first opens the file and learns the size, the second decodes
// into the buffer. A failure in either gives a picture with empty Rgb.
Picture Read(const fs::path& file) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
  // Has to stand between the two steps: the first one sets the file's own format, and the buffer
  // size below is worked out from this field. With alpha dropped and no background given,
  // transparent pixels blend onto the zeroed buffer, that is, onto black.
  image.format = PNG_FORMAT_RGB;
  picture.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr)) {
    // A buffer left at its full size would pass for a readable picture.
    picture.Rgb.clear();
    return picture;
  }
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  return picture;
}

// Serves both folders, so a skipped name is missing on either side and counts neither as unmade
// nor as lacking a reference.
std::set<std::string> PngNames(const fs::path& folder, const std::set<std::string>& skipped) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".png" || skipped.count(name) != 0) continue;
    // Keeps pictures written by an earlier run out of the comparison, should they lie in a folder
    // being compared.
    if (name.find("-ACTUAL.png") != std::string::npos) continue;
    names.insert(name);
  }
  return names;
}

// Empty when the two pictures are the same, otherwise what differs.
std::string Difference(const Picture& reference, const Picture& made) {
  // Must come before the size check: two unreadable pictures are both 0 x 0 and would otherwise be
  // found the same.
  if (reference.Rgb.empty()) return "the reference cannot be read";
  if (made.Rgb.empty()) return "the picture made cannot be read";
  // Equal sizes also mean equal buffer lengths, which lets the loop below use the reference's
  // offsets in the other picture.
  if (reference.Width != made.Width || reference.Height != made.Height) {
    return "size " + std::to_string(made.Width) + " x " + std::to_string(made.Height) +
           " instead of " + std::to_string(reference.Width) + " x " +
           std::to_string(reference.Height);
  }
  long differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < reference.Rgb.size(); i += 3) {
    if (std::equal(&reference.Rgb[i], &reference.Rgb[i] + 3, &made.Rgb[i])) continue;
    // The count is still 0 just at the first differing pixel, so its byte offset is kept while
    // later ones merely add to the count.
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  const auto rgb = [](const Picture& p, std::size_t i) {
    return std::to_string(p.Rgb[i]) + "," + std::to_string(p.Rgb[i + 1]) + "," +
           std::to_string(p.Rgb[i + 2]);
  };
  // With a width of 640, byte offset 3855 is pixel 1285, which lies at (5, 2).
  const long pixel = static_cast<long>(first / 3);
  return std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ") +
         ", the first at (" + std::to_string(pixel % reference.Width) + ", " +
         std::to_string(pixel / reference.Width) + "): " + rgb(made, first) + " instead of " +
         rgb(reference, first);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: compare-pictures REFERENCE_DIR MADE_DIR ACTUAL_DIR [--skip NAME]...\n");
    // Status 2 keeps a wrong call apart from 1, which stands for pictures that do not match.
    return 2;
  }
  const fs::path reference_dir = argv[1], made_dir = argv[2], actual_dir = argv[3];
  std::set<std::string> skipped;
  for (int i = 4; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--skip") skipped.insert(argv[i + 1]);
  }
  fs::create_directories(actual_dir);
  int failures = 0;
  const std::set<std::string> references = PngNames(reference_dir, skipped);
  // Finds the pictures without a reference; the loop after it goes through the references and
  // finds those missing or different.
  for (const std::string& name : PngNames(made_dir, skipped)) {
    if (references.count(name) == 0) {
      std::printf("%s: made, but there is no reference picture %s\n", name.c_str(),
                  (reference_dir / name).c_str());
      ++failures;
    }
  }
  for (const std::string& name : references) {
    const fs::path made = made_dir / name;
    const fs::path actual = actual_dir / (fs::path(name).stem().string() + "-ACTUAL.png");
    // Done before any comparison, so that a picture that matches again does not keep an outdated
    // copy from an earlier run.
    fs::remove(actual);
    if (!fs::exists(made)) {
      std::printf("%s: nothing made it any more\n", name.c_str());
      ++failures;
      continue;
    }
    const std::string difference = Difference(Read(reference_dir / name), Read(made));
    if (difference.empty()) {
      std::printf("%s: same\n", name.c_str());
      continue;
    }
    fs::copy_file(made, actual, fs::copy_options::overwrite_existing);
    std::printf("%s: %s; the picture made is %s\n", name.c_str(), difference.c_str(),
                actual.c_str());
    ++failures;
  }
  if (failures != 0) {
    std::printf(
        "%d of the pictures do not match; if the change is meant, make them again with "
        "docs/make_pictures.sh\n",
        failures);
  }
  return failures == 0 ? 0 : 1;
}
