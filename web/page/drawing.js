// The program's laid-out pages (the printed timetable: boxes, lines and texts with their
// alignment and measured widths, in points, y downwards) drawn by the page: as SVG, to show
// beside the canvas and to print, and as a PDF file with jsPDF.
const SVG = "http://www.w3.org/2000/svg";
const FONT = "'DejaVu Sans', Verdana, sans-serif";  // the layout measures DejaVu Sans

const css = rgb => `rgb(${rgb.map(c => Math.round(c * 255)).join(",")})`;
// Where a text starts: the layout gives its width, so no renderer has to measure it.
const startOf = text =>
  text.align === "centre" ? text.x - text.width / 2 : text.align === "right" ? text.x - text.width : text.x;

function element(name, attributes) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  return node;
}

// The page as SVG; for those who hear it read, the page's title is its name and its classes in
// words are its description.
export function svg(page) {
  const root = element("svg", { viewBox: `0 0 ${page.paper.width} ${page.paper.height}`, role: "img" });
  const title = element("title", {});
  title.textContent = page.title || "The week of the combination";
  const words = element("desc", {});
  words.textContent = (page.classes || []).join(". ");
  root.append(title, words);
  root.appendChild(element("rect", { x: 0, y: 0, width: page.paper.width, height: page.paper.height, fill: "#fff" }));
  for (const command of page.commands) {
    if (command.kind === "box") {
      root.appendChild(element("rect", {
        x: command.x, y: command.y, width: command.w, height: command.h,
        fill: command.fill ? css(command.fill) : "none",
        stroke: command.stroke ? css(command.stroke) : "none", "stroke-width": command.lineWidth,
      }));
    } else if (command.kind === "line") {
      root.appendChild(element("line", {
        x1: command.x1, y1: command.y1, x2: command.x2, y2: command.y2,
        stroke: css(command.colour), "stroke-width": command.lineWidth, "stroke-linecap": "butt",
      }));
    } else if (command.kind === "text") {
      const text = element("text", {
        x: startOf(command), y: command.y, "font-family": FONT, "font-size": command.size,
        "font-weight": command.style === "bold" ? "bold" : "normal",
        "font-style": command.style === "italic" ? "oblique" : "normal",
        fill: css(command.colour), textLength: command.width, lengthAdjust: "spacingAndGlyphs",
      });
      text.textContent = command.text;
      root.appendChild(text);
    }
  }
  return root;
}

// jsPDF's own fonts are Helvetica's: each text is stretched to the width the layout measured,
// so it takes the same place as in the desktop edition's page.
export function pdf(page) {
  const { jsPDF } = window.jspdf;
  const doc = new jsPDF({ orientation: "landscape", unit: "pt", format: [page.paper.width, page.paper.height] });
  const rgb = colour => colour.map(c => Math.round(c * 255));
  for (const command of page.commands) {
    if (command.kind === "box") {
      if (command.fill) doc.setFillColor(...rgb(command.fill));
      if (command.stroke) {
        doc.setDrawColor(...rgb(command.stroke));
        doc.setLineWidth(command.lineWidth);
      }
      const style = command.fill && command.stroke ? "FD" : command.fill ? "F" : command.stroke ? "S" : null;
      if (style) doc.rect(command.x, command.y, command.w, command.h, style);
    } else if (command.kind === "line") {
      doc.setDrawColor(...rgb(command.colour));
      doc.setLineWidth(command.lineWidth);
      doc.setLineCap("butt");
      doc.line(command.x1, command.y1, command.x2, command.y2);
    } else if (command.kind === "text") {
      doc.setFont("helvetica", command.style === "bold" ? "bold" : command.style === "italic" ? "italic" : "normal");
      doc.setFontSize(command.size);
      doc.setTextColor(...rgb(command.colour));
      const natural = doc.getTextWidth(command.text);
      const options = natural > 0 && command.width > 0 ? { horizontalScale: command.width / natural } : {};
      doc.text(command.text, startOf(command), command.y, options);
    }
  }
  return doc.output("blob");
}
