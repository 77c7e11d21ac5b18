// The establishments of a server-made base: a base establishment whose establishment is missing
// is given a new one by the base's establishment services, and a lone secondary one is promoted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_EtablissementBase.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Adds nothing to the inherited fixture; it only gives these tests a suite name of their own.
class EtablissementsBase : public essai::TSuppressionRessourcesBase {};

TEST_F(EtablissementsBase, AMissingEstablishmentIsMadeAndALoneSecondaryOneBecomesPrincipal) {
  TypeEtablissementBase ligne = Table<TXiEtablissementBase>().NouvelArticle();
  ligne.Ident = ++FIdent;
  ligne.Rang = Et_Secondaire;
  // A number that no establishment has, as the assertion below confirms before the correction
  // runs. Were the row there, nothing would be missing.
  ligne.NumeroEtablissement = 999;
  const uint32_t numero = Table<TXiEtablissementBase>().TCustomXi::Creer(&ligne);
  ASSERT_NE(numero, 0u);
  ASSERT_FALSE(Table<TXiEtablissement>().ArticleExiste(999));

  TRef<IErreur> mere;
  // The list of unit verifications is passed empty, so what is corrected comes from the verifier
  // class given as template argument.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurEtablissementBase>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr("NumeroEtablissement"));
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée (Table TXiEtablissementBase "
                                 "ArticleNumero " +
                                 std::to_string(numero) + ")"));
  // Read again after the correction, since the new establishment's number is known only from this
  // column and need not be 999.
  const TypeEtablissementBase apres = Table<TXiEtablissementBase>().Donnees(numero);
  ASSERT_TRUE(Table<TXiEtablissement>().ArticleExiste(apres.NumeroEtablissement));
  // The establishment made to fill the gap has no name.
  EXPECT_EQ(Table<TXiEtablissement>().Donnees(apres.NumeroEtablissement).Nom, "");
  EXPECT_THAT(rapport,
              HasSubstr("Promotion de l'établissement secondaire en établissement principal"));
  // One run makes both corrections: the row is the only one the test adds, and its rank goes from
  // secondary to principal.
  EXPECT_EQ(apres.Rang, Et_Principal);
}

}  // namespace
}  // namespace calvane
