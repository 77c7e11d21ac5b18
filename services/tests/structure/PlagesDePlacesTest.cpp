// Place ranges stay apart: an added range merges with the ranges it overlaps or touches, a
// removed one splits the ranges it cuts; the council unavailabilities keep their ranges so.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteConseil.h"
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/PlagesDePlaces.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

using Plages = std::vector<std::pair<uint32_t, uint32_t>>;

// Ranges as rows numbered in creation order.
struct TLignesEssai {
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> Lignes;
  uint32_t Suivante = 1;

  explicit TLignesEssai(const Plages& APlages) {
    for (const auto& plage : APlages) Lignes[Suivante++] = plage;
  }
  TPlagesDePlaces Acces() {
    return {.Lignes =
                [this] {
                  std::vector<uint32_t> numeros;
                  for (const auto& [numero, plage] : Lignes) numeros.push_back(numero);
                  return numeros;
                },
            .Plage = [this](uint32_t ALigne) { return Lignes.at(ALigne); },
            .Creer =
                [this](uint32_t ADebut, uint32_t AFin) {
                  Lignes[Suivante++] = {ADebut, AFin};
                },
            .Supprimer = [this](uint32_t ALigne) { Lignes.erase(ALigne); }};
  }
  Plages Triees() const {
    Plages plages;
    for (const auto& [numero, plage] : Lignes) plages.push_back(plage);
    std::sort(plages.begin(), plages.end());
    return plages;
  }
};

TEST(PlagesDePlaces, AddedAndRemovedRangesKeepTheRangesApart) {
  const struct {
    const char* Nom;
    Plages Avant;
    bool Ajout;
    std::pair<uint32_t, uint32_t> Plage;
    Plages Apres;
  } cas[] = {
      {"two merges", {{1, 3}, {7, 9}}, true, {4, 6}, {{1, 9}}},
      {"inside an existing range", {{1, 10}}, true, {4, 6}, {{1, 10}}},
      {"touching ranges merge", {{1, 3}}, true, {4, 6}, {{1, 6}}},
      {"a gap keeps them apart", {{1, 3}}, true, {5, 6}, {{1, 3}, {5, 6}}},
      {"an overlap widens", {{3, 8}}, true, {1, 4}, {{1, 8}}},
      {"a cut in the middle", {{2, 10}}, false, {4, 5}, {{2, 3}, {6, 10}}},
      {"a cut over the start", {{5, 8}}, false, {3, 6}, {{7, 8}}},
      {"a cut over everything", {{2, 3}, {5, 8}}, false, {1, 20}, {}},
      {"holiday less a week", {{8, 15}}, false, {10, 12}, {{8, 9}, {13, 15}}},
      {"a cut that meets nothing", {{2, 3}}, false, {5, 6}, {{2, 3}}},
      {"the last place",
       {{0xFFFFFFF0, 0xFFFFFFFF}},
       true,
       {1, 2},
       {{1, 2}, {0xFFFFFFF0, 0xFFFFFFFF}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TLignesEssai lignes(c.Avant);
    if (c.Ajout)
      AjouterPlage(lignes.Acces(), c.Plage.first, c.Plage.second);
    else
      EnleverPlage(lignes.Acces(), c.Plage.first, c.Plage.second);
    EXPECT_EQ(lignes.Triees(), c.Apres);
  }
}

class IndisponibilitesConseil : public essai::TClassesEssai {
 protected:
  IndisponibilitesConseil() {
    FService = TServiceInvocable::CreerService<TServiceIndisponibiliteConseil>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    auto& conseils = FEssai.Table<TXiConseilDeClasse>();
    // A council's own references do not matter here.
    FConseil = essai::CreerSansControle(conseils, conseils.NouvelArticle());
  }
  Plages DuConseil() {
    auto& table = FEssai.Table<TXiIndisponibiliteConseil>();
    Plages plages;
    for (const uint32_t numero : table.NumerosDeConseil(FConseil))
      plages.push_back({table.Donnees(numero).PlaceDebut, table.Donnees(numero).PlaceFin});
    std::sort(plages.begin(), plages.end());
    return plages;
  }

  TRef<TServiceIndisponibiliteConseil> FService;
  uint32_t FConseil = 0;
};

TEST_F(IndisponibilitesConseil, ACouncilsRangesMergeAndSplit) {
  FService->AjouterAuConseil(FConseil, 1, 3);
  FService->AjouterAuConseil(FConseil, 7, 9);
  FService->AjouterAuConseil(FConseil, 4, 6);
  EXPECT_EQ(DuConseil(), (Plages{{1, 9}}));
  FService->EnleverAuConseil(FConseil, 4, 5);
  EXPECT_EQ(DuConseil(), (Plages{{1, 3}, {6, 9}}));
  EXPECT_THROW(FService->AjouterAuConseil(4242, 1, 2), EExceptionArticleInexistant);
  EXPECT_THROW(FService->EnleverAuConseil(0, 1, 2), EExceptionArticleInexistant);
}

TEST_F(IndisponibilitesConseil, AParticipantsRangesStayApartAndMoveByWholeDays) {
  const TRef<TServiceIndisponibiliteParticipantConseil> participants =
      TServiceInvocable::CreerService<TServiceIndisponibiliteParticipantConseil>(
          FListe, *FImage.Ruz, *FEssai.FBase);
  auto& sessions = FEssai.Table<TXiSessionConseil>();
  const uint32_t session = essai::CreerSansControle(sessions, sessions.NouvelArticle());
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  const uint32_t professeur = essai::CreerSansControle(professeurs, professeurs.NouvelArticle());
  const uint32_t eleveMartin = FEssai.NouvelEleve("Martin");
  participants->AjouterAuParticipantConseil(session, PC_Professeur, professeur, 10, 20);
  participants->AjouterAuParticipantConseil(session, PC_Eleve, eleveMartin, 21, 22);
  participants->EnleverAuParticipantConseil(session, PC_Professeur, professeur, 12, 13);
  auto& table = FEssai.Table<TXiIndisponibiliteParticipantConseil>();
  const auto plages = [&](TypeParticipantConseil AGenre, uint32_t AParticipant) {
    Plages resultat;
    for (const uint32_t numero :
         table.IndisponibilitesDeParticipantDansSession(AParticipant, AGenre, session))
      resultat.push_back({table.Donnees(numero).PlaceDebut, table.Donnees(numero).PlaceFin});
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  };
  EXPECT_EQ(plages(PC_Professeur, professeur), (Plages{{10, 11}, {14, 20}}));
  EXPECT_EQ(plages(PC_Eleve, eleveMartin), (Plages{{21, 22}})) << "another participant";
  const uint32_t eleve =
      table.IndisponibilitesDeParticipantDansSession(eleveMartin, PC_Eleve, session)[0];
  participants->DecalerSurModification(eleve, 0, 6);
  EXPECT_EQ(table.Donnees(eleve).PlaceDebut, 21u);
  participants->DecalerSurModification(eleve, 1, 6);
  EXPECT_EQ(table.Donnees(eleve).PlaceDebut, 15u);
  EXPECT_EQ(table.Donnees(eleve).PlaceFin, 16u);
  EXPECT_THROW(participants->DecalerSurModification(4242, 1, 6), EExceptionArticleInexistant);
  EXPECT_THROW(participants->AjouterAuParticipantConseil(4242, PC_Eleve, eleveMartin, 1, 2),
               EExceptionArticleInexistant);
}

TEST(ServiceMrvIndisponibiliteConseilTable, SlotsOfTheCouncilUnavailabilityService) {
  EnregistrerServiceIndisponibiliteConseil();
  essai::VerifierEmplacements(
      IServiceIndisponibiliteConseil::Table(), "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
      {"CreerSurModele", "Creer", "ModifierPlaces", "ModifierPlacesTableau", "EnleverAuConseil",
       "AjouterAuConseil", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
