/*
 * Tests the reading of an orientations XML text and its loading into a school base, using a base
 * built for each test and real files in a temporary folder. The fixture registers a recording
 * journal in place of a real one and takes row counts before the test body runs, so most expected
 * numbers are differences from that start. Loads go through an IBaseOrientations: either the local
 * one built over the fixture's base, or a wrapper around it that throws when a nature is to be
 * created. Results are then checked on three sides: the returned flag, the rows added and the
 * events journalled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/texte/I_JournalEvenements.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "storage/tables/orientation/LiaisonOrientations.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Two levels; "BAC PRO" has one option under two specialities.
constexpr const char* kFichierOrientations = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORIENTATIONS VERSION="3">
  <NIVEAU Libelle="3E">
    <ORIENTATION Libelle="2NDE GT" Cycle="L" Nature="Passage">
      <SPECIALITE Libelle="Générale">
        <OPTION Libelle="Latin" Libelle2="" Libelle3=""/>
      </SPECIALITE>
    </ORIENTATION>
    <ORIENTATION Libelle="BAC PRO" Cycle="c" Nature="Passage">
      <SPECIALITE Libelle="Commerce">
        <OPTION Libelle="Vente" Libelle2="A" Libelle3="B"/>
      </SPECIALITE>
      <SPECIALITE Libelle="Accueil">
        <OPTION Libelle="Vente" Libelle2="A" Libelle3="B"/>
      </SPECIALITE>
    </ORIENTATION>
    <COMMENTAIRE Libelle="ignoré"/>
  </NIVEAU>
  <NIVEAU Libelle="2NDE">
    <ORIENTATION Libelle="1ERE" Cycle="CL" Nature="Passage"/>
    <ORIENTATION Libelle="BAC PRO" Nature="Réorientation"/>
  </NIVEAU>
</ORIENTATIONS>
)";

// Keeps each event as one text, its parts joined by '|', so a test can compare category, priority
// and start of detail in one go. The integer argument is dropped.
class TJournauxOrientations : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxOrientations, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t,
              const std::string& ADetail, const std::string& AInfos) override {
    Evenements.push_back(ACategorie + "|" + APriorite + "|" + ADetail + "|" + AInfos);
  }
  std::vector<std::string> Evenements;
};

// The local base, refusing the creation of the natures when asked.
class TBaseOrientationsRefusante : public TObjetInterfacable, public virtual IBaseOrientations {
  CALVANE_CLASSE(TBaseOrientationsRefusante, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseOrientations)

 public:
  // Shares the wrapped base rather than copying its rows: forwarded calls act on the same tables
  // the fixture counts, so what was created before a refusal remains visible to Ajoutes.
  explicit TBaseOrientationsRefusante(TRef<IBaseOrientations> ABase) : FBase(std::move(ABase)) {}
  uint32_t NiveauDeLibelle(const std::string& ALibelle) override {
    return FBase->NiveauDeLibelle(ALibelle);
  }
  uint32_t CreerNiveau(const std::string& ALibelle) override {
    return FBase->CreerNiveau(ALibelle);
  }
  uint32_t OrientationDeLibelle(const std::string& ALibelle) override {
    return FBase->OrientationDeLibelle(ALibelle);
  }
  uint32_t CreerOrientation(const std::string& ALibelle, TypeCycle ACycle) override {
    return FBase->CreerOrientation(ALibelle, ACycle);
  }
  uint32_t SpecialiteDOrientation(uint32_t AOrientation, const std::string& ALibelle) override {
    return FBase->SpecialiteDOrientation(AOrientation, ALibelle);
  }
  uint32_t CreerSpecialite(const std::string& ALibelle, uint32_t AOrientation) override {
    return FBase->CreerSpecialite(ALibelle, AOrientation);
  }
  uint32_t OptionDeLibelles(const TypeOptionFichierOrientations& AOption) override {
    return FBase->OptionDeLibelles(AOption);
  }
  uint32_t CreerOption(const TypeOptionFichierOrientations& AOption) override {
    return FBase->CreerOption(AOption);
  }
  bool SpecialiteEtOptionLiees(uint32_t ASpecialite, uint32_t AOption) override {
    return FBase->SpecialiteEtOptionLiees(ASpecialite, AOption);
  }
  void LierSpecialiteOption(uint32_t AOption, uint32_t ASpecialite) override {
    FBase->LierSpecialiteOption(AOption, ASpecialite);
  }
  uint32_t NatureDeLibelle(const std::string& ALibelle) override {
    return FBase->NatureDeLibelle(ALibelle);
  }
  // Lookups of natures are still forwarded, so the refusal strikes only when a load asks for a
  // nature to be created.
  uint32_t CreerNature(const std::string&) override {
    throw Exception("Création refusée par le service");
  }
  void LierOrientationNiveau(uint32_t AOrientation, uint32_t ANiveau, uint32_t ANature) override {
    FBase->LierOrientationNiveau(AOrientation, ANiveau, ANature);
  }

 private:
  TRef<IBaseOrientations> FBase;
};

// FJournaux and FBase are built with the fixture, before SetUp runs, so the base is ready when the
// first counts are taken.
class LiaisonOrientations : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's address goes into the folder name, which keeps fixtures alive at the same time
    // in one process apart.
    FDossier = fs::temp_directory_path() /
               ("calvane_orientations_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(FDossier);
    // Must be paired with the removal in TearDown, otherwise this journal would stay registered
    // for the next test.
    TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(FJournaux);
    // Taken before any load, so rows a new base may already hold do not count as added.
    FAvant = Comptes();
  }
  // GoogleTest also runs this after a failed ASSERT, so the registration and the folder do not
  // outlive a failing test.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    fs::remove_all(FDossier);
  }
  // Each call writes the same file name, so a second call in a test replaces the earlier content
  // under the same path.
  std::string Fichier(const std::string& AContenu) {
    const fs::path chemin = FDossier / "Orientations.xml";
    // The stream is a temporary, closed at the end of this statement, so the content is written
    // out before a load opens the path. Binary mode keeps line ends as given.
    std::ofstream(chemin, std::ios::binary) << AContenu;
    return chemin.string();
  }
  // The count of rows of each table the loading fills, in a fixed order.
  std::vector<uint32_t> Comptes() {
    // The literal vectors in the tests are read by these positions: level, orientation,
    // speciality, option, speciality-option link, nature, orientation-level link. Adding or moving
    // a table means changing those literals and the vectors of seven zeros.
    return {FBase->Table<TXiNiveau>().NombreArticles(),
            FBase->Table<TXiOrientation>().NombreArticles(),
            FBase->Table<TXiSpecialite>().NombreArticles(),
            FBase->Table<TXiOption>().NombreArticles(),
            FBase->Table<TXiRelationSpecialiteOption>().NombreArticles(),
            FBase->Table<TXiNature>().NombreArticles(),
            FBase->Table<TXiRelationOrientationNiveau>().NombreArticles()};
  }

  // The rows the loading added to each table since the start of the test.
  std::vector<uint32_t> Ajoutes() {
    std::vector<uint32_t> ajoutes = Comptes();
    // The counts are unsigned: if a table lost rows, the difference would wrap to a huge number
    // and the comparison would fail.
    for (size_t i = 0; i < ajoutes.size(); ++i) ajoutes[i] -= FAvant[i];
    return ajoutes;
  }

  fs::path FDossier;
  std::vector<uint32_t> FAvant;
  TRef<TJournauxOrientations> FJournaux = Creer<TJournauxOrientations>();
  std::unique_ptr<essai::TBaseMrvEssai> FBase = CreerBaseXi<essai::TBaseMrvEssai>();
};

TEST_F(LiaisonOrientations, LitLesElementsDansLOrdreDuDocument) {
  const std::vector<TypeNiveauFichierOrientations> niveaux =
      LireFichierOrientations(kFichierOrientations);
  // ASSERT rather than EXPECT, since the indexing below would run out of range on a shorter list.
  ASSERT_EQ(niveaux.size(), 2u);
  EXPECT_EQ(niveaux[0].Libelle, "3E");
  // The COMMENTAIRE element in this level is not counted as an orientation.
  ASSERT_EQ(niveaux[0].Orientations.size(), 2u);
  const TypeOrientationFichierOrientations& bacPro = niveaux[0].Orientations[1];
  EXPECT_EQ(bacPro.Libelle, "BAC PRO");
  // The reader keeps the cycle as written, in lower case; turning it into a TypeCycle is a
  // separate step.
  EXPECT_EQ(bacPro.Cycle, "c");
  EXPECT_EQ(bacPro.Nature, "Passage");
  ASSERT_EQ(bacPro.Specialites.size(), 2u);
  EXPECT_EQ(bacPro.Specialites[1].Libelle, "Accueil");
  ASSERT_EQ(bacPro.Specialites[1].Options.size(), 1u);
  EXPECT_EQ(bacPro.Specialites[1].Options[0].Libelle, "Vente");
  EXPECT_EQ(bacPro.Specialites[1].Options[0].Libelle2, "A");
  EXPECT_EQ(bacPro.Specialites[1].Options[0].Libelle3, "B");
  // An absent attribute is empty text.
  EXPECT_EQ(niveaux[1].Orientations[1].Cycle, "");
  EXPECT_TRUE(niveaux[1].Orientations[0].Specialites.empty());
}

TEST_F(LiaisonOrientations, CycleSelonLeTexte) {
  // The whole text must be one letter, in either case. Nothing is trimmed or read by its first
  // letter: " C" and "CL" are both undetermined.
  const struct {
    const char* Texte;
    TypeCycle Cycle;
  } cas[] = {{"C", CycleCourt},       {"c", CycleCourt},       {"L", CycleLong},
             {"l", CycleLong},        {"", CycleIndetermine},  {"CL", CycleIndetermine},
             {"X", CycleIndetermine}, {" C", CycleIndetermine}};
  for (const auto& un : cas)
    EXPECT_EQ(CycleDepuisTexteOrientations(un.Texte), un.Cycle) << '"' << un.Texte << '"';
}

TEST_F(LiaisonOrientations, TexteHostileRefuseAvantToutParcours) {
  std::string profond = "<ORIENTATIONS>";
  for (int i = 0; i < 500; ++i) profond += "<NIVEAU>";
  std::string nombreux = "<ORIENTATIONS><NIVEAU Libelle=\"n\">";
  // The bound is inclusive, so this makes one ORIENTATION more than the limit, besides the root
  // and the level.
  for (size_t i = 0; i <= kNombreMaxElementsOrientations; ++i) nombreux += "<ORIENTATION/>";
  nombreux += "</NIVEAU></ORIENTATIONS>";
  // The "trop grand" text is well formed; its padding alone equals the size limit, and the 29
  // characters of the two root tags take it over.
  const struct {
    const char* Nom;
    std::string Texte;
  } cas[] = {{"pas du XML", "ceci n'est pas du XML"},
             {"non fermé", "<ORIENTATIONS><NIVEAU Libelle=\"3E\">"},
             {"autre racine", "<ORIENTATION Libelle=\"x\"/>"},
             {"vide", ""},
             {"trop profond", profond},
             {"trop grand", "<ORIENTATIONS>" + std::string(kTailleMaxFichierOrientations, ' ') +
                                "</ORIENTATIONS>"},
             {"trop d'éléments", nombreux}};
  for (const auto& un : cas) EXPECT_THROW(LireFichierOrientations(un.Texte), Exception) << un.Nom;
}

TEST_F(LiaisonOrientations, CreeCeQuiManqueUneFoisSeulement) {
  const TRef<IBaseOrientations> base = CreerBaseOrientationsLocale(*FBase);
  EXPECT_TRUE(ChargerFichierOrientations(Fichier(kFichierOrientations), *base));
  // Levels 3E and 2NDE; orientations 2NDE GT, BAC PRO, 1ERE; specialities
  // Générale, Commerce, Accueil; options Latin and Vente; three
  // speciality-option links; natures Passage and Réorientation; four
  // orientation-level links.
  const std::vector<uint32_t> attendus{2, 3, 3, 2, 3, 2, 4};
  // BAC PRO stands under both levels, which gives three orientations but four orientation-level
  // links.
  EXPECT_EQ(Ajoutes(), attendus);

  auto& orientations = FBase->Table<TXiOrientation>();
  const auto cycle = [&](const char* ALibelle) {
    return orientations.Donnees(orientations.OrientationDeLibelle(ALibelle)).Cycle;
  };
  // The file gives BAC PRO the cycle "c" under 3E and none under 2NDE; the second occurrence must
  // not reset it to undetermined.
  EXPECT_EQ(cycle("BAC PRO"), CycleCourt);
  EXPECT_EQ(cycle("2NDE GT"), CycleLong);
  EXPECT_EQ(cycle("1ERE"), CycleIndetermine);
  // One option "Vente", linked to both specialities of BAC PRO.
  auto& options = FBase->Table<TXiOption>();
  const uint32_t vente = options.OptionDeTextes("Vente", "A", "B");
  // Zero is the number for "not found"; without this check the loop below would search for links
  // to no option.
  ASSERT_NE(vente, 0u);
  auto& specialites = FBase->Table<TXiSpecialite>();
  const uint32_t bacPro = orientations.OrientationDeLibelle("BAC PRO");
  auto& liens = FBase->Table<TXiRelationSpecialiteOption>();
  std::vector<uint32_t> specialitesDeVente;
  for (const uint32_t numero : liens.ListeNumeros())
    if (liens.Donnees(numero).NumeroOption == vente)
      specialitesDeVente.push_back(liens.Donnees(numero).NumeroSpecialite);
  // Comparing vectors also checks number and order: exactly two links, Commerce first as in the
  // file.
  EXPECT_EQ(
      specialitesDeVente,
      (std::vector<uint32_t>{specialites.SpecialiteDOrientationEtLibelle(bacPro, "Commerce"),
                             specialites.SpecialiteDOrientationEtLibelle(bacPro, "Accueil")}));

  // A second load finds everything.
  EXPECT_TRUE(ChargerFichierOrientations(Fichier(kFichierOrientations), *base));
  // Still measured from SetUp, so equal totals mean the second load added no row.
  EXPECT_EQ(Ajoutes(), attendus);
  EXPECT_TRUE(FJournaux->Evenements.empty());
}

// A missing file and a malformed one both return false, but only the malformed one leaves an
// event.
TEST_F(LiaisonOrientations, FichierAbsentNeChangeRienNiNeJournalise) {
  const TRef<IBaseOrientations> base = CreerBaseOrientationsLocale(*FBase);
  EXPECT_FALSE(ChargerFichierOrientations((FDossier / "absent.xml").string(), *base));
  EXPECT_EQ(Ajoutes(), std::vector<uint32_t>(7, 0));
  EXPECT_TRUE(FJournaux->Evenements.empty());
}

// A failure is no longer silent: the journal names the file and the error,
// and the base keeps only what was created before it.
TEST_F(LiaisonOrientations, EchecJournaliseAvecLeFichierEtLErreur) {
  const TRef<IBaseOrientations> locale = CreerBaseOrientationsLocale(*FBase);
  const std::string malforme = Fichier("<ORIENTATIONS><NIVEAU Libelle=\"3E\">");
  EXPECT_FALSE(ChargerFichierOrientations(malforme, *locale));
  // The text opens level 3E before breaking off, yet no level is created: the whole text is parsed
  // before the base is touched.
  EXPECT_EQ(Ajoutes(), std::vector<uint32_t>(7, 0));
  ASSERT_EQ(FJournaux->Evenements.size(), 1u);
  // rfind with position 0 looks only at the start, so this is a prefix test; the error text after
  // " : " is left free.
  EXPECT_EQ(FJournaux->Evenements[0].rfind("Base|Anomalie|" + malforme + " : ", 0), 0u)
      << FJournaux->Evenements[0];

  // The nature of the first orientation is refused: its level, its
  // speciality and its option stay, the rest of the file is not loaded.
  const TRef<IBaseOrientations> refusante = Creer<TBaseOrientationsRefusante>(locale);
  // Same path as malforme, now with valid content.
  const std::string fichier = Fichier(kFichierOrientations);
  EXPECT_FALSE(ChargerFichierOrientations(fichier, *refusante));
  // Traced on the file: 3E, 2NDE GT, Générale, Latin and the link between the last two, then the
  // refusal of "Passage", so no nature and no orientation-level link.
  const std::vector<uint32_t> partiel{1, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(Ajoutes(), partiel);
  // The journal is not emptied between the loads: one event for each failure.
  ASSERT_EQ(FJournaux->Evenements.size(), 2u);
  EXPECT_NE(FJournaux->Evenements[1].find(fichier), std::string::npos);
  EXPECT_NE(FJournaux->Evenements[1].find("Création refusée par le service"), std::string::npos)
      << FJournaux->Evenements[1];
}

TEST_F(LiaisonOrientations, GestionnaireSeulementSurTableVide) {
  const std::string fichier = Fichier(kFichierOrientations);
  TGestionnaireArticlesInitiauxOrientation gestionnaire(*FBase, fichier);
  // The table is in fact empty here, yet nothing is loaded: the number passed in decides, not the
  // table's content.
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(FBase->Table<TXiOrientation>().NombreArticles(), 0u);
  gestionnaire.InitialiserArticlesParDefaut(0);
  // An absolute count, not a difference: the previous check showed the table at zero, and the file
  // holds three distinct orientations.
  EXPECT_EQ(FBase->Table<TXiOrientation>().NombreArticles(), 3u);
}

}  // namespace
}  // namespace calvane
