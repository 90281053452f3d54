#pragma once

#include <string>
#include <vector>

// The program's codes of a subject's courses, from their full codes (the section codes joined
// with "/"), in course order. A full code of at most CODE_LENGTH characters that no earlier
// course's code already is (case ignored) is kept. Any other becomes its first characters and
// "~N", N the course's number in the subject (from 1), cut so that the whole fits in
// CODE_LENGTH: "LEC 001/TUT 0103", course 3, is "LEC 001/TU~3". Should that be taken too, the
// cut is one character shorter, and so on. Every code is then unique in the subject, as the
// course editor requires.
std::vector<std::string> CourseCodes(const std::vector<std::string>& full_codes);
