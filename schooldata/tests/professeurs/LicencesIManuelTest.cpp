/*
 * Checks the licences that give a textbook to a pupil or a teacher, and the rows that give it to a
 * class or a group. Owners and resources are named by a kind plus a number, and since numbers
 * repeat from one table to another, several tests arrange equal numbers to show that lookups use
 * both. The fixture creates one teacher and one textbook, and Licence adds licences for that
 * textbook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class LicencesIManuel : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  LicencesIManuel() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 400;
    professeur.Nom = "Durand";
    // Written through the base class Creer, with Ident filled in by hand. The teacher must exist
    // first, because the textbook row takes its number.
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeIManuel manuel;
    manuel.NumeroProfesseur = FProfesseur;
    manuel.Titre = "Mathématiques 4e";
    FManuel = Table<TXiIManuel>().Creer(manuel);
  }
  // Uses the table's checked Creer, so a refused licence throws out of this helper and no number
  // is returned.
  uint32_t Licence(TypeGenreProprietaireIManuel AGenre, uint32_t AProprietaire, std::string ACle,
                   int32_t AStatut) {
    TypeRelationIManuelProprietaire licence = FLicences.NouvelArticle();
    licence.NumeroIManuel = FManuel;
    licence.GenreProprietaire = AGenre;
    licence.NumeroProprietaire = AProprietaire;
    licence.CleActivation = std::move(ACle);
    licence.Statut = AStatut;
    return FLicences.Creer(licence);
  }

  TXiRelationIManuelProprietaire& FLicences = Table<TXiRelationIManuelProprietaire>();
  uint32_t FProfesseur = 0;
  uint32_t FManuel = 0;
};

TEST_F(LicencesIManuel, ANewLicenceAwaitsActivationWithoutEndOfValidity) {
  // NouvelArticle only prepares a row; nothing is stored, so these are the values a caller gets
  // before filling it in.
  const TypeRelationIManuelProprietaire licence = FLicences.NouvelArticle();
  EXPECT_EQ(licence.Statut, 4);
  EXPECT_EQ(licence.DateFinValidite, 0.0);
  EXPECT_EQ(licence.NumeroIManuel, 0u);
  EXPECT_EQ(licence.CleActivation, "");
}

TEST_F(LicencesIManuel, AKeyActivatesOneLicenceOnly) {
  const uint32_t lea = NouvelEleve("Léa");
  const uint32_t tom = NouvelEleve("Tom");
  const uint32_t deLea = Licence(PIM_Eleve, lea, "CLE-1", 5);
  // Two separate rules are tried: a key already in use is refused to another pupil, then a fresh
  // key is refused to a pupil who already has a licence for this textbook.
  EXPECT_ANY_THROW(Licence(PIM_Eleve, tom, "CLE-1", 5));
  EXPECT_ANY_THROW(Licence(PIM_Eleve, lea, "CLE-2", 5));
  const uint32_t duProfesseur = Licence(PIM_Professeur, FProfesseur, "CLE-P", 4);
  EXPECT_EQ(FLicences.NumeroDeCleActivation("CLE-1"), deLea);
  // A key or an owner without a licence gives 0, not an exception.
  EXPECT_EQ(FLicences.NumeroDeCleActivation("CLE-3"), 0u);
  EXPECT_EQ(FLicences.ChercherRelation(FManuel, PIM_Professeur, FProfesseur), duProfesseur);
  EXPECT_EQ(FLicences.ChercherRelation(FManuel, PIM_Eleve, tom), 0u);
  // The teacher's licence comes first although it was created second, so the list does not follow
  // creation order.
  EXPECT_EQ(FLicences.NumerosDIManuel(FManuel), (Numeros{duProfesseur, deLea}));
}

TEST_F(LicencesIManuel, AnOwnerHasAStateOnlyThroughOneOfItsOwnLicences) {
  // Zoé must be the first pupil created: her number then equals the teacher's, which the ASSERT
  // below requires. With different numbers, the check that she has no state would not show that
  // the kind is compared.
  const uint32_t sansLicence = NouvelEleve("Zoé");
  const uint32_t lea = NouvelEleve("Léa");
  const uint32_t tom = NouvelEleve("Tom");
  Licence(PIM_Eleve, lea, "CLE-1", 5);
  Licence(PIM_Eleve, tom, "CLE-2", 4);
  // The teacher's row bears Zoé's number: his licence is not hers.
  ASSERT_EQ(FProfesseur, sansLicence);
  Licence(PIM_Professeur, FProfesseur, "CLE-P", 5);
  EXPECT_TRUE(FLicences.ProprietaireAvecStatut(lea, PIM_Eleve, 5));
  // Tom does have a licence, but in state 4, so asking for state 5 gives false.
  EXPECT_FALSE(FLicences.ProprietaireAvecStatut(tom, PIM_Eleve, 5));
  EXPECT_FALSE(FLicences.ProprietaireAvecStatut(sansLicence, PIM_Eleve, 5));
  EXPECT_TRUE(FLicences.ProprietaireAvecStatut(FProfesseur, PIM_Professeur, 5));
  EXPECT_EQ(FLicences.NumerosDeProprietaire(lea, PIM_Eleve).size(), 1u);
  EXPECT_EQ(FLicences.NumerosDeProprietaire(sansLicence, PIM_Eleve), Numeros{});
}

TEST_F(LicencesIManuel, AnOwnerOrAResourceNamesALiveRowOfItsKind) {
  // Neither an unknown pupil nor the number 0 is accepted as an owner.
  EXPECT_ANY_THROW(Licence(PIM_Eleve, 77, "CLE-1", 4));
  EXPECT_ANY_THROW(Licence(PIM_Professeur, 0, "CLE-1", 4));
  auto& ressources = Table<TXiRelationIManuelRessource>();
  EXPECT_ANY_THROW(ressources.Creer(TypeRelationIManuelRessource{0, FManuel, Classe, 77}));
  EXPECT_ANY_THROW(ressources.Creer(TypeRelationIManuelRessource{0, FManuel + 1, Classe, 0}));
}

TEST_F(LicencesIManuel, ATextbookGivenToAClassAndAGroupListsBoth) {
  // The class and the group are each the first one this test creates, and the ASSERT below needs
  // their numbers to match. Creating another class or group earlier could break that.
  const uint32_t classe = NouvelleClasse("4A");
  TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
  groupe.NomCALVANE = "LATIN";
  const uint32_t latin = Table<TXiGroupe>().Creer(groupe);
  auto& ressources = Table<TXiRelationIManuelRessource>();
  const uint32_t aLaClasse =
      ressources.Creer(TypeRelationIManuelRessource{0, FManuel, Classe, classe});
  const uint32_t auGroupe =
      ressources.Creer(TypeRelationIManuelRessource{0, FManuel, Groupe, latin});
  EXPECT_ANY_THROW(ressources.Creer(TypeRelationIManuelRessource{0, FManuel, Groupe, latin}));
  // The list is ordered by kind, so the expected order is worked out from the enum values and
  // holds whichever of the two is smaller.
  const Numeros attendus =
      Classe < Groupe ? Numeros{aLaClasse, auGroupe} : Numeros{auGroupe, aLaClasse};
  EXPECT_EQ(ressources.NumerosDIManuel(FManuel), attendus);
  // The class and the group bear one number: the kind tells them apart.
  ASSERT_EQ(classe, latin);
  EXPECT_EQ(ressources.ChercherRelation(FManuel, Groupe, latin), auGroupe);
  EXPECT_EQ(ressources.ChercherRelation(FManuel, Classe, classe), aLaClasse);
  // The kind and the textbook match but the number does not, so the lookup gives 0.
  EXPECT_EQ(ressources.ChercherRelation(FManuel, Groupe, latin + 1), 0u);
  EXPECT_EQ(ressources.NumerosDeRessource(classe, Classe), Numeros{aLaClasse});
  EXPECT_EQ(ressources.NumerosDeRessource(latin, Groupe), Numeros{auGroupe});
  EXPECT_EQ(ressources.NumerosDeRessource(latin + 1, Groupe), Numeros{});
}

}  // namespace
}  // namespace calvane
