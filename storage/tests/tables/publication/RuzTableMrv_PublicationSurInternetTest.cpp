/*
 * Checks the tree of internet publication settings: how it is created, how it is repaired on a
 * later run, how accessors read it and how its rows are stored. Nodes are rows of one table,
 * linked by the Ident of their parent and found by parent, name and index. The fixture joins an
 * image, its table, the weekly grid and a local service, through which the manager creates nodes
 * and whose journal shows whether a run changed anything. Most tree tests run the manager once,
 * alter a node directly in the table, run it again and look at what was kept, reset or removed.
 * The last tests leave the fixture aside and work on bytes, on product versions and on the kind of
 * application.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/publication/RuzTableMrv_PublicationSurInternet.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePublications(const TypeVersion& AVersion = {24, 0, 0, 0},
                               uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("PUBLICATIONSURINTERNET")});
}

// Refuses to create the nodes of one name, and records the calls.
class TServicePublicationRefusant : public TServicePublicationSurInternetLocal {
 public:
  TServicePublicationRefusant(TXiPublicationSurInternet& ATable, std::string ANomRefuse)
      : TServicePublicationSurInternetLocal(ATable), FNomRefuse(std::move(ANomRefuse)) {}
  void Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, uint8_t ATypeVariable,
             const std::string& AValeur, uint32_t ARang, bool APublie,
             uint32_t& ANumeroCree) override {
    // Throws before the inherited Creer is reached, so the refused node leaves no row behind and
    // ANumeroCree keeps the caller's value. Other names go through unchanged.
    if (ANom == FNomRefuse) throw Exception("refusé");
    TServicePublicationSurInternetLocal::Creer(AIdentPere, ANom, AIndice, ATypeVariable, AValeur,
                                               ARang, APublie, ANumeroCree);
  }

 private:
  std::string FNomRefuse;
};

// A base image, its publication table, the weekly grid and a manager over
// the local service.
struct ArbrePublication : testing::Test {
  // Returns a row number, or 0 when there is no such node. The parent is given by Ident, not by
  // number, so a walk down the tree passes each result through Ident().
  uint32_t Noeud(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice) {
    return Table.NumeroNoeud(AIdentPere, ANom, AIndice);
  }
  // Number 0 gives Ident 0, which is also the parent Ident of the roots. A lookup chained onto a
  // missing node therefore searches among the roots instead of stopping, which is why the tests
  // assert important nodes as non-zero.
  uint32_t Ident(uint32_t ANumero) { return ANumero == 0 ? 0 : Table.Donnees(ANumero).Ident; }
  // The tab category of a space.
  uint32_t OngletsDEspace(uint32_t AEspace) {
    // Two steps: the "Espace" root with this index, then its child "Onglet" of index 0, under
    // which the tabs of the space hang.
    return Ident(Noeud(Ident(Noeud(0, "Espace", AEspace)), "Onglet", 0));
  }
  // Finds a tab of a space, or a tab below it when ASecond is given. Onglet(2, 58) is a
  // first-level tab of space 2, while Onglet(2, 6, 22) is tab 22 under its tab 6. ASecond 0 means
  // no second level.
  uint32_t Onglet(uint32_t AEspace, uint32_t APremier, uint32_t ASecond = 0) {
    const uint32_t premier = Noeud(OngletsDEspace(AEspace), "Onglet", APremier);
    return ASecond == 0 ? premier : Noeud(Ident(premier), "Onglet", ASecond);
  }
  // Edits a copy of the row and writes it back to the table without going through Service, as if
  // the stored data had been changed between two runs of the manager.
  void Changer(uint32_t ANumero, const std::function<void(TypePublicationSurInternet&)>& AChanger) {
    TypePublicationSurInternet noeud = Table.Donnees(ANumero);
    AChanger(noeud);
    Table.Modifier(ANumero, noeud);
  }
  // The false means that creation is not forbidden.
  void Executer() { Gestionnaire.CreerArticlesSysteme(false); }

  // The order of these members matters, since C++ initialises them as declared: Table and Grille
  // refer into Image, Service is built on Table, and Gestionnaire takes all three.
  TBaseEtImage Image = ImagePublications();
  TXiPublicationSurInternet& Table = Image.Base->Table<TXiPublicationSurInternet>();
  TParametresGrille& Grille = ParametresDeBase<TParametresGrille>(*Image.Base);
  TRef<TServicePublicationSurInternetLocal> Service =
      calvane::Creer<TServicePublicationSurInternetLocal>(Table);
  TGestionnaireArticlesInitiauxPublicationSurInternet Gestionnaire{Table, *Service, &Grille};
};

TEST_F(ArbrePublication, NouvelleBaseRecoitLArbre) {
  // Opens days 0 to 4 and closes 5 and 6. The tree shows them counted from 1, hence "[1..5]"
  // below.
  for (int32_t jour = 0; jour < 7; ++jour) Grille.SetJoursOuvres(jour, jour < 5);
  Executer();
  // Counts the nodes at every level, so adding or removing a predefined setting changes this
  // figure.
  EXPECT_EQ(Table.NombreArticles(), 277u);
  // The roots: "Divers", "Onglets" and the ten spaces.
  EXPECT_EQ(Table.ListeFils(0, "", 0, false).size(), 12u);
  // Space 0 is published but has no children, unlike the spaces whose tabs are checked further
  // down.
  const uint32_t commun = Noeud(0, "Espace", 0);
  ASSERT_NE(commun, 0u);
  EXPECT_TRUE(Table.Donnees(commun).Publie);
  EXPECT_TRUE(Table.ListeFils(Ident(commun), "", 0, false).empty());
  EXPECT_FALSE(Table.EspacePublie(4));
  EXPECT_EQ(Table.Theme(3), 21u);
  // The menus' days, in the form the menus read.
  const uint32_t menus = Ident(Noeud(Ident(Noeud(0, "Onglets", 0)), "Onglet", 10));
  // The same days are stored under two indices, and both nodes must carry them.
  for (uint32_t indice : {0u, 1u}) {
    const uint32_t jours = Noeud(menus, "JoursActif", indice);
    ASSERT_NE(jours, 0u);
    EXPECT_EQ(Table.Donnees(jours).Valeur, "[1..5]");
    EXPECT_EQ(Table.Donnees(jours).TypeVariable, 15u);
    EXPECT_FALSE(Table.Donnees(jours).Publie);
  }
  // Two sibling tabs of the parents' space share rank 6.
  EXPECT_EQ(Table.Donnees(Onglet(2, 58)).Rang, 6u);
  EXPECT_EQ(Table.Donnees(Onglet(2, 40)).Rang, 6u);
  EXPECT_EQ(Table.Donnees(Onglet(1, 2, 11)).Rang, 4u);
  EXPECT_EQ(Table.Donnees(Onglet(4, 2, 9)).Rang, 0u);
  EXPECT_EQ(Table.Donnees(Onglet(4, 2, 11)).Rang, 1u);
  EXPECT_EQ(Table.Donnees(Onglet(2, 5, 18)).Publie, false);
  // A second run changes nothing.
  const size_t changements = Service->Journal().size();
  Executer();
  // The journal is compared instead of the rows, so a needless rewrite of the same values would
  // also be caught.
  EXPECT_EQ(Service->Journal().size(), changements);
}

// Every setting the product puts in the tree is the one its accessor reads: the school's change
// of the stored value shows through the accessor, both ways.
TEST_F(ArbrePublication, LesAccesseursLisentLesReglagesDeLArbre) {
  Executer();
  using enum TypeGenreOngletInternet;
  const uint32_t onglets = Ident(Noeud(0, "Onglets", 0));
  const auto espaceParent = static_cast<uint32_t>(Espace_Parent);
  // Makes an accessor for one kind of school life event, with the space fixed to the parents'. The
  // lambda keeps copies of its arguments because it is called only later, from the table below.
  const auto vieScolaire = [this, espaceParent](uint32_t ARessource) {
    return [this, espaceParent, ARessource] {
      return Table.RessourceVieScolairePubliee(ARessource, espaceParent);
    };
  };
  const auto accueil = [this](TypeGenreOngletInternet AOnglet) {
    return [this, AOnglet] { return Table.ElementAccueilPublie(NumeroOnglet(AOnglet)); };
  };
  // Each row ties a node, given by tab, name and index under the "Onglets" root, to the accessor
  // expected to read it. A new setting with an accessor is covered by adding one row here.
  const struct {
    uint32_t Onglet;
    const char* Nom;
    uint32_t Indice;
    std::function<bool()> Accesseur;
  } reglages[] = {
      {16, "LimiterConsultation", 0, [this] { return Table.LimiterConsultation(); }},
      {16, "PublierCahierDeTextes", 0, [this] { return Table.PublierCahierDeTextes(); }},
      {16, "PublierICAL", 0, [this] { return Table.PublierICALEmploiDuTemps(); }},
      {16, "PublierMemo", 0, [this] { return Table.PublierMemo(); }},
      {16, "PublierCoursAnnule", 0, [this] { return Table.PublierCoursAnnule(); }},
      {9, "PublierICAL", 0, [this] { return Table.PublierICALAgenda(); }},
      {38, "Graphe", 3, [this] { return Table.PublierGraphe(3); }},
      {38, "PublierMoyGeneraleEleve", 0, [this] { return Table.PublierMoyGeneraleEleve(); }},
      {38, "PublierMoyGeneraleClasse", 0, [this] { return Table.PublierMoyGeneraleClasse(); }},
      {34, "PublierLPC", 0, [this] { return Table.PublierLPC(); }},
      {42, "AvecEditionAnnexePedagogique", 0,
       [this] { return Table.AvecEditionAnnexePedagogique(); }},
      {42, "AvecSuiviStage", 0, [this] { return Table.AvecSuiviStage(); }},
      {49, "AutoriserSaisieCoordonnees", 0, [this] { return Table.AutoriserSaisieCoordonnees(); }},
      {49, "AutoriserSaisieAutorisations", 0,
       [this] { return Table.AutoriserSaisieAutorisations(); }},
      {18, "AfficherNonRemplace", 1, [this] { return Table.AfficherNonRemplace(1); }},
      {10, "AvecRepas", 1, [this] { return Table.AvecRepas(1, 0); }},
      {19, "AutoriserSaisieParentAbsence", 0,
       [this] { return Table.AutoriserSaisieParent(HttpRessource_Absence); }},
      {19, "AutoriserSaisieParentRetard", 0,
       [this] { return Table.AutoriserSaisieParent(HttpRessource_Retard); }},
      {19, "PublierAbsences", 0, vieScolaire(HttpRessource_Absence)},
      {19, "PublierRetards", 0, vieScolaire(HttpRessource_Retard)},
      {19, "PublierExclusions", 0, vieScolaire(HttpRessource_Exclusion)},
      {19, "PublierInfirmerie", 0, vieScolaire(HttpRessource_Infirmerie)},
      {19, "PublierRepasNonPris", 0, vieScolaire(HttpRessource_AbsenceRepas)},
      {19, "PublierPunitions", 0, vieScolaire(HttpRessource_Punition)},
      {19, "PublierSanctions", 0, vieScolaire(HttpRessource_Sanction)},
      {19, "PublierAbsencesInternat", 0, vieScolaire(HttpRessource_AbsenceInternat)},
      {19, "PublierObservations", 0, vieScolaire(HttpRessource_ObservationIndividuEleve)},
      {7, "PublierAgenda", 0, accueil(Onglet_Agenda)},
      {7, "PublierActualites", 0, accueil(Onglet_Actualites)},
      {7, "PublierMenuCantine", 0, accueil(Onglet_Menus)},
      {7, "PublierNotes", 0, accueil(Onglet_Releve)},
      {7, "PublierVieScolaires", 0, accueil(Onglet_Absences)},
      {7, "PublierMoyenneClasse", 0, [this] { return Table.PublierMoyenneClasse(); }},
  };
  for (const auto& un : reglages) {
    // Goes from the "Onglets" category to the numbered tab and then to the setting. The assertion
    // that follows separates a node that was not created from an accessor that reads the wrong
    // place.
    const uint32_t noeud = Noeud(Ident(Noeud(onglets, "Onglet", un.Onglet)), un.Nom, un.Indice);
    ASSERT_NE(noeud, 0u) << un.Nom;
    // Both values are needed: an accessor that returns a constant, or that reads some other node,
    // gives the same answer twice and fails one of the two.
    for (bool valeur : {true, false}) {
      Changer(noeud, [&](TypePublicationSurInternet& ANoeud) {
        ANoeud.Valeur = valeur ? "true" : "false";
      });
      EXPECT_EQ(un.Accesseur(), valeur) << un.Onglet << " " << un.Nom << " " << un.Indice;
    }
  }
  for (uint32_t espace : {Espace_Parent, Espace_Eleve}) {
    const uint32_t noeud = Noeud(Ident(Noeud(0, "Espace", espace)), "AutoriserRecuperationMPD", 0);
    ASSERT_NE(noeud, 0u) << espace;
    Changer(noeud, [](TypePublicationSurInternet& ANoeud) { ANoeud.Valeur = "true"; });
    EXPECT_TRUE(Table.AutoriserRecuperationMPD(espace)) << espace;
    // Only AutoriserRecuperationMPD was set to "true", so the e-mail permission of the same space
    // must still be false. This shows that the two accessors do not share a node.
    EXPECT_FALSE(Table.AutoriserEmailEtablissement(espace)) << espace;
  }
  // The loops above store nothing but "true" and "false", so these values come from the tree as it
  // was created.
  EXPECT_EQ(Table.DureeConsultation(), 1);
  EXPECT_EQ(Table.LibelleBouton(), "Information");
  EXPECT_EQ(Table.Theme(Espace_Professeur), 9u);
}

// The local form keeps a value's default as the service does: the current value marked as the
// user's own stores nothing, a user's change keeps the default, a new default moves both.
TEST_F(ArbrePublication, LeServiceLocalGardeLesDefautsCommeLeService) {
  uint32_t numero = 0;
  Service->Creer(0, "Essai", 0, TXiPublicationSurInternet::KTypeChaine, "rouge", 1, true, numero);
  const size_t changements = Service->Journal().size();
  // Passing the current value "rouge" as a user's change is not a change: nothing is journalled
  // and ValeurModifie stays false.
  Service->ModifierValeur(numero, "rouge", true);
  EXPECT_EQ(Service->Journal().size(), changements);
  EXPECT_FALSE(Table.Donnees(numero).ValeurModifie);
  // A real user change moves the value to "vert", leaves "rouge" as the default and sets
  // ValeurModifie. The later call with false makes "bleu" the default and clears the mark.
  Service->ModifierValeur(numero, "vert", true);
  EXPECT_EQ(Table.Donnees(numero).Valeur, "vert");
  EXPECT_EQ(Table.Donnees(numero).ValeurParDefaut, "rouge");
  EXPECT_TRUE(Table.Donnees(numero).ValeurModifie);
  Service->ModifierValeur(numero, "bleu", false);
  EXPECT_EQ(Table.Donnees(numero).ValeurParDefaut, "bleu");
  EXPECT_FALSE(Table.Donnees(numero).ValeurModifie);
}

TEST_F(ArbrePublication, JoursActifsDeLaGrille) {
  // Indices 0 and 1 become days 1 and 2, the closed index 2 splits the range, and indices 3 and 4
  // become days 4 and 5. The two closed days at the end add nothing.
  const bool ouverts[] = {true, true, false, true, true, false, false};
  for (int32_t jour = 0; jour < 7; ++jour) Grille.SetJoursOuvres(jour, ouverts[jour]);
  EXPECT_EQ(Gestionnaire.JoursActifs(), "[1..2,4..5]");
}

// A property the school changed stays; an unchanged one returns to its
// default.
TEST_F(ArbrePublication, ChangementsDeLEcoleGardes) {
  Executer();
  const uint32_t compte = Onglet(2, 6, 22);
  // Publie is changed together with its mark, so the next run keeps it. Rang has no mark set here,
  // so 9 goes back to the default 2.
  Changer(compte, [](TypePublicationSurInternet& ANoeud) {
    ANoeud.Publie = false;
    ANoeud.PublieModifie = true;
    ANoeud.Rang = 9;
  });
  const uint32_t theme = Noeud(Ident(Noeud(0, "Espace", 1)), "Theme", 0);
  // The value "3" survives because ValeurModifie is set with it.
  Changer(theme, [](TypePublicationSurInternet& ANoeud) {
    ANoeud.Valeur = "3";
    ANoeud.ValeurModifie = true;
  });
  Executer();
  EXPECT_FALSE(Table.Donnees(compte).Publie);
  EXPECT_TRUE(Table.Donnees(compte).PublieModifie);
  EXPECT_EQ(Table.Donnees(compte).Rang, 2u);
  EXPECT_EQ(Table.Theme(1), 3u);
}

// A node of the wrong kind is replaced; a node of an older version goes.
TEST_F(ArbrePublication, NoeudsEtrangersRemplacesOuSupprimes) {
  Executer();
  // Idents are kept instead of numbers, so the nodes can be looked up again after the second run
  // has removed and created rows.
  const uint32_t divers = Ident(Noeud(0, "Divers", 0));
  const uint32_t port = Ident(Noeud(divers, "PortTCP", 0));
  // The type is set to 2 where the tree expects 3. The node is then not converted in place but
  // replaced by a new one, so its old Ident finds nothing afterwards.
  Changer(Table.NumeroDIdent(port),
          [](TypePublicationSurInternet& ANoeud) { ANoeud.TypeVariable = 2; });
  uint32_t ancienNumero = 0;
  Service->Creer(divers, "AncienneOption", 0, 2, "true", 0, true, ancienNumero);
  const uint32_t ancien = Ident(ancienNumero);
  // Counted after the extra option was added. Replacing "PortTCP" leaves the total as it is and
  // the loss of "AncienneOption" lowers it, hence one less.
  const uint32_t nombre = Table.NombreArticles();
  Executer();
  EXPECT_EQ(Table.NombreArticles(), nombre - 1);
  EXPECT_EQ(Table.NumeroDIdent(port), 0u);
  EXPECT_EQ(Table.NumeroDIdent(ancien), 0u);
  const uint32_t nouveau = Noeud(divers, "PortTCP", 0);
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(Table.Donnees(nouveau).TypeVariable, 3u);
}

// A published tab under a parent the school unpublished republishes that
// parent, never under the general options tab.
TEST_F(ArbrePublication, PublicationRemonteAuParent) {
  Executer();
  // Tab 39 of space 3 is the parent to be republished. It is marked as unpublished by the school,
  // and that mark alone would normally keep it so.
  const uint32_t resultats = Onglet(3, 39);
  Changer(resultats, [](TypePublicationSurInternet& ANoeud) {
    ANoeud.Publie = false;
    ANoeud.PublieModifie = true;
  });
  // A precondition: without a published child there would be nothing to bring the parent back.
  ASSERT_TRUE(Table.Donnees(Onglet(3, 39, 38)).Publie);
  const uint32_t options = Onglet(2, 32);
  uint32_t etranger = 0;
  // Puts a published tab below the options tab 32, the same situation as above, yet that tab must
  // stay unpublished after the run.
  Service->Creer(Ident(options), "Onglet", 99, 0, "", 0, true, etranger);
  Executer();
  EXPECT_TRUE(Table.Donnees(resultats).Publie);
  // Republishing also clears the mark, so the parent no longer counts as changed by the school.
  EXPECT_FALSE(Table.Donnees(resultats).PublieModifie);
  EXPECT_FALSE(Table.Donnees(options).Publie);
}

TEST_F(ArbrePublication, RienQuandLaCreationEstInterdite) {
  Gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(Table.NombreArticles(), 0u);
  // An empty journal says more than an empty table: no node was created and then taken away again.
  EXPECT_TRUE(Service->Journal().empty());
}

// A category that cannot be created takes its subtree with it: its
// children never become roots.
TEST_F(ArbrePublication, SousArbreSansSaRacineOmis) {
  // Refuses the "Onglets" category itself. A separate manager is needed because the fixture's own
  // one is bound to the service that accepts everything.
  TRef<TServicePublicationRefusant> refusant =
      calvane::Creer<TServicePublicationRefusant>(Table, "Onglets");
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire{Table, *refusant, &Grille};
  // The exception thrown by the service has to stay inside the manager, since one that escaped
  // would fail the test.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(Noeud(0, "Onglets", 0), 0u);
  // A child created with the missing parent's Ident, which would be 0, would appear as a root. Tab
  // 7 is tried directly, then the loop checks the roots whatever their index.
  EXPECT_EQ(Noeud(0, "Onglet", 7), 0u);
  for (uint32_t numero : Table.ListeFils(0, "", 0, false))
    EXPECT_NE(Table.Donnees(numero).Nom, "Onglet");
  // The refusal costs only its own branch; the other roots are still created.
  EXPECT_NE(Noeud(0, "Espace", 1), 0u);
}

// The kind is written as four bytes and read back from its low byte.
TEST(PublicationsStockees, LigneLueEtReecrite) {
  TBaseEtImage image = ImagePublications();
  // Builds one row in which only the four bytes of the kind vary. The two texts differ, "false"
  // then "true", so reading them in the wrong order would show in Valeur.
  const auto ligne = [](Octets ATypeVariable) {
    return Entier(7) + Entier(3) + Chaine("PublierNotes") + Entier(0) + ATypeVariable +
           Chaine("false") + Chaine("true") + Octets{1} + Entier(2) + Entier(0) + Octets{0} +
           Octets{1} + Octets{1} + Octets{0};
  };
  // The bytes 2, 1, 0, 0 make 258 as a little-endian integer, and only the low byte 2 is kept. The
  // row is therefore written back with 2, 0, 0, 0, the sole difference between the two blocks.
  const Octets lu = Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne(Octets{2, 1, 0, 0});
  const TRef<IErreur> erreur = image.LireBloc("PUBLICATIONSURINTERNET", std::string(Vue(lu)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiPublicationSurInternet>();
  const uint32_t numero = table.NumeroDIdent(7);
  ASSERT_NE(numero, 0u);
  const TypePublicationSurInternet& noeud = table.Donnees(numero);
  EXPECT_EQ(noeud.IdentPere, 3u);
  EXPECT_EQ(noeud.TypeVariable, 2u);
  EXPECT_EQ(noeud.Valeur, "false");
  EXPECT_TRUE(noeud.ValeurModifie);
  EXPECT_EQ(noeud.Rang, 2u);
  const std::string ecrit = image.EcrireBloc("PUBLICATIONSURINTERNET");
  const Octets attendu =
      Entier(7) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne(Octets{2, 0, 0, 0});
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), attendu);
}

TEST(PublicationsStockees, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Presente;
  } cas[] = {{PQS_MORVEX, {19, 9, 9, 9}, false},
             {PQS_ZAV, {20, 0, 0, 0}, true},
             {PQS_CALVANE, {1, 0, 0, 0}, true}};
  // The image is a temporary, so the pointer is compared with null inside the same expression and
  // not kept after the image is gone.
  for (const auto& un : cas)
    EXPECT_EQ(ImagePublications(un.Version, un.Produit)
                      .Ruz->GetRuzDonneeParNom("PUBLICATIONSURINTERNET") != nullptr,
              un.Presente)
        << int(un.Produit);
}

// The tree is made on loading in every program but the grade-book one.
TEST(PublicationsStockees, ArbreSelonLeGenreDApplication) {
  // Kind 4 gets the tree and kind 12 does not. The last case registers no application information
  // at all, and no tree is made then either.
  const struct {
    bool Information;
    uint8_t Genre;
    bool Arbre;
  } cas[] = {{true, 4, true}, {true, 12, false}, {false, 0, false}};
  for (const auto& un : cas) {
    // The information is registered before the rows are initialised, because that step depends on
    // it to decide whether to make the tree.
    if (un.Information)
      TSingletonDictionnaireExtensions::Ajouter(TRef<IInformationApplication>(
          calvane::Creer<TInformationApplicationCustomMrv>(PQS_CALVANE, un.Genre)));
    TBaseEtImage image = ImagePublications();
    image.Base->InitialiserArticles(&TXiPublicationSurInternet::ClasseStatique(), false);
    // EXPECT and not ASSERT: a fatal failure would return from the test before the extension is
    // removed below.
    EXPECT_EQ(image.Base->Table<TXiPublicationSurInternet>().NombreArticles() != 0, un.Arbre)
        << int(un.Genre);
    // The dictionary is shared by the whole program, so the entry must go before the next case.
    // The last one relies on finding none.
    if (un.Information)
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
}

}  // namespace
}  // namespace calvane
