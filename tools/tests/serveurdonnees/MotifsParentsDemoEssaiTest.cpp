#include <gtest/gtest.h>

#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/MotifsParentsDemoEssai.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane {
namespace {

// The web members' genres of a pupil and of a parent.
constexpr int64_t KEleve = 4;
constexpr int64_t KParent = 5;

// An entry in clear of the user of that row and genre, naming an absence and a motive.
boost::json::object Saisie(int64_t AUtilisateur, int64_t AGenre, const std::string& AAbsence,
                           const std::string& AMotif) {
  return boost::json::object{
      {"donnees", boost::json::object{{"Absence", boost::json::object{{"N", AAbsence}, {"G", 13}}},
                                      {"MotifParent", boost::json::object{{"N", AMotif}}}}},
      {"InfosSaisie",
       boost::json::object{{"Utilisateur", boost::json::object{{"N", std::to_string(AUtilisateur)},
                                                               {"G", AGenre}}}}}};
}

class MotifParentDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    // Made once: the base is the program's, and a motive's label is its own.
    static const uint32_t motif = [this] {
      TypeMotifAbsenceEleve malade;
      malade.Libelle = "Malade";
      malade.Recevable = true;
      return TableDeBase<TXiMotifAbsenceEleve>(*FBase).Creer(malade);
    }();
    FMotif = motif;
  }
  // An absence of Léa, the pupil of row 1 whose father is the parent of row 1, on its own slots.
  uint32_t Absence(bool AReglee) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = 1;
    absence.PlaceDebut = absence.PlaceFin = ++FPlace;
    absence.Reglee = AReglee;
    return absences.Creer(absence);
  }
  // The absence as an entry names it: by its Ident, which its row number need not be once rows
  // were removed.
  std::string IdentAbsence(uint32_t AAbsence) {
    return std::to_string(TableDeBase<TXiAbsenceEleve>(*FBase).IdentDeNumero(AAbsence));
  }
  uint32_t MotifParent(uint32_t AAbsence) {
    return TableDeBase<TXiAbsenceEleve>(*FBase).Donnees(AAbsence).NumeroMotifParent;
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FMotif = 0;
  static inline uint32_t FPlace = 4000;
};

// The father's reason is taken and told to the clients as the absence's change.
TEST_F(MotifParentDemo, TheParentsReasonIsTakenForHisChildsAbsence) {
  const uint32_t absence = Absence(false);
  const auto commandes =
      AppliquerMotifParentDemo(Saisie(1, KParent, IdentAbsence(absence), std::to_string(FMotif)));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 1u);
  EXPECT_EQ(MotifParent(absence), FMotif);
}

// An entry of no parent, or naming no absence or no motive of the base, is refused and changes
// nothing.
TEST_F(MotifParentDemo, AnEntryThatNamesNoParentAbsenceOrMotiveIsRefused) {
  const uint32_t absence = Absence(false);
  const uint32_t avant = MotifParent(absence);
  const std::string numero = IdentAbsence(absence);
  const std::string motif = std::to_string(FMotif);
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {{"élève", Saisie(1, KEleve, numero, motif)},
               {"parent inconnu", Saisie(999, KParent, numero, motif)},
               {"absence inconnue", Saisie(1, KParent, "999999", motif)},
               {"aucune absence", Saisie(1, KParent, "", motif)},
               {"motif inconnu", Saisie(1, KParent, numero, "999999")},
               {"aucun utilisateur",
                boost::json::object{{"donnees", Saisie(1, KParent, numero, motif).at("donnees")}}}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerMotifParentDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(MotifParent(absence), avant) << cas.Cas;
  }
}

// Once the school has settled the absence, the parents' reason no longer changes it: the entry
// is taken and tells no change.
TEST_F(MotifParentDemo, ASettledAbsenceKeepsItsReason) {
  const uint32_t absence = Absence(true);
  const uint32_t avant = MotifParent(absence);
  const auto commandes =
      AppliquerMotifParentDemo(Saisie(1, KParent, IdentAbsence(absence), std::to_string(FMotif)));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_TRUE(commandes->empty());
  EXPECT_EQ(MotifParent(absence), avant);
}

// An entry naming a lateness (its genre on the page's event) in clear.
boost::json::object SaisieRetard(int64_t AUtilisateur, int64_t AGenreEvenement,
                                 const std::string& ARetard, const std::string& AMotif) {
  boost::json::object saisie = Saisie(AUtilisateur, KParent, ARetard, AMotif);
  saisie["donnees"].as_object()["Absence"].as_object()["G"] = AGenreEvenement;
  return saisie;
}

// The base's lateness reasons hold "Bus", which a parent may give.
class MotifParentRetardDemo : public MotifParentDemo {
 protected:
  void SetUp() override {
    MotifParentDemo::SetUp();
    // Made once: the base is the program's.
    static const uint32_t motif = [this] {
      auto& motifs = TableDeBase<TXiMotifRetard>(*FBase);
      if (motifs.GetMotifNonEncoreConnu() == 0) {
        TypeMotifRetard inconnu = motifs.NouvelArticle();
        inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
        inconnu.Libelle = "Motif non encore connu";
        motifs.Creer(inconnu);
      }
      TypeMotifRetard transport = motifs.NouvelArticle();
      transport.Libelle = "Bus";
      transport.ADispositionParents = true;
      return motifs.Creer(transport);
    }();
    FMotif = motif;
  }
  // A lateness of Léa, not yet settled, its reason not yet known, on a slot of its own.
  uint32_t Retard() {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = 1;
    retard.Place = ++FPlace;
    retard.Duree = 5;
    return retards.Creer(retard);
  }
  std::string IdentRetard(uint32_t ARetard) {
    return std::to_string(TableDeBase<TXiRetard>(*FBase).IdentDeNumero(ARetard));
  }
  uint32_t MotifParentRetard(uint32_t ARetard) {
    return TableDeBase<TXiRetard>(*FBase).Donnees(ARetard).NumeroMotifParent;
  }
};

// The father's reason for a lateness is taken among the lateness reasons and told to the
// clients as the lateness's change.
TEST_F(MotifParentRetardDemo, TheParentsReasonIsTakenForHisChildsLateness) {
  const uint32_t retard = Retard();
  const auto commandes =
      AppliquerMotifParentDemo(SaisieRetard(1, 14, IdentRetard(retard), std::to_string(FMotif)));
  ASSERT_TRUE(commandes.has_value());
  EXPECT_EQ(commandes->size(), 1u);
  EXPECT_EQ(MotifParentRetard(retard), FMotif);
}

// An event of another genre, a reason that is no lateness reason, a lateness the base does not
// have or an entry of no parent is refused and changes nothing.
TEST_F(MotifParentRetardDemo, AnEntryThatNamesNoLatenessOrReasonIsRefused) {
  const uint32_t retard = Retard();
  const uint32_t avant = MotifParentRetard(retard);
  const std::string numero = IdentRetard(retard);
  const std::string motif = std::to_string(FMotif);
  boost::json::object eleve = SaisieRetard(1, 14, numero, motif);
  eleve["InfosSaisie"].as_object()["Utilisateur"].as_object()["G"] = KEleve;
  const struct {
    const char* Cas;
    boost::json::object Saisie;
  } refus[] = {{"autre genre", SaisieRetard(1, 41, numero, motif)},
               {"raison inconnue", SaisieRetard(1, 14, numero, "999999")},
               {"retard inconnu", SaisieRetard(1, 14, "999999", motif)},
               {"parent inconnu", SaisieRetard(999, 14, numero, motif)},
               {"élève", eleve}};
  for (const auto& cas : refus) {
    EXPECT_FALSE(AppliquerMotifParentDemo(cas.Saisie).has_value()) << cas.Cas;
    EXPECT_EQ(MotifParentRetard(retard), avant) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
