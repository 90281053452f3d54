// The calls into the page, written in the page's own language.
#include "private/web_page.h"

#include <emscripten.h>

#include <vector>

#include "encoding/latin1.h"
#include "platform/threads.h"

namespace platform::web {

namespace {

// clang-format off
EM_JS(void, page_present, (const std::uint8_t* rgba), {
  Module.slotsmithPage.present(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
});
EM_JS(double, page_now, (), { return performance.now(); });
EM_JS(double, page_millis_of_day, (), {
  const d = new Date();
  return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
});
// Zero milliseconds: a message to ourselves, which comes back at once, unlike a timer, which
// the browser delays by 4 ms when timers follow each other. One channel serves every yield.
EM_ASYNC_JS(void, page_sleep, (int ms), {
  Module.slotsmithPage.slept(ms);
  if (!Module.slotsmithYield) {
    const channel = new MessageChannel();
    const waiting = [];
    channel.port1.onmessage = () => waiting.shift()();
    Module.slotsmithYield = resume => {
      waiting.push(resume);
      channel.port2.postMessage(0);
    };
  }
  await new Promise(resume => {
    if (ms > 0)
      setTimeout(resume, ms);
    else
      Module.slotsmithYield(resume);
  });
});
EM_JS(void, page_sound, (int hz), { Module.slotsmithPage.sound(hz); });
EM_JS(void, page_keep_folder, (), { Module.slotsmithPage.keepFolder(); });
EM_JS(void, page_offer_download, (const char* path, const char* name), {
  Module.slotsmithPage.offerDownload(UTF8ToString(path), UTF8ToString(name));
});
EM_JS(void, page_print, (const char* name, const char* page), {
  Module.slotsmithPage.print(UTF8ToString(name), UTF8ToString(page));
});
EM_JS(void, page_show_beside, (const char* page), {
  Module.slotsmithPage.showBeside(UTF8ToString(page));
});
EM_JS(void, page_show_places, (const char* places), {
  Module.slotsmithPage.showPlaces(UTF8ToString(places));
});
EM_JS(void, page_show_screen_texts, (const char* lines), {
  Module.slotsmithPage.showScreenTexts(UTF8ToString(lines));
});
EM_JS(int, page_script_size, (), {
  const script = Module.slotsmithScript;
  return typeof script === "string" ? lengthBytesUTF8(script) + 1 : 0;
});
EM_JS(void, page_script, (char* out, int size), { stringToUTF8(Module.slotsmithScript, out, size); });
EM_JS(int, page_script_mouse, (), { return Module.slotsmithScriptMouse === false ? 0 : 1; });
EM_JS(void, page_record_text, (const char* line, int size), {
  Module.slotsmithPage.recordText(UTF8ToString(line, size));
});
EM_JS(int, page_records_texts, (), { return Module.slotsmithRecordTexts ? 1 : 0; });
// The threads the page gave the program: its own, and one for each worker of the threaded
// build's pool that has loaded (a thread started on one that has not would wait for the page).
EM_JS(int, page_threads, (), {
  if (!(Module.slotsmithThreads > 1) || !Module.PThread) return 1;
  const loaded = Module.PThread.unusedWorkers.filter(worker => worker.loaded).length;
  return Math.min(Module.slotsmithThreads, 1 + loaded);
});
// clang-format on

}  // namespace

// The buffer must hold 640 * 480 * 4 = 1228800 bytes. The page receives a view of the program's
// memory, not a copy.
void Present(const std::uint8_t* rgba) {
  page_present(rgba);
}
double NowMs() {
  return page_now();
}
double MillisOfDay() {
  return page_millis_of_day();
}
// Returns only after the promise resolves. The page's handlers may run meanwhile, so the key queue
// and the pointer can differ afterwards.
void Sleep(int ms) {
  page_sleep(ms);
}
void Sound(int hz) {
  page_sound(hz);
}
void KeepFolder() {
  page_keep_folder();
}
void OfferDownload(const std::string& path, const std::string& name) {
  page_offer_download(path.c_str(), name.c_str());
}

void PrintPage(const std::string& name, const std::string& page_json) {
  page_print(name.c_str(), page_json.c_str());
}

void ShowBeside(const std::string& page_json) {
  page_show_beside(page_json.c_str());
}

void ShowPlaces(const std::string& places_json) {
  page_show_places(places_json.c_str());
}

void ShowScreenTexts(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Latin1ToUtf8(line) + "\n";
  page_show_screen_texts(text.c_str());
}

// A missing script and an empty one both come back empty, and StartWindowBackend then starts the
// live backend.
std::string ScriptFromPage() {
  const int size = page_script_size();
  if (size <= 0) return {};
  std::vector<char> text(static_cast<std::size_t>(size));
  page_script(text.data(), size);
  // Building from the pointer stops at the closing zero, which keeps it out of the result.
  return std::string(text.data());
}

bool ScriptUsesMouse() {
  return page_script_mouse() != 0;
}

bool PageRecordsTexts() {
  return page_records_texts() != 0;
}

// The page decodes the line as UTF-8, so a byte such as 0xE9 must first become the pair 0xC3 0xA9.
void RecordLatin1Text(std::string_view latin1) {
  RecordText(Latin1ToUtf8(latin1));
}

// The size goes along because a string_view need not end in a zero.
void RecordText(std::string_view line) {
  page_record_text(line.data(), static_cast<int>(line.size()));
}

}  // namespace platform::web

int SearchThreadCount() {
  return platform::web::page_threads();
}
