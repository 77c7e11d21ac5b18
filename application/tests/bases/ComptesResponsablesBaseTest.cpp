// The logins of guardians on a server-made base: missing ones are given by the base's guardian
// service, and a CAS login of a guardian without pupils goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Responsable.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class ComptesResponsablesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiAuthentifiant& Comptes() { return Table<TXiAuthentifiant>(); }
  uint32_t Compte(TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant compte = Comptes().NouvelArticle();
    compte.Ident = ++FIdent;
    compte.Login.Creer("parent" + std::to_string(compte.Ident));
    compte.MotDePasse.Creer("secret");
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = GConnex_Resp;
    return Comptes().TCustomXi::Creer(&compte);
  }
  uint32_t Responsable(const char* ANom, uint32_t ACompte, uint32_t ACompteENT,
                       uint32_t ACompteCAS = 0) {
    TypeResponsable ligne = Table<TXiResponsable>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.Prenoms = "Jo";
    ligne.NumeroAuthentifiant = ACompte;
    ligne.NumeroAuthentifiantENT = ACompteENT;
    ligne.NumeroAuthentifiantCAS = ACompteCAS;
    return Table<TXiResponsable>().TCustomXi::Creer(&ligne);
  }
  TypeResponsable Ligne(uint32_t AResponsable) {
    return Table<TXiResponsable>().Donnees(AResponsable);
  }
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
};

TEST_F(ComptesResponsablesBase, AGuardianWithoutLoginsIsGivenBothDefaultOnes) {
  const uint32_t sans = Responsable("SANS", 0, 0);
  const uint32_t plein = Responsable("PLEIN", Compte(GAut_Morvex), Compte(GAut_ENT));
  const TypeResponsable avant = Ligne(plein);

  TRef<IErreur> rapport;
  TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(Base(), rapport);

  EXPECT_THAT(Messages(rapport),
              HasSubstr(">" + std::to_string(sans) +
                        "> SANS Jo a des authentifiants invalide : L'authentifiant n'est pas "
                        "valide.L'authentifiant ENT n'est pas valide.\r\nModification article "
                        "effectuée"));
  const TypeResponsable apres = Ligne(sans);
  ASSERT_TRUE(Comptes().ArticleExiste(apres.NumeroAuthentifiant));
  ASSERT_TRUE(Comptes().ArticleExiste(apres.NumeroAuthentifiantENT));
  EXPECT_EQ(Comptes().Donnees(apres.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(Comptes().Donnees(apres.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Ligne(plein).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Ligne(plein).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  TRef<IErreur> encore;
  TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(Base(), encore);
  EXPECT_FALSE(encore) << Messages(encore);
}

TEST_F(ComptesResponsablesBase, TheCasLoginOfAGuardianWithoutPupilGoesAndWithOneStays) {
  const uint32_t cas = Compte(GAut_CAS);
  const uint32_t seul = Responsable("SEUL", Compte(GAut_Morvex), Compte(GAut_ENT), cas);
  const uint32_t casLie = Compte(GAut_CAS);
  const uint32_t lie = Responsable("LIE", Compte(GAut_Morvex), Compte(GAut_ENT), casLie);
  TypeRelationEleveResponsable lien = Table<TXiRelationEleveResponsable>().NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroEleve = NouvelEleve();
  lien.NumeroResponsable = lie;
  ASSERT_NE(Table<TXiRelationEleveResponsable>().TCustomXi::Creer(&lien), 0u);

  TRef<IErreur> rapport;
  TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(Base(), rapport);

  EXPECT_THAT(Messages(rapport), HasSubstr(">" + std::to_string(seul) +
                                           "> Le responsable SEUL Jo sans élève lié avec un "
                                           "authentifiant CAS¤"));
  EXPECT_EQ(Ligne(seul).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Ligne(lie).NumeroAuthentifiantCAS, casLie);
  EXPECT_THAT(Messages(rapport), Not(HasSubstr(">" + std::to_string(lie) + ">")));
}

// A blank around a name: trimmed when the key is free, else the first free suffix on the three
// texts of the key.
TEST_F(ComptesResponsablesBase, AGuardiansKeyIsTrimmedAndATakenOneGetsTheFirstFreeSuffix) {
  const uint32_t libre = Responsable(" LIBRE", Compte(GAut_Morvex), Compte(GAut_ENT));
  Responsable("PRIS", Compte(GAut_Morvex), Compte(GAut_ENT));
  const uint32_t pris = Responsable("PRIS ", Compte(GAut_Morvex), Compte(GAut_ENT));

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurResponsable>(
      Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport,
              HasSubstr("Une des clés uniques du responsable numéro " + std::to_string(libre) +
                        " contient des espaces\r\nTrim sur "
                        "clés uniques du responsable numéro " +
                        std::to_string(libre)));
  EXPECT_THAT(rapport, HasSubstr("Le responsable numéro " + std::to_string(pris) +
                                 " existe déjà sans espace"));
  EXPECT_EQ(Ligne(libre).Nom, "LIBRE");
  EXPECT_EQ(Ligne(pris).Nom, "PRIS_1");
  EXPECT_EQ(Ligne(pris).Prenoms, "Jo_1");
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
}

}  // namespace
}  // namespace calvane
