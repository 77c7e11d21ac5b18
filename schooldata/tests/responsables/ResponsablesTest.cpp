/*
 * Checks the guardians table: uniqueness when a guardian is created, strict and tolerant searches
 * by name or address, and address comparison between two guardians. Each test gets its own base
 * holding one account, which the guardians it creates refer to. Nouveau prepares a record and
 * Responsable stores it, while Adresse supplies the contact number that either one accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Responsables : public ::testing::Test {
 protected:
  // The account must exist before the first guardian, since Nouveau copies FCompte into both
  // account fields.
  Responsables() {
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login.Creer("parent");
    FCompte = FComptes.Creer(compte);
  }
  // Returns the record unsaved, so a test can set further fields first. With ACoordonnees at 0 the
  // guardian has no contact record.
  TypeResponsable Nouveau(std::string ANom, std::string APrenoms, uint32_t ACoordonnees = 0) {
    TypeResponsable responsable = FTable.NouvelArticle();
    responsable.Nom = std::move(ANom);
    responsable.Prenoms = std::move(APrenoms);
    responsable.NumeroCoordonnees = ACoordonnees;
    responsable.NumeroAuthentifiant = FCompte;
    responsable.NumeroAuthentifiantENT = FCompte;
    return responsable;
  }
  uint32_t Responsable(std::string ANom, std::string APrenoms, uint32_t ACoordonnees = 0) {
    return FTable.Creer(Nouveau(std::move(ANom), std::move(APrenoms), ACoordonnees));
  }
  // Creates a new contact record at each call, even for identical text, so two calls give two
  // different numbers.
  uint32_t Adresse(std::string AAdresse1, std::string AAdresse2, std::string ACodePostal) {
    TypeCoordonnees adresse = FCoordonnees.NouvelArticle();
    adresse.Adresse1 = std::move(AAdresse1);
    adresse.Adresse2 = std::move(AAdresse2);
    adresse.CodePostal = std::move(ACodePostal);
    return FCoordonnees.Creer(adresse);
  }

  // Declared ahead of the table references, which are initialised from it.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TXiCoordonnees& FCoordonnees = FBase->Table<TXiCoordonnees>();
  TXiResponsable& FTable = FBase->Table<TXiResponsable>();
  uint32_t FCompte = 0;
};

TEST_F(Responsables, UnassignedIdPrvRepeatsAndAssignedOnesDoNot) {
  const uint32_t premier = Responsable("Martin", "Anne");
  Responsable("Martin", "Paul");
  EXPECT_EQ(FTable.Donnees(premier).IdPrv, 4294967295u);
  EXPECT_TRUE(FTable.Donnees(premier).EstExtrait);
  EXPECT_TRUE(FTable.DestinataireInfosGenerales(premier));
  // Two guardians hold this value, yet the search gives 0: it marks an unassigned identifier and
  // matches nobody.
  EXPECT_EQ(FTable.ResponsableDIdPrv(4294967295u), 0u);
  TypeResponsable attribue = Nouveau("Durand", "Luc");
  attribue.IdPrv = 12;
  const uint32_t douze = FTable.Creer(attribue);
  EXPECT_EQ(FTable.ResponsableDIdPrv(12), douze);
  // With the name changed, the identifier 12 is the one thing shared with the stored guardian, so
  // it alone explains the refusal.
  attribue.Nom = "Petit";
  EXPECT_THROW(FTable.Creer(attribue), EExceptionCreationImpossible);
}

TEST_F(Responsables, SameNameAndCivilityNeedsOtherContactDetails) {
  Responsable("Martin", "Anne", Adresse("1 rue A", "", ""));
  // Accepted although the address text is the same: the contact record is a new one, and its
  // number is what differs.
  EXPECT_NE(Responsable("Martin", "Anne", Adresse("1 rue A", "", "")), 0u);
  // Letter case does not make the name different. The literal 1 counts on the first contact record
  // of a fresh base having that number.
  EXPECT_THROW(Responsable("MARTIN", "anne", 1), EExceptionCreationImpossible);
}

TEST_F(Responsables, TolerantSearchFindsAccentedNamesFromCapitals) {
  const uint32_t helene = Responsable("Lefèvre", "Hélène");
  // Near misses: another first name here, then a surname with one more letter, so the search must
  // match whole names and not beginnings.
  Responsable("Lefèvre", "Hervé");
  Responsable("Lefevres", "Hélène");
  EXPECT_EQ(FTable.ResponsablesDeNomPrenoms("LEFEVRE", "HELENE", true),
            std::vector<uint32_t>{helene});
  // Without tolerance the capitals without accents find nothing.
  EXPECT_TRUE(FTable.ResponsablesDeNomPrenoms("LEFEVRE", "HELENE", false).empty());
  EXPECT_EQ(FTable.ResponsablesDeNomPrenoms("Lefèvre", "Hélène", false),
            std::vector<uint32_t>{helene});
  // The homonym search also ignores the space inside the surname.
  EXPECT_EQ(FTable.ResponsablesHomonymes("LE FEVRE", "Hélène"), std::vector<uint32_t>{helene});
}

TEST_F(Responsables, TolerantSearchByAddressComparesAsciiForms) {
  const uint32_t adresse = Adresse("12 rue de l'Église", "", "");
  const uint32_t helene = Responsable("Lefèvre", "Hélène", adresse);
  // Same name at another address, so the address has to decide between the two guardians.
  Responsable("Lefèvre", "Hélène", Adresse("3 place Neuve", "", ""));
  EXPECT_EQ(FTable.ResponsableDeNomPrenomsCiviliteAdresse("LEFEVRE", "Helene", true, 0,
                                                          "12 RUE DE L'EGLISE"),
            helene);
  // Without tolerance the names must carry their accents, but the address is still compared
  // without regard to case, É matching é.
  EXPECT_EQ(FTable.ResponsableDeNomPrenomsCiviliteAdresse("Lefèvre", "Hélène", false, 0,
                                                          "12 RUE DE L'ÉGLISE"),
            helene);
  EXPECT_EQ(
      FTable.ResponsableDeNomPrenomsCiviliteAdresse("LEFEVRE", "Helene", true, 0, "1 rue Autre"),
      0u);
}

// The comparison is one-way: fields left empty in the second address are skipped. Complete against
// blank is therefore no difference, while blank against complete is one. In " 1 RUE A" the leading
// space and the capitals are ignored too, and the missing second line does not count.
TEST_F(Responsables, AnEmptyFieldOfTheSecondAddressIsNoDifference) {
  const uint32_t complet = Responsable("A", "a", Adresse("1 rue A", "Bât. B", "75001"));
  const uint32_t vide = Responsable("B", "b", Adresse("", "", ""));
  const uint32_t autreRue = Responsable("C", "c", Adresse("2 rue A", "", ""));
  const uint32_t memeRueCasse = Responsable("D", "d", Adresse(" 1 RUE A", "", "75001"));
  // Must be created last: the table of cases uses sansCoordonnees + 1 as a number that no guardian
  // has.
  const uint32_t sansCoordonnees = Responsable("E", "e");
  struct {
    uint32_t Premier;
    uint32_t Second;
    bool Differente;
  } const cas[] = {{complet, vide, false},    {complet, sansCoordonnees, false},
                   {complet, autreRue, true}, {complet, memeRueCasse, false},
                   {vide, complet, true},     {sansCoordonnees + 1, vide, false}};
  for (const auto& c : cas)
    EXPECT_EQ(FTable.AdresseDifferente(c.Premier, c.Second), c.Differente)
        << c.Premier << " " << c.Second;
}

// No guardian is stored, so number 1 is unknown. The first query raises, while the other two fall
// back to false and 0.
TEST_F(Responsables, GeneralInformationOfAMissingGuardianRaises) {
  EXPECT_THROW(FTable.DestinataireInfosGenerales(1), EExceptionArticleInexistant);
  EXPECT_FALSE(FTable.EstDelegue(1));
  EXPECT_EQ(FTable.NumeroVilleDeResponsable(1), 0u);
}

}  // namespace
}  // namespace calvane
