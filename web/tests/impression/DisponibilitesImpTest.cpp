#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/grille/ParametresGrille.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/DisponibilitesImp.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/ImprimableEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

using GIE = TypeGenreRessourceImp;

TEST(DisponibilitesImp, EveryWeekMarksBothFortnightsAndNeedsThemBoth) {
  TDisponibilitesImp dispos;
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H));
  dispos.AjouterDispo(impIndisponibilite, QZ1, true);
  EXPECT_TRUE(dispos.DispoPresente(impIndisponibilite, QZ1));
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, QZ2));
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H));
  // Both fortnights, but one only for part of the year: not every week alike.
  dispos.AjouterDispo(impIndisponibilite, QZ2, false);
  bool surAnnee = true;
  EXPECT_FALSE(dispos.DispoPresente(impIndisponibilite, H, surAnnee));
  EXPECT_FALSE(surAnnee);
  dispos.AjouterDispo(impVoeu, H, true);
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, QZ1));
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, QZ2));
  EXPECT_TRUE(dispos.DispoPresente(impVoeu, H, surAnnee));
  EXPECT_TRUE(surAnnee);
}

TEST(DisponibilitesImp, TheHatchingStepIsTheLargestSplitOfAtLeastTheMinimum) {
  struct Cas {
    int32_t Hauteur, Largeur, Minimum, Pas;
  };
  // 2 by 3 with a minimum of 0.4: eighths are too small, sevenths are not.
  for (const Cas& cas : {Cas{200, 300, 40, 43}, Cas{300, 200, 40, 43}, Cas{400, 400, 40, 50},
                         Cas{10, 20, 40, 20}, Cas{80, 10, 40, 40}})
    EXPECT_EQ(PasHachureDisponibilites(cas.Hauteur, cas.Largeur, cas.Minimum), cas.Pas)
        << cas.Hauteur << "x" << cas.Largeur;
}

class DisponibilitesGrilleTest : public testing::Test, public TBaseIcalEssai {
 protected:
  DisponibilitesGrilleTest() {
    FDupont = Professeur("DUPONT", "Jean");
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(5);
    // Wednesday afternoon and the whole of Friday are not worked.
    grille.SetJoursLibres(ApresMidi, 2, true);
    grille.SetJoursLibres(Matin, 4, true);
    grille.SetJoursLibres(ApresMidi, 4, true);
  }
  // Per day, the hour rows marked as not worked.
  std::vector<std::vector<int32_t>> NonTravailles(int32_t ASemaine) {
    TOptionsImprimableEmploiMrv options;
    InitialiserOptionsGrilleMrvDeBase(options, *FBase);
    options.FEstZAVParSemaine = true;
    options.FDomaineActif.AjouterSemaine(ASemaine);
    options.FRenduGrille->FJoursUtiles = {0, 1, 2, 3, 4};
    options.FRenduGrille->FHeureDebut = 0;
    options.FRenduGrille->FHeureFin = 9;
    options.FRenduGrille->FSeulementHorairesUtiles = false;
    options.FRenduGrille->FSeulementTranchesUtiles = false;
    options.FRenduGrille->FDisponibilites = 1u << impDJnonTravaillees;
    TRessourcesGrillesMrv source(*FBase);
    TypeListeRessourceImp liste;
    TypeRessourceImp ressource;
    ressource.Init(FDupont, GIE::ProfesseurImp);
    liste.Append(ressource);
    source.SetInfosSources(liste);
    source.RemplirSourcesGrilles(options);
    TCoordsUtilesEmploiMrv coords(*FBase, TypeDomaine(), 0);
    coords.ConfigurerUtiles(options);
    std::unique_ptr<TMatriceDisponibilites> matrice =
        source.GetMatriceDisponibilites(options, coords);
    auto& cellules = dynamic_cast<TMatriceDisponibilitesMrv&>(*matrice);
    std::vector<std::vector<int32_t>> jours(static_cast<size_t>(cellules.NombreTranche()));
    for (int32_t tranche = 0; tranche < cellules.NombreTranche(); ++tranche)
      for (int32_t horaire = 0; horaire < cellules.NombreHoraire(); ++horaire)
        if (cellules.Dispos(tranche, horaire).DispoPresente(impDJnonTravaillees, H))
          jours[static_cast<size_t>(tranche)].push_back(horaire);
    return jours;
  }
  uint32_t FDupont = 0;
};

TEST_F(DisponibilitesGrilleTest, TheHalfDaysTheSchoolDoesNotWorkAreMarkedButNotOnADayOff) {
  const std::vector<int32_t> apresMidi{5, 6, 7, 8, 9};
  const std::vector<int32_t> journee{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(NonTravailles(2),
            (std::vector<std::vector<int32_t>>{{}, {}, apresMidi, {}, journee}));
  // Wednesday 10 September 2014 off: its afternoon is a holiday, not a free half-day.
  Ferie(EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10), "Pont");
  EXPECT_EQ(NonTravailles(2), (std::vector<std::vector<int32_t>>{{}, {}, {}, {}, journee}));
  EXPECT_EQ(NonTravailles(3),
            (std::vector<std::vector<int32_t>>{{}, {}, apresMidi, {}, journee}));
}

TEST_F(DisponibilitesGrilleTest, ATimetablePageHatchesTheFreeHalfDaysOnlyWhenAsked) {
  const uint32_t cours = CoursSemaines(0, 1, Semaines(1, 52));
  Lien(cours, TypeGenreRessource::Professeur, FDupont);
  auto diagonales = [&](bool AAvecDisponibilites) {
    TRapport rapport;
    essai::TCibleEssai cible{rapport};
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    TParametresGenerationPDF_ZAV parametres;
    parametres.NumeroRessource = FDupont;
    parametres.GenreRessource = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant);
    parametres.NumeroSemaine = 2;
    TGestionGenerationPDF_ZAV gestion(
        *FBase, parametres, 1, static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant),
        rapport);
    gestion.Initialiser();
    auto* imprimable =
        dynamic_cast<TImprimableEmploiMrv*>(rapport.Imprimable(rapport.NombreImprimables() - 1));
    EXPECT_NE(imprimable, nullptr);
    if (imprimable && AAvecDisponibilites)
      imprimable->OptionsEmploi().FRenduGrille->FDisponibilites = 1u << impDJnonTravaillees;
    rapport.GenererPages();
    int32_t nombre = 0;
    for (const std::string& ligne : essai::JournalPage(rapport, 1)) {
      if (!ligne.starts_with("Trait ")) continue;
      std::istringstream points(ligne.substr(6));
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      char virgule = 0;
      points >> x1 >> virgule >> y1 >> x2 >> virgule >> y2;
      if (x1 != x2 && y1 != y2) ++nombre;
    }
    rapport.LibererPages();
    return nombre;
  };
  EXPECT_EQ(diagonales(false), 0);
  EXPECT_GT(diagonales(true), 0);
}

}  // namespace
}  // namespace calvane
