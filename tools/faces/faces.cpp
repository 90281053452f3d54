#include "faces.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/colours.h"

namespace {

// The panel face: the pictures' background.
constexpr int PANEL = Colour::DARK_GREY;

// A stroke with a black edge around it.
void OutlinedStroke(Canvas& c, const std::vector<Point>& points, double radius, int colour) {
  c.Stroke(points, radius + 1.5, Colour::BLACK);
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
  // The result screen writes the course lines over the picture's left part (it starts at
  // x 372): a code of 12 characters from x 336 has its last dots at x 430. The sparkles and
  // the face, drawn at half size, keep to the columns from 64 (x 436) to 117, a few pixels
  // inside the panel's bevel too.
  c.Sparkle({74, 16}, 9, Colour::WHITE);
  c.Sparkle({109, 22}, 7, Colour::LIGHT_CYAN);
  c.Sparkle({108, 110}, 8, Colour::WHITE);
  c.Sparkle({71, 106}, 6, Colour::LIGHT_CYAN);

  c.SetView(0.5, {60.5, 30});
  const Point head{60, 68};

  // The head: a black rim, the yellow face, a soft brown shadow low on the right.
  c.Ellipse(head, 52, 52, Colour::BLACK);
  c.Ellipse(head, 49.5, 49.5, Colour::BROWN);
  c.Fill(
      [&](double x, double y) {
        return std::hypot(x - head.X, y - head.Y) <= 49.5 &&
               std::hypot(x - (head.X - 3), y - (head.Y - 3)) <= 48;
      },
      Colour::YELLOW);
  c.Ellipse({34, 30}, 7, 3.5, Colour::WHITE);

  // Raised brows, high arches.
  c.Stroke(ArcPoints({38, 44}, 13, 9, 205, 335), 2.2, Colour::BROWN);
  c.Stroke(ArcPoints({82, 44}, 13, 9, 205, 335), 2.2, Colour::BROWN);

  // Eyes squeezed shut with joy: upturned arcs.
  c.Stroke(ArcPoints({39, 62}, 11, 10, 195, 345), 3, Colour::BLACK);
  c.Stroke(ArcPoints({81, 62}, 11, 10, 195, 345), 3, Colour::BLACK);

  // Rosy cheeks.
  c.Ellipse({23, 78}, 8, 5, Colour::LIGHT_MAGENTA);
  c.Ellipse({97, 78}, 8, 5, Colour::LIGHT_MAGENTA);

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
  c.Fill(in_mouth(33, 31, mouth.Y - 2), Colour::BLACK);
  c.Fill(in_mouth(30, 28, mouth.Y + 1), Colour::BLACK);
  c.Fill([&](double x, double y) { return in_mouth(30, 28, mouth.Y + 1)(x, y) && y < mouth.Y + 8; },
         Colour::WHITE);
  c.Fill(
      [&](double x, double y) {
        return in_mouth(30, 28, mouth.Y + 1)(x, y) &&
               std::hypot((x - mouth.X) / 1.35, y - (mouth.Y + 30)) <= 14;
      },
      Colour::LIGHT_RED);
  return c;
}

Canvas DrawOverwhelmedFace() {
  Canvas c(190, 125, PANEL);
  const Point head{95, 66};

  // Dizzy spirals and stars on both sides.
  c.Stroke(Spiral({26, 36}, 17, 2.5), 1.6, Colour::LIGHT_MAGENTA);
  c.Stroke(Spiral({168, 30}, 15, 2.5), 1.6, Colour::LIGHT_CYAN);
  c.Sparkle({40, 98}, 8, Colour::WHITE);
  c.Sparkle({14, 78}, 6, Colour::YELLOW);
  c.Sparkle({176, 96}, 7, Colour::YELLOW);
  c.Sparkle({152, 112}, 5, Colour::WHITE);

  // The head, with lines of gloom down the forehead.
  c.Ellipse(head, 54, 54, Colour::BLACK);
  c.Ellipse(head, 51.5, 51.5, Colour::YELLOW);
  for (int i = -2; i <= 2; ++i) {
    const double x = head.X + 9 * i;
    const double top = head.Y - std::sqrt(51.5 * 51.5 - 81.0 * i * i) + 1;
    c.Stroke({{x, top}, {x, head.Y - 42 + std::abs(i)}}, 1.2, Colour::BLUE);
  }

  // Worried brows, lifted in the middle.
  c.Stroke({{56, 40}, {70, 34}, {84, 28}}, 2.2, Colour::BROWN);
  c.Stroke({{134, 40}, {120, 34}, {106, 28}}, 2.2, Colour::BROWN);

  // Wide eyes with tiny pupils.
  for (const double x : {72.0, 118.0}) {
    c.Ellipse({x, 58}, 15, 17, Colour::BLACK);
    c.Ellipse({x, 58}, 12.5, 14.5, Colour::WHITE);
    c.Ellipse({x, 60}, 3.5, 3.5, Colour::BLACK);
  }

  // A wavy, trembling mouth.
  OutlinedStroke(c, Wave(68, 122, 93, 4, 2.5), 1.8, Colour::WHITE);

  // Sweat drops at the temple and the cheek.
  for (const auto& [x, y, r] : {std::tuple{152.0, 66.0, 6.0}, std::tuple{39.0, 70.0, 5.0}}) {
    c.Drop({x, y}, r + 1.5, 2.6 * r + 1.5, Colour::BLUE);
    c.Drop({x, y}, r, 2.6 * r, Colour::LIGHT_BLUE);
    c.Ellipse({x - r * 0.35, y - r * 0.1}, r * 0.25, r * 0.4, Colour::WHITE);
  }
  return c;
}
