/*
 * Runs the account verifier on a small generated school and compares its report and the stored
 * rows with what is expected. A test writes an account with Compte, usually makes a pupil or
 * teacher point to it with Tenir, and then runs the verifier. That order matters: an account
 * without a holder is reported as such and its other checks are skipped. Findings are looked up by
 * account number, so those on other accounts do not disturb a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Authentifiant.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

constexpr TDateTime KMaintenantEssai = 46000.5;

// Accounts of the generated school, written past the checks of a change.
class VerificateurComptes : public testing::Test {
 protected:
  // Returns the number of a new account that no person refers to yet, so a test of the value
  // checks must call Tenir next. The change date lies ten days before the test clock, at 45990.5,
  // to give the date check nothing to correct.
  uint32_t Compte(TypeGenreConnexion APopulation, const char* AMotDePasse = "secret",
                  TypeGenreAuthentifiant AGenre = GAut_Morvex) {
    auto& comptes = Comptes();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Ident = FEcole.NouvelIdentBrut();
    compte.Login.Creer("login" + std::to_string(compte.Ident));
    compte.MotDePasse.Creer(AMotDePasse);
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = APopulation;
    compte.DateModifMDP = KMaintenantEssai - 10;
    // The qualified name calls the base class's Creer directly, even where the table class has its
    // own; that is how the row gets past the checks.
    return comptes.TCustomXi::Creer(&compte);
  }
  // Gives the first number the table lists, or 0 for an empty table. Callers use the result
  // unchecked, so the school needs a row of X.
  template <class X>
  uint32_t Premier() {
    for (uint32_t numero : FEcole.Table<X>().ListeNumeros()) return numero;
    return 0;
  }
  // The person's own account of kind GAut_Morvex becomes ACompte.
  template <class X>
  void Tenir(uint32_t APersonne, uint32_t ACompte) {
    auto ligne = FEcole.Table<X>().Donnees(APersonne);
    ligne.NumeroAuthentifiant = ACompte;
    // Clearing the second reference leaves ACompte as the person's sole account. Accounts held
    // before lose this holder and may then be reported as unheld themselves.
    ligne.NumeroAuthentifiantENT = 0;
    FEcole.Table<X>().TCustomXi::Modifier(APersonne, &ligne);
  }
  TXiAuthentifiant& Comptes() { return FEcole.Table<TXiAuthentifiant>(); }
  // The value check with the clock of the tests, then the full verifier.
  std::string VerifierTout() {
    // The order counts: the run with the fixed clock may correct rows, and the second run then
    // sees the corrected ones. Each run fills its own error object, and the returned text holds
    // the findings of both.
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAuthentifiant>(
        *FEcole.FBase,
        TVerificateurAuthentifiant::CreerVerificationCoherence(*FEcole.FBase,
                                                               [] { return KMaintenantEssai; }),
        mere);
    TRef<IErreur> autres;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAuthentifiant>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, autres);
    return Messages(mere) + " || " + Messages(autres);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
};

TEST_F(VerificateurComptes, AnUnheldAccountIsReportedAndItsOtherChecksSkipped) {
  const uint32_t seul = Compte(GConnex_Eleves, "");
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAuthentifiant>(
      *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurUnSeulReferencementDeAuthentifiant>"
                                 "TXiAuthentifiant>" +
                                 std::to_string(seul) + "> Article n'est pas référencé !!!"));
  // Its empty password is not looked at.
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(seul) + "> Le mot de passe")));
  EXPECT_TRUE(Comptes().ArticleExiste(seul));
}

// Without the login service nothing is split, and the report says why.
TEST_F(VerificateurComptes, ASharedAccountIsReportedAndLeftWithoutTheLoginService) {
  // A teacher holds it as his own login, a pupil as its web-space one.
  const uint32_t partage = Compte(GConnex_PersonnelProfs);
  Tenir<TXiProfesseur>(Premier<TXiProfesseur>(), partage);
  TypeEleve eleve = FEcole.Table<TXiEleve>().Donnees(Premier<TXiEleve>());
  // Read before the field is overwritten: this account loses the pupil as its holder, and the
  // second expectation below wants it reported as unheld.
  const uint32_t ancien = eleve.NumeroAuthentifiantENT;
  eleve.NumeroAuthentifiantENT = partage;
  FEcole.Table<TXiEleve>().TCustomXi::Modifier(Premier<TXiEleve>(), &eleve);
  const auto avant = FEcole.Image<TXiAuthentifiant>();
  TRef<IErreur> mere;
  TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(*FEcole.FBase, mere);
  EXPECT_THAT(Messages(mere),
              HasSubstr(">" + std::to_string(partage) +
                        "> Article est trop référencé !!! Il faut penser à mettre dans le "
                        "modiferAuthentifiant des tables référencantes pour empêcher le "
                        "multireferencement\r\nCorrection impossible : service "
                        "IServiceAuthentifiant absent¤"));
  EXPECT_THAT(Messages(mere),
              HasSubstr(">" + std::to_string(ancien) +
                        "> Article n'est pas référencé !!!\r\n"
                        "Correction impossible : service IServiceAuthentifiant absent¤"));
  EXPECT_EQ(FEcole.Image<TXiAuthentifiant>(), avant);
}

// One case: the population written on the account, the one expected after the run, and whether a
// teacher or a pupil holds it.
struct TCasPopulation {
  const char* Nom;
  bool Professeur;
  TypeGenreConnexion Stockee;
  TypeGenreConnexion Attendue;
};

class PopulationComptes : public VerificateurComptes,
                          public testing::WithParamInterface<TCasPopulation> {};

TEST_P(PopulationComptes, TheHoldersTableGivesThePopulation) {
  const TCasPopulation& cas = GetParam();
  const uint32_t compte = Compte(cas.Stockee);
  if (cas.Professeur)
    Tenir<TXiProfesseur>(Premier<TXiProfesseur>(), compte);
  else
    Tenir<TXiEleve>(Premier<TXiEleve>(), compte);
  const std::string rapport = VerifierTout();
  EXPECT_EQ(Comptes().Donnees(compte).GenreConnexion, cas.Attendue);
  // The number between the two > signs ties the finding to this account. Without it, the same
  // finding on another account could satisfy the check, or make the case EleveJuste fail.
  const std::string trouve = ">" + std::to_string(compte) +
                             "> Auhtentifiant incorrecte (GenreConnexion)\r\n"
                             "Modification article effectuée¤";
  if (cas.Stockee == cas.Attendue)
    EXPECT_THAT(rapport, Not(HasSubstr(trouve)));
  else
    EXPECT_THAT(rapport, HasSubstr(trouve));
}

INSTANTIATE_TEST_SUITE_P(Cas, PopulationComptes,
                         testing::Values(TCasPopulation{"EleveEnPersonnel", false,
                                                        GConnex_PersonnelProfs, GConnex_Eleves},
                                         TCasPopulation{"ProfesseurEnResponsable", true,
                                                        GConnex_Resp, GConnex_PersonnelProfs},
                                         TCasPopulation{"EleveJuste", false, GConnex_Eleves,
                                                        GConnex_Eleves}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

struct TCasDate {
  const char* Nom;
  double Ecart;  // from now
  bool Corrigee;
};

class DatesComptes : public VerificateurComptes, public testing::WithParamInterface<TCasDate> {};

// Both sides of the limit are tried: 46000.5 + 365000 = 411000.5 is kept, while 46000.5 + 365001 =
// 411001.5 is replaced by the clock's 46000.5. A date three days back is kept too.
TEST_P(DatesComptes, APasswordDateBeyondAThousandYearsBecomesNow) {
  const uint32_t compte = Compte(GConnex_Eleves);
  Tenir<TXiEleve>(Premier<TXiEleve>(), compte);
  TypeAuthentifiant ligne = Comptes().Donnees(compte);
  ligne.DateModifMDP = KMaintenantEssai + GetParam().Ecart;
  Comptes().TCustomXi::Modifier(compte, &ligne);
  VerifierTout();
  EXPECT_EQ(Comptes().Donnees(compte).DateModifMDP,
            GetParam().Corrigee ? KMaintenantEssai : KMaintenantEssai + GetParam().Ecart);
}

INSTANTIATE_TEST_SUITE_P(Cas, DatesComptes,
                         testing::Values(TCasDate{"MilleAnsPile", 365000, false},
                                         TCasDate{"UnJourDeTrop", 365001, true},
                                         TCasDate{"Passee", -3, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(VerificateurComptes, AnUnknownPasswordStateIsReset) {
  const uint32_t compte = Compte(GConnex_Eleves);
  Tenir<TXiEleve>(Premier<TXiEleve>(), compte);
  TypeAuthentifiant ligne = Comptes().Donnees(compte);
  ligne.GenreModifMDP = static_cast<TypeModificationMotDePasse>(7);
  Comptes().TCustomXi::Modifier(compte, &ligne);
  EXPECT_THAT(VerifierTout(), HasSubstr(">" + std::to_string(compte) +
                                        "> Auhtentifiant avec valeurs incohérentes"));
  EXPECT_EQ(Comptes().Donnees(compte).GenreModifMDP, TMMDP_Initialisation);
}

TEST_F(VerificateurComptes, OnlyAnEmptyPasswordOfTheProductsOwnLoginIsFound) {
  // Both passwords consist of spaces, so the finding expected on the second one also shows that
  // blanks count as empty. The kind GAut_ENT is what spares the first account.
  const uint32_t ent = Compte(GConnex_Eleves, " ", GAut_ENT);
  const uint32_t propre = Compte(GConnex_Eleves, "  ");
  auto eleves = FEcole.Table<TXiEleve>().ListeNumeros();
  // Two different pupils are needed, because a second Tenir on the same one would replace the
  // first account and leave it unheld.
  std::vector<uint32_t> numeros(eleves.begin(), eleves.end());
  Tenir<TXiEleve>(numeros[0], ent);
  Tenir<TXiEleve>(numeros[1], propre);
  const std::string rapport = VerifierTout();
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(ent) + "> Le mot de passe")));
  EXPECT_THAT(rapport,
              HasSubstr(">" + std::to_string(propre) + "> Le mot de passe Morvex est vide."));
}

}  // namespace
}  // namespace calvane
