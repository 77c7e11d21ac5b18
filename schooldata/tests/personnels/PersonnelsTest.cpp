/*
 * Tests the staff tables on an in-memory set of linked tables: staff functions, staff members,
 * their permission profiles and the resources they follow. The fixture creates one account and
 * offers helpers that add functions and staff rows pointing to it. The tests then query the
 * tables, mostly through rules that combine several of them, such as who may receive parents'
 * information. Number 999 serves throughout as a row that does not exist, because some queries
 * answer with a default and others throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using Origine = TypeOrigineCreationFonctionPersonnel;

class Personnels : public ::testing::Test {
 protected:
  // The members below are already initialised when this body runs, so the tables can be used here.
  // The account must exist before the first call to Personnel(), which stores its number in both
  // account fields.
  Personnels() {
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login.Creer("vie");
    FCompte = FComptes.Creer(compte);
  }
  // Adds a function and returns its number. By default it has the user's origin, which several
  // functions may share; the predefined origins are limited to one row each.
  uint32_t Fonction(std::string ANom, TypeGenreFonctionPersonnel AGenre,
                    Origine AOrigine = Origine::OCFP_Utilisateur) {
    TypeFonctionPersonnel fonction = FFonctions.NouvelArticle();
    fonction.Nom = std::move(ANom);
    fonction.GenreFonction = AGenre;
    fonction.OrigineCreation = AOrigine;
    return FFonctions.Creer(fonction);
  }
  // Adds a staff member and returns its number. A function or contact number of 0 means none. The
  // row starts from NouvelArticle(), so it also carries the defaults of the moment, including the
  // default profile.
  uint32_t Personnel(std::string ANom, uint32_t AFonction = 0, bool AInfosParent = false,
                     uint32_t ACoordonnees = 0) {
    TypePersonnel personnel = FTable.NouvelArticle();
    personnel.Nom = std::move(ANom);
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    personnel.NumeroFonction = AFonction;
    personnel.DestinataireInfosParent = AInfosParent;
    personnel.NumeroCoordonnees = ACoordonnees;
    return FTable.Creer(personnel);
  }

  // Declared first because the table references that follow are taken from it.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TXiFonctionPersonnel& FFonctions = FBase->Table<TXiFonctionPersonnel>();
  TXiPersonnel& FTable = FBase->Table<TXiPersonnel>();
  TXiRelationPersonnelRessource& FRelations = FBase->Table<TXiRelationPersonnelRessource>();
  uint32_t FCompte = 0;
};

TEST_F(Personnels, PredefinedFunctionsAreProtectedOnceDeclared) {
  const uint32_t professeur = Fonction("Professeur", FP_Autre, Origine::OCFP_Professeur);
  const uint32_t cpe = Fonction("CPE", FP_VieScolaire, Origine::OCFP_CPE);
  const uint32_t libre = Fonction("Documentaliste", FP_Autre);
  // The origin alone does not protect a row: it can be modified until ProtegerFonction has been
  // called for it.
  EXPECT_TRUE(FFonctions.ArticleModifiable(professeur));
  FFonctions.ProtegerFonction(professeur);
  FFonctions.ProtegerFonction(cpe);
  // Declaring a number that does not exist is accepted without an exception.
  FFonctions.ProtegerFonction(999);
  EXPECT_EQ(FFonctions.FonctionProfesseur(), professeur);
  EXPECT_FALSE(FFonctions.ModificationAutorisee(professeur));
  EXPECT_FALSE(FFonctions.SuppressionAutorisee(cpe));
  EXPECT_TRUE(FFonctions.SuppressionAutorisee(libre));
  EXPECT_EQ(FFonctions.FonctionDeNom("CPE"), cpe);
  EXPECT_EQ(FFonctions.Nom(libre), "Documentaliste");
  EXPECT_EQ(FFonctions.GenreFonction(999), FP_Aucune);
  // One row per predefined origin.
  EXPECT_ANY_THROW(Fonction("Autre CPE", FP_VieScolaire, Origine::OCFP_CPE));
  // Emptying the table must also forget the protected numbers; otherwise a later row that took the
  // same number would be locked.
  FFonctions.Vider();
  EXPECT_EQ(FFonctions.FonctionProfesseur(), 0u);
  EXPECT_TRUE(FFonctions.ArticleModifiable(cpe));
}

// Two conditions must hold: the function's kind allows it and the staff member's own flag is set.
// With FP_Direction, the member with the flag is a recipient and the one without is not. With
// FP_Encadrement, neither is, whatever the flag.
TEST_F(Personnels, ParentsInformationGoesToTheFunctionsThatMayReceiveIt) {
  EXPECT_EQ(FFonctions.NouvelArticle().GenreFonction, FP_Autre);
  struct {
    TypeGenreFonctionPersonnel Genre;
    bool Peut;
  } cas[] = {{FP_Aucune, false},       {FP_Direction, true},    {FP_VieScolaire, true},
             {FP_Administratif, true}, {FP_Encadrement, false}, {FP_Autre, true}};
  // Gives each function and its two staff members a distinct name within the loop, which also
  // labels failures.
  int32_t rang = 0;
  for (const auto& c : cas) {
    const std::string nom = "F" + std::to_string(++rang);
    const uint32_t fonction = Fonction(nom, c.Genre);
    const uint32_t avec = Personnel(nom + "a", fonction, true);
    const uint32_t sans = Personnel(nom + "b", fonction, false);
    EXPECT_EQ(FFonctions.PeutRecevoirInfosParent(fonction), c.Peut) << nom;
    EXPECT_EQ(FTable.EstDestinataireInfosParent(avec), c.Peut) << nom;
    // Asks about the function only, so the answer is the same for the member whose flag is off.
    EXPECT_EQ(FTable.AFonctionPouvantRecevoirInfosParent(sans), c.Peut) << nom;
    EXPECT_FALSE(FTable.EstDestinataireInfosParent(sans)) << nom;
  }
  // The two queries treat a missing staff member differently: the first answers false, the one
  // about e-mail throws.
  EXPECT_FALSE(FTable.EstDestinataireInfosParent(999));
  EXPECT_THROW(FTable.EstDestinataireInfosParentParEmail(999), EExceptionArticleInexistant);
}

TEST_F(Personnels, ANewStaffMemberTakesTheDefaultProfile) {
  auto& profils = FBase->Table<TXiAutorisationPersonnel>();
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Défaut";
  profil.OrigineCreation = OCAPe_Pre_Profil1;
  profil.DeconnexionAuto = true;
  // Has to come before NouvelArticle() below, since a new staff row takes the default profile's
  // number when it is prepared.
  profils.SetProfilParDefaut(profils.Creer(profil));
  const TypePersonnel nouveau = FTable.NouvelArticle();
  EXPECT_EQ(nouveau.NumeroAutorisation, profils.ProfilParDefaut());
  EXPECT_TRUE(nouveau.DestinataireInfosGenerales);
  EXPECT_FALSE(nouveau.DestinataireInfosParent);
  EXPECT_EQ(nouveau.EtatLienUtilisateur, ELU_NonDetermine);
  const uint32_t personnel = Personnel("Durand");
  EXPECT_TRUE(FTable.AutorisationDePersonnel(personnel).DeconnexionAuto);
  EXPECT_EQ(FTable.AutorisationDePersonnel(999).Libelle, "");
  EXPECT_EQ(FTable.PersonnelsParReference("NumeroAutorisation", profils.ProfilParDefaut()),
            std::vector<uint32_t>{personnel});
  // Durand was created with function 0, yet is not found: 0 means no reference and is not a value
  // to search for.
  EXPECT_TRUE(FTable.PersonnelsParReference("NumeroFonction", 0).empty());
  // Spaces around the name are ignored in the search.
  EXPECT_EQ(FTable.PersonnelsDeNomPrenom("  Durand ", ""), std::vector<uint32_t>{personnel});
  // A staff member without contact details reads the new-row ones.
  EXPECT_EQ(FTable.Email(personnel), "");
  // A missing staff member is an error here, unlike an existing one without contact details.
  EXPECT_THROW(FTable.CoordonneesDePersonnel(999), EExceptionArticleInexistant);
}

TEST_F(Personnels, FollowedResourcesComeInAscendingOrder) {
  const uint32_t a = Personnel("A"), b = Personnel("B");
  // Created in the order 9, 3, 5 so that the ascending result, 3, 5, 9, cannot be mere insertion
  // order.
  for (uint32_t classe : {9u, 3u, 5u}) FRelations.Creer({0, a, TypeGenreRessource::Classe, classe});
  FRelations.Creer({0, a, Groupe, 4});
  FRelations.Creer({0, b, TypeGenreRessource::Classe, 5});
  EXPECT_TRUE(FRelations.RessourcesDePersonnel(a, TypeGenreRessource::Classe).IsEqual({3, 5, 9}));
  EXPECT_TRUE(FRelations.PersonnelsDeRessource(5, TypeGenreRessource::Classe).IsEqual({a, b}));
  EXPECT_TRUE(FRelations.EstPersonnelDeClasse(a, 9));
  EXPECT_FALSE(FRelations.EstPersonnelDeClasse(b, 9));
  // Counts the relations of every kind: three classes and one group.
  EXPECT_EQ(FRelations.RelationsDePersonnel(a).size(), 4u);
  EXPECT_FALSE(FRelations.PersonnelAUneRelation(999));
  // The same staff member, kind and resource may be linked only once. Class 5 could be linked
  // twice above because the staff members differ.
  EXPECT_ANY_THROW(FRelations.Creer({0, a, Groupe, 4}));
}

}  // namespace
}  // namespace calvane
