/*
 * Paints shapes into a picture of one byte per pixel and saves it as run-length records. Each
 * shape hands Fill a yes-or-no test on a point in drawing units. Fill maps every pixel centre back
 * through the current view and overwrites the pixels that pass, so later shapes cover earlier ones
 * and SetView affects only the shapes drawn after it.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

double SegmentDistance(double px, double py, Point a, Point b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  // Where p projects onto the segment, 0 at a and 1 at b; a zero-length segment takes 0, avoiding
  // a division by zero.
  double t = length2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

void PutRecord(std::ofstream& out, int first, int second) {
  // Splitting by shifts puts the low byte first on any host: 300 is stored as 2C 01 in hex.
  const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(second));
  const char record[3] = {static_cast<char>(first), static_cast<char>(value & 0xFF),
                          static_cast<char>(value >> 8)};
  out.write(record, sizeof record);
}

}  // namespace

Canvas::Canvas(int width, int height, int background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(background)) {}

void Canvas::SetView(double scale, Point offset) {
  scale_ = scale;
  offset_ = offset;
}

void Canvas::Fill(const std::function<bool(double, double)>& inside, int colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Inverts the view: with scale 0.78 and offset 29.5, pixel 68 has its centre at 68.5 and is
      // tested at 50.
      if (inside((x + 0.5 - offset_.X) / scale_, (y + 0.5 - offset_.Y) / scale_)) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = static_cast<std::uint8_t>(colour);
      }
    }
  }
}

void Canvas::Ellipse(Point centre, double rx, double ry, int colour) {
  Fill(
      [=](double x, double y) {
        const double u = (x - centre.X) / rx;
        const double v = (y - centre.Y) / ry;
        return u * u + v * v <= 1.0;
      },
      colour);
}

void Canvas::Stroke(const std::vector<Point>& points, double radius, int colour) {
  Fill(
      [&](double x, double y) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
          if (SegmentDistance(x, y, points[i], points[i + 1]) <= radius) return true;
        }
        // A single point has no segment and becomes a disc; an empty list paints nothing.
        return points.size() == 1 && std::hypot(x - points[0].X, y - points[0].Y) <= radius;
      },
      colour);
}

void Canvas::Sparkle(Point centre, double radius, int colour) {
  Fill(
      [=](double x, double y) {
        const double u = std::fabs(x - centre.X) / radius;
        const double v = std::fabs(y - centre.Y) / radius;
        // Along an axis an arm reaches the full radius, but on the diagonal u and v stop at 0.25,
        // which pinches the sides inwards.
        return std::sqrt(u) + std::sqrt(v) <= 1.0;
      },
      colour);
}

void Canvas::Drop(Point centre, double radius, double height, int colour) {
  Fill(
      [=](double x, double y) {
        const double dx = x - centre.X;
        const double dy = y - centre.Y;
        if (dx * dx + dy * dy <= radius * radius) return true;
        // Above the circle the sides run straight to the tip, as tangents of the circle.
        if (dy > 0 || dy < -height) return false;
        // Zero at the tip and growing linearly downwards; height must exceed radius for the root
        // to be real and non-zero.
        const double half = (dy + height) * radius / std::sqrt(height * height - radius * radius);
        return std::fabs(dx) <= half;
      },
      colour);
}

bool Canvas::WriteFaceFile(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  PutRecord(out, 0, width_);
  PutRecord(out, 0, height_);
  for (int y = 0; y < height_; ++y) {
    int x = 0;
    while (x < width_) {
      const int colour = At(x, y);
      int end = x + 1;
      while (end < width_ && At(end, y) == colour) ++end;
      // A row of 8 8 8 14 gives the records (8, 3) and (14, 1).
      PutRecord(out, colour, end - x);
      x = end;
    }
  }
  // Flushing first lets a failure of buffered output show in the result.
  return static_cast<bool>(out.flush());
}

std::vector<Point> ArcPoints(Point centre, double rx, double ry, double from_deg, double to_deg) {
  std::vector<Point> points;
  // About one step per 3 degrees: 205 to 335 gives 43 steps, hence 44 points.
  const int steps = std::max(8, static_cast<int>(std::fabs(to_deg - from_deg) / 3));
  for (int i = 0; i <= steps; ++i) {
    const double a = (from_deg + (to_deg - from_deg) * i / steps) * std::numbers::pi / 180;
    points.push_back({centre.X + rx * std::cos(a), centre.Y + ry * std::sin(a)});
  }
  return points;
}
