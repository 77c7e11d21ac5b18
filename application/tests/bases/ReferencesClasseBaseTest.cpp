// The references of a class on a server-made base: a missing establishment becomes the main
// one, missing constraints are made anew by the base's class service and a missing transcript
// template becomes the standard one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Classe.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class ReferencesClasseBase : public essai::TSuppressionRessourcesBase {};

TEST_F(ReferencesClasseBase, BrokenReferencesOfAClassAreMendedAsEachFieldAsks) {
  // The secondary establishment is created before the main one, so a repair that simply took the
  // first row would choose wrongly and be caught.
  TypeEtablissementBase secondaire = Table<TXiEtablissementBase>().NouvelArticle();
  secondaire.Ident = ++FIdent;
  secondaire.Rang = Et_Secondaire;
  // The qualified call runs TCustomXi's own Creer, without virtual dispatch to the table's class.
  const uint32_t autre = Table<TXiEtablissementBase>().TCustomXi::Creer(&secondaire);
  TypeEtablissementBase principal = Table<TXiEtablissementBase>().NouvelArticle();
  principal.Ident = ++FIdent;
  principal.Rang = Et_Principal;
  const uint32_t etablissement = Table<TXiEtablissementBase>().TCustomXi::Creer(&principal);
  const uint32_t standard = Ligne<TXiMaquetteReleve>();
  Table<TXiMaquetteReleve>().MaquetteStandard = standard;
  // A second class whose references are left alone. It shows that the repair does not touch sound
  // rows.
  const uint32_t saine = FAutreClasse;
  const TypeClasse avant = Table<TXiClasse>().Donnees(saine);
  TypeClasse ligne = Table<TXiClasse>().Donnees(FClasse);
  // Three different numbers, so the outcome of each field can be told apart from the others.
  ligne.NumeroEtablissementBase = 999;
  ligne.NumeroContraintes = 998;
  ligne.NumeroMaquetteReleve = 997;
  // Written through TCustomXi as well, so that the broken references are stored as they stand.
  Table<TXiClasse>().TCustomXi::Modifier(FClasse, &ligne);

  TRef<IErreur> mere;
  // The list of unit checks is empty, so the class verifier given as template argument does the
  // work. What it reports is gathered under mere.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurClasse>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée (Table TXiClasse ArticleNumero " +
                                 std::to_string(FClasse) + ")"));
  // A correction that could not be made would show this word in the report.
  EXPECT_THAT(rapport, testing::Not(HasSubstr("impossible")));
  const TypeClasse apres = Table<TXiClasse>().Donnees(FClasse);
  EXPECT_EQ(apres.NumeroEtablissementBase, etablissement);
  EXPECT_NE(apres.NumeroEtablissementBase, autre);
  // The number of the new constraints row cannot be known beforehand, so the test asks that it
  // changed and that the row exists.
  EXPECT_NE(apres.NumeroContraintes, 998u);
  EXPECT_TRUE(Table<TXiContraintesClasse>().ArticleExiste(apres.NumeroContraintes));
  EXPECT_EQ(apres.NumeroMaquetteReleve, standard);
  EXPECT_EQ(Table<TXiClasse>().Donnees(saine).NumeroContraintes, avant.NumeroContraintes);
}

}  // namespace
}  // namespace calvane
