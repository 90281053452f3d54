// Files offered to the user as downloads: what the program saves, and the printed page.
const LINK_KEPT_MS = 60000;

export function download(name, blob) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), LINK_KEPT_MS);
  window.slotsmithDownloads.push({ name: name, size: blob.size });
}

// A file of the program's folder, under `name`.
export function offerDownload(path, name) {
  download(name, new Blob([FS.readFile(path)], { type: "application/octet-stream" }));
}
