// Printing a laid-out page: the browser's print dialog on the page drawn as SVG, and the page as
// a PDF file made with jsPDF, which loads only when the first page is printed.
import { download } from "./downloads.js";
import * as drawing from "./drawing.js";
import { say } from "./status.js";

const printout = document.getElementById("printout");
let pdfLibrary = null;

function loadPdfLibrary() {
  if (!pdfLibrary) {
    pdfLibrary = new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "jspdf.umd.min.js";
      script.onload = resolve;
      script.onerror = () => reject(new Error("the PDF library could not be loaded"));
      document.head.appendChild(script);
    });
  }
  return pdfLibrary;
}

export function print(name, json) {
  const page = JSON.parse(json);
  printout.replaceChildren(drawing.svg(page));
  // The print dialog after the program has shown its notice.
  setTimeout(() => {
    window.slotsmithPrints.push(name);
    window.print();
  }, 0);
  loadPdfLibrary().then(() => download(name, drawing.pdf(page)),
                        error => say("The PDF file could not be made: " + error.message));
}
