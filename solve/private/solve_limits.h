#pragma once

#include <string>

#include "model/limits.h"
#include "private/solve_args.h"

// slotsmith-solve's limit options: --busy (repeatable), --not-before, --not-after, --free and
// --lunch take a value, --no-limits none.
bool IsLimitOption(const std::string& name);

// Reads one limit option's value into `out`; false with `error` naming the option, the value
// and the range or form expected (`--not-before "25:00": expected a time H:MM from 0:00 to
// 23:59`).
bool ReadLimitOption(const std::string& name, const std::string& value,
                     SolveArgs::LimitOptions& out, std::string& error);

// The limits the search keeps: the data file's `limits` (none with --no-limits), each kind
// given on the command line put in place of the file's. False with `error` when the two
// together break a rule (not after no later than not before).
bool ApplyLimitOptions(const SolveArgs::LimitOptions& given, StudentLimits& limits,
                       std::string& error);
