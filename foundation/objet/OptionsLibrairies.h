#pragma once

namespace calvane {

// Development switches of the libraries. Off in production; the option
// wrappers load them from the option file when the program starts.
struct TypeOptionsLibrairies {
  // More detail in refusal messages.
  bool debug = false;
  struct {
    // Indexes check their order after each change (slow).
    bool verifindexes = false;
  } xi;
};

// The process-wide option record (main thread).
TypeOptionsLibrairies& OptionsLibrairies();

}  // namespace calvane
