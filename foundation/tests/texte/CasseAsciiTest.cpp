#include <gtest/gtest.h>

#include "foundation/texte/CasseAscii.h"

namespace calvane {
namespace {

struct TCasEgalitesSansCasseAscii {
  std::string_view Gauche;
  std::string_view Droite;
  bool Egales;
};

// Only ASCII letters fold: "É" and "é" differ, as do "[" and "{" whose codes differ by the
// same 32 as the case of a letter; a prefix is not equality.
TEST(CasseAscii, ComparesAsciiTokensIgnoringCaseOnly) {
  const TCasEgalitesSansCasseAscii cas[] = {
      {"Keep-Alive", "keep-alive", true},
      {"IDENTITY", "identity", true},
      {"", "", true},
      {"close", "closed", false},
      {"gzip", "gzi", false},
      {"[", "{", false},
      {"@", "`", false},
      {"\xC3\x89", "\xC3\xA9", false},
      {"Z", "z", true},
      {"abC", "ABd", false},
  };
  for (const auto& unCas : cas)
    EXPECT_EQ(EgalesSansCasseAscii(unCas.Gauche, unCas.Droite), unCas.Egales)
        << unCas.Gauche << " / " << unCas.Droite;
}

}  // namespace
}  // namespace calvane
