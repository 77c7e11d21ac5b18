/*
 * Checks which grading periods a class query object attributes to a class, and which default date
 * it gives for entering an orientation step. The fixture fills a test base with six predefined
 * periods and the end dates of two of them, then hands the tables to the query object by
 * reference. Each test then changes the grading genre of a class or adds a council row, and asks
 * again. The answers must follow those writes at once, so later expectations in a test depend on
 * the rows written earlier in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/Requetes_Classe.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The six predefined grading periods; the first semester ends on Friday
// 23 January 2026 and the second term on Friday 13 March 2026.
struct RequetesClasse : testing::Test, essai::TRessourcesEssai {
  // The reference members declared at the bottom of the struct are already bound when this body
  // runs, because members are initialised before the constructor body.
  RequetesClasse() {
    for (int32_t position = 0; position < 6; ++position) {
      TypePeriodeNotation periode = FPeriodes.NouvelArticle();
      periode.Libelle = "P" + std::to_string(position);
      periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(position + 1);
      const uint32_t numero = FPeriodes.Creer(periode);
      FPeriodes.DefinirPeriodePredefinie(numero,
                                         static_cast<TypePeriodeNotationOfficielle>(position));
      // Pushed in the order of the official period values, so FPredefinies can be indexed by such
      // a value, as Conseil does, or by the plain 0 to 5 of the genre table.
      FPredefinies.push_back(numero);
    }
    auto& bulletins = B.FBase->Table<TXiBulletin>();
    TypeBulletin bulletin = bulletins.NouvelArticle();
    bulletin.Nom = "B";
    bulletins.SetBulletinStandard(bulletins.TCustomXi::Creer(&bulletin));
    G.FAnnee->SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 23));
    G.FAnnee->SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 3, 13));
  }
  // Reads the whole row, changes one field and writes it back, so the other fields of the class
  // keep their values.
  void Genre(uint32_t AClasse, TypeGenreNotation AGenre) {
    TypeClasse classe = B.FClasses.Donnees(AClasse);
    classe.GenreNotation = AGenre;
    B.FClasses.Modifier(AClasse, classe);
  }
  // Adds a relation row and never updates one, so a test calls it at most once for a given class
  // and period.
  void Conseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
    TypeRelationPeriodeNotationClasse relation = FRelations.NouvelArticle();
    relation.NumeroClasse = AClasse;
    relation.NumeroPeriodeNotation = FPredefinies[APeriode];
    relation.DateConseilSaisie = ADate;
    FRelations.Creer(relation);
  }

  TXiPeriodeNotation& FPeriodes = B.FBase->Table<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse& FRelations = B.FBase->Table<TXiRelationPeriodeNotationClasse>();
  Numeros FPredefinies;
  // Must stay after FPeriodes and FRelations: members are initialised in declaration order, and
  // this one takes both references.
  TRequetesClasse FRequetes{*G.FAnnee, B.FClasses, FPeriodes, FRelations, *FPlaces};
};

TEST_F(RequetesClasse, ThePeriodsOfAClassFollowItsGradingGenre) {
  const struct {
    TypeGenreNotation Genre;
    // Positions in FPredefinies, in the expected order. The last one is also the expected final
    // period: for Semestrielle, {3, 4} gives position 4.
    Numeros Indices;
  } cas[] = {{Trimestrielle, {0, 1, 2}}, {Semestrielle, {3, 4}}, {Annuelle, {5}}, {Aucun, {5}}};
  for (const auto& c : cas) {
    Genre(B.FClasseA, c.Genre);
    Numeros attendues;
    for (uint32_t indice : c.Indices) attendues.push_back(FPredefinies[indice]);
    EXPECT_EQ(FRequetes.PeriodesDeClasse(B.FClasseA), attendues) << int(c.Genre);
    EXPECT_EQ(FRequetes.DernierePeriodeDeClasse(B.FClasseA), attendues.back()) << int(c.Genre);
  }
  // An unknown class number gives an empty list and the number 0, with no exception.
  EXPECT_EQ(FRequetes.PeriodesDeClasse(999), Numeros{});
  EXPECT_EQ(FRequetes.DernierePeriodeDeClasse(999), 0u);
}

TEST_F(RequetesClasse, DefaultOrientationDatesFromPeriodEndsOrCouncils) {
  const TDateTime premiere = G.FAnnee->GetPremiereDate();
  Genre(B.FClasseA, Semestrielle);
  // Without a council: the day before the end of the first semester.
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseA, DSO_Avis),
            EncoderDate(2026, 1, 22));
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseA, DSO_Debut1iereDemandeFamille),
            premiere);
  // A council on a Friday: the next working day, the Monday.
  Conseil(B.FClasseA, PremierSemestre, EncoderDate(2026, 1, 30));
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseA, DSO_Avis),
            EncoderDate(2026, 2, 2));
  Genre(B.FClasseB, Trimestrielle);
  // With terms and no council, the expected date is the end of the second term itself, whereas the
  // semester case above expects the day before.
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseB, DSO_Avis),
            EncoderDate(2026, 3, 13));
  // A council date outside the year gives the day after its last date.
  Conseil(B.FClasseB, SecondTrimestre, EncoderDate(2026, 8, 1));
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseB, DSO_Avis),
            G.FAnnee->GetDerniereDate() + 1);
  Genre(B.FClasseB, Annuelle);
  // A yearly class has no date for this step, shown by 0.0, yet the end of the second family
  // request still falls on the last day of the year.
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseB, DSO_Avis), 0.0);
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseB, DSO_Fin2iemeDemandeFamille),
            G.FAnnee->GetDerniereDate());
  // An unknown class falls back to the first date of the year, and so does the Multiple genre
  // below.
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(999, DSO_Decision), premiere);
  Genre(B.FClasseB, Multiple);
  EXPECT_EQ(FRequetes.DateParDefautSaisieOrientation(B.FClasseB, DSO_Decision), premiere);
}

}  // namespace
}  // namespace calvane
