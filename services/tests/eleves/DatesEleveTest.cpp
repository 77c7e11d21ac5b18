// A pupil's entry date: an earlier entry with repercussion reaches the first class back to it,
// a later one leaves no class before it, and an entry later than the first grade moves back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

class DatesEleve : public essai::TClassesEssai {
 protected:
  DatesEleve() {
    const TRef<essai::TProxyRessourcesEleveEssai> proxy =
        Creer<essai::TProxyRessourcesEleveEssai>();
    proxy->SetImplementation(FRessources);
    FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, proxy);
    FEleve = FEssai.NouvelEleve("Martin");
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    TypeEleve ligne = Eleve();
    ligne.DateEntreeEtablissement = FRentree;
    FEssai.Table<TXiEleve>().Modifier(FEleve, ligne);
  }
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  void Note(TDateTime ADate, uint16_t ANote) {
    if (FService == 0) {
      auto& services = FEssai.Table<TXiService>();
      TypeService service = services.NouvelArticle();
      service.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "DURAND");
      service.NumeroMatiere = FEssai.NouvelleMatiere("Histoire");
      service.NumeroClasse = FClasse;
      FService = services.Creer(service);
    }
    auto& devoirs = FEssai.Table<TXiDevoir>();
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = FService;
    devoir.DateDevoir = ADate;
    const uint32_t numero = devoirs.Creer(devoir);
    FEssai.Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, ANote, FEleve, numero});
  }

  const TDateTime FRentree = EncoderDate(2025, 9, 1);
  TRef<essai::TRessourcesEleveEssai> FRessources = Creer<essai::TRessourcesEleveEssai>();
  uint32_t FEleve = 0;
  uint32_t FService = 0;
};

TEST_F(DatesEleve, AnEarlierEntryReachesTheFirstClassBackOnlyWhenAsked) {
  const TDateTime avant = EncoderDate(2025, 8, 25);
  FEleves->ModifierDateEntreeEtablissement(FEleve, avant, false);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, avant);
  EXPECT_TRUE(FRessources->Appels.empty()) << "without repercussion the memberships stay";

  FEleves->ModifierDateEntreeEtablissement(FEleve, FRentree, false);
  FRessources->Appels.clear();
  FEleves->ModifierDateEntreeEtablissement(FEleve, avant, true);
  ASSERT_EQ(FRessources->Appels.size(), 1u) << "the pupil is in no class part";
  const auto& appel = FRessources->Appels[0];
  EXPECT_EQ(appel.Operation, "Classe");
  EXPECT_EQ(appel.Ressource, FClasse);
  EXPECT_EQ(appel.Debut, avant);
  EXPECT_EQ(appel.Fin, FRentree - 1);
  EXPECT_TRUE(appel.Partiel);
}

TEST_F(DatesEleve, ALaterEntryLeavesNoClassBeforeIt) {
  const TDateTime apres = EncoderDate(2025, 10, 6);
  FEleves->ModifierDateEntreeEtablissement(FEleve, apres, true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, apres);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  const auto& appel = FRessources->Appels[0];
  EXPECT_EQ(appel.Operation, "Classe");
  EXPECT_EQ(appel.Ressource, 0u);
  EXPECT_EQ(appel.Debut, 0);
  EXPECT_EQ(appel.Fin, apres - 1);
  EXPECT_FALSE(appel.Partiel);
}

TEST_F(DatesEleve, AnEntryAfterTheFirstGradeMovesBackToIt) {
  const TDateTime note = EncoderDate(2025, 9, 15);
  Note(EncoderDate(2025, 9, 22), 12);
  Note(note, 14);
  FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true);
  EXPECT_EQ(Eleve().DateEntreeEtablissement, note);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Fin, note - 1);
}

TEST_F(DatesEleve, AMissingPupilIsRefusedAndARefusedMoveChangesNothing) {
  EXPECT_THROW(FEleves->ModifierDateEntreeEtablissement(4242, FRentree, true),
               EExceptionArticleInexistant);
  FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, nullptr);
  EXPECT_ANY_THROW(
      FEleves->ModifierDateEntreeEtablissement(FEleve, EncoderDate(2025, 10, 6), true));
  EXPECT_EQ(Eleve().DateEntreeEtablissement, FRentree);
}

}  // namespace
}  // namespace calvane
