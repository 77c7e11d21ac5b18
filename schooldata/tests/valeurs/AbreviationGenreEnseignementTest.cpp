/*
 * Checks the short text of each teaching kind from a table of cases, including the one that falls
 * back to its full heading and values outside the named kinds, which give an empty text.
 */
#include <gtest/gtest.h>

#include "schooldata/valeurs/AbreviationGenreEnseignement.h"

namespace calvane {
namespace {

TEST(AbreviationGenreEnseignementTest, TexteCourtDeChaqueGenre) {
  struct Cas {
    TypeGenreEnseignement Genre;
    std::string_view Attendu;
  };
  const Cas cas[] = {
      {EnsCommun, "Communs"},
      {EnsSpecifique, "Spécif. com."},
      {EnsSpecifiqueOptionnel, "Spécif. opt."},
      {EnsSpecialite, "Spécialité"},
      {EnsFacultatif, "facultatifs"},
      {EnsLV, "LV Obl."},
      {EnsLvSpecifique, "LV spécif."},
      {EnsLVFacultative, "LV facult."},
      // No short form: the full heading.
      {EnsAutres, "AUTRES ENSEIGNEMENTS"},
      {static_cast<TypeGenreEnseignement>(9), ""},
      {static_cast<TypeGenreEnseignement>(255), ""},
  };
  for (const Cas& c : cas) {
    // Names the failing row by its number, as two rows expect the same empty text.
    SCOPED_TRACE(static_cast<int>(c.Genre));
    EXPECT_EQ(AbreviationDeTypeEnseignement(c.Genre), c.Attendu);
  }
}

}  // namespace
}  // namespace calvane
