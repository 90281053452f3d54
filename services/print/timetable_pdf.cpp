#include "services/timetable_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "services/regular_file.h"

namespace {

void SetColour(cairo_t* cr, const Rgb& colour) {
  cairo_set_source_rgb(cr, colour.R, colour.G, colour.B);
}

void Render(cairo_t* cr, const PageBox& box) {
  cairo_rectangle(cr, box.X, box.Y, box.W, box.H);
  if (box.Fill) {
    SetColour(cr, *box.Fill);
    cairo_fill_preserve(cr);
  }
  if (box.Stroke) {
    SetColour(cr, *box.Stroke);
    cairo_set_line_width(cr, box.LineWidth);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Render(cairo_t* cr, const PageLine& line) {
  SetColour(cr, line.Colour);
  cairo_set_line_width(cr, line.LineWidth);
  cairo_move_to(cr, line.X1, line.Y1);
  cairo_line_to(cr, line.X2, line.Y2);
  cairo_stroke(cr);
}

// Placed by the layout's own width, which matches cairo's (the print tests check it).
void Render(cairo_t* cr, const PageText& text) {
  cairo_select_font_face(
      cr, PAGE_FONT,
      text.Style == FontStyle::Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
      text.Style == FontStyle::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, text.Size);
  SetColour(cr, text.Colour);
  double x = text.X;
  if (text.Align == TextAlign::Centre) x -= text.Width / 2;
  if (text.Align == TextAlign::Right) x -= text.Width;
  cairo_move_to(cr, x, text.Y);
  cairo_show_text(cr, text.Text.c_str());
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteTimetablePdf(const std::string& path, const TimetablePage& page, std::string& error) {
  // The page is made in memory and then written as the data file is, so that a full disk or a
  // planted link never leaves a torn page or overwrites another file.
  std::string pdf;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(AppendBytes, &pdf, page.Paper.Width, page.Paper.Height);
  cairo_t* cr = cairo_create(surface);
  for (const PageCommand& command : page.Commands) {
    std::visit([cr](const auto& c) { Render(cr, c); }, command);
  }
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return ReplaceFile(path, pdf, LinkRule::Replace, error);
}
