/*
 * Checks how the latest modification date of a resource is found over a set of weeks, and how the
 * two lists of resource kinds convert into each other. A modification row holds one date per week,
 * and the query takes the latest one over the weeks asked, for the resource and those linked to
 * it. The linked resources come from a callback, which the fixture supplies: it records the
 * request and returns a list chosen by the test. Both the question asked and the use made of the
 * answer can thus be checked. Dates are small plain numbers, since their order is what counts.
 */
#include <gtest/gtest.h>

#include "schooldata/ressources/Requetes_ModificationRessource.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

TypeDomaine SemainesModification(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Week 1 starts on Monday 1 September; week 10 on Monday 3 November.
class DerniereModificationRessource : public ::testing::Test {
 protected:
  // Stores one row with a date in each week listed. Weeks are counted from 1 and the array from 0,
  // so week 5 goes to index 4. A week below 1 must not be passed, as the cast would turn it into a
  // huge index.
  void Dates(TypeGenreRessourceEx AGenre, uint32_t ARessource,
             std::initializer_list<std::pair<int32_t, TDateTime>> ADates,
             TypeGenreModificationRessource AModification = gmrZav) {
    TypeModificationRessource ligne = FModifications.NouvelArticle();
    // Identifiers count up from 1001 and keep the rows apart, even those of the same resource,
    // such as the two rows of class B below.
    ligne.Ident = ++FDernierIdent;
    ligne.GenreRessourceEx = AGenre;
    ligne.NumeroRessource = ARessource;
    ligne.GenreModification = AModification;
    for (auto [semaine, date] : ADates)
      ligne.DatesModification[static_cast<size_t>(semaine - 1)] = date;
    FModifications.TCustomXi::Creer(&ligne);
  }

  essai::TRequetesEleveEssai FEssai;
  TXiModificationRessource& FModifications = FEssai.FBase->Table<TXiModificationRessource>();
  TGenreRessourceEtNumeroDynArray FLiees;
  TypeDemandeRessourcesLiees FDemande;
  // Must stay below the members it uses: it is built from the base and the table, and its callback
  // reaches FDemande and FLiees through this.
  TRequetesModificationRessource FRequetes{FModifications,
                                           [this](const TypeDemandeRessourcesLiees& ADemande) {
                                             // Keeps the latest request, so each call to the query
                                             // overwrites the flags of the one before.
                                             FDemande = ADemande;
                                             return FLiees;
                                           },
                                           *FEssai.FRequetes, FEssai.FAnnee};
  uint32_t FDernierIdent = 1000;
};

// A pupil who changed class in week 10 takes each class's changes over his
// own weeks in it, and his own changes over every week asked.
TEST_F(DerniereModificationRessource, EleveChangeantDeClasse) {
  const uint32_t eleve = 1;
  FEssai.Membre(eleve, TypeGenreRessource::Classe, FEssai.FClasseA, essai::JourRequetesEleve(9, 1),
                essai::JourRequetesEleve(11, 2));
  FEssai.Membre(eleve, TypeGenreRessource::Classe, FEssai.FClasseB,
                essai::JourRequetesEleve(11, 3));
  // Class A counts for weeks 1 to 9 and class B from week 10. That leaves 100 in week 5 and 200 in
  // week 15. The later dates 500, in week 12 of A, and 400, in week 8 of B, fall outside his time
  // in each class.
  Dates(ClasseEx, FEssai.FClasseA, {{5, 100}, {12, 500}});
  Dates(ClasseEx, FEssai.FClasseB, {{8, 400}, {15, 200}});
  // Another kind of change is not looked at.
  Dates(ClasseEx, FEssai.FClasseB, {{16, 900}}, gmrZavActualise);
  const TypeDomaine semaines = SemainesModification(1, 20);
  EXPECT_EQ(FRequetes.DerniereModification(EleveEx, eleve, semaines, gmrZav), 200);
  // Up to week 9 he is in class A alone, which leaves the date of week 5.
  EXPECT_EQ(FRequetes.DerniereModification(EleveEx, eleve, SemainesModification(1, 9), gmrZav),
            100);
  // His own 300 beats the 200 of class B, while the 1000 of week 30 lies beyond the weeks asked.
  Dates(EleveEx, eleve, {{3, 300}, {30, 1000}});
  EXPECT_EQ(FRequetes.DerniereModification(EleveEx, eleve, semaines, gmrZav), 300);
}

TEST_F(DerniereModificationRessource, RessourceEtSesRessourcesLiees) {
  // Class 7 and teacher 7 share a number, so taking the teacher's 70 for the class would show.
  // Part 3 gives 40 in week 4; its 90 of week 30 is out of range for the first query.
  Dates(ClasseEx, 7, {{2, 10}});
  Dates(PartieEx, 3, {{4, 40}, {30, 90}});
  Dates(ProfesseurEx, 7, {{5, 70}});
  FLiees = {{TypeGenreRessource::Classe, 7}, {PartieDivision, 3}};
  EXPECT_EQ(FRequetes.DerniereModification(ClasseEx, 7, SemainesModification(1, 20), gmrZav), 40);
  // For a class the request asks for components, and for neither parents nor groups.
  EXPECT_EQ(FDemande.Genre, TypeGenreRessource::Classe);
  EXPECT_TRUE(FDemande.AvecComposantes);
  EXPECT_FALSE(FDemande.AvecParents);
  EXPECT_FALSE(FDemande.AvecGroupes);
  // A part asks for its class.
  FLiees = {{PartieDivision, 3}};
  // Weeks 1 to 52 now include week 30, hence 90.
  EXPECT_EQ(FRequetes.DerniereModification(PartieEx, 3, SemainesModification(1, 52), gmrZav), 90);
  EXPECT_TRUE(FDemande.AvecParents);
  EXPECT_FALSE(FDemande.AvecComposantes);
  // Nothing recorded, or a kind without timetable.
  FLiees = {{Professeur, 8}};
  EXPECT_EQ(FRequetes.DerniereModification(ProfesseurEx, 8, SemainesModification(1, 52), gmrZav),
            0);
  // Teacher 7 does have a date, so the 0 expected for a guardian does not come from a lack of
  // recorded rows.
  FLiees = {{Professeur, 7}};
  EXPECT_EQ(FRequetes.DerniereModification(ResponsableEx, 7, SemainesModification(1, 52), gmrZav),
            0);
}

// The modification rows name kinds in the wider list that also holds pupils,
// guardians and staff; the top bit of a stored kind is not part of it.
TEST(GenresModificationRessource, ConversionsBothWays) {
  // EleveEx and PersonnelEx both give Professeur, so the result cannot be turned back into the
  // kind it came from.
  const struct {
    uint8_t GenreEx;
    TypeGenreRessource Genre;
  } versGenre[] = {{ProfesseurEx, Professeur},
                   {GroupeEx, Groupe},
                   {ClasseEx, TypeGenreRessource::Classe},
                   {PartieEx, PartieDivision},
                   {SalleEx, Salle},
                   {EleveEx, Professeur},
                   {PersonnelEx, Professeur},
                   {0x80 | ClasseEx, TypeGenreRessource::Classe}};
  // The kind is cast to int in the message because a uint8_t would print as a character.
  for (const auto& un : versGenre)
    EXPECT_EQ(TXiModificationRessource::GenreRessourceDeGenreEx(un.GenreEx), un.Genre)
        << static_cast<int>(un.GenreEx);
  // In this direction a value that is no kind gives InvalideEx and not a default kind. 0x80 | 3
  // loses its top bit and is read as 3; 0xFF without that bit is 0x7F, which is no kind either.
  const struct {
    uint8_t Genre;
    TypeGenreRessourceEx GenreEx;
  } versGenreEx[] = {
      {Professeur, ProfesseurEx}, {Salle, SalleEx},  {5, InvalideEx}, {7, InvalideEx},
      {0x80 | 3, PartieEx},       {0xFF, InvalideEx}};
  for (const auto& un : versGenreEx)
    EXPECT_EQ(TXiModificationRessource::GenreExDeGenreRessource(un.Genre), un.GenreEx)
        << static_cast<int>(un.Genre);
}

}  // namespace
}  // namespace calvane
