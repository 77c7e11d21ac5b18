#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

class THorlogePeriodesEssai : public THorlogeSessions {
 public:
  TDateTime Maintenant() const override { return Date; }
  TDateTime Date = 0;
};

class ListePeriodesNotationTest : public ::testing::Test {
 protected:
  ListePeriodesNotationTest() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    Annee().SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(2025, 11, 30));
    Annee().SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 2, 28));
    Annee().SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 31));
    FHorloge.Date = EncoderDate(2026, 1, 14) + 0.5;
  }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FBase); }

  // Each range as "G|L|DateDebut|DateFin".
  std::vector<std::string> Plages(uint8_t AFlags, bool AAvecMoisVides = false) {
    boost::json::object reponse;
    FPeriodes->AjouterListePeriodesDates(reponse, AFlags, AAvecMoisVides);
    std::vector<std::string> plages;
    for (const auto& valeur : reponse.at("ListePeriodes").as_array()) {
      const auto& periode = valeur.as_object();
      auto date = [&](const char* ANom) -> std::string {
        if (!periode.contains(ANom)) return "-";
        return std::string(periode.at(ANom).as_object().at("V").as_string());
      };
      plages.push_back(std::to_string(periode.at("G").as_int64()) + "|" +
                       std::string(periode.at("L").as_string()) + "|" + date("DateDebut") + "|" +
                       date("DateFin"));
    }
    return plages;
  }

  THorlogePeriodesEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpListePeriodesNotation> FPeriodes =
      Creer<TUtilitaireHttpListePeriodesNotation>(*FBase, *FDivers, FXmlDonnee, FHorloge);
};

TEST_F(ListePeriodesNotationTest, YearLabelFollowsTheKindBits) {
  struct Cas {
    uint16_t Flags;
    const char* Libelle;
  };
  const Cas cas[] = {{0x010, "Année (Trois trimestres)"},
                     {0x020, "Année (Deux semestres)"},
                     {0x030, "Année complète"},
                     {0x040, ""},
                     {0x1CD, ""},
                     {0x11C, "Année (Trois trimestres)"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TUtilitaireHttpListePeriodesNotation::LibelleAnnee(c.Flags), c.Libelle) << c.Flags;
}

TEST_F(ListePeriodesNotationTest, DefaultPeriodFollowsNowAndTheEndDatesOfThePeriods) {
  struct Cas {
    TDateTime Maintenant;
    bool Trimestre;
    bool Semestre;
    TypePeriodeNotationOfficielle Attendu;
  };
  const Cas cas[] = {
      {EncoderDate(2026, 6, 1), true, false, TroisiemeTrimestre},
      {EncoderDate(2025, 11, 30), true, false, PremierTrimestre},
      {EncoderDate(2025, 11, 30) + 0.5, true, false, SecondTrimestre},
      {EncoderDate(2026, 2, 28), true, true, SecondTrimestre},
      {EncoderDate(2026, 1, 31), false, true, PremierSemestre},
      {EncoderDate(2026, 2, 1), false, true, SecondSemestre},
      {EncoderDate(2025, 10, 1), false, false, PeriodeContinue},
  };
  for (const Cas& c : cas) {
    FHorloge.Date = c.Maintenant;
    EXPECT_EQ(FPeriodes->GenrePeriodeParDefaut(c.Trimestre, c.Semestre), c.Attendu) << c.Maintenant;
  }
}

TEST_F(ListePeriodesNotationTest, FixedRangesAroundToday) {
  // Wednesday 14 January 2026.
  EXPECT_EQ(Plages(0x1F),
            (std::vector<std::string>{
                "0|Aujourd'hui|14/01/2026|14/01/2026", "1|Semaine précédente|05/01/2026|11/01/2026",
                "2|Semaine en cours|12/01/2026|18/01/2026", "3|Mois en cours|01/01/2026|31/01/2026",
                "4|Année complète|01/09/2025|03/07/2026"}));
  // After the year: everything is held inside it.
  FHorloge.Date = EncoderDate(2026, 8, 20);
  EXPECT_EQ(Plages(0x09), (std::vector<std::string>{"0|Aujourd'hui|03/07/2026|03/07/2026",
                                                    "3|Mois en cours|01/07/2026|03/07/2026"}));
  EXPECT_TRUE(Plages(0).empty());
}

TEST_F(ListePeriodesNotationTest, MonthsWithoutWorkingDayAreLeftOutUnlessAsked) {
  Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 8, 31), true);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, EncoderDate(2026, 8, 1), EncoderDate(2026, 8, 31), "Été"});
  auto mois = Plages(KPlageMois);
  ASSERT_EQ(mois.size(), 11u);
  EXPECT_EQ(mois.front(), "7|septembre 2025|01/09/2025|30/09/2025");
  EXPECT_EQ(mois[5], "7|février 2026|01/02/2026|28/02/2026");
  EXPECT_EQ(mois.back(), "7|juillet 2026|01/07/2026|31/07/2026");
  auto tous = Plages(KPlageMois, true);
  ASSERT_EQ(tous.size(), 12u);
  EXPECT_EQ(tous.back(), "7|août 2026|01/08/2026|31/08/2026");
}

TEST_F(ListePeriodesNotationTest, OptionalSubjectMetaSubjectAddsItsShortLabelWhenAsked) {
  auto& metas = TableDeBase<TXiMetaMatiere>(*FBase);
  TypeMetaMatiere option = metas.NouvelArticle();
  option.Libelle = "LATIN";
  option.LibelleLong = "OPTION FACULTATIVE";
  const uint32_t numeroOption = metas.Creer(option);
  TypeMetaMatiere histoire = metas.NouvelArticle();
  histoire.Libelle = "HG";
  histoire.LibelleLong = "HISTOIRE-GEOGRAPHIE";
  const uint32_t numeroHistoire = metas.Creer(histoire);
  struct Cas {
    uint32_t Meta;
    bool AvecOption;
    const char* Attendu;
  };
  const Cas cas[] = {{numeroOption, true, "OPTION FACULTATIVE LATIN"},
                     {numeroOption, false, "OPTION FACULTATIVE"},
                     {numeroHistoire, true, "HISTOIRE-GEOGRAPHIE"},
                     {numeroHistoire, false, "HISTOIRE-GEOGRAPHIE"}};
  for (const Cas& c : cas) {
    std::string libelle;
    EXPECT_TRUE(FPeriodes->LibelleMetaMatiere(c.Meta, c.AvecOption, libelle));
    EXPECT_EQ(libelle, c.Attendu);
  }
  std::string libelle = "ancien";
  EXPECT_FALSE(FPeriodes->LibelleMetaMatiere(9999, true, libelle));
  EXPECT_EQ(libelle, "");
}

}  // namespace
}  // namespace calvane
