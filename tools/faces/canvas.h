#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// A small picture of colour numbers on which the faces are drawn with clean, hard-edged
// shapes: every pixel takes a shape's colour when its centre lies inside the shape. The
// program has only 16 colours and no blending, so edges are kept smooth by exact geometry and
// dark outlines rather than by shading.
struct Point {
  double X = 0;
  double Y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height, int background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

  // From now on shapes are given in drawing units: the picture pixel of drawing point p is
  // offset + scale * p. Lets a face be drawn once and placed smaller or further right.
  void SetView(double scale, Point offset);

  // Paints every pixel whose centre, in drawing units, satisfies `inside`.
  void Fill(const std::function<bool(double, double)>& inside, int colour);

  void Ellipse(Point centre, double rx, double ry, int colour);
  // A round-ended line through the points, `radius` pixels either side of it.
  void Stroke(const std::vector<Point>& points, double radius, int colour);
  // A four-pointed sparkle: its arms reach `radius` from the centre.
  void Sparkle(Point centre, double radius, int colour);
  // A drop hanging from its tip: a circle below, narrowing to the tip `height` (more than
  // `radius`) above its centre.
  void Drop(Point centre, double radius, double height, int colour);

  // The picture as a face picture file: two header records (width, height) and then runs of one
  // colour, row by row, no run crossing a row end. False when the file cannot be written.
  bool WriteFaceFile(const std::filesystem::path& file) const;

 private:
  int width_;
  int height_;
  double scale_ = 1;
  Point offset_;
  std::vector<std::uint8_t> pixels_;
};

// Points along an elliptic arc, angles in degrees (0 to the right, 90 downwards).
std::vector<Point> ArcPoints(Point centre, double rx, double ry, double from_deg, double to_deg);
