// Progressions: one per teaching service's teachers, level and subject; deletion per teacher;
// folders kept in rank order; the hand-out of a folder's elements to a course and week; the
// official curricula read from a file of our own.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "services/cahierdetexte/ProgrammesOfficiels.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Runs the progression, folder, element-link and homework services against a test base inherited
// from the fixture, then reads the tables back to check what they wrote. The constructor makes one
// level and one progression, and the helpers build folders in that progression. Folder lists are
// read as "rank title" strings, so a single comparison checks order, stored ranks and titles
// together. GoogleTest builds a new fixture for each test, which is why tests can compare exact
// row counts. The curriculum reader also has two tests of its own that need no base.
class Progressions : public testing::Test, public essai::TBaseCahierDeTexteEssai {
 protected:
  // The level has to exist first, because Progression() passes FNiveau to the service and would
  // otherwise pass 0. The class F4A is attached to it so that a service that names only its class
  // can still lead to the level.
  Progressions() {
    auto& niveaux = Table<TXiNiveau>();
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "4EME";
    FNiveau = niveaux.Creer(niveau);
    // The row is read, changed in one field and written back whole, so the class keeps its other
    // values.
    TypeClasse classe = Table<TXiClasse>().Donnees(F4A);
    classe.NumeroNiveau = FNiveau;
    Table<TXiClasse>().Modifier(F4A, classe);
    FProgression = Progression({FDupont});
  }
  // The first teacher creates the progression and the others are linked to it with false, which
  // leaves the first as its only owner; the deletion test relies on that. The list must hold at
  // least one teacher, since front() on an empty vector is undefined.
  uint32_t Progression(const std::vector<uint32_t>& AProfesseurs) {
    uint32_t progression = 0;
    FProgressions->CreerDeProfesseur(AProfesseurs.front(), "Maths 4e", FNiveau, FMaths, "", false,
                                     progression);
    for (size_t i = 1; i < AProfesseurs.size(); ++i) {
      uint32_t lien = 0;
      FProfesseursProgressions->Creer(progression, AProfesseurs[i], false, lien);
    }
    return progression;
  }
  // A father of 0 means a root folder, which is given the highest rank of the progression plus
  // one: after ranks 1 and 2 it gets 3. For a sub-folder no rank is passed, and the service places
  // it after its siblings.
  uint32_t Dossier(const std::string& ATitre, uint32_t APere = 0) {
    uint32_t dossier = 0;
    if (APere == 0)
      FDossiers->Creer(FProgression, ATitre,
                       Table<TXiDossierProgression>().OrdreMaximum(FProgression) + 1, dossier);
    else
      FDossiers->CreerDePere(FProgression, ATitre, APere, dossier);
    return dossier;
  }
  // The number shown is the stored rank, not the position in the list, so a gap stays visible:
  // ranks 3 and 5 print as 3 and 5. Only the fixture's own progression is read.
  std::vector<std::string> Racines() {
    std::vector<std::string> titres;
    for (const uint32_t dossier : Table<TXiDossierProgression>().DossiersRacines(FProgression))
      titres.push_back(std::to_string(Table<TXiDossierProgression>().Donnees(dossier).Ordre) + " " +
                       Table<TXiDossierProgression>().Donnees(dossier).Titre);
    return titres;
  }
  // A sub-folder's rank is held by the link to its father, whereas a root folder's is on the
  // folder row. The title still comes from the folder, reached through the link's NumeroFils.
  std::vector<std::string> SousDossiers(uint32_t APere) {
    std::vector<std::string> titres;
    auto& liens = Table<TXiRelationDossierProgression>();
    for (const uint32_t lien : liens.RelationsDePere(APere))
      titres.push_back(
          std::to_string(liens.Donnees(lien).Ordre) + " " +
          Table<TXiDossierProgression>().Donnees(liens.Donnees(lien).NumeroFils).Titre);
    return titres;
  }
  // CALVANE_TEST_DATA is a macro expected from the build. An unreadable file gives a curriculum
  // without levels rather than an error, so a wrong path shows up as empty lists in the test that
  // calls this.
  static TProgrammesOfficiels Programmes() {
    return TProgrammesOfficiels::LireFichier(std::string(CALVANE_TEST_DATA) + "/Programmes.xml");
  }

  uint32_t FNiveau = 0;
  // Dossier() and Racines() work on this progression even in a test that has created another one;
  // folders for the other must be made through FDossiers directly.
  uint32_t FProgression = 0;
};

TEST_F(Progressions, ADefaultProgressionPerServiceIsMadeOnceWithEveryTeacherOwner) {
  auto& services = Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = FMaths;
  // Durant has no progression yet: the fixture's one, for the same level and subject, is Dupont's.
  service.NumeroProfesseur = FDurant;
  service.NumeroClasse = F4A;
  const uint32_t numero = services.Creer(service);
  uint32_t premiere = 0, seconde = 0;
  FProgressions->CreerParDefautDeService(numero, premiere);
  // The result variable starts at 0, and a 0 after the call means that nothing was created.
  FProgressions->CreerParDefautDeService(numero, seconde);
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(seconde, 0u) << "the second call finds the first";
  // The service row is given no level here. "4EME" is the level of its class F4A, set in the
  // constructor, and the subject's label follows it.
  EXPECT_EQ(Table<TXiProgression>().Donnees(premiere).Titre, "4EME - Maths");
  auto& liens = Table<TXiRelationProgressionProfesseur>();
  EXPECT_EQ(liens.ProfesseursDeProgression(premiere), std::vector<uint32_t>{FDurant});
  EXPECT_TRUE(liens.EstProprietaire(FDurant, premiere));
}

// A co-taught service's teachers share one progression, each of them an owner, whichever of
// them holds the service.
TEST_F(Progressions, ACoTaughtServiceGivesOneProgressionOwnedByEachOfItsTeachers) {
  const uint32_t duval = NouveauProfesseurCours(FEssai, "DUVAL");
  auto& services = Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = FMaths;
  service.NumeroProfesseur = duval;
  service.NumeroClasse = F4A;
  service.EstEnCoEnseignement = true;
  const uint32_t pere = services.Creer(service);
  auto& sousMatieres = Table<TXiSousMatiere>();
  TypeSousMatiere sousMatiere = sousMatieres.NouvelArticle();
  sousMatiere.NumeroMatiereMere = FMaths;
  sousMatiere.Libelle = "Géométrie";
  const uint32_t geometrie = sousMatieres.Creer(sousMatiere);
  // Neither of these teachers is on the parent service, which holds only Duval. They can be found
  // only by going through the sub-services, so the three expected owners prove that those are
  // read.
  for (const uint32_t professeur : {FDurant, FDupont}) {
    TypeService sousService = services.NouvelArticle();
    sousService.GenreService = GS_SousMatiere;
    // A sub-service names its father by Ident, not by the row number that Creer returned.
    sousService.IdentServicePere = services.Donnees(pere).Ident;
    sousService.NumeroMatiere = geometrie;
    sousService.NumeroProfesseur = professeur;
    sousService.NumeroClasse = F4A;
    services.Creer(sousService);
  }
  uint32_t premiere = 0, seconde = 0;
  // Dupont already has the fixture's progression for this level and subject, but he is its only
  // teacher. It does not match the group of three, so a new one is expected.
  FProgressions->CreerParDefautDeService(pere, premiere);
  FProgressions->CreerParDefautDeService(pere, seconde);
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(seconde, 0u) << "the same three teachers already have it";
  std::vector<uint32_t> attendus{FDupont, FDurant, duval};
  // The order in which the teachers are listed is not part of what is tested, so both lists are
  // sorted before they are compared.
  std::sort(attendus.begin(), attendus.end());
  auto& liens = Table<TXiRelationProgressionProfesseur>();
  std::vector<uint32_t> siens = liens.ProfesseursDeProgression(premiere);
  std::sort(siens.begin(), siens.end());
  EXPECT_EQ(siens, attendus);
  for (const uint32_t professeur : attendus)
    EXPECT_TRUE(liens.EstProprietaire(professeur, premiere)) << professeur;
}

// Each top folder of the source lands after the destination's last folder at the time it is
// copied, with its sub-folders and a copy of its contents for the copying teacher.
TEST_F(Progressions, ACopiedProgressionGoesAfterTheDestinationsFoldersWithItsTree) {
  // These two folders give the destination a highest rank of 2, so the copied ranks have to be
  // shifted.
  Dossier("Un");
  Dossier("Deux");
  uint32_t source = 0, a = 0, b = 0, a1 = 0, contenu = 0;
  FProgressions->CreerDeProfesseur(FDurant, "Source", FNiveau, FMaths, "", false, source);
  FDossiers->Creer(source, "A", 1, a);
  FDossiers->Creer(source, "B", 2, b);
  FDossiers->CreerDePere(source, "A1", a, a1);
  // The content is Durant's while the copy is made for Dupont, so the teacher found on the copy
  // shows which of the two was used.
  FContenus->CreerDeDossierProgression(a1, FDurant, "Cours", contenu);
  FContenus->ModifierLibelle(contenu, "Texte");
  FProgressions->CopierProgressionSrceSurDest(source, FProgression, FDupont);
  // A has rank 1 in the source and the destination's highest is 2, so it lands at 3. The highest
  // is then 3, and B, rank 2 in the source, lands at 5. Rank 4 stays empty, and a shift taken once
  // for all folders would have given 4 instead.
  EXPECT_EQ(Racines(), (std::vector<std::string>{"1 Un", "2 Deux", "3 A", "5 B"}))
      << "the shift is taken again before each folder";
  auto& dossiers = Table<TXiDossierProgression>();
  const uint32_t copieA = dossiers.DossiersRacines(FProgression)[2];
  ASSERT_EQ(SousDossiers(copieA), std::vector<std::string>{"1 A1"});
  const uint32_t copieA1 = Table<TXiRelationDossierProgression>().DossiersFils(copieA)[0];
  // Sub-folders carry the number of their progression too, so the copy must change it at every
  // depth and not only on the top folders.
  EXPECT_EQ(dossiers.Donnees(copieA1).NumeroProgression, FProgression);
  auto& elements = Table<TXiRelationDossierProgressionElement>();
  const std::vector<uint32_t> copies = elements.RelationsDeDossier(copieA1);
  ASSERT_EQ(copies.size(), 1u);
  const TypeRelationDossierProgressionElement copie = elements.Donnees(copies[0]);
  EXPECT_NE(copie.NumeroElementCDT, contenu) << "a copy, not the same content";
  EXPECT_EQ(copie.NumeroProfesseur, FDupont);
  EXPECT_EQ(Table<TXiContenuDeCours>().Donnees(copie.NumeroElementCDT).Titre, "Cours");
  EXPECT_EQ(Table<TXiContenuDeCours>().Donnees(copie.NumeroElementCDT).Libelle, "Texte");
  EXPECT_EQ(dossiers.DossiersRacines(source), (std::vector<uint32_t>{a, b})) << "source kept";
}

TEST_F(Progressions, DeletingForOneOfTwoTeachersKeepsItAndHandsOverOwnership) {
  const uint32_t partagee = Progression({FDupont, FDurant});
  auto& liens = Table<TXiRelationProgressionProfesseur>();
  // Durant was linked without ownership, so if he is the owner afterwards it is because this call
  // passed it on.
  FProgressions->SupprimerPourLeProfesseur(partagee, FDupont, false);
  ASSERT_TRUE(Table<TXiProgression>().ArticleExiste(partagee));
  EXPECT_EQ(liens.ProfesseursDeProgression(partagee), std::vector<uint32_t>{FDurant});
  EXPECT_TRUE(liens.EstProprietaire(FDurant, partagee)) << "the only owner went";
  // Dossier() builds in the fixture's progression, which has Dupont as its only teacher. Removing
  // him there must take the progression, its folder and the content inside it.
  const uint32_t dossier = Dossier("Chapitre 1");
  uint32_t contenu = 0;
  FContenus->CreerDeDossierProgression(dossier, FDupont, "Cours", contenu);
  FProgressions->SupprimerPourLeProfesseur(FProgression, FDupont, false);
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(FProgression)) << "its only teacher";
  EXPECT_FALSE(Table<TXiDossierProgression>().ArticleExiste(dossier));
  EXPECT_FALSE(Table<TXiContenuDeCours>().ArticleExiste(contenu));
}

TEST_F(Progressions, FoldersKeepTheirRanksWithoutGaps) {
  const uint32_t un = Dossier("Un"), deux = Dossier("Deux"), trois = Dossier("Trois");
  // The move shifts the folders in between rather than swapping two: Un goes from 1 to 2 and Deux
  // from 2 to 3. A swap would have left Deux at 2 and put Un at 3.
  FDossiers->ModifierOrdre(trois, 1, true);
  EXPECT_EQ(Racines(), (std::vector<std::string>{"1 Trois", "2 Un", "3 Deux"}));
  // Un leaves rank 2 among the roots, so Deux closes the gap from 3 to 2, while Un starts a new
  // count at 1 under Trois.
  FDossiers->ConvertirDeDossierEnSousDossier(un, trois);
  EXPECT_EQ(Racines(), (std::vector<std::string>{"1 Trois", "2 Deux"}));
  EXPECT_EQ(SousDossiers(trois), std::vector<std::string>{"1 Un"});
  // The folder does not get its former rank back; it goes after the last root. It is also out of
  // Trois before Trois is deleted, which is why it is still listed at the end.
  FDossiers->ConvertirDeSousDossierEnDossier(un);
  EXPECT_EQ(Racines(), (std::vector<std::string>{"1 Trois", "2 Deux", "3 Un"}));
  FDossiers->Supprimer(trois, false);
  EXPECT_EQ(Racines(), (std::vector<std::string>{"1 Deux", "2 Un"}));
  // Only the folder's title is checked, never its number, so the cast keeps the compiler from
  // warning about an unused variable.
  static_cast<void>(deux);
}

TEST_F(Progressions, SubFoldersCloseGapsAndNeverMoveUnderThemselves) {
  const uint32_t pere = Dossier("Père");
  const uint32_t a = Dossier("A", pere), b = Dossier("B", pere), c = Dossier("C", pere);
  auto& liens = Table<TXiRelationDossierProgression>();
  // The first argument of ChangerNumeroPere is the number of a link and the second that of a
  // folder. Both are plain integers, so the compiler would not notice them swapped.
  const uint32_t lienA = liens.RelationDeFils(a);
  const uint32_t sousA = Dossier("Sous A", a);
  // Accepting this would close a loop, with A under Sous A and Sous A under A, and neither could
  // be reached from a root any more.
  FLiensDossiers->ChangerNumeroPere(lienA, sousA);
  EXPECT_EQ(liens.NumeroPere(lienA), pere) << "under its own sub-folder: nothing";
  FLiensDossiers->ChangerNumeroPere(lienA, a);
  EXPECT_EQ(liens.NumeroPere(lienA), pere) << "under itself: nothing";
  // Only the link goes. C moves from rank 3 to 2 under the father, and the folder B keeps its row,
  // as the last check shows.
  FLiensDossiers->Supprimer(liens.RelationDeFils(b));
  EXPECT_EQ(SousDossiers(pere), (std::vector<std::string>{"1 A", "2 C"}));
  FLiensDossiers->ModifierOrdre(liens.RelationDeFils(c), 1, true);
  EXPECT_EQ(SousDossiers(pere), (std::vector<std::string>{"1 C", "2 A"}));
  EXPECT_TRUE(Table<TXiDossierProgression>().ArticleExiste(b)) << "the folder stays";
}

// Two links swap their ranks only within one group; an element moved to another folder goes
// last there and the folder it left closes its gap.
TEST_F(Progressions, LinksSwapWithinOneGroupAndAMovedElementGoesLast) {
  const uint32_t premier = Dossier("Premier"), second = Dossier("Second");
  // Indices 0 to 3 stand for the contents A, B, C and D, in the order of the loop below; lienDe
  // takes such an index.
  std::vector<uint32_t> contenus;
  for (const auto& [dossier, titre] : {std::pair{premier, "A"}, std::pair{premier, "B"},
                                       std::pair{premier, "C"}, std::pair{second, "D"}}) {
    uint32_t contenu = 0;
    FContenus->CreerDeDossierProgression(dossier, FDupont, titre, contenu);
    contenus.push_back(contenu);
  }
  auto& liens = Table<TXiRelationDossierProgressionElement>();
  // The link is looked up again at each call, so the later steps do not depend on a number kept
  // from before a move. at(0) throws if the content has no link left, which fails the test instead
  // of reading past the end.
  auto lienDe = [&](size_t AIndice) {
    return liens.RelationsDElement(contenus[AIndice], tGECDT_ContenuDeCours).at(0);
  };
  auto elements = [&](uint32_t ADossier) {
    std::vector<std::string> titres;
    for (const uint32_t lien : liens.RelationsDeDossier(ADossier))
      titres.push_back(
          std::to_string(liens.Donnees(lien).Ordre) + " " +
          Table<TXiContenuDeCours>().Donnees(liens.Donnees(lien).NumeroElementCDT).Titre);
    return titres;
  };
  FElementsDossiers->EchangerOrdre(lienDe(0), lienDe(3));
  EXPECT_EQ(elements(premier), (std::vector<std::string>{"1 A", "2 B", "3 C"}))
      << "two folders: nothing";
  EXPECT_EQ(elements(second), std::vector<std::string>{"1 D"});
  // The first and third links trade ranks 1 and 3, and B keeps rank 2.
  FElementsDossiers->EchangerOrdre(lienDe(0), lienDe(2));
  EXPECT_EQ(elements(premier), (std::vector<std::string>{"1 C", "2 B", "3 A"}));
  // C held rank 1 in its folder, so B goes from 2 to 1 and A from 3 to 2. In the second folder C
  // takes rank 2, after D.
  FElementsDossiers->ChangerNumeroDossierProgression(lienDe(2), second);
  EXPECT_EQ(elements(premier), (std::vector<std::string>{"1 B", "2 A"}));
  EXPECT_EQ(elements(second), (std::vector<std::string>{"1 D", "2 C"}));
  FElementsDossiers->ModifierOrdre(lienDe(2), 1, true);
  EXPECT_EQ(elements(second), (std::vector<std::string>{"1 C", "2 D"}));

  const uint32_t a = Dossier("SA", premier), b = Dossier("SB", premier), c = Dossier("SC", second);
  auto& liensDossiers = Table<TXiRelationDossierProgression>();
  FLiensDossiers->EchangerOrdre(liensDossiers.RelationDeFils(a), liensDossiers.RelationDeFils(c));
  EXPECT_EQ(SousDossiers(premier), (std::vector<std::string>{"1 SA", "2 SB"})) << "two fathers";
  EXPECT_EQ(SousDossiers(second), std::vector<std::string>{"1 SC"});
  // These two share a father, so the same call that did nothing just above now exchanges ranks 1
  // and 2.
  FLiensDossiers->EchangerOrdre(liensDossiers.RelationDeFils(a), liensDossiers.RelationDeFils(b));
  EXPECT_EQ(SousDossiers(premier), (std::vector<std::string>{"1 SB", "2 SA"}));
}

TEST_F(Progressions, AnElementHandedOutTwiceToACourseAndWeekLeavesOneCopy) {
  const uint32_t dossier = Dossier("");
  uint32_t contenu = 0, travail = 0;
  FContenus->CreerDeDossierProgression(dossier, FDupont, "Théorème", contenu);
  FTravaux->CreerDeDossierProgression(dossier, FDupont, G2_AFaire, "Exercices", travail);
  FTravaux->ModifierLibelle(travail, "Exercices 1 à 3");
  const std::vector<uint32_t> liens =
      Table<TXiRelationDossierProgressionElement>().RelationsDeDossier(dossier);
  ASSERT_EQ(liens.size(), 2u);
  // The second pass gives the same links again to the same course and week. The copies of the
  // first pass must give way, or the entry would list each title twice.
  for (int fois = 0; fois < 2; ++fois)
    FElementsDossiers->AffecterAuCoursEtSemaine(FDupont, FCours, 6, 0, tOTC_SousDossierTitre,
                                                liens);
  // The test has not made an entry for this week, so a number other than 0 shows that the hand-out
  // made it.
  const uint32_t cahier = Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, 6);
  ASSERT_NE(cahier, 0u);
  EXPECT_EQ(Titres(cahier), std::vector<std::string>{"Théorème"}) << "an empty folder title";
  EXPECT_EQ(Libelles(cahier), std::vector<std::string>{"Exercices 1 à 3"});
  const std::vector<uint32_t> travaux =
      Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(cahier,
                                                                       tGECDT_TravailAFaire);
  ASSERT_EQ(travaux.size(), 1u);
  EXPECT_EQ(Table<TXiTravailAFaire>().Date(travaux[0]), essai::LundiBaseXiMrv(6))
      << "the day of the lesson that week";
  // The element link going, the copies stay without pointing to it.
  FElementsDossiers->Supprimer(liens[0]);
  EXPECT_TRUE(Table<TXiRelationCahierDeTexteElement>()
                  .RelationsDeRelationDossierProgressionElement(liens[0])
                  .empty());
  EXPECT_EQ(Titres(cahier), std::vector<std::string>{"Théorème"});
}

// With the folder and sub-folder option, a content's title in the entry names the folders
// that have a title, an untitled sub-folder leaving its parent's.
TEST_F(Progressions, AContentHandedOutWithItsFoldersNamesTheTitledOnes) {
  const uint32_t chapitre = Dossier("Chapitre 2");
  // The parts joined depend on the folders: a dash separates the chapter from what follows it, and
  // a colon comes before the content's title when the last folder named is its own. Array members
  // are initialised in order, so the two sub-folders exist before the loop starts.
  const struct {
    const char* Nom;
    uint32_t Dossier;
    const char* Titre;
  } cas[] = {
      {"a titled sub-folder", Dossier("Partie B", chapitre), "Chapitre 2 - Partie B : Aires"},
      {"an untitled sub-folder", Dossier("", chapitre), "Chapitre 2 - Aires"},
      {"a root folder", chapitre, "Chapitre 2 : Aires"},
  };
  // Each case gets a week of its own, 9, 10 then 11, so its entry holds one title. The increment
  // is in the check, after the hand-out has used the week.
  int32_t semaine = 9;
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    uint32_t contenu = 0;
    FContenus->CreerDeDossierProgression(un.Dossier, FDupont, "Aires", contenu);
    FElementsDossiers->AffecterAuCoursEtSemaine(
        FDupont, FCours, semaine, 0, tOTC_DossierSousDossierTitre,
        Table<TXiRelationDossierProgressionElement>().RelationsDElement(contenu,
                                                                        tGECDT_ContenuDeCours));
    EXPECT_EQ(Titres(Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, semaine++)),
              std::vector<std::string>{un.Titre});
  }
}

TEST_F(Progressions, AContentHandedOutTwiceToCoursesAndWeeksIsReplaced) {
  const uint32_t dossier = Dossier("Chapitre");
  uint32_t contenu = 0, travail = 0;
  FContenus->CreerDeDossierProgression(dossier, FDupont, "Définition", contenu);
  FTravaux->CreerDeDossierProgression(dossier, FDupont, G2_AFaire, "Exercice", travail);
  // The lists go in pairs: the course at one index is served over the weeks at the same index,
  // here one course for weeks 7 and 8.
  TypeCoursDomaine distribution{{FCours}, {essai::SemainesBaseXiMrv(7, 8)}};
  for (int fois = 0; fois < 2; ++fois)
    FContenus->AffecterAuCoursEtDomaine(FDupont, contenu, tOTC_SousDossierTitre, distribution);
  for (const int32_t semaine : {7, 8}) {
    SCOPED_TRACE(semaine);
    const uint32_t cahier = Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, semaine);
    // The folder's title, a colon and the content's title, present once although the hand-out ran
    // twice.
    EXPECT_EQ(Titres(cahier), std::vector<std::string>{"Chapitre : Définition"});
  }
  // The course is taken off the timetable only after the contents went through, so the entries for
  // weeks 7 and 8 already exist when the homework is refused.
  ModifierCours(FCours, [](TypeCours& ACours) { ACours.Etat = APoser; });
  // The exception is caught by hand because its text is checked as well; EXPECT_THROW would check
  // only its type.
  try {
    FTravaux->AffecterAuCoursEtDomaine(FDupont, travail, distribution);
    FAIL() << "handed out to a course not placed";
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "TAF affecté à cours non placé");
  }
  EXPECT_TRUE(Libelles(Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, 7)).empty());
}

TEST_F(Progressions, ACurriculumBuildsTheFoldersAndContentsOfItsSubjectOnly) {
  const TProgrammesOfficiels programmes = Programmes();
  EXPECT_EQ(FDossiers->ListeNiveauxDe(programmes), std::vector<std::string>{"4EME"})
      << "a level the base lacks is not offered";
  const std::vector<TStringMatiereProgramme> matieres =
      FDossiers->ListeMatieresDe(programmes, FNiveau);
  ASSERT_EQ(matieres.size(), 3u);
  EXPECT_EQ(matieres[1], (TStringMatiereProgramme{"SCIENCES \"PHYSIQUES\"", "Programme de physique",
                                                  "Générale"}));
  FDossiers->AjouterProgrammeDe(programmes, FProgression, FDupont, FNiveau, "MATHEMATIQUES");
  ASSERT_EQ(Racines(), std::vector<std::string>{"1 Programme de mathématiques de 4e"});
  const uint32_t racine = Table<TXiDossierProgression>().DossiersRacines(FProgression)[0];
  ASSERT_EQ(SousDossiers(racine), std::vector<std::string>{"1 Nombres et calculs"});
  const uint32_t theme = Table<TXiRelationDossierProgression>().DossiersFils(racine)[0];
  ASSERT_EQ(SousDossiers(theme), std::vector<std::string>{"1 Fractions"});
  const uint32_t fractions = Table<TXiRelationDossierProgression>().DossiersFils(theme)[0];
  // Each string is the title, a bar, then the description. Nothing follows the bar when the
  // curriculum gives no description, and the lines of a longer one are joined by a break tag.
  std::vector<std::string> contenus;
  for (const uint32_t dossier : {fractions, theme})
    for (const uint32_t contenu :
         Table<TXiRelationDossierProgressionElement>().ContenusDeDossier(dossier))
      contenus.push_back(Table<TXiContenuDeCours>().Donnees(contenu).Titre + "|" +
                         Table<TXiContenuDeCours>().Donnees(contenu).Libelle);
  EXPECT_EQ(contenus, (std::vector<std::string>{
                          "Addition de fractions|Même dénominateur<br/>Dénominateurs différents",
                          "Inverse d'un nombre|", "Division|", "Puissances|"}));

  // A label holding quotes finds its own subject and nothing else.
  const size_t avant = Table<TXiDossierProgression>().NombreArticles();
  // The second label is shaped like a piece of XPath: put as it is between quotes in a query, it
  // would close the string and select SCIENCES as well. The count below tells the cases apart,
  // since SCIENCES adds two folders once and a second match would make it four.
  for (const char* libelle : {"SCIENCES", "X\"] | //MATIERE[@Libelle=\"SCIENCES", "ABSENTE"}) {
    SCOPED_TRACE(libelle);
    FDossiers->AjouterProgrammeDe(programmes, FProgression, FDupont, FNiveau, libelle);
  }
  EXPECT_EQ(Table<TXiDossierProgression>().NombreArticles(), avant + 2) << "SCIENCES only";
  FDossiers->AjouterProgrammeDe(programmes, FProgression, FDupont, FNiveau,
                                "SCIENCES \"PHYSIQUES\"");
  // Mathematics holds root rank 1 and SCIENCES took 2, so the subject with quotes in its label
  // comes third.
  EXPECT_EQ(Racines().back(), "3 Programme de physique");
}

TEST(ProgrammesOfficiels, HostileFilesReadAsNoCurriculum) {
  std::string profond = "<PROGRAMMES><NIVEAU Libelle=\"4EME\"><MATIERE Libelle=\"M\">";
  for (int i = 0; i < 40; ++i) profond += "<E Libelle=\"x\">";
  const struct {
    const char* Nom;
    std::string Texte;
  } cas[] = {
      {"not XML", "<PROGRAMMES><NIVEAU"},
      {"another root", "<AUTRE><NIVEAU Libelle=\"4EME\"/></AUTRE>"},
      {"too deep", profond},
      {"entities",
       "<!DOCTYPE PROGRAMMES [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
       "<PROGRAMMES><NIVEAU Libelle=\"&b;&b;\"/></PROGRAMMES>"},
  };
  // Bad input gives a curriculum without levels and no exception, which would fail the test. In
  // the entity case the label would expand to 80 characters, b being four times the 10 of a; such
  // nesting multiplies at each step, so a level built that way must not be listed.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_TRUE(TProgrammesOfficiels::Lire(c.Texte).Niveaux().empty());
  }
  // One character more than the largest size accepted.
  EXPECT_TRUE(TProgrammesOfficiels::Lire(std::string(TProgrammesOfficiels::KTailleMax + 1, ' '))
                  .Niveaux()
                  .empty());
  EXPECT_TRUE(TProgrammesOfficiels::LireFichier("/nonexistent/Programmes.xml").Niveaux().empty());
}

TEST(ProgrammesOfficiels, ADescriptionsLinesAreJoinedByBreaks) {
  // A carriage return followed by a line feed counts as one break, and each of them alone counts
  // as one too. In the third case the lone return gives one break, the pair gives one and the last
  // line feed another, so the blank line survives as two breaks in a row.
  const struct {
    const char* Texte;
    const char* Attendu;
  } cas[] = {{"a\nb", "a<br/>b"},
             {"a\r\nb", "a<br/>b"},
             {"a\rb\r\n\nc", "a<br/>b<br/><br/>c"},
             {"seul", "seul"}};
  for (const auto& c : cas) EXPECT_EQ(TProgrammesOfficiels::TexteDescriptif(c.Texte), c.Attendu);
}

TEST_F(Progressions, AHomeworkAssignedToWeeks3And4MakesTheMissingEntryAndIsReplacedTheNextTime) {
  uint32_t travail = 0;
  FTravaux->CreerDeDossierProgression(Dossier("Chapitre"), FDupont, G2_AFaire, "Exercice", travail);
  FTravaux->ModifierLibelle(travail, "Exercices 1 à 3");
  uint32_t document = 0, lienDocument = 0;
  FDocuments->CreerDocumentDetache(FDupont, "", "Fiche.pdf", {'p', 'd', 'f'}, DJ_Fichier, document);
  FLiensDocuments->Creer(document, tGECDT_TravailAFaire, travail, lienDocument);
  // This is the number of the homework's place in its folder. Each copy's link in an entry is
  // expected to carry it, which ties the copy to its source.
  const uint32_t progression =
      Table<TXiRelationDossierProgressionElement>().PremiereRelationDElement(travail,
                                                                             tGECDT_TravailAFaire);
  ASSERT_NE(progression, 0u);
  // Week 3 has an entry with a content of its own and week 4 has none, so a single hand-out covers
  // both adding to an entry and making one.
  const uint32_t semaine3 = Cahier(FCours, 3);
  Contenu(semaine3, "Déjà là");
  const TypeCoursDomaine distribution{{FCours}, {essai::SemainesBaseXiMrv(3, 4)}};
  auto& cahiers = Table<TXiCahierDeTexte>();
  auto& liens = Table<TXiRelationCahierDeTexteElement>();
  std::vector<uint32_t> precedentes;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    FTravaux->AffecterAuCoursEtDomaine(FDupont, travail, distribution);
    std::vector<uint32_t> copies;
    for (const int32_t semaine : {3, 4}) {
      SCOPED_TRACE(semaine);
      const uint32_t cahier = cahiers.CahierDeCoursEtSemaine(FCours, semaine);
      ASSERT_NE(cahier, 0u);
      EXPECT_EQ(cahiers.Donnees(cahier).Domaine, essai::Semaine(semaine)) << "that week alone";
      EXPECT_EQ(Libelles(cahier), std::vector<std::string>{"Exercices 1 à 3"});
      const std::vector<uint32_t> siens =
          liens.RelationsDeCahierDeTexte(cahier, tGECDT_TravailAFaire);
      ASSERT_EQ(siens.size(), 1u);
      const TypeRelationCahierDeTexteElement& lien = liens.Donnees(siens[0]);
      EXPECT_EQ(lien.NumeroRelationDossierProgressionElement, progression);
      // This hand-out dates the copy on the lesson that follows, Monday plus one day. The hand-out
      // from a folder, tested earlier, uses the day of that week's own lesson.
      EXPECT_EQ(Table<TXiTravailAFaire>().Date(lien.NumeroElementCDT),
                essai::LundiBaseXiMrv(semaine) + 1)
          << "Dupont's next lesson, with the group on Tuesday";
      // The Ident is kept rather than the row number: a number given again after a deletion would
      // pass for the old copy.
      copies.push_back(Table<TXiTravailAFaire>().Donnees(lien.NumeroElementCDT).Ident);
    }
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], copies[1]) << "one copy per week";
    // The list is empty on the first pass, so the comparison has an effect only on the second.
    for (const uint32_t ancienne : precedentes)
      EXPECT_EQ(std::count(copies.begin(), copies.end(), ancienne), 0) << "replaced";
    precedentes = copies;
  }
  // The source in the folder and one copy for each of the two weeks. Without replacement, the
  // second pass would bring the total to five.
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 3u);
  EXPECT_EQ(Titres(semaine3), std::vector<std::string>{"Déjà là"});
  EXPECT_EQ(Table<TXiDocumentJoint>().NombreArticles(), 1u) << "the copies share the document";
  // One link for the source and one for each copy, all to the same document row.
  EXPECT_EQ(Table<TXiRelationDocumentJointTAF>().NombreArticles(), 3u);
}

TEST_F(Progressions, AnUnplacedCourseUndoesTheWholeAssignment) {
  uint32_t travail = 0;
  FTravaux->CreerDeDossierProgression(Dossier(""), FDupont, G2_AFaire, "Exercice", travail);
  // The child's state is its father's.
  ModifierCours(FPere, [](TypeCours& ACours) { ACours.Etat = EnEchec; });
  // The placed course comes first, for weeks 5 and 6, and the one that is refused comes second.
  // The refusal therefore falls after the first course's turn, and there is work to undo.
  const TypeCoursDomaine distribution{{FCours, FFilsGroupe},
                                      {essai::SemainesBaseXiMrv(5, 6), essai::Semaine(5)}};
  try {
    FTravaux->AffecterAuCoursEtDomaine(FDupont, travail, distribution);
    FAIL() << "assigned to a course not placed";
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "TAF affecté à cours non placé");
  }
  // A number of 0 means that there is no entry at all, so the entries made for the copies must go
  // and not only the homework in them.
  for (const int32_t semaine : {5, 6})
    EXPECT_EQ(Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, semaine), 0u)
        << "the first course's copies go too, week " << semaine;
  // The one left is the source in its folder.
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().NombreArticles(), 0u);
}

TEST_F(Progressions, AHomeworkCopiedIntoAFolderKeepsTitleTextAndDocumentsButNoPupil) {
  uint32_t travail = 0, lien = 0;
  // The source sits in an entry and has a due date, a pupil and a document, so the checks below
  // can tell what the copy takes and what it leaves behind.
  FTravaux->CreerDeCahierDeTexte(Cahier(FCours, 3), G1_AApprendre, "Leçon 4",
                                 essai::LundiBaseXiMrv(4), travail, lien);
  FTravaux->ModifierTitre(travail, "Révisions");
  uint32_t lienEleve = 0, document = 0, lienDocument = 0;
  FEleves->Creer(FMartin, travail, 0, lienEleve);
  FDocuments->CreerDocumentDetache(FDupont, "", "Fiche.pdf", {'p', 'd', 'f'}, DJ_Fichier, document);
  FLiensDocuments->Creer(document, tGECDT_TravailAFaire, travail, lienDocument);
  const uint32_t dossier = Dossier("Chapitre");
  uint32_t copie = 0;
  FTravaux->CopierSurDossierProgression(travail, dossier, FDurant, copie);
  ASSERT_NE(copie, 0u);
  const TypeTravailAFaire ligne = Table<TXiTravailAFaire>().Donnees(copie);
  EXPECT_EQ(ligne.Titre, "Révisions");
  EXPECT_EQ(ligne.Libelle, "Leçon 4");
  EXPECT_EQ(ligne.GenreTAF, G1_AApprendre);
  EXPECT_EQ(ligne.Date, 0) << "a folder's homework has no due date";
  auto& elements = Table<TXiRelationDossierProgressionElement>();
  // The copy's place is looked up from the copy itself, which shows that it was linked to the
  // folder and not merely created.
  const uint32_t place = elements.PremiereRelationDElement(copie, tGECDT_TravailAFaire);
  ASSERT_NE(place, 0u);
  EXPECT_EQ(elements.Donnees(place).NumeroDossierProgression, dossier);
  EXPECT_EQ(elements.Donnees(place).NumeroProfesseur, FDurant);
  EXPECT_TRUE(Table<TXiRelationTravailAFaireEleve>().ElevesDeTravailAFaire(copie).empty());
  EXPECT_TRUE(Table<TXiRelationCahierDeTexteElement>()
                  .RelationsDElement(tGECDT_TravailAFaire, copie)
                  .empty())
      << "in no entry";
  // One link for the original and one for the copy.
  EXPECT_EQ(Table<TXiRelationDocumentJointTAF>().NombreArticles(), 2u);
  // The homework exists and folder 4242 does not, so the exception comes from the folder number.
  EXPECT_THROW(FTravaux->CopierSurDossierProgression(travail, 4242, FDupont, copie),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
