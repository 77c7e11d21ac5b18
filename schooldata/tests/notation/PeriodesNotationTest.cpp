/*
 * Checks how the table of grading periods derives dates, positions and calculation contexts from
 * the school year. The fixture first sets the year, then creates six predefined periods and
 * registers each under its position, three terms, two semesters and the whole year. Dates of
 * predefined periods are then computed from the year parameters, whereas user periods carry their
 * own. Tests add user periods to see where the two kinds part, and use numbers past the last row
 * to pin down the answers for missing periods.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// 1 Sep 2014 to 9 May 2015: a quarter is 62 days, a half 125.
const TDateTime KPremiereDateEssaiPeriodes = EncoderDate(2014, 9, 1);

class PeriodesNotation : public ::testing::Test {
 protected:
  // The year is set before the periods because their dates are derived from it. Each row is then
  // created, registered as a default and official row, and given its position; the protection and
  // index tests depend on these registrations.
  PeriodesNotation() {
    FAnnee.InitialiserDepuisDates(KPremiereDateEssaiPeriodes, EncoderDate(2015, 5, 9), true);
    struct {
      TypeOrigineCreationPeriodeNotation Origine;
      const char* Libelle;
      TypePeriodeDeNotation Infos;
    } const predefinies[] = {
        {OCPN_Pre_Trimestre1, "Trimestre 1", {Trimestrielle, Trimestre1, Semestre1}},
        {OCPN_Pre_Trimestre2, "Trimestre 2", {Trimestrielle, Trimestre2, Semestre1}},
        {OCPN_Pre_Trimestre3, "Trimestre 3", {Trimestrielle, Trimestre3, Semestre1}},
        {OCPN_Pre_Semestre1, "Semestre 1", {Semestrielle, Trimestre1, Semestre1}},
        {OCPN_Pre_Semestre2, "Semestre 2", {Semestrielle, Trimestre1, Semestre2}},
        {OCPN_Pre_Annuelle, "Année continue", {Annuelle, Trimestre1, Semestre1}}};
    // The position is cast to TypePeriodeNotationOfficielle below, so the rows above must stay in
    // the order of that enumeration, from PremierTrimestre at 0 to PeriodeContinue at 5. Swapping
    // two rows would give them each other's dates.
    int32_t position = 0;
    for (const auto& p : predefinies) {
      const uint32_t numero = Periode(p.Libelle, p.Origine, p.Infos, false);
      FTable.AjouterArticleParDefaut(numero);
      FTable.AjouterPeriodeOfficielle(numero);
      FTable.DefinirPeriodePredefinie(numero, static_cast<TypePeriodeNotationOfficielle>(position));
      FPredefinies[position++] = numero;
    }
  }

  // The defaults describe a modifiable period without dates, where 0 stands for no date. Creer
  // throws on a label already in the table, so each call in a test needs a label of its own.
  uint32_t Periode(std::string ALibelle, TypeOrigineCreationPeriodeNotation AOrigine,
                   TypePeriodeDeNotation AInfos = {}, bool AModifiable = true, TDateTime ADebut = 0,
                   TDateTime AFin = 0) {
    TypePeriodeNotation periode = FTable.NouvelArticle();
    periode.Libelle = std::move(ALibelle);
    periode.OrigineCreation = AOrigine;
    periode.InfosPeriodeNotation = AInfos;
    periode.Modifiable = AModifiable;
    periode.DateDebut = ADebut;
    periode.DateFin = AFin;
    return FTable.Creer(periode);
  }
  TDateTime FinOfficielle(TypePeriodeNotationOfficielle AOfficielle) const {
    return FAnnee.GetDateFinPeriodeNotation(AOfficielle);
  }

  // FAnnee and FTable refer into this base. Members are initialised in the order of their
  // declaration, so FBase has to stay first.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TParametresAnnee& FAnnee = ParametresDeBase<TParametresAnnee>(*FBase);
  TXiPeriodeNotation& FTable = FBase->Table<TXiPeriodeNotation>();
  uint32_t FPredefinies[6] = {};
};

TEST_F(PeriodesNotation, PredefinedDatesComeFromTheYear) {
  const TDateTime premiere = FAnnee.GetPremiereDate();
  const TDateTime derniere = FAnnee.GetDerniereDate();
  ASSERT_EQ(premiere, KPremiereDateEssaiPeriodes);
  // Neighbouring periods share one official date: it starts the later one, and the earlier one
  // ends the day before. Position 0 ends at the official end of the first term minus 1, and
  // position 1 starts on that end. Positions 2, 4 and 5 have no successor and keep their official
  // end.
  struct {
    int32_t Position;
    TDateTime Debut;
    TDateTime Fin;
  } const cas[] = {
      {0, premiere, FinOfficielle(PremierTrimestre) - 1},
      {1, FinOfficielle(PremierTrimestre), FinOfficielle(SecondTrimestre) - 1},
      {2, FinOfficielle(SecondTrimestre), FinOfficielle(TroisiemeTrimestre)},
      {3, premiere, FinOfficielle(PremierSemestre) - 1},
      {4, FinOfficielle(PremierSemestre), FinOfficielle(SecondSemestre)},
      {5, premiere, FinOfficielle(PeriodeContinue)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Position);
    EXPECT_EQ(FTable.GetDateDebut(FPredefinies[c.Position]), c.Debut);
    EXPECT_EQ(FTable.GetDateFin(FPredefinies[c.Position]), c.Fin);
  }
  EXPECT_EQ(FinOfficielle(TroisiemeTrimestre), derniere);
  // A user period keeps its own dates; a missing row has none.
  const uint32_t perso = Periode("P", OCPN_Utilisateur, {}, true, premiere + 3, premiere + 9);
  EXPECT_EQ(FTable.GetDateDebut(perso), premiere + 3);
  EXPECT_EQ(FTable.GetDateFin(perso), premiere + 9);
  // A missing row answers 0 instead of throwing.
  EXPECT_EQ(FTable.GetDateFin(perso + 50), 0);
  // The limit is the official date itself, one day after what GetDateFin gives for this term. A
  // user period has no limit and yields 0.
  EXPECT_EQ(FTable.DateLimitePeriode(FPredefinies[0]), FinOfficielle(PremierTrimestre));
  EXPECT_EQ(FTable.DateLimitePeriode(perso), 0);
}

TEST_F(PeriodesNotation, PredefinedRowsAreProtectedAndIndexed) {
  const uint32_t perso = Periode("P", OCPN_Utilisateur);
  const uint32_t bac = Periode("Bac blanc", OCPN_Expl_BacBlanc);
  EXPECT_FALSE(FTable.ModificationAutorisee(FPredefinies[0]));
  EXPECT_FALSE(FTable.SuppressionAutorisee(FPredefinies[5]));
  EXPECT_TRUE(FTable.SuppressionAutorisee(perso));
  EXPECT_EQ(FTable.ChercherParOrigine(OCPN_Pre_Semestre2), FPredefinies[4]);
  EXPECT_EQ(FTable.ChercherParOrigine(OCPN_Expl_BacBlanc), bac);
  // Many rows may share the user origin, so it identifies none: the search gives 0 although perso
  // has exactly this origin.
  EXPECT_EQ(FTable.ChercherParOrigine(OCPN_Utilisateur), 0u);
  EXPECT_EQ(FTable.ChercherParLibelle("Trimestre 2"), FPredefinies[1]);
  // The Bac blanc period has a special origin but was not registered as official, so it is listed
  // with the user period.
  EXPECT_EQ(FTable.ListerPeriodesNonOfficielles(), (std::vector<uint32_t>{perso, bac}));
  EXPECT_EQ(FTable.ListerPeriodesPredefiniesDuGenre(Semestrielle),
            (std::vector<uint32_t>{FPredefinies[3], FPredefinies[4]}));
  // A second row of an origin or a label is refused.
  EXPECT_ANY_THROW(Periode("Autre", OCPN_Expl_BacBlanc));
  EXPECT_ANY_THROW(Periode("P", OCPN_Utilisateur));
  // Any number of user periods.
  EXPECT_NE(Periode("Q", OCPN_Utilisateur), 0u);

  // The origin of an adopted row changes through the table.
  FTable.ModifierOrigine(perso, OCPN_Expl_BrevetBlanc);
  // The row keeps its number, and the search by origin must see the new value at once.
  EXPECT_EQ(FTable.ChercherParOrigine(OCPN_Expl_BrevetBlanc), perso);

  // Emptying the table also drops the registrations, so the number that refused changes at the
  // start of this test now allows them.
  FTable.Vider();
  FTable.Creer(FTable.NouvelArticle());
  EXPECT_TRUE(FTable.ModificationAutorisee(FPredefinies[0]));
}

TEST_F(PeriodesNotation, PredefinedIndexAndOfficialPeriod) {
  // These fields equal those of the second predefined period, yet the index of perso is 6. The
  // position comes from the registration, not from the contents of the row.
  const uint32_t perso = Periode("P", OCPN_Utilisateur, {Trimestrielle, Trimestre2, Semestre1});
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(FTable.IndicePeriodePredefinie(FPredefinies[i]), i);
    EXPECT_EQ(FTable.PeriodeOfficielleDeLaPeriode(FPredefinies[i]), i);
  }
  // Not registered, not official, missing or 0.
  EXPECT_EQ(FTable.IndicePeriodePredefinie(perso), 6);
  // A period that is not official counts as the whole year, unlike the index, which has the
  // separate value 6 for it.
  EXPECT_EQ(FTable.PeriodeOfficielleDeLaPeriode(perso), PeriodeContinue);
  EXPECT_EQ(FTable.IndicePeriodePredefinie(perso + 99), 6);
  EXPECT_EQ(FTable.IndicePeriodePredefinie(0), 6);
  FTable.Supprimer(perso);
  EXPECT_FALSE(FTable.EstUnePeriodePredefinie(perso));

  // The bounds are positions in FPredefinies. Aucun is handled like Trimestrielle and gives
  // positions 0 and 2, so callers get a period even without a genre.
  struct {
    TypeGenreNotation Genre;
    int32_t Premiere;
    int32_t Derniere;
  } const genres[] = {{Trimestrielle, 0, 2}, {Semestrielle, 3, 4}, {Annuelle, 5, 5}, {Aucun, 0, 2}};
  for (const auto& g : genres) {
    EXPECT_EQ(FTable.PremierePeriodeDuGenre(g.Genre), FPredefinies[g.Premiere]);
    EXPECT_EQ(FTable.DernierePeriodeDuGenre(g.Genre), FPredefinies[g.Derniere]);
  }
  // The result follows the order of the request, not that of the positions: asking for the whole
  // year first gives positions 5, 0.
  EXPECT_EQ(FTable.ListerPeriodesPredefinies({PeriodeContinue, PremierTrimestre}),
            (std::vector<uint32_t>{FPredefinies[5], FPredefinies[0]}));
}

TEST_F(PeriodesNotation, ReferencePeriod) {
  const uint32_t perso = Periode("P", OCPN_Utilisateur);
  // Even the second semester, at position 4, is led back to the first term, while a user period is
  // its own reference.
  const uint32_t cas[][2] = {
      {0, FPredefinies[0]}, {FPredefinies[4], FPredefinies[0]}, {perso, perso}};
  for (const auto& c : cas) {
    uint32_t periode = c[0];
    FTable.PeriodeDeReference(periode);
    EXPECT_EQ(periode, c[1]);
  }
}

TEST_F(PeriodesNotation, CalculationContexts) {
  const TDateTime premiere = FAnnee.GetPremiereDate();
  const TDateTime derniere = FAnnee.GetDerniereDate();
  // A start of 0 means none, so the context for this period must begin on the first day of the
  // year and end on day 20 after it.
  const uint32_t sansDebut = Periode("P", OCPN_Utilisateur, {}, true, 0, premiere + 20);
  // The choice obtained can differ from the one asked for. ParPeriode on a predefined period turns
  // into NotationParDefaut, stays ParPeriode on a user period, and becomes AnneeComplete with the
  // dates of the whole year when the row is missing.
  struct {
    const char* Nom;
    TypeChoixNotation Choix;
    uint32_t Periode;
    TypeChoixNotation ChoixObtenu;
    TDateTime Debut;
    TDateTime Fin;
  } const cas[] = {
      {"Tous", TousLesDevoirs, 0, TousLesDevoirs, premiere, derniere},
      {"EntreDates", EntreDates, 0, EntreDates, premiere + 1, premiere + 2},
      {"Trimestre1", ParPeriode, FPredefinies[0], NotationParDefaut, premiere,
       FinOfficielle(PremierTrimestre) - 1},
      {"Trimestre2", ParPeriode, FPredefinies[1], NotationParDefaut,
       FinOfficielle(PremierTrimestre), FinOfficielle(SecondTrimestre) - 1},
      {"Trimestre3", ParPeriode, FPredefinies[2], NotationParDefaut, FinOfficielle(SecondTrimestre),
       FinOfficielle(TroisiemeTrimestre)},
      // Ends on the last day of the year, not on the semester's own end.
      {"Semestre2", NotationParDefaut, FPredefinies[4], NotationParDefaut,
       FinOfficielle(PremierSemestre), derniere},
      {"Annuelle", ParPeriode, FPredefinies[5], NotationParDefaut, premiere, derniere},
      {"PersoSansDebut", ParPeriode, sansDebut, ParPeriode, premiere, premiere + 20},
      {"Absente", ParPeriode, sansDebut + 40, AnneeComplete, premiere, derniere},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypePeriodeNotationCalcul contexte;
    // A leftover number is put in first, so a case that expects 0 passes only if the method clears
    // the field.
    contexte.NumeroPeriodeNotation = 77;
    // The two dates are passed in every case, but EntreDates alone may use them; elsewhere they
    // would show up as a wrong start or end.
    FTable.RemplirPeriodeNotationCalcul(c.Choix, c.Periode, premiere + 1, premiere + 2, contexte);
    EXPECT_EQ(contexte.ChoixNotation, c.ChoixObtenu);
    EXPECT_EQ(contexte.DateDebutNotation, c.Debut);
    EXPECT_EQ(contexte.DateFinNotation, c.Fin);
    // The number is kept when the choice works by period and the row exists. For "Absente" the
    // choice fits but the row is missing, so 0 is expected.
    const bool periodePrise = c.Periode != 0 && FTable.ArticleExiste(c.Periode) &&
                              (c.Choix == ParPeriode || c.Choix == NotationParDefaut);
    EXPECT_EQ(contexte.NumeroPeriodeNotation, periodePrise ? c.Periode : 0u);
  }
}

TEST_F(PeriodesNotation, OrientationPeriods) {
  const uint32_t t2 = FPredefinies[1];
  const uint32_t t3 = FPredefinies[2];
  const uint32_t s1 = FPredefinies[3];
  const uint32_t s2 = FPredefinies[4];
  const uint32_t an = FPredefinies[5];
  // The answer depends on the pair, not on the period alone: t3 fits CO_DemandeFamilleT3 but not
  // CO_AvisConseil. The request of the second term also accepts the first semester. CO_Aucune does
  // not fit even t2, and the unknown number 999 gives false.
  struct {
    TypeGenreOrientation Genre;
    uint32_t Periode;
    bool Attendu;
  } const cas[] = {
      {CO_DemandeFamilleT2, t2, true},    {CO_DemandeFamilleT2, s1, true},
      {CO_AvisConseil, t3, false},        {CO_DemandeFamilleT3, t3, true},
      {CO_DecisionConseil, s2, true},     {CO_OrientationEffective, an, true},
      {CO_DecisionDefinitive, s1, false}, {CO_Aucune, t2, false},
      {CO_DemandeFamilleT2, 999, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FTable.EstPeriodeDOrientation(c.Periode, c.Genre), c.Attendu)
        << c.Genre << " " << c.Periode;
}

TEST(PeriodesDeNotation, CompareByteByByte) {
  // The first field that differs decides. In the second case the genre gives -1 although
  // Trimestre3 is above Trimestre1, and in the third Trimestre2 against Trimestre1 gives 1
  // although Semestre1 is below Semestre2. The result is exactly -1, 0 or 1, not merely a sign.
  struct {
    TypePeriodeDeNotation A;
    TypePeriodeDeNotation B;
    int32_t Attendu;
  } const cas[] = {
      {{Trimestrielle, Trimestre1, Semestre1}, {Trimestrielle, Trimestre1, Semestre1}, 0},
      {{Trimestrielle, Trimestre3, Semestre1}, {Semestrielle, Trimestre1, Semestre1}, -1},
      {{Trimestrielle, Trimestre2, Semestre1}, {Trimestrielle, Trimestre1, Semestre2}, 1},
      {{Annuelle, Trimestre1, Semestre1}, {Annuelle, Trimestre1, Semestre2}, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(ComparerPeriodesDeNotation(c.A, c.B), c.Attendu);
}

}  // namespace
}  // namespace calvane
