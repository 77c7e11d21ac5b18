// Login accounts held by several persons, or by none, on a server-made base: the entry point
// the repair patches call splits or deletes them through the base's own person and account
// services, which refuse a login already taken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Authentifiant.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class ComptesPartagesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiAuthentifiant& Comptes() { return Table<TXiAuthentifiant>(); }
  uint32_t Compte(const std::string& ALogin, TypeGenreConnexion APopulation,
                  TypeGenreAuthentifiant AGenre = GAut_Morvex) {
    TypeAuthentifiant compte = Comptes().NouvelArticle();
    compte.Ident = ++FIdent;
    compte.Login.Creer(ALogin);
    compte.MotDePasse.Creer("secret");
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = APopulation;
    return Comptes().TCustomXi::Creer(&compte);
  }
  // Pupils are told apart by name.
  uint32_t NouvelEleve() {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = "MARTIN";
    eleve.Prenom = "Eleve" + std::to_string(eleve.Ident);
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  template <class F>
  void ChangerEleve(uint32_t AEleve, F AChangement) {
    TypeEleve eleve = Table<TXiEleve>().Donnees(AEleve);
    AChangement(eleve);
    Table<TXiEleve>().TCustomXi::Modifier(AEleve, &eleve);
  }
  uint32_t Professeur(uint32_t ACompte,
                      uint32_t TypeProfesseur::*AChamp = &TypeProfesseur::NumeroAuthentifiant) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DURAND";
    professeur.Prenom = "Paul" + std::to_string(professeur.Ident);
    professeur.*AChamp = ACompte;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  std::string Login(uint32_t ACompte) { return Comptes().Donnees(ACompte).Login.EnClair(); }
  std::string Verifier() {
    TRef<IErreur> rapport;
    TVerificateurAuthentifiant::VerifierLesReferencementsDesAuthentifiants(
        static_cast<TBaseXiMrv&>(*FBase), rapport);
    return Messages(rapport);
  }
};

TEST_F(ComptesPartagesBase, ATeacherAndAPupilSharingAnAccountGetOneEachAndTheSharedOneGoes) {
  const uint32_t partage = Compte("partage", GConnex_Eleves);
  const uint32_t professeur = Professeur(partage);
  const uint32_t eleve = NouvelEleve();
  ChangerEleve(eleve, [&](TypeEleve& A) { A.NumeroAuthentifiantENT = partage; });

  const std::string rapport = Verifier();

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(partage) + "> Article est trop référencé"));
  EXPECT_FALSE(Comptes().ArticleExiste(partage));
  const uint32_t ent = Table<TXiEleve>().Donnees(eleve).NumeroAuthentifiantENT;
  ASSERT_TRUE(Comptes().ArticleExiste(ent));
  EXPECT_EQ(Login(ent), "partage");
  EXPECT_EQ(Comptes().Donnees(ent).GenreAuthentifiant, GAut_ENT);
  const uint32_t propre = Table<TXiProfesseur>().Donnees(professeur).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(propre));
  EXPECT_NE(propre, ent);
  EXPECT_EQ(Login(propre), "partage");
  EXPECT_EQ(Comptes().Donnees(propre).MotDePasse.EnClair(), "secret");
  EXPECT_EQ(Comptes().Donnees(propre).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(Verifier(), "");
}

// The login is taken by an unrelated pupil: each holder in turn adds the next number to the
// login the one before ended with. The pupils' own logins are one per pupil in their table, so
// the three hold the shared one through the three fields that count as the product's own.
TEST_F(ComptesPartagesBase, ThreePupilsWhoseLoginIsTakenGetTheNextSuffixesInTurn) {
  const uint32_t autre = NouvelEleve();
  ChangerEleve(autre, [&](TypeEleve& A) { A.NumeroAuthentifiant = Compte("abc", GConnex_Eleves); });
  // A population's logins are unique: the shared row came from another population.
  const uint32_t partage = Compte("abc", GConnex_PersonnelProfs);
  std::vector<uint32_t> eleves;
  for (uint32_t TypeEleve::*champ :
       {&TypeEleve::NumeroAuthentifiant, &TypeEleve::NumeroAuthentifiantImportENT,
        &TypeEleve::NumeroAuthentifiantIManuel}) {
    eleves.push_back(NouvelEleve());
    ChangerEleve(eleves.back(), [&](TypeEleve& A) { A.*champ = partage; });
  }

  Verifier();

  std::vector<std::string> logins;
  for (uint32_t eleve : eleves) {
    ASSERT_NE(eleve, 0u);
    const uint32_t compte = Table<TXiEleve>().Donnees(eleve).NumeroAuthentifiant;
    ASSERT_TRUE(Comptes().ArticleExiste(compte));
    logins.push_back(Login(compte));
    EXPECT_EQ(Comptes().Donnees(compte).MotDePasse.EnClair(), "secret");
  }
  EXPECT_EQ(logins, (std::vector<std::string>{"abc1", "abc12", "abc123"}));
  EXPECT_EQ(Login(Table<TXiEleve>().Donnees(autre).NumeroAuthentifiant), "abc");
}

// Every login up to the hundredth suffix is taken: the first holder stops there and keeps the
// initial account it was given, the next one goes on from the same login.
TEST_F(ComptesPartagesBase, AHolderStopsAfterAHundredRefusedSuffixesAndTheNextGoesOn) {
  std::vector<std::string> pris{"abc"};
  for (int32_t suffixe = 1; suffixe <= 100; ++suffixe)
    pris.push_back(pris.back() + std::to_string(suffixe));
  const uint32_t partage = Compte("abc", GConnex_PersonnelProfs);
  for (const std::string& login : pris) Compte(login, GConnex_Eleves);
  const uint32_t premier = NouvelEleve();
  const uint32_t second = NouvelEleve();
  ChangerEleve(premier, [&](TypeEleve& A) { A.NumeroAuthentifiant = partage; });
  ChangerEleve(second, [&](TypeEleve& A) { A.NumeroAuthentifiantImportENT = partage; });

  Verifier();

  const uint32_t initial = Table<TXiEleve>().Donnees(premier).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(initial));
  EXPECT_NE(Login(initial).rfind("abc", 0), 0u) << Login(initial);
  EXPECT_NE(Comptes().Donnees(initial).MotDePasse.EnClair(), "secret");
  const uint32_t suivant = Table<TXiEleve>().Donnees(second).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(suivant));
  EXPECT_EQ(Login(suivant), pris.back() + "101");
}

// Held through a field the split does not name, the account counts as the holder's own login.
TEST_F(ComptesPartagesBase, AHolderThroughTheImportLoginGetsTheProductsOwnLogin) {
  const uint32_t partage = Compte("import", GConnex_Eleves, GAut_ImportENT);
  const uint32_t premier = NouvelEleve();
  const uint32_t second = NouvelEleve();
  ChangerEleve(premier, [&](TypeEleve& A) { A.NumeroAuthentifiantImportENT = partage; });
  ChangerEleve(second, [&](TypeEleve& A) { A.NumeroAuthentifiantENT = partage; });

  Verifier();

  const TypeEleve eleve = Table<TXiEleve>().Donnees(premier);
  ASSERT_TRUE(Comptes().ArticleExiste(eleve.NumeroAuthentifiant));
  EXPECT_EQ(Login(eleve.NumeroAuthentifiant), "import");
  EXPECT_EQ(Comptes().Donnees(eleve.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_NE(Table<TXiEleve>().Donnees(second).NumeroAuthentifiantENT, partage);
  // The import reference itself is left to the import: held once now, the row passes.
  EXPECT_THAT(Verifier(), testing::Not(HasSubstr("trop référencé")));
}

// Two adults of one kind sharing an account: the first takes the shared login as it is; the
// login is then his, so the service refuses it to the second, who gets it with "1". Both keep
// the shared password, in their kind's population.
TEST_F(ComptesPartagesBase, TwoAdultsOfOneKindGetTheLoginAndTheLoginWithOne) {
  struct TTenant {
    const char* Nom;
    TypeGenreConnexion Population;
    std::function<uint32_t(uint32_t, int32_t)> Creer;
    std::function<uint32_t(uint32_t)> Compte;
  };
  const TTenant cas[] = {
      {"Professeurs", GConnex_PersonnelProfs,
       [&](uint32_t ACompte, int32_t) { return Professeur(ACompte); },
       [&](uint32_t A) { return Table<TXiProfesseur>().Donnees(A).NumeroAuthentifiant; }},
      {"Responsables", GConnex_Resp,
       [&](uint32_t ACompte, int32_t ARang) {
         TypeResponsable ligne = Table<TXiResponsable>().NouvelArticle();
         ligne.Ident = ++FIdent;
         ligne.Nom = "DUPONT";
         ligne.Prenoms = "Jo" + std::to_string(ARang);
         ligne.NumeroAuthentifiant = ACompte;
         return Table<TXiResponsable>().TCustomXi::Creer(&ligne);
       },
       [&](uint32_t A) { return Table<TXiResponsable>().Donnees(A).NumeroAuthentifiant; }},
  };
  for (const TTenant& tenant : cas) {
    SCOPED_TRACE(tenant.Nom);
    const std::string login = std::string("commun") + tenant.Nom;
    const uint32_t partage = Compte(login, GConnex_Eleves);
    const uint32_t premier = tenant.Creer(partage, 1);
    const uint32_t second = tenant.Creer(partage, 2);

    const std::string rapport = Verifier();

    EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(partage) + "> Article est trop référencé"));
    std::vector<std::string> logins;
    for (const uint32_t personne : {premier, second}) {
      const uint32_t compte = tenant.Compte(personne);
      ASSERT_TRUE(Comptes().ArticleExiste(compte));
      logins.push_back(Login(compte));
      EXPECT_EQ(Comptes().Donnees(compte).MotDePasse.EnClair(), "secret");
      EXPECT_EQ(Comptes().Donnees(compte).GenreAuthentifiant, GAut_Morvex);
      EXPECT_EQ(Comptes().Donnees(compte).GenreConnexion, tenant.Population);
    }
    EXPECT_EQ(logins, (std::vector<std::string>{login, login + "1"}));
    EXPECT_EQ(Verifier(), "");
  }
}

// The product's own login with a blank password gets one drawn by its holder's kind of person;
// a staff-population account that no teacher nor staff member holds as his own login has no
// generator, so it stays blank and its deletion is tried at the second correction.
TEST_F(ComptesPartagesBase, ABlankOwnPasswordIsDrawnForItsHoldersKindOrTheAccountGoes) {
  // A loaded base has its password rules; this one starts from the defaults.
  ParametresDeBase<TParametresConfiguration>(*FBase).InitialiserValeursParDefaut();
  const auto vider = [&](uint32_t ACompte) {
    TypeAuthentifiant ligne = Comptes().Donnees(ACompte);
    ligne.MotDePasse.Creer("  ");
    Comptes().TCustomXi::Modifier(ACompte, &ligne);
    return ACompte;
  };
  const uint32_t eleve = NouvelEleve();
  const uint32_t compteEleve = vider(Compte("eleveVide", GConnex_Eleves));
  ChangerEleve(eleve, [&](TypeEleve& A) { A.NumeroAuthentifiant = compteEleve; });
  const uint32_t compteProfesseur = vider(Compte("profVide", GConnex_PersonnelProfs));
  const uint32_t professeur = Professeur(compteProfesseur);
  // Held through the manual login only: the population check finds the teacher, the password
  // draw does not.
  const uint32_t manuel = vider(Compte("manuelVide", GConnex_PersonnelProfs));
  Professeur(manuel, &TypeProfesseur::NumeroAuthentifiantIManuel);
  const uint32_t identManuel = Comptes().Donnees(manuel).Ident;

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAuthentifiant>(
      static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
      mere);

  const std::string rapport = Messages(mere);
  for (const auto& [personne, compte] :
       {std::pair{Table<TXiEleve>().Donnees(eleve).NumeroAuthentifiant, compteEleve},
        std::pair{Table<TXiProfesseur>().Donnees(professeur).NumeroAuthentifiant,
                  compteProfesseur}}) {
    EXPECT_EQ(personne, compte);
    ASSERT_TRUE(Comptes().ArticleExiste(compte));
    EXPECT_NE(ChaineSansBlancs(Comptes().Donnees(compte).MotDePasse.EnClair()), "");
    EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(compte) +
                                   "> Le mot de passe Morvex est vide.\r\nModification article "
                                   "effectuée¤"));
  }
  // Still blank, it is deleted at the second turn; the table refuses to delete a row that a
  // teacher still holds, and the report says so.
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(manuel) +
                                 "> Le mot de passe Morvex est vide.\r\nModification article "
                                 "effectuée\r\nLe mot de passe Morvex est vide.\r\nSuppression "
                                 "article impossible (Tentative de suppression d'un article "
                                 "référencé)¤"));
  EXPECT_EQ(Comptes().NumeroDIdent(identManuel), manuel);
}

TEST_F(ComptesPartagesBase, AnUnheldAccountIsDeletedAndAHeldOneKept) {
  const uint32_t seul = Compte("personne", GConnex_Eleves);
  const uint32_t eleve = NouvelEleve();
  const uint32_t tenu = Compte("tenu", GConnex_Eleves);
  ChangerEleve(eleve, [&](TypeEleve& A) { A.NumeroAuthentifiant = tenu; });

  const std::string rapport = Verifier();

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(seul) + "> Article n'est pas référencé !!!"));
  EXPECT_FALSE(Comptes().ArticleExiste(seul));
  EXPECT_TRUE(Comptes().ArticleExiste(tenu));
  EXPECT_EQ(Verifier(), "");
}

// An inspector sharing a teacher's account, and another sharing a pupil's web-space login: each
// inspector gets accounts of his own through the inspectors' service, in the academy's
// population for his own login.
TEST_F(ComptesPartagesBase, InspectorsSharingAnAccountGetTheirOwnThroughTheirService) {
  const auto inspecteur = [&](uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ACompte) {
    TypeInspecteurPedagogique ligne = Table<TXiInspecteurPedagogique>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = "INSPECTEUR";
    ligne.Prenom = "Ines" + std::to_string(ligne.Ident);
    ligne.*AChamp = ACompte;
    return Table<TXiInspecteurPedagogique>().TCustomXi::Creer(&ligne);
  };
  const uint32_t partage = Compte("partage", GConnex_PersonnelProfs);
  const uint32_t professeur = Professeur(partage);
  const uint32_t propre = inspecteur(&TypeInspecteurPedagogique::NumeroAuthentifiant, partage);
  const uint32_t web = Compte("web", GConnex_Eleves, GAut_ENT);
  const uint32_t eleve = NouvelEleve();
  ChangerEleve(eleve, [&](TypeEleve& A) { A.NumeroAuthentifiantENT = web; });
  const uint32_t ent = inspecteur(&TypeInspecteurPedagogique::NumeroAuthentifiantENT, web);
  const uint32_t identPartage = Comptes().Donnees(partage).Ident;
  const uint32_t identWeb = Comptes().Donnees(web).Ident;

  const std::string rapport = Verifier();

  EXPECT_THAT(rapport, testing::Not(HasSubstr("Opération non applicable")));
  // The shared rows are gone (their numbers may serve again).
  for (const uint32_t ident : {identPartage, identWeb})
    EXPECT_EQ(Comptes().NumeroDIdent(ident), 0u) << rapport;
  const uint32_t compte = Table<TXiInspecteurPedagogique>().Donnees(propre).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(compte));
  EXPECT_EQ(Login(compte), "partage");
  EXPECT_EQ(Comptes().Donnees(compte).MotDePasse.EnClair(), "secret");
  EXPECT_EQ(Comptes().Donnees(compte).GenreConnexion, GConnex_Academie);
  EXPECT_NE(Table<TXiProfesseur>().Donnees(professeur).NumeroAuthentifiant, compte);
  const uint32_t compteEnt = Table<TXiInspecteurPedagogique>().Donnees(ent).NumeroAuthentifiantENT;
  ASSERT_TRUE(Comptes().ArticleExiste(compteEnt));
  EXPECT_EQ(Login(compteEnt), "web");
  EXPECT_EQ(Comptes().Donnees(compteEnt).GenreAuthentifiant, GAut_ENT);
  EXPECT_NE(Table<TXiEleve>().Donnees(eleve).NumeroAuthentifiantENT, compteEnt);
  EXPECT_EQ(Verifier(), "");
}

}  // namespace
}  // namespace calvane
