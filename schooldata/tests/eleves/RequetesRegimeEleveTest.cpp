#include <gtest/gtest.h>

#include <string>

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/Requetes_RegimeEleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

// A half-boarder who lunches on Monday, Tuesday, Thursday and Friday, in a year whose weeks run
// from Monday 1 September 2025, Monday to Friday worked; 11 November is a bank holiday.
class RequetesRegimeEleveTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesRegimeEleveTest() {
    TypeRegimeEleve regime = Table<TXiRegimeEleve>().NouvelArticle();
    regime.LibelleLong = "Demi-pensionnaire";
    regime.GenreRegime = RepasDe(RepasMidi);
    FDemiPension = Table<TXiRegimeEleve>().Creer(regime);
    FEleve = Eleve(FDemiPension, {0, 1, 3, 4});
    Table<TXiJourFerie>().Creer(
        TypeJourFerie{0, EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), "Armistice"});
  }
  // A pupil of that regime who takes lunch and dinner on the given weekdays.
  uint32_t Eleve(uint32_t ARegime, std::initializer_list<int> AJours) {
    auto& eleves = Table<TXiEleve>();
    const uint32_t numero = NouvelEleve("ELEVE" + std::to_string(++FNombre));
    TypeEleve eleve = eleves.Donnees(numero);
    eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
    for (int jour : AJours)
      eleve.RegimeHebdomadaire[jour] = RepasDe(RepasMidi) | RepasDe(RepasSoir);
    EXPECT_TRUE(eleves.Modifier(numero, eleve));
    return numero;
  }
  // The base's own place queries.
  TRequetesRegimeEleve Requetes() {
    return TRequetesRegimeEleve(Table<TXiEleve>(), Table<TXiRegimeEleve>(),
                                *FBase->Requetes<TRequetesPlaces>(),
                                ParametresDeBase<TParametresGrille>(*FBase));
  }

  uint32_t FDemiPension = 0;
  uint32_t FEleve = 0;
  int FNombre = 0;
};

TEST_F(RequetesRegimeEleveTest, LunchOnTheDaysOfHisRegimeThatAreWorked) {
  ASSERT_NE(FBase->Requetes<TRequetesPlaces>(), nullptr);
  TRequetesRegimeEleve repas = Requetes();
  struct Cas {
    const char* Nom;
    TDateTime Date;
    TypeGenreRepasEleve Repas;
    bool Attendu;
  };
  const Cas cas[] = {
      {"Monday lunch", EncoderDate(2025, 9, 1), RepasMidi, true},
      {"Tuesday lunch, any time of the day", EncoderDate(2025, 9, 2) + 0.8, RepasMidi, true},
      {"Wednesday left out of his week", EncoderDate(2025, 9, 3), RepasMidi, false},
      {"Saturday is not worked", EncoderDate(2025, 9, 6), RepasMidi, false},
      {"a bank holiday", EncoderDate(2025, 11, 11), RepasMidi, false},
      {"his regime serves no dinner", EncoderDate(2025, 9, 1), RepasSoir, false},
      {"before the year", EncoderDate(2025, 8, 25), RepasMidi, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(repas.EstInscritAuRepas(FEleve, c.Repas, c.Date), c.Attendu);
  }
  // No regime, or no pupil: no meal.
  EXPECT_FALSE(repas.EstInscritAuRepas(Eleve(0, {0}), RepasMidi, EncoderDate(2025, 9, 1)));
  EXPECT_FALSE(repas.EstInscritAuRepas(9999, RepasMidi, EncoderDate(2025, 9, 1)));
}

// Lunch on Monday, Tuesday, Thursday and Friday: a span takes a meal when one
// of its days does, from the day of its first date-time on.
TEST_F(RequetesRegimeEleveTest, ASpanTakesTheMealWhenOneOfItsDaysDoes) {
  TRequetesRegimeEleve repas = Requetes();
  const TDateTime mercredi = EncoderDate(2025, 9, 3);
  const struct {
    const char* Nom;
    TDateTime Debut;
    TDateTime Fin;
    TypeGenreRepasEleve Repas;
    bool Attendu;
  } cas[] = {
      {"Wednesday alone", mercredi, mercredi, RepasMidi, false},
      {"Wednesday evening to Thursday morning", mercredi + 0.8, mercredi + 1.4, RepasMidi, true},
      {"Tuesday evening counts its whole day", mercredi - 1 + 0.8, mercredi, RepasMidi, true},
      {"the weekend", EncoderDate(2025, 9, 6), EncoderDate(2025, 9, 7), RepasMidi, false},
      {"no dinner in his regime", EncoderDate(2025, 9, 1), EncoderDate(2025, 9, 5), RepasSoir,
       false},
      {"an empty span", mercredi + 1, mercredi, RepasMidi, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(repas.EstInscritAuRepasSurPeriode(FEleve, c.Repas, c.Debut, c.Fin), c.Attendu)
        << c.Nom;
}

}  // namespace
}  // namespace calvane
