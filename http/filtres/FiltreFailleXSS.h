#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Reduces a value from a request to the characters its kind allows, so that it cannot carry
// markup or script into a page or a journal. Each character outside the set is replaced by
// ARemplacement (often empty).
class TFiltreFailleXSS {
 public:
  static std::string AutoriserNumerique(std::string_view ATexte, std::string_view ARemplacement);
  static std::string AutoriserAlphabetique(std::string_view ATexte, std::string_view ARemplacement);
  // Letters, digits and : - . _ ? , ' / \ + & % $ # = ~
  static std::string FiltrerURL(std::string_view ATexte, std::string_view ARemplacement);
  // Letters, digits, "." and "\"; each "/" first becomes two backslashes.
  static std::string FiltrerURIPourLog(std::string_view ATexte, std::string_view ARemplacement);
  // Letters, digits and _ ; - . ; each "/" first becomes two backslashes.
  static std::string FiltrerAdresseIP(std::string_view ATexte, std::string_view ARemplacement);
  // Digits, ".", white space, "[" and "]".
  static std::string FiltrerXForwardedForPourLog(std::string_view ATexte,
                                                 std::string_view ARemplacement);
};

}  // namespace calvane
