#include <gtest/gtest.h>

#include <vector>

#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {
namespace {

// A pupil's sanctions in a base made as the server makes it: ten places a day, afternoons from
// the day's sixth place, week 1 from Monday 1 September 2025.
class RequetesSanctionDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  static constexpr uint32_t KEleve = 7;

  RequetesSanctionDansBase() {
    ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(5);
  }
  uint32_t Nature(const char* ALibelle, TypeGenreSanction AGenre) {
    TypeNatureSanction nature = Table<TXiNatureSanction>().NouvelArticle();
    nature.Libelle = ALibelle;
    nature.GenreSanction = AGenre;
    return Table<TXiNatureSanction>().Creer(nature);
  }
  uint32_t Sanction(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours,
                    TypeDemiJournee ADemiJournee = Matin) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = KEleve;
    sanction.NumeroNatureSanction = ANature;
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.NombreDeJours = AJours;
    sanction.DemiJourneeDebut = ADemiJournee;
    return Table<TXiSanction>().Creer(sanction);
  }
  // The year place of the day's slot.
  uint32_t Place(TDateTime AJour, uint32_t ACreneau) {
    return static_cast<uint32_t>(Requetes<TRequetesPlaces>().PremierePlaceDeDate(AJour)) + ACreneau;
  }
  TRequetesSanction& R() { return Requetes<TRequetesSanction>(); }

  const TDateTime FLundi = EncoderDate(2025, 9, 1);
  const TDateTime FMardi = EncoderDate(2025, 9, 2);
  const TDateTime FMercredi = EncoderDate(2025, 9, 3);
  const uint32_t FEtablissement =
      Nature("Exclusion de l'établissement", GS_ExclusionTemporaireEtablissement);
  const uint32_t FClasse = Nature("Exclusion de la classe", GS_ExclusionTemporaireClasse);
  const uint32_t FInternat = Nature("Exclusion de l'internat", GS_ExclusionInternat);
  const uint32_t FDefinitive = Nature("Exclusion définitive", GS_ExclusionDefinitive);
  const uint32_t FAvertissement = Nature("Avertissement", GS_Avertissement);
};

TEST_F(RequetesSanctionDansBase, HalfADayCoversItsOwnHalfDayOnly) {
  const uint32_t etablissement = Sanction(FEtablissement, FMardi, FMardi, 0.5f, ApresMidi);
  const uint32_t internat = Sanction(FInternat, FMardi, FMardi, 0.5f, ApresMidi);
  struct Cas {
    TypeGenreSanction Genre;
    TypeDemiJournees DemiJournees;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {GS_ExclusionTemporaireEtablissement, {ApresMidi}, etablissement},
      {GS_ExclusionTemporaireEtablissement, {Matin, ApresMidi}, etablissement},
      {GS_ExclusionTemporaireEtablissement, {Matin}, 0},
      {GS_ExclusionInternat, {Matin, ApresMidi}, internat},
      {GS_ExclusionInternat, {ApresMidi}, internat},
      {GS_ExclusionInternat, {Matin}, 0},
      {GS_Avertissement, {Matin, ApresMidi}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.DemiJournees.Nombre());
    EXPECT_EQ(R().SanctionDEleveALaDate(KEleve, c.Genre, c.DemiJournees, FMardi), c.Attendu);
  }
  Sanction(FAvertissement, FMardi, FMardi, 1);
  EXPECT_EQ(R().SanctionDEleveALaDate(KEleve, GS_Avertissement, {Matin, ApresMidi}, FMardi), 0u);
  EXPECT_EQ(R().SanctionDEleveALaDate(KEleve + 1, GS_ExclusionTemporaireEtablissement, {ApresMidi},
                                      FMardi),
            0u);
}

TEST_F(RequetesSanctionDansBase, OneSanctionADayAndTheEndsOfTheSpanForTheirHalfDays) {
  // On Tuesday the school exclusion wins over the class one.
  const uint32_t etablissement = Sanction(FEtablissement, FMardi, FMardi, 1);
  Sanction(FClasse, FLundi, FMercredi, 3);
  const uint32_t lundiMatin = Sanction(FEtablissement, FLundi, FLundi, 0.5f, Matin);
  const uint32_t mercrediApresMidi =
      Sanction(FEtablissement, FMercredi, FMercredi, 0.5f, ApresMidi);
  // From Monday afternoon to Wednesday morning: Monday's morning and Wednesday's afternoon
  // exclusions stay out, the class exclusion covers both ends.
  const TypeEnsembleCardinal sanctions =
      R().SanctionsDEleveEntrePlaces(KEleve, Place(FLundi, 6), Place(FMercredi, 2), false, 0);
  EXPECT_TRUE(sanctions.Contains(etablissement));
  EXPECT_FALSE(sanctions.Contains(lundiMatin));
  EXPECT_FALSE(sanctions.Contains(mercrediApresMidi));
  EXPECT_EQ(sanctions.Count(), 2);
  // The whole of Monday: its morning exclusion is the day's.
  EXPECT_EQ(R().PremiereSanctionDEleveEntrePlaces(KEleve, Place(FLundi, 0), Place(FLundi, 9), 0),
            lundiMatin);
  // The class exclusion alone, by its genre.
  EXPECT_TRUE(R().EstExcluDeClasse(KEleve, Place(FLundi, 6), Place(FLundi, 6)));
  EXPECT_FALSE(R().EstExcluDeLEtablissement(KEleve, Place(FLundi, 6), Place(FLundi, 6)));
}

TEST_F(RequetesSanctionDansBase, DefinitiveExclusionCountsForTheSchoolAndBoardingNotForTheClass) {
  Sanction(FInternat, FLundi, FMercredi, 3);
  EXPECT_FALSE(R().EstExcluDeClasse(KEleve, Place(FMardi, 0), Place(FMardi, 9)));
  EXPECT_FALSE(R().EstExcluDeLEtablissement(KEleve, Place(FMardi, 0), Place(FMardi, 9)));
  // Without a start a definitive exclusion covers nothing; from Tuesday every later day.
  const uint32_t sansDebut = Sanction(FDefinitive, 0, 0, 0);
  EXPECT_FALSE(R().EstExcluDeLEtablissement(KEleve, Place(FMardi, 0), Place(FMardi, 9)));
  Table<TXiSanction>().Supprimer(sansDebut);
  Sanction(FDefinitive, FMardi, 0, 0);
  EXPECT_FALSE(R().EstExcluDeLEtablissement(KEleve, Place(FLundi, 0), Place(FLundi, 9)));
  EXPECT_TRUE(R().EstExcluDeLEtablissement(KEleve, Place(FMercredi, 0), Place(FMercredi, 9)));
}

}  // namespace
}  // namespace calvane
