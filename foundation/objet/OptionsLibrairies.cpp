/*
 * Holds the option record in a function-local static, built with its default values on the first
 * call.
 */
#include "foundation/objet/OptionsLibrairies.h"

namespace calvane {

TypeOptionsLibrairies& OptionsLibrairies() {
  static TypeOptionsLibrairies options;
  return options;
}

}  // namespace calvane
