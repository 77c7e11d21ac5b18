/*
 * Checks how the guardian verifier reports missing logins and CAS logins held by guardians without
 * a pupil. The fixture writes accounts, guardians and pupil links straight into the tables of a
 * generated school, and a login number of 0 stands for none. Each test mixes faulty and sound
 * guardians, runs one entry point and searches the report for their row numbers. No service is set
 * up here, so the repairs fail and their failure messages are part of the expected text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Responsable.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class VerificateurResponsables : public testing::Test {
 protected:
  // Makes a new guardian account at each call. The login is built from the row's own Ident, so two
  // accounts do not share one.
  uint32_t Compte() {
    auto& comptes = FEcole.Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Ident = FEcole.NouvelIdentBrut();
    compte.Login.Creer("parent" + std::to_string(compte.Ident));
    compte.GenreConnexion = GConnex_Resp;
    return comptes.TCustomXi::Creer(&compte);
  }
  // Writes a guardian with the given logins; a 0 leaves that login missing, which is how the tests
  // plant the fault.
  uint32_t Responsable(const char* ANom, uint32_t ACompte, uint32_t ACompteENT,
                       uint32_t ACompteCAS = 0) {
    auto& responsables = FEcole.Table<TXiResponsable>();
    TypeResponsable ligne = responsables.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.Nom = ANom;
    ligne.Prenoms = "Jo";
    ligne.NumeroAuthentifiant = ACompte;
    ligne.NumeroAuthentifiantENT = ACompteENT;
    ligne.NumeroAuthentifiantCAS = ACompteCAS;
    return responsables.TCustomXi::Creer(&ligne);
  }
  // Ties the guardian to the last pupil listed; which pupil it is does not matter, only that a
  // link exists. The method returns void because ASSERT_NE needs it, and a failure there leaves
  // this method but not the calling test.
  void Lier(uint32_t AResponsable) {
    uint32_t eleve = 0;
    for (uint32_t numero : FEcole.Table<TXiEleve>().ListeNumeros()) eleve = numero;
    auto& liens = FEcole.Table<TXiRelationEleveResponsable>();
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = AResponsable;
    ASSERT_NE(liens.TCustomXi::Creer(&lien), 0u);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
};

// Covers no login, only the first one, and both. The message about the ordinary login comes before
// the one about the ENT login.
TEST_F(VerificateurResponsables, BothMissingLoginsAreToldInOrder) {
  const uint32_t sans = Responsable("SANS", 0, 0);
  const uint32_t sansENT = Responsable("DEMI", Compte(), 0);
  // The order in which the two arguments are evaluated is not fixed, but each call makes a
  // separate account, so it makes no difference.
  const uint32_t complet = Responsable("PLEIN", Compte(), Compte());
  TRef<IErreur> mere;
  TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(*FEcole.FBase, mere);
  const std::string rapport = Messages(mere);
  // Without the guardian service no login can be given, and the report says so.
  const auto impossible = [](uint32_t AResponsable) {
    return "\r\nModification article impossible (Table TXiResponsable ArticleNumero " +
           std::to_string(AResponsable) + ")";
  };
  // One failure line is expected for each missing login: two for SANS, one for DEMI. The closing
  // sign right after them makes sure that there is no further one.
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sans) +
                                 "> SANS Jo a des authentifiants invalide : L'authentifiant n'est "
                                 "pas valide.L'authentifiant ENT n'est pas valide." +
                                 impossible(sans) + impossible(sans) + "¤"));
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sansENT) +
                                 "> DEMI Jo a des authentifiants invalide : L'authentifiant ENT "
                                 "n'est pas valide." +
                                 impossible(sansENT) + "¤"));
  // The number is searched for between its two separators, so that row 1 is not mistaken for row
  // 11.
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(complet) + ">")));
}

// Two conditions have to meet: a CAS login and no linked pupil. lie fails the second and sansCas
// the first, so only seul is reported.
TEST_F(VerificateurResponsables, ACasLoginWithoutPupilIsToldWithOneItPasses) {
  const uint32_t seul = Responsable("SEUL", Compte(), Compte(), Compte());
  const uint32_t lie = Responsable("LIE", Compte(), Compte(), Compte());
  const uint32_t sansCas = Responsable("SANSCAS", Compte(), Compte());
  Lier(lie);
  TRef<IErreur> mere;
  TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(*FEcole.FBase, mere);
  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(seul) +
                                 "> Le responsable SEUL Jo sans élève lié avec un authentifiant "
                                 "CAS\r\nLa correction n'a pu être effectuée normalement¤"));
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(lie) + ">")));
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(sansCas) + ">")));
}

}  // namespace
}  // namespace calvane
