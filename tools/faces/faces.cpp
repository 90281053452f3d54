#include "faces.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// The standard colour numbers the faces use.
constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int BROWN = 6;
constexpr int PANEL = 8;  // the panel face: the pictures' background
constexpr int LIGHT_BLUE = 9;
constexpr int LIGHT_CYAN = 11;
constexpr int LIGHT_RED = 12;
constexpr int LIGHT_MAGENTA = 13;
constexpr int YELLOW = 14;
constexpr int WHITE = 15;

// A stroke with a black edge around it.
void OutlinedStroke(Canvas& c, const std::vector<Point>& points, double radius, int colour) {
  c.Stroke(points, radius + 1.5, BLACK);
  c.Stroke(points, radius, colour);
}

// A wavy line from x0 to x1 around height y.
std::vector<Point> Wave(double x0, double x1, double y, double amplitude, double waves) {
  std::vector<Point> points;
  const int steps = 60;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    points.push_back(
        {x0 + (x1 - x0) * t, y + amplitude * std::sin(t * waves * 2 * std::numbers::pi)});
  }
  return points;
}

// An Archimedean spiral of `turns` turns out to `radius`.
std::vector<Point> Spiral(Point centre, double radius, double turns) {
  std::vector<Point> points;
  const int steps = static_cast<int>(turns * 48);
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = t * turns * 2 * std::numbers::pi;
    points.push_back({centre.X + radius * t * std::cos(a), centre.Y + radius * t * std::sin(a)});
  }
  return points;
}

}  // namespace

Canvas DrawEcstaticFace() {
  Canvas c(120, 128, PANEL);
  // The result screen writes the course codes from x 312 over the picture's left part (it
  // starts at x 372): the face is drawn smaller in the right part so that codes of up to nine
  // characters stay clear of it.
  c.SetView(0.78, {29.5, 11});
  const Point head{60, 68};

  // Sparkles around the head.
  c.Sparkle({14, 16}, 11, WHITE);
  c.Sparkle({107, 13}, 9, LIGHT_CYAN);
  c.Sparkle({110, 112}, 8, WHITE);
  c.Sparkle({9, 104}, 6, LIGHT_CYAN);

  // The head: a black rim, the yellow face, a soft brown shadow low on the right.
  c.Ellipse(head, 52, 52, BLACK);
  c.Ellipse(head, 49.5, 49.5, BROWN);
  c.Fill(
      [&](double x, double y) {
        return std::hypot(x - head.X, y - head.Y) <= 49.5 &&
               std::hypot(x - (head.X - 3), y - (head.Y - 3)) <= 48;
      },
      YELLOW);
  c.Ellipse({34, 30}, 7, 3.5, WHITE);

  // Raised brows, high arches.
  c.Stroke(ArcPoints({38, 44}, 13, 9, 205, 335), 2.2, BROWN);
  c.Stroke(ArcPoints({82, 44}, 13, 9, 205, 335), 2.2, BROWN);

  // Eyes squeezed shut with joy: upturned arcs.
  c.Stroke(ArcPoints({39, 62}, 11, 10, 195, 345), 3, BLACK);
  c.Stroke(ArcPoints({81, 62}, 11, 10, 195, 345), 3, BLACK);

  // Rosy cheeks.
  c.Ellipse({23, 78}, 8, 5, LIGHT_MAGENTA);
  c.Ellipse({97, 78}, 8, 5, LIGHT_MAGENTA);

  // The big open smile: a black rim, the dark mouth, teeth along the top, a tongue below.
  const Point mouth{60, 78};
  const auto in_mouth = [&](double rx, double ry, double top) {
    return [=](double x, double y) {
      if (y < top) return false;
      const double u = (x - mouth.X) / rx;
      const double v = (y - mouth.Y) / ry;
      return u * u + v * v <= 1.0;
    };
  };
  c.Fill(in_mouth(33, 31, mouth.Y - 2), BLACK);
  c.Fill(in_mouth(30, 28, mouth.Y + 1), BLACK);
  c.Fill([&](double x, double y) { return in_mouth(30, 28, mouth.Y + 1)(x, y) && y < mouth.Y + 8; },
         WHITE);
  c.Fill(
      [&](double x, double y) {
        return in_mouth(30, 28, mouth.Y + 1)(x, y) &&
               std::hypot((x - mouth.X) / 1.35, y - (mouth.Y + 30)) <= 14;
      },
      LIGHT_RED);
  return c;
}

Canvas DrawOverwhelmedFace() {
  Canvas c(190, 125, PANEL);
  const Point head{95, 66};

  // Dizzy spirals and stars on both sides.
  c.Stroke(Spiral({26, 36}, 17, 2.5), 1.6, LIGHT_MAGENTA);
  c.Stroke(Spiral({168, 30}, 15, 2.5), 1.6, LIGHT_CYAN);
  c.Sparkle({40, 98}, 8, WHITE);
  c.Sparkle({14, 78}, 6, YELLOW);
  c.Sparkle({176, 96}, 7, YELLOW);
  c.Sparkle({152, 112}, 5, WHITE);

  // The head, with lines of gloom down the forehead.
  c.Ellipse(head, 54, 54, BLACK);
  c.Ellipse(head, 51.5, 51.5, YELLOW);
  for (int i = -2; i <= 2; ++i) {
    const double x = head.X + 9 * i;
    const double top = head.Y - std::sqrt(51.5 * 51.5 - 81.0 * i * i) + 1;
    c.Stroke({{x, top}, {x, head.Y - 42 + std::abs(i)}}, 1.2, BLUE);
  }

  // Worried brows, lifted in the middle.
  c.Stroke({{56, 40}, {70, 34}, {84, 28}}, 2.2, BROWN);
  c.Stroke({{134, 40}, {120, 34}, {106, 28}}, 2.2, BROWN);

  // Wide eyes with tiny pupils.
  for (const double x : {72.0, 118.0}) {
    c.Ellipse({x, 58}, 15, 17, BLACK);
    c.Ellipse({x, 58}, 12.5, 14.5, WHITE);
    c.Ellipse({x, 60}, 3.5, 3.5, BLACK);
  }

  // A wavy, trembling mouth.
  OutlinedStroke(c, Wave(68, 122, 93, 4, 2.5), 1.8, WHITE);

  // Sweat drops at the temple and the cheek.
  for (const auto& [x, y, r] : {std::tuple{152.0, 66.0, 6.0}, std::tuple{39.0, 70.0, 5.0}}) {
    c.Drop({x, y}, r + 1.5, 2.6 * r + 1.5, BLUE);
    c.Drop({x, y}, r, 2.6 * r, LIGHT_BLUE);
    c.Ellipse({x - r * 0.35, y - r * 0.1}, r * 0.25, r * 0.4, WHITE);
  }
  return c;
}
