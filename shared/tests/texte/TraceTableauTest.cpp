#include <gtest/gtest.h>

#include "foundation/collections/ArrayOfCardinal.h"
#include "shared/texte/FormateurTexte.h"

namespace calvane {
namespace {

TEST(TraceTableau, SectionsOfAnArrayInItsTraceForm) {
  TArrayOfCardinal tableau(0, 10);
  tableau.Ajouter(7);
  tableau.Ajouter(3);
  TMemoryStream flux;
  TFormateurTexte f(TypeEncodage::UTF8, flux, "", " ");
  f.DesactiverSectionsObjets();
  tableau.SerialiserPourTrace(f);
  EXPECT_EQ(flux.Octets(),
            "Classe\r\n TArrayOfCardinal\r\nNombreElements\r\n 2\r\nTaille\r\n 10\r\n"
            "IncrementTaille\r\n 10\r\nLibererElements\r\n false\r\nTrie\r\n false\r\n"
            "ModeComparaison\r\n 0\r\nToujoursTrie\r\n false\r\nDoublonsAutorises\r\n true\r\n"
            "ParamComparaison\r\n NIL\r\nElements\r\n Element 0\r\n  7\r\n Element 1\r\n  3\r\n");
}

}  // namespace
}  // namespace calvane
