// The root folders of a progression without an order, on a server-made base: each takes the order
// after the highest through the base's progression-folder service, the table read again each
// time; a sub-folder keeps its order of 0.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_DossierProgression.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// Every folder made here belongs to the one progression created in the constructor. The test
// framework builds a new fixture for each test, so orders never carry over between tests.
class DossiersProgressionBase : public essai::TSuppressionRessourcesBase {
 protected:
  DossiersProgressionBase() {
    TypeProgression progression = Table<TXiProgression>().NouvelArticle();
    progression.Ident = ++FIdent;
    progression.Titre = "Histoire 4e";
    FProgression = Table<TXiProgression>().TCustomXi::Creer(&progression);
  }
  // An AOrdre of 0 means no order yet. The row itself does not say whether the folder is a root:
  // it becomes a sub-folder once a relation names it as NumeroFils.
  uint32_t Dossier(const std::string& ATitre, int32_t AOrdre) {
    TypeDossierProgression dossier = Table<TXiDossierProgression>().NouvelArticle();
    dossier.Ident = ++FIdent;
    dossier.NumeroProgression = FProgression;
    dossier.Titre = ATitre;
    dossier.Ordre = AOrdre;
    return Table<TXiDossierProgression>().TCustomXi::Creer(&dossier);
  }
  int32_t Ordre(uint32_t ADossier) {
    return Table<TXiDossierProgression>().Donnees(ADossier).Ordre;
  }
  // Starts from an empty report at each call, so the text covers that run only and is "" when
  // nothing had to be corrected.
  std::string Verifier() {
    TRef<IErreur> rapport;
    TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(
        static_cast<TBaseXiMrv&>(*FBase), rapport);
    return Messages(rapport);
  }

  uint32_t FProgression = 0;
};

TEST_F(DossiersProgressionBase, RootFoldersWithoutOrderTakeTheNextOrdersOneByOne) {
  const uint32_t antiquite = Dossier("Antiquité", 0);
  const uint32_t moyenAge = Dossier("Moyen Âge", 0);
  const uint32_t renaissance = Dossier("Renaissance", 5);
  // Stored just like the two root folders without order; only the relation below tells it apart.
  // The relation's Ordre of 1 is another column and leaves the folder's own at 0.
  const uint32_t rome = Dossier("Rome", 0);
  TypeRelationDossierProgression lien = Table<TXiRelationDossierProgression>().NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroPere = antiquite;
  lien.NumeroFils = rome;
  lien.Ordre = 1;
  ASSERT_NE(Table<TXiRelationDossierProgression>().TCustomXi::Creer(&lien), 0u);

  const std::string rapport = Verifier();

  // The highest order is 5, so the first folder takes 5 + 1 = 6 and the second 6 + 1 = 7. A
  // highest order read only once would give 6 to both.
  EXPECT_EQ(Ordre(antiquite), 6);
  EXPECT_EQ(Ordre(moyenAge), 7);
  EXPECT_EQ(Ordre(renaissance), 5);
  EXPECT_EQ(Ordre(rome), 0);
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(antiquite) +
                                 "> Progression Histoire 4e - Dossier Antiquité"));
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(moyenAge) +
                                 "> Progression Histoire 4e - Dossier Moyen Âge"));
  EXPECT_THAT(rapport, Not(HasSubstr("Rome")));
  EXPECT_THAT(rapport, Not(HasSubstr("non modifié")));
  // A second run finds nothing left to do, which also shows that the sub-folder's 0 is not taken
  // for a missing order.
  EXPECT_EQ(Verifier(), "");
}

}  // namespace
}  // namespace calvane
