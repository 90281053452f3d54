/*
 * Gives each full code, in order, a code of at most CODE_LENGTH characters whose MatchKey differs
 * from those given before it.
 */
#include "private/catalog_codes.h"

#include <set>

#include "model/schedule.h"
#include "private/catalog_text.h"

std::vector<std::string> CourseCodes(const std::vector<std::string>& full_codes) {
  std::vector<std::string> codes;
  std::set<std::string> used;  // MatchKey of every code given
  for (std::size_t k = 0; k < full_codes.size(); ++k) {
    const std::string& full = full_codes[k];
    std::string code = full;
    if (static_cast<int>(full.size()) > CODE_LENGTH || used.count(MatchKey(full)) != 0) {
      // The mark is the 1-based position: the third code ends in "~3".
      const std::string mark = "~" + std::to_string(k + 1);
      const std::size_t room = static_cast<std::size_t>(CODE_LENGTH) - mark.size();
      // Each cut gives another text; at most 40 courses take at most 40 of them.
      for (std::size_t cut = std::min(room, full.size()) + 1; cut-- > 0;) {
        std::string head = full.substr(0, cut);
        code = head + mark;
        if (used.count(MatchKey(code)) == 0) break;
      }
    }
    // Keyed on the shortened code, so a later full code that equals it gets a mark too.
    used.insert(MatchKey(code));
    codes.push_back(code);
  }
  return codes;
}
