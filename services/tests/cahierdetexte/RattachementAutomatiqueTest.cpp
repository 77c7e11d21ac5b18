// The automatic attachment of detached entries to the new timetable: which course takes an
// entry over, which leave it detached, and the trace of a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "services/cahierdetexte/UtilitaireMrv_RattachementCahiersDeTextes.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"

namespace calvane {
namespace {

using essai::Semaine;
using essai::SemainesBaseXiMrv;

enum class Issue { Rattache, ResteDetache, Echec };

// The old course of week 3 (Monday slot 2, Dupont, 4A, room B12, maths) is detached, then
// moved away; the new timetable is what the case adds.
class TScenarioRattachement : public essai::TBaseCahierDeTexteEssai {
 public:
  TScenarioRattachement() {
    ModifierCours(FCours,
                  [](TypeCours& ACours) { ACours.DomaineAppel = SemainesBaseXiMrv(1, 30); });
    FCahier = Cahier(FCours, 3);
    Travail(FCahier, "Exercice 4");
    std::vector<uint32_t> detaches;
    FCahiers->DetacherCDTsDuCours(FCours, Semaine(3), detaches);
    ModifierCours(FCours, [](TypeCours& ACours) { ACours.Place = essai::kLundiBaseXiMrv + 4; });
  }
  // A course of the new timetable like the old one, in maths at the old place for 4A.
  uint32_t NouveauCours(uint32_t AProfesseur) {
    const uint32_t cours =
        FEssai.NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
    FEssai.Lien(cours, TypeGenreRessource::Classe, F4A);
    if (AProfesseur != 0) FEssai.Lien(cours, Professeur, AProfesseur);
    return cours;
  }
  std::vector<uint32_t> Rattacher(const std::vector<uint32_t>& ACahiers) {
    std::vector<uint32_t> echecs;
    FCahiers->RattacherAutomatiquementLesCDTs(ACahiers, SemainesBaseXiMrv(1, 30), echecs);
    return echecs;
  }

  uint32_t FCahier = 0;
};

struct TCasRattachement {
  const char* Nom;
  std::function<uint32_t(TScenarioRattachement&)> Timetable;  // the course expected to take it
  Issue Attendue;
};

TEST(RattachementAutomatique, EachNewTimetableAttachesTheEntryOrLeavesIt) {
  const TCasRattachement cas[] = {
      {"the same course again", [](auto& s) { return s.NouveauCours(s.FDupont); }, Issue::Rattache},
      {"another room",
       [](auto& s) {
         const uint32_t cours = s.NouveauCours(s.FDupont);
         s.FEssai.Lien(cours, Salle, s.FC3);
         return cours;
       },
       Issue::Rattache},
      {"one more class",
       [](auto& s) {
         const uint32_t cours = s.NouveauCours(s.FDupont);
         s.FEssai.Lien(cours, TypeGenreRessource::Classe, s.FEssai.NouvelleClasse("4B"));
         return cours;
       },
       Issue::Echec},
      {"another subject",
       [](auto& s) {
         const uint32_t cours = s.NouveauCours(s.FDupont);
         s.ModifierCours(cours, [&](TypeCours& ACours) {
           ACours.NumeroMatiere = s.FEssai.NouvelleMatiere("Physique");
         });
         return cours;
       },
       Issue::Echec},
      {"another place",
       [](auto& s) {
         const uint32_t cours = s.NouveauCours(s.FDupont);
         s.ModifierCours(cours, [](TypeCours& ACours) { ACours.Place += 1; });
         return cours;
       },
       Issue::Echec},
      {"another teacher", [](auto& s) { return s.NouveauCours(s.FDurant); }, Issue::Echec},
      {"a course that has an entry that week",
       [](auto& s) {
         const uint32_t cours = s.NouveauCours(s.FDupont);
         s.Cahier(cours, 3);
         return cours;
       },
       Issue::ResteDetache},
  };
  for (const TCasRattachement& c : cas) {
    SCOPED_TRACE(c.Nom);
    TScenarioRattachement s;
    const uint32_t cours = c.Timetable(s);
    const std::vector<uint32_t> echecs = s.Rattacher({s.FCahier});
    auto& cahiers = s.Table<TXiCahierDeTexte>();
    switch (c.Attendue) {
      case Issue::Rattache:
        EXPECT_TRUE(echecs.empty());
        EXPECT_EQ(cahiers.NumeroCours(s.FCahier), cours);
        EXPECT_EQ(s.Libelles(s.FCahier), std::vector<std::string>{"Exercice 4"});
        EXPECT_EQ(s.Table<TXiDetachementCDT>().NombreArticles(), 0u);
        break;
      case Issue::ResteDetache:
        EXPECT_TRUE(echecs.empty());
        EXPECT_TRUE(cahiers.EstDetache(s.FCahier));
        EXPECT_TRUE(s.Table<TXiCours>().Donnees(cours).DomaineAppel.Contient(3))
            << "the roll-call weeks are carried over";
        EXPECT_FALSE(s.Table<TXiCours>().Donnees(cours).DomaineAppel.Contient(2))
            << "from the entry's week only";
        break;
      case Issue::Echec:
        EXPECT_EQ(echecs, std::vector<uint32_t>{s.FCahier});
        EXPECT_TRUE(cahiers.EstDetache(s.FCahier));
        break;
    }
  }
}

TEST(RattachementAutomatique, WithTwoTeachersOnlyACourseOfBothQualifies) {
  TScenarioRattachement s;
  auto& ressources = s.Table<TXiRelationDetachementCDTRessource>();
  TypeRelationDetachementCDTRessource durant = ressources.NouvelArticle();
  durant.NumeroDetachementCDT = s.Table<TXiCahierDeTexte>().NumeroDetachementCDT(s.FCahier);
  durant.GenreRessource = Professeur;
  durant.NumeroRessource = s.FDurant;
  durant.DomaineRelation = Semaine(3);
  durant.NumeroMatiere = s.Table<TXiDetachementCDT>().NumeroMatiere(durant.NumeroDetachementCDT);
  ressources.Creer(durant);
  s.NouveauCours(s.FDupont);
  EXPECT_EQ(s.Rattacher({s.FCahier}), std::vector<uint32_t>{s.FCahier});
  const uint32_t deux = s.NouveauCours(s.FDupont);
  s.FEssai.Lien(deux, Professeur, s.FDurant);
  s.ModifierCours(deux,
                  [](TypeCours& ACours) { ACours.ModeRepartition = TypeModeRepartition::Simple; });
  EXPECT_TRUE(s.Rattacher({s.FCahier}).empty());
  EXPECT_EQ(s.Table<TXiCahierDeTexte>().NumeroCours(s.FCahier), deux);
}

TEST(RattachementAutomatique, ACourseCancelledThatWeekServesOnlyWhenNoOtherFits) {
  for (const bool avecAutre : {true, false}) {
    SCOPED_TRACE(avecAutre);
    TScenarioRattachement s;
    const uint32_t annule = s.NouveauCours(s.FDupont);
    const uint32_t autre = avecAutre ? s.NouveauCours(s.FDupont) : 0;
    auto& annulations = s.Table<TXiAnnulationCours>();
    TypeAnnulationCours annulation = annulations.NouvelArticle();
    annulation.NumeroCours = annule;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation = Semaine(3);
    annulations.Creer(annulation);
    EXPECT_TRUE(s.Rattacher({s.FCahier}).empty());
    EXPECT_EQ(s.Table<TXiCahierDeTexte>().NumeroCours(s.FCahier), avecAutre ? autre : annule);
  }
}

TEST(RattachementAutomatique, EntriesThatAreNotDetachedAreIgnored) {
  TScenarioRattachement s;
  const uint32_t attache = s.Cahier(s.FCours, 5);
  EXPECT_TRUE(s.Rattacher({attache}).empty());
  EXPECT_EQ(s.Table<TXiCahierDeTexte>().NumeroCours(attache), s.FCours);
  EXPECT_TRUE(s.Rattacher({}).empty());
}

// A run traced into a data folder at a fixed moment.
class TraceRattachement : public testing::Test {
 protected:
  TraceRattachement() {
    FDossier = std::filesystem::temp_directory_path() /
               ("cdts-auto-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier / "Debug");
  }
  ~TraceRattachement() override { std::filesystem::remove_all(FDossier); }
  std::vector<std::string> Lignes(const std::string& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(flux, ligne);) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      lignes.push_back(ligne);
    }
    return lignes;
  }

  std::filesystem::path FDossier;
  TScenarioRattachement FScenario;
  TDateTime FMaintenant = EncoderDateHeure(2026, 3, 14, 10, 30, 5, 123);
};

TEST_F(TraceRattachement, TheTraceNamesTheBaseAndTheMomentAndListsIdents) {
  const uint32_t ident = FScenario.Table<TXiCahierDeTexte>().Donnees(FScenario.FCahier).Ident;
  std::vector<uint32_t> echecs;
  {
    TUtilitaireMrvRattachementCahiersDeTextes utilitaire(*FScenario.FEssai.FBase, FDossier.string(),
                                                         "Lycee", [this] { return FMaintenant; });
    EXPECT_EQ(utilitaire.FichierTrace(),
              (FDossier / "Debug" / "CDTsAuto_Lycee_140326_103005123.log").string());
    utilitaire.LancerTraitementAuto({FScenario.FCahier}, SemainesBaseXiMrv(1, 30), echecs);
  }
  EXPECT_EQ(echecs, std::vector<uint32_t>{FScenario.FCahier});
  const std::vector<std::string> lignes =
      Lignes((FDossier / "Debug" / "CDTsAuto_Lycee_140326_103005123.log").string());
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[0], "Debut LancerTraitementAuto : 14/03/26 10:30:05:123");
  EXPECT_EQ(lignes[1], "Nombre de CDTs nouvellement détachés : 1");
  EXPECT_EQ(lignes[2], " " + std::to_string(ident));
  EXPECT_EQ(lignes[3], "Fin PreTraitement : 00:00:00:000");
  EXPECT_EQ(lignes[6], "Nombre de CDTs nouvellement détachés non rattachés: 1");
  EXPECT_EQ(lignes[7], " " + std::to_string(ident));
}

TEST_F(TraceRattachement, AnEmptyRunWritesItsFirstLinesAndAFolderThatCannotBeWrittenNoTrace) {
  std::vector<uint32_t> echecs{42};
  {
    TUtilitaireMrvRattachementCahiersDeTextes utilitaire(*FScenario.FEssai.FBase, FDossier.string(),
                                                         "", [this] { return FMaintenant; });
    utilitaire.LancerTraitementAuto({}, SemainesBaseXiMrv(1, 30), echecs);
  }
  EXPECT_TRUE(echecs.empty());
  EXPECT_EQ(Lignes((FDossier / "Debug" / "CDTsAuto__140326_103005123.log").string()),
            (std::vector<std::string>{"Debut LancerTraitementAuto : 14/03/26 10:30:05:123",
                                      "Nombre de CDTs nouvellement détachés : 0", ""}));
  TUtilitaireMrvRattachementCahiersDeTextes sansDossier(*FScenario.FEssai.FBase,
                                                        (FDossier / "absent").string(), "Lycee",
                                                        [this] { return FMaintenant; });
  EXPECT_TRUE(sansDossier.FichierTrace().empty());
  sansDossier.LancerTraitementAuto({FScenario.FCahier}, SemainesBaseXiMrv(1, 30), echecs);
}

}  // namespace
}  // namespace calvane
