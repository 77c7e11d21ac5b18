#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// The stored layouts are contracts with the data server and with every base file a
// school keeps: a school of 1,500 pupils with a row in every stored table, written as
// the server writes it, keeps its bytes to the last one. The login accounts are
// enciphered under keys drawn at each write: of those only the length is fixed. The
// image's head (time of writing, the program's folders) is not a table's. A change of
// layout that is meant shows here, to be checked against the readers of older files
// before the figures change.
TEST(EmpreinteImageEcole, EveryStoredTableOfAWholeSchoolKeepsItsBytes) {
  EnregistrerStockageScolaire();
  essai::TEcoleDemoComplete demo(TypeVersion{24, 0, 5, 17}, 50, 30);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  ASSERT_EQ(demo.TablesVides(), std::vector<std::string>{});
  std::string blocs;
  size_t tailleAuthentifiants = 0;
  for (TRuzXi* table : demo.Source().Ruz->GetTables()) {
    const std::string bloc = essai::TBaseEtImageDemo::BlocDe(*table);
    if (table->TCustomRuzDonnee::GetNom() == "AUTHENTIFIANT")
      tailleAuthentifiants = bloc.size();
    else
      blocs += bloc;
  }
  EXPECT_EQ(tailleAuthentifiants, 1568u);
  EXPECT_EQ(HexaDepuisOctets32(HacherBufferSHA256(blocs.data(), blocs.size())),
            "4416C3A162BBF140DD54B0924122CC23D56822F1A3DCDA525C9DA64C40389965");
}

}  // namespace
}  // namespace calvane
