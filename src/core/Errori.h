#pragma once
// The failures core code throws. A screen catches them in the handler that
// meets them and shows its own notice, or none.
#include <stdexcept>
#include <string>

namespace core {

// Any failure on a record file (open, read beyond the end, write).
struct ErroreArchivio : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Any failure writing a plain file (INI, PDF, export).
struct ErroreFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A text that does not convert (hexadecimal pair, number).
struct ErroreConversione : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number whose text would not fit its record field: storing it cut would
// store another number.
struct ErroreCapacita : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace core
