#pragma once

#include <string>
#include <string_view>

#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

// The text form of a 256-element set: numbers and ranges in brackets, such as [1,3..5].
class TEncodageSetOf {
 public:
  TEncodageSetOf() = delete;

  // Empties the set, then reads the text; false on a malformed text (elements read before
  // the fault stay in the set). A range whose end is below its start adds nothing.
  static bool DecoderChaineEnSetOf(std::string_view AChaine, TypeByteSet& ASetOf);
  // Runs of consecutive members as "first..last", joined by ","; always true.
  static bool EncoderSetOfEnCHaine(std::string& AChaine, const TypeByteSet& ASetOf);
};

}  // namespace calvane
