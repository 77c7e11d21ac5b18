#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/formatage/DateHeure.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/AppelDemoEssai.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/tests/BaseDemoPreparee.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

// Léa, the pupil of row 1, on DUPONT's Monday lesson of 08:00 of the sixth week.
constexpr uint32_t KLea = 1;
const char* const KDateLecon = "05/10/2026 08:00:00";

class AppelDemo : public essai::TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& cours = TableDeBase<TXiCours>(*FBase);
    FLundi = essai::LeconDuLundiDemo(*FBase, FDupont);
    ASSERT_NE(FLundi, 0u);
    // Made once, the base being the program's: the lateness motive that a new lateness waits
    // with, which the school-life part of the base would have.
    static const bool motif = [this] {
      auto& motifs = TableDeBase<TXiMotifRetard>(*FBase);
      if (motifs.GetMotifNonEncoreConnu() != 0) return true;
      TypeMotifRetard inconnu = motifs.NouvelArticle();
      inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
      inconnu.Libelle = "Motif non encore connu";
      return motifs.Creer(inconnu) != 0;
    }();
    ASSERT_TRUE(motif);
    bool valide = false;
    const int32_t semaine = ParametresDeBase<TParametresAnnee>(*FBase).NumeroSemaineDeDate(
        std::floor(EncoderDateHeure(2026, 10, 5)), valide);
    ASSERT_TRUE(valide);
    ASSERT_TRUE(cours.Donnees(FLundi).DomaineCours.Contient(semaine));
    FPremiere =
        FBase->Requetes<TRequetesPlaces>()->PlaceAnnee(cours.Donnees(FLundi).Place, semaine);
    FDerniere = FPremiere + std::max<uint32_t>(cours.Donnees(FLundi).Duree, 1) - 1;
  }

  // DUPONT's roll call of the lesson with Léa's line, its rows named by their Ident.
  boost::json::object Appel(boost::json::object ALigne) const {
    ALigne["N"] = std::to_string(TableDeBase<TXiEleve>(*FBase).IdentDeNumero(KLea));
    ALigne["G"] = essai::KGenreEleveDemo;
    return essai::SaisieEnClair(
        FDupont, KGenreEnseignant,
        boost::json::object{
            {"Cours",
             boost::json::object{
                 {"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FLundi))}}},
            {"Date", boost::json::object{{"_T", 7}, {"V", KDateLecon}}},
            {"ListeEleves", boost::json::array{std::move(ALigne)}}});
  }
  TXiRetard& Retards() const { return TableDeBase<TXiRetard>(*FBase); }
  // Léa's latenesses within the lesson.
  std::vector<uint32_t> RetardsDeLaLecon() const {
    return Retards().RetardsDEleveEntrePlaces(KLea, FPremiere, FDerniere);
  }
  bool AbsenteALaLecon() const {
    return !TableDeBase<TXiAbsenceEleve>(*FBase)
                .AbsencesDEleveSurPlaces(KLea, FPremiere, FDerniere)
                .empty();
  }

  uint32_t FLundi = 0;
  uint32_t FPremiere = 0;
  uint32_t FDerniere = 0;
};

// What the stand-in tells the clients of Léa's lateness.
enum class TRapportRetard { Refus, Rien, Creation, Modification, Suppression };

// The teacher marks Léa late with the school's default duration, changes the duration, sends the
// same again (which changes nothing: a lateness is not toggled off by its repeat), marks her
// absent (the lateness goes first), late again (the absence goes first) and not late; each
// lateness made, changed or removed is told to the clients as the lateness table's command.
// Hostile lines change nothing.
TEST_F(AppelDemo, ALatenessIsSetChangedAndRemovedFromThePupilsLineAndToldToTheClients) {
  const uint32_t defaut = ParametresDeBase<TParametresAbsenceEleve>(*FBase).GetDureeRetardDefaut();
  ASSERT_GT(defaut, 0u);
  ASSERT_TRUE(RetardsDeLaLecon().empty());
  ASSERT_FALSE(AbsenteALaLecon());
  const struct {
    const char* Nom;
    boost::json::object Ligne;
    TRapportRetard Rapport;
    std::optional<uint32_t> Duree;  // Léa's lateness afterwards, when she has one
    bool Absente;
  } etapes[] = {
      {"en retard, duree de l'etablissement",
       {{"Absent", false}, {"Retard", true}},
       TRapportRetard::Creation,
       defaut,
       false},
      {"duree changee",
       {{"Retard", true}, {"DureeRetard", 12}},
       TRapportRetard::Modification,
       12,
       false},
      {"meme retard",
       {{"Absent", false}, {"Retard", true}, {"DureeRetard", 12}},
       TRapportRetard::Rien,
       12,
       false},
      {"absente et en retard",
       {{"Absent", true}, {"Retard", true}},
       TRapportRetard::Refus,
       12,
       false},
      {"duree nulle", {{"Retard", true}, {"DureeRetard", 0}}, TRapportRetard::Refus, 12, false},
      {"duree de plus d'un jour",
       {{"Retard", true}, {"DureeRetard", KDureeMaxRetardAppelDemo + 1}},
       TRapportRetard::Refus,
       12,
       false},
      {"retard d'un autre type", {{"Retard", 5}}, TRapportRetard::Refus, 12, false},
      {"ni absence ni retard", {{"DureeRetard", 5}}, TRapportRetard::Refus, 12, false},
      {"absente",
       {{"Absent", true}, {"Retard", false}},
       TRapportRetard::Suppression,
       std::nullopt,
       true},
      {"en retard apres l'absence",
       {{"Absent", false}, {"Retard", true}, {"DureeRetard", 7}},
       TRapportRetard::Creation,
       7,
       false},
      {"plus en retard", {{"Retard", false}}, TRapportRetard::Suppression, std::nullopt, false},
  };
  for (const auto& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    const std::vector<uint32_t> avant = RetardsDeLaLecon();
    std::optional<std::vector<uint8_t>> suppression;
    if (!avant.empty())
      suppression = CommandeArticleDemo(Retards(), TRuzXiClientServeur_::kSuppression, avant[0]);
    const auto commandes = AppliquerAppelDemo(Appel(etape.Ligne));
    const std::vector<uint32_t> apres = RetardsDeLaLecon();
    ASSERT_EQ(apres.size(), etape.Duree ? 1u : 0u);
    EXPECT_EQ(AbsenteALaLecon(), etape.Absente);
    if (etape.Duree) {
      const TypeRetard& retard = Retards().Donnees(apres[0]);
      EXPECT_EQ(retard.Duree, *etape.Duree);
      EXPECT_EQ(retard.Place, FPremiere);
      EXPECT_EQ(retard.NumeroProfesseur, FDupont);
      EXPECT_TRUE(TableDeBase<TXiMotifRetard>(*FBase).EstMotifNonEncoreConnu(retard.NumeroMotif));
    }
    if (etape.Rapport == TRapportRetard::Refus) {
      EXPECT_FALSE(commandes.has_value());
      EXPECT_EQ(apres, avant);
      continue;
    }
    ASSERT_TRUE(commandes.has_value());
    const auto contient = [&](const std::optional<std::vector<uint8_t>>& ACommande) {
      return ACommande &&
             std::find(commandes->begin(), commandes->end(), *ACommande) != commandes->end();
    };
    switch (etape.Rapport) {
      case TRapportRetard::Rien:
        EXPECT_TRUE(commandes->empty());
        EXPECT_EQ(apres, avant);
        break;
      case TRapportRetard::Creation:
        EXPECT_TRUE(avant.empty());
        EXPECT_TRUE(
            contient(CommandeArticleDemo(Retards(), TRuzXiClientServeur_::kCreation, apres[0])));
        break;
      case TRapportRetard::Modification:
        EXPECT_EQ(apres, avant);
        EXPECT_TRUE(contient(
            CommandeArticleDemo(Retards(), TRuzXiClientServeur_::kModification, apres[0])));
        break;
      case TRapportRetard::Suppression:
        ASSERT_EQ(avant.size(), 1u);
        EXPECT_TRUE(contient(suppression));
        break;
      case TRapportRetard::Refus:
        break;
    }
  }
}

// The teacher sends Léa to the infirmary: she gets a visit over the lesson's slots, told to the
// clients as the visit table's creation; the same again changes nothing; called back, her visit
// goes, told as its deletion. Lines that have her in two places at once, or say it with another
// type, change nothing.
TEST_F(AppelDemo, APupilSentToTheInfirmaryGetsAVisitOverTheLessonUntilCalledBack) {
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  TRequetesPlaces* places = FBase->Requetes<TRequetesPlaces>();
  const TDateTime debut = places->DateHeureDePlace(FPremiere, false);
  const TDateTime fin = places->DateHeureDePlace(FDerniere, true);
  const auto pendant = [&] { return passages.PassagesDEleveChevauchant(KLea, debut, fin); };
  ASSERT_TRUE(pendant().empty());
  const struct {
    const char* Nom;
    boost::json::object Ligne;
    bool Refus;
    bool Visite;  // Léa has a visit during the lesson afterwards
    bool Change;  // the entry tells the clients of it
  } etapes[] = {
      {"absente et a l'infirmerie",
       {{"Absent", true}, {"PassageInfirmerie", true}},
       true,
       false,
       false},
      {"en retard et a l'infirmerie",
       {{"Retard", true}, {"PassageInfirmerie", true}},
       true,
       false,
       false},
      {"infirmerie d'un autre type", {{"PassageInfirmerie", "oui"}}, true, false, false},
      {"a l'infirmerie", {{"PassageInfirmerie", true}}, false, true, true},
      {"encore a l'infirmerie",
       {{"Absent", false}, {"PassageInfirmerie", true}},
       false,
       true,
       false},
      {"revenue", {{"PassageInfirmerie", false}}, false, false, true},
      {"pas partie", {{"PassageInfirmerie", false}}, false, false, false},
  };
  for (const auto& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    const std::vector<uint32_t> avant = pendant();
    std::optional<std::vector<uint8_t>> suppression;
    if (!avant.empty())
      suppression = CommandeArticleDemo(passages, TRuzXiClientServeur_::kSuppression, avant[0]);
    const auto commandes = AppliquerAppelDemo(Appel(etape.Ligne));
    const std::vector<uint32_t> apres = pendant();
    ASSERT_EQ(apres.size(), etape.Visite ? 1u : 0u);
    EXPECT_FALSE(AbsenteALaLecon());
    if (etape.Refus) {
      EXPECT_FALSE(commandes.has_value());
      continue;
    }
    ASSERT_TRUE(commandes.has_value());
    if (!etape.Change) {
      EXPECT_TRUE(commandes->empty());
      EXPECT_EQ(apres, avant);
      continue;
    }
    const std::optional<std::vector<uint8_t>> attendue =
        etape.Visite ? CommandeArticleDemo(passages, TRuzXiClientServeur_::kCreation, apres[0])
                     : suppression;
    ASSERT_TRUE(attendue.has_value());
    EXPECT_NE(std::find(commandes->begin(), commandes->end(), *attendue), commandes->end());
    if (etape.Visite) {
      const TypePassageInfirmerie& visite = passages.Donnees(apres[0]);
      EXPECT_EQ(visite.HeureDepart, debut);
      EXPECT_EQ(visite.HeureRetour, fin);
    }
  }
}

}  // namespace
}  // namespace calvane
