/*
 * Exercises the publication table, whose rows form a tree: a row names its parent by Ident and is
 * told apart from its siblings by name and index. The fixture builds spaces with nested tabs, a
 * separate branch of tab settings and a branch of free settings, and the tests read them back
 * through lookups, typed values, tab sets and child listings. Some tests add their own branch,
 * including one bent into a loop and one thousands of levels deep. Two kinds of number circulate,
 * row numbers and Idents, and they must not be mixed: parents are given as Idents, while ListeFils
 * and NumeroNoeud return row numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/texte/TraceSimple.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"

namespace calvane {
namespace {

using TPublication = TXiPublicationSurInternet;
using enum TypeGenreOngletInternet;

// A publication tree made in code: the pupils' and the teachers' spaces with nested tabs, the
// settings of a few tabs and the free settings.
class PublicationSurInternet : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Parents are created before their children, since a row under an unknown parent is refused;
  // parent 0 marks a top-level node. FBase comes from the second base class, so it is ready before
  // this body runs.
  PublicationSurInternet() {
    const uint32_t eleves = Noeud(0, "Espace", Espace_Eleve, true);
    // Tabs do not hang directly from the space but from this container, an "Onglet" node of index
    // 0.
    FOngletsEleves = Noeud(eleves, "Onglet", 0, true);
    Noeud(FOngletsEleves, "Onglet", NumeroOnglet(Onglet_Accueil), true, 1);
    // A heading that is not published over a published timetable.
    const uint32_t general =
        Noeud(FOngletsEleves, "Onglet", NumeroOnglet(Onglet_General_EmploiDuTemps), false, 2);
    Noeud(general, "Onglet", NumeroOnglet(Onglet_EmploiDuTemps), true);
    Noeud(FOngletsEleves, "Onglet", NumeroOnglet(Onglet_Releve), false, 3);
    Noeud(FOngletsEleves, "Onglet", NumeroOnglet(Onglet_General_Options_Generales), true, 4);
    // A tab number given as a plain value: GenresOnglets lists it, but OngletsAutorises leaves it
    // out even though it is published.
    Noeud(FOngletsEleves, "Onglet", 104, true, 5);
    Variable(eleves, "AutoriserRecuperationMPD", TPublication::KTypeBooleen, "true");

    const uint32_t professeurs = Noeud(0, "Espace", Espace_Professeur, false);
    const uint32_t ongletsProfesseurs = Noeud(professeurs, "Onglet", 0, false);
    Noeud(ongletsProfesseurs, "Onglet", NumeroOnglet(Onglet_Saisie_Notes), false);
    // Stores a true value, like the pupils' space, but under a space that is not published.
    Variable(professeurs, "AutoriserRecuperationMPD", TPublication::KTypeBooleen, "1");
    const uint32_t vieScolaire = Noeud(0, "Espace", Espace_Etablissement, true);
    Noeud(Noeud(vieScolaire, "Onglet", 0, true), "Onglet", NumeroOnglet(Onglet_Absences), false);

    const uint32_t onglets = Noeud(0, "Onglets", 0, true);
    // Tab settings live in this branch, apart from the spaces. The same tab number can therefore
    // appear under a space, for publication, and here, for its variables.
    FAbsences = Noeud(onglets, "Onglet", NumeroOnglet(Onglet_Absences), true);
    FMenus = Noeud(onglets, "Onglet", NumeroOnglet(Onglet_Menus), true);
    Variable(FMenus, "AvecRepas", TPublication::KTypeBooleen, "1", 1);
    // Both menu variables carry index 1, which is the first argument AvecRepas needs to find them.
    Variable(FMenus, "JoursActif", TPublication::KTypeEnsemble, "[1..2,5]", 1);
    const uint32_t divers = Noeud(0, "Divers", 0, true);
    Variable(divers, "AdresseServeur", TPublication::KTypeChaine, "web.college.fr");
    Variable(Noeud(divers, "EnvoiEmail", 0, true), "Webmaster", TPublication::KTypeChaine,
             "webmaster@college.fr");
  }

  // Returns the new node's Ident, ready to be used as the parent of the next node.
  uint32_t Noeud(uint32_t APere, const std::string& ANom, uint32_t AIndice, bool APublie,
                 uint32_t ARang = 0) {
    TypePublicationSurInternet noeud;
    noeud.IdentPere = APere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.Rang = ARang;
    noeud.Publie = APublie;
    // Creer gives back a row number, so the row is read again to obtain the Ident assigned to it.
    return Table().Donnees(Table().Creer(noeud)).Ident;
  }
  // Unlike Noeud, this returns the row number from Creer, which must not be passed as a parent.
  uint32_t Variable(uint32_t APere, const std::string& ANom, uint8_t AType,
                    const std::string& AValeur, uint32_t AIndice = 0) {
    TypePublicationSurInternet noeud;
    noeud.IdentPere = APere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.TypeVariable = AType;
    noeud.Valeur = AValeur;
    return Table().Creer(noeud);
  }
  TPublication& Table() { return TableDeBase<TPublication>(*FBase); }
  // Flattens the set into a vector so that expected contents can be compared, and printed on
  // failure.
  static std::vector<uint32_t> Liste(const TypeEnsembleOngletsInternet& AOnglets) {
    std::vector<uint32_t> liste;
    for (uint8_t onglet : AOnglets) liste.push_back(onglet);
    return liste;
  }

  uint32_t FOngletsEleves = 0;
  uint32_t FAbsences = 0;
  uint32_t FMenus = 0;
};

TEST_F(PublicationSurInternet, AnEmptyNameAndIndexZeroNameTheNodeByItsIdent) {
  // With an empty name and index 0 the first argument is the node itself rather than a parent, so
  // the lookup comes back to FOngletsEleves.
  const uint32_t cinq = Table().Donnees(Table().NumeroNoeud(FOngletsEleves, "", 0)).Ident;
  ASSERT_EQ(cinq, FOngletsEleves);
  const uint32_t fils = Noeud(cinq, "X", 0, true);
  EXPECT_EQ(Table().Donnees(Table().NumeroNoeud(cinq, "X", 0)).Ident, fils);
  EXPECT_EQ(Table().IndiceNoeud(cinq, "Onglet", NumeroOnglet(Onglet_Releve)),
            NumeroOnglet(Onglet_Releve));
  EXPECT_EQ(Table().IndiceNoeudDIdent(FAbsences), NumeroOnglet(Onglet_Absences));
  EXPECT_TRUE(Table().NoeudPublieDIdent(fils));
  EXPECT_FALSE(Table().NoeudPublieDIdent(0));
  // An absent node reads as index 0, which is also the real index of "X" above; a result of 0
  // therefore does not prove that a node is missing.
  EXPECT_EQ(Table().IndiceNoeud(cinq, "Absent", 0), 0u);
}

// One table of node kind x stored text.
TEST_F(PublicationSurInternet, TypedReadsFollowTheNodesKindAndText) {
  // A row gives the stored kind and text, then what the four typed reads must return. A read of
  // another kind yields its neutral value: the cardinal "12" is false as a boolean, 0 as an
  // integer and empty as a string.
  struct Cas {
    uint8_t Type;
    const char* Valeur;
    bool Booleen;
    uint32_t Cardinal;
    int32_t Entier;
    const char* Chaine;
  } cas[] = {
      {TPublication::KTypeBooleen, "1", true, 0, 0, ""},
      {TPublication::KTypeBooleen, "TRUE", true, 0, 0, ""},
      {TPublication::KTypeBooleen, "true", true, 0, 0, ""},
      {TPublication::KTypeBooleen, "tRuE", true, 0, 0, ""},
      {TPublication::KTypeBooleen, "0", false, 0, 0, ""},
      {TPublication::KTypeBooleen, "oui", false, 0, 0, ""},
      {TPublication::KTypeCardinal, "12", false, 12, 0, ""},
      {TPublication::KTypeCardinal, "-3", false, 0, 0, ""},
      {TPublication::KTypeEntier, "-3", false, 0, -3, ""},
      {TPublication::KTypeEntier, "x", false, 0, 0, ""},
      {TPublication::KTypeChaine, "1", false, 0, 0, "1"},
      {TPublication::KTypeCategorie, "1", false, 0, 0, ""},
  };
  const uint32_t pere = Noeud(0, "Essai", 0, true);
  uint32_t indice = 0;
  for (const Cas& un : cas) {
    // The index grows with the row because all these variables share a parent and the name "V",
    // and two siblings may not share both name and index.
    Variable(pere, "V", un.Type, un.Valeur, ++indice);
    EXPECT_EQ(Table().ValeurBooleen(pere, "V", indice), un.Booleen) << indice;
    EXPECT_EQ(Table().ValeurCardinal(pere, "V", indice), un.Cardinal) << indice;
    EXPECT_EQ(Table().ValeurEntier(pere, "V", indice), un.Entier) << indice;
    EXPECT_EQ(Table().ValeurChaine(pere, "V", indice), un.Chaine) << indice;
  }
  EXPECT_EQ(Table().AdresseServeur(), "web.college.fr");
  EXPECT_EQ(Table().EmailWebmaster(), "webmaster@college.fr");
  // No such setting was created by the fixture, so the read falls back to an empty string.
  EXPECT_EQ(Table().PortTCP(), "");
}

TEST_F(PublicationSurInternet, TabGenresListEveryTabButSessionsOnlyThePublishedOnes) {
  // Unpublished tabs are listed too, here Onglet_Releve. The timetable sits between ranks 1 and 3
  // because its heading has rank 2, although the heading itself is left out.
  EXPECT_EQ(Table().GenresOnglets(Espace_Eleve, false, false),
            (std::vector<uint32_t>{NumeroOnglet(Onglet_Accueil), NumeroOnglet(Onglet_EmploiDuTemps),
                                   NumeroOnglet(Onglet_Releve), 104}));
  // The two flags bring in the timetable heading and the settings tab: 4 + 2 = 6.
  EXPECT_EQ(Table().GenresOnglets(Espace_Eleve, true, true).size(), 6u);
  // The unpublished heading does not hide its published timetable; the settings tab and
  // genres past the set never enter it.
  EXPECT_EQ(
      Liste(Table().OngletsAutorises(Espace_Eleve)),
      (std::vector<uint32_t>{0, NumeroOnglet(Onglet_Accueil), NumeroOnglet(Onglet_EmploiDuTemps)}));
  EXPECT_TRUE(Table().OngletPublie(Espace_Eleve, NumeroOnglet(Onglet_EmploiDuTemps)));
  EXPECT_FALSE(Table().OngletPublie(Espace_Eleve, NumeroOnglet(Onglet_Releve)));
  // The teachers' space counts its unpublished tabs.
  EXPECT_EQ(Liste(Table().OngletsAutorises(Espace_Professeur)),
            (std::vector<uint32_t>{0, NumeroOnglet(Onglet_Saisie_Notes)}));
  EXPECT_EQ(Liste(Table().OngletsAutorises(Espace_Etablissement)),
            (std::vector<uint32_t>{0, NumeroOnglet(Onglet_Absences)}));
  // The fixture has no node for the parents' space, and that gives an empty set, without even the
  // 0 found in the others.
  EXPECT_TRUE(Table().OngletsAutorises(Espace_Parent).Vide());
}

TEST_F(PublicationSurInternet, SchoolLifeKindsArePublishedByTheAbsencesTab) {
  auto& visu = *FBase->Requetes<TRequetesVisuPublicationSurInternet>();
  Variable(FAbsences, "PublierAbsences", TPublication::KTypeBooleen, "1");
  Variable(FAbsences, "PublierObservations", TPublication::KTypeBooleen, "1");
  // The parents' space has no node, yet it gets a list: the kinds come from the variables under
  // the absences settings. The order is not that of creation, where absences came first.
  EXPECT_EQ(visu.ListeVieScolairePubliee(Espace_Parent), "Observations, Absences");
  // Observations are withheld from the pupils' space even though their variable is true.
  EXPECT_EQ(visu.ListeVieScolairePubliee(Espace_Eleve), "Absences");
  EXPECT_FALSE(
      Table().RessourceVieScolairePubliee(HttpRessource_ObservationIndividuEleve, Espace_Eleve));
  // No variable was created for this kind, and a missing one counts as not published.
  EXPECT_FALSE(Table().RessourceVieScolairePubliee(HttpRessource_Retard, Espace_Parent));
  EXPECT_TRUE(Table().VieScolairePubliee(Espace_Eleve));
  EXPECT_TRUE(Table().AutoriserRecuperationMPD(Espace_Eleve));
  // The stored values "true" and "1" both read as true, so the difference between the two answers
  // does not come from the text; the teachers' space is unpublished.
  EXPECT_FALSE(Table().AutoriserRecuperationMPD(Espace_Professeur));
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleEspace(Mobile_Commun), "");
}

TEST_F(PublicationSurInternet, ANodeUnderNoExistingNodeIsRefused) {
  TypePublicationSurInternet orphelin;
  orphelin.IdentPere = 9999;
  orphelin.Nom = "Orphelin";
  EXPECT_THROW(Table().Creer(orphelin), Exception);
  // Under the same parent, a name and index are one node's.
  TypePublicationSurInternet copie;
  // Repeats the parent, name and index of the home tab made by the fixture. The rank is not set to
  // match, as it plays no part in the identity.
  copie.IdentPere = FOngletsEleves;
  copie.Nom = "Onglet";
  copie.Indice = NumeroOnglet(Onglet_Accueil);
  EXPECT_THROW(Table().Creer(copie), EExceptionCreationImpossible);
}

TEST_F(PublicationSurInternet, MealsAreShownOnTheirActiveDays) {
  // The stored set is 1, 2 and 5. Day 0 is accepted without being in it, 2 is a member, 3 is not,
  // and 200 is simply refused.
  EXPECT_TRUE(Table().AvecRepas(1, 0));
  EXPECT_TRUE(Table().AvecRepas(1, 2));
  EXPECT_FALSE(Table().AvecRepas(1, 3));
  EXPECT_FALSE(Table().AvecRepas(1, 200));
  // The variables exist at index 1, so index 0 finds no meal setting and the answer is false.
  EXPECT_FALSE(Table().AvecRepas(0, 0));
}

// Children come by name, rank then index, each followed by its own descendants; the name
// filter holds at every level, the index filter on the first level only.
TEST_F(PublicationSurInternet, ChildrenAreListedInPreOrderUnderTheirFilters) {
  // Siblings are created out of order on purpose for the sort. Name wins over rank, so a9 leads
  // despite rank 5; then b3 has rank 0; b1 and b2 tie on rank 1 and are split by index.
  const uint32_t racine = Noeud(0, "Arbre", 0, true);
  const uint32_t b2 = Noeud(racine, "B", 2, true, 1);
  const uint32_t a9 = Noeud(racine, "A", 9, true, 5);
  const uint32_t b1 = Noeud(racine, "B", 1, true, 1);
  const uint32_t b3 = Noeud(racine, "B", 3, true, 0);
  const uint32_t sousB2 = Noeud(b2, "B", 7, true);
  const uint32_t sousA9 = Noeud(a9, "C", 2, true);
  const uint32_t sousSousA9 = Noeud(sousA9, "B", 2, true);
  // ListeFils returns row numbers while the nodes above are held as Idents, hence this conversion.
  const auto idents = [this](const std::vector<uint32_t>& ANumeros) {
    std::vector<uint32_t> liste;
    for (uint32_t numero : ANumeros) liste.push_back(Table().Donnees(numero).Ident);
    return liste;
  };
  EXPECT_EQ(idents(Table().ListeFils(racine, "", 0, false)),
            (std::vector<uint32_t>{a9, b3, b1, b2}));
  EXPECT_EQ(idents(Table().ListeFils(racine, "", 0, true)),
            (std::vector<uint32_t>{a9, sousA9, sousSousA9, b3, b1, b2, sousB2}));
  // A "B" below a "C" is still found: every child is walked, whatever its name.
  EXPECT_EQ(idents(Table().ListeFils(racine, "B", 0, true)),
            (std::vector<uint32_t>{sousSousA9, b3, b1, b2, sousB2}));
  // Index 2 picks b2 among the first level, then all of b2's and a9's named descendants.
  EXPECT_EQ(idents(Table().ListeFils(racine, "B", 2, true)),
            (std::vector<uint32_t>{sousSousA9, b2, sousB2}));
  // Without descent, only first-level nodes remain: sousB2 and sousSousA9 drop out.
  EXPECT_EQ(idents(Table().ListeFils(racine, "B", 2, false)), (std::vector<uint32_t>{b2}));
}

// A damaged base whose parent chain comes back to the node walked from: the walk lists each
// node once, ends, and the anomaly is journaled once.
TEST_F(PublicationSurInternet, AParentChainThatLoopsIsWalkedOnceAndJournaledOnce) {
  const std::filesystem::path fichier =
      std::filesystem::path(::testing::TempDir()) / "publication-anomalies.log";
  // The test counts lines in this file, so a journal left by an earlier run would distort the
  // total.
  std::filesystem::remove(fichier);
  auto* trace = new TTraceSimple("Anomalies", false, 1, false, fichier.string());
  trace->Activer(1);
  const uint32_t a = Noeud(0, "Boucle", 0, true);
  const uint32_t b = Noeud(a, "Boucle", 1, true);
  const uint32_t c = Noeud(b, "Boucle", 2, true);
  // a now hangs below c, its own grandchild.
  const uint32_t numeroA = Table().NumeroNoeud(a, "", 0);
  TypePublicationSurInternet ligne = Table().Donnees(numeroA);
  // Creation needs an existing parent, so a loop cannot be built with Noeud alone; it takes a
  // later change of a's parent. The chain is now a, b, c and back to a.
  ligne.IdentPere = c;
  Table().Modifier(numeroA, ligne);
  // Two walks must give the same list, while the journal may gain one line in total. The starting
  // node is not listed, even though the loop leads back to it.
  for (int fois = 0; fois < 2; ++fois) {
    std::vector<uint32_t> idents;
    for (uint32_t numero : Table().ListeFils(a, "", 0, true))
      idents.push_back(Table().Donnees(numero).Ident);
    EXPECT_EQ(idents, (std::vector<uint32_t>{b, c}));
  }
  // The journal is destroyed before its file is opened for reading, so the count is taken once
  // writing is over.
  delete trace;
  std::ifstream lecture(fichier);
  const std::string texte((std::istreambuf_iterator<char>(lecture)), {});
  size_t lignes = 0;
  // Each search restarts one character after the last hit; restarting at the hit itself would find
  // it forever.
  for (size_t position = texte.find("en boucle"); position != std::string::npos;
       position = texte.find("en boucle", position + 1))
    ++lignes;
  EXPECT_EQ(lignes, 1u) << texte;
}

// A tree read from a file may be as deep as it likes: the walk does not recurse on the stack.
TEST_F(PublicationSurInternet, AVeryDeepTreeIsWalkedToItsEnd) {
  constexpr int KProfondeur = 30000;
  const uint32_t racine = Noeud(0, "Profond", 0, true);
  uint32_t pere = racine;
  // Each node becomes the parent of the next, giving one chain. Reusing index 1 is allowed because
  // the parent differs every time.
  for (int niveau = 0; niveau < KProfondeur; ++niveau) pere = Noeud(pere, "Profond", 1, true);
  const std::vector<uint32_t> descendants = Table().ListeFils(racine, "Profond", 0, true);
  // This has to stop the test on failure, since back() on an empty list is undefined.
  ASSERT_EQ(descendants.size(), static_cast<size_t>(KProfondeur));
  // In a single chain the deepest node is listed last, and pere holds the Ident of the last one
  // created.
  EXPECT_EQ(Table().Donnees(descendants.back()).Ident, pere);
}

}  // namespace
}  // namespace calvane
