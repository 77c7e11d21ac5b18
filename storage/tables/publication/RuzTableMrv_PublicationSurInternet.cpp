/*
 * Holds the default tree of publication options and brings the table into line with it.
 * InstancierTableStockee adds the stored table and attaches a manager; its CreerArticlesSysteme
 * walks the static lists, makes or updates nodes through Assurer, publishes tabs that have a
 * published child, then deletes the rows Assurer did not note. FAssures carries that note from the
 * first steps to the last, so their order matters. Nodes are linked by Ident through IdentPere,
 * while the service and most table calls address rows by number. RuzVersArticle and ArticleVersRuz
 * copy a row between its stored and working forms.
 */
#include "storage/tables/publication/RuzTableMrv_PublicationSurInternet.h"

#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Kinds of node of the default tree.
constexpr uint8_t KCategoriePublication = 0;
constexpr uint8_t KCardinalPublication = 1;
constexpr uint8_t KBooleenPublication = 2;
constexpr uint8_t KChainePublication = 3;
constexpr uint8_t KEnsemblePublication = 15;
constexpr uint8_t KEntierPublication = 20;

// The general options tab, under which nothing is propagated.
constexpr uint32_t KOngletOptionsGenerales = 32;
constexpr uint8_t KGenreApplicationDalvarinPublication = 12;

// Within one tab the pair (Nom, Indice) must be unique, because Assurer finds a node by parent,
// name and index. "AvecRepas" with 0 and "AvecRepas" with 1 are two nodes; a repeated pair would
// update the first node instead of making a second.
struct TOptionOngletPublication {
  const char* Nom;
  uint32_t Indice;
  uint8_t Type;
  const char* Valeur;  // null: the working days of the grid
  bool Publie;
};

struct TOptionsOngletPublication {
  uint32_t Onglet;
  std::vector<TOptionOngletPublication> Options;
};

// Built on the first call and shared afterwards. An entry taken out of this list is no longer
// noted in FAssures, so SupprimerHorsDefauts deletes its row on the next load, even when the
// school had changed it.
const std::vector<TOptionsOngletPublication>& OptionsDesOngletsPublication() {
  static const std::vector<TOptionsOngletPublication> options = {
      {7,
       {{"PublierAgenda", 0, KBooleenPublication, "true", true},
        {"PublierActualites", 0, KBooleenPublication, "true", true},
        {"PublierNotes", 0, KBooleenPublication, "true", true},
        {"PublierVieScolaires", 0, KBooleenPublication, "true", true},
        {"PublierMenuCantine", 0, KBooleenPublication, "true", true},
        {"PublierMoyenneClasse", 0, KBooleenPublication, "true", false}}},
      {15, {{"LibelleBouton", 0, KChainePublication, "Information", true}}},
      {10,
       {{"AvecRepas", 0, KBooleenPublication, "true", false},
        {"AvecRepas", 1, KBooleenPublication, "false", false},
        {"JoursActif", 0, KEnsemblePublication, nullptr, false},
        {"JoursActif", 1, KEnsemblePublication, nullptr, false}}},
      {19,
       {{"PublierAbsences", 0, KBooleenPublication, "true", false},
        {"PublierRetards", 0, KBooleenPublication, "true", false},
        {"PublierRepasNonPris", 0, KBooleenPublication, "true", false},
        {"PublierExclusions", 0, KBooleenPublication, "true", false},
        {"PublierAbsencesInternat", 0, KBooleenPublication, "true", false},
        {"PublierInfirmerie", 0, KBooleenPublication, "true", false},
        {"PublierPunitions", 0, KBooleenPublication, "true", false},
        {"PublierSanctions", 0, KBooleenPublication, "true", false},
        {"PublierObservations", 0, KBooleenPublication, "true", false},
        {"PublierHeuresManquees", 0, KBooleenPublication, "true", false},
        {"AutoriserSaisieParentAbsence", 0, KBooleenPublication, "false", false},
        {"AutoriserSaisieParentRetard", 0, KBooleenPublication, "false", false}}},
      {18,
       {{"PublierAffichage", 0, KBooleenPublication, "true", true},
        {"PublierAffichage", 1, KBooleenPublication, "true", true},
        {"AfficherNonRemplace", 0, KBooleenPublication, "true", false},
        {"AfficherNonRemplace", 1, KBooleenPublication, "true", false}}},
      {16,
       {{"LimiterConsultation", 0, KBooleenPublication, "false", false},
        {"DureeConsultation", 0, KEntierPublication, "1", false},
        {"PublierCahierDeTextes", 0, KBooleenPublication, "true", false},
        {"PublierICAL", 0, KBooleenPublication, "false", false},
        {"PublierMemo", 0, KBooleenPublication, "false", false},
        {"PublierCoursAnnule", 0, KBooleenPublication, "true", false}}},
      {9, {{"PublierICAL", 0, KBooleenPublication, "false", true}}},
      {38,
       {{"Graphe", 0, KBooleenPublication, "true", false},
        {"Graphe", 3, KBooleenPublication, "true", false},
        {"PublierMoyGeneraleEleve", 0, KBooleenPublication, "false", false},
        {"PublierMoyGeneraleClasse", 0, KBooleenPublication, "false", false}}},
      {34, {{"PublierLPC", 0, KBooleenPublication, "false", false}}},
      {42,
       {{"AvecEditionAnnexePedagogique", 0, KBooleenPublication, "true", false},
        {"AvecSuiviStage", 0, KBooleenPublication, "true", false}}},
      {49,
       {{"AutoriserSaisieCoordonnees", 0, KBooleenPublication, "true", false},
        {"AutoriserSaisieAutorisations", 0, KBooleenPublication, "true", false}}},
  };
  return options;
}

// S{28} takes the defaults: rank from its position, published. To unpublish a sub-tab without
// fixing its rank, -1 has to be written out, as in S{91, -1, KNonPublie}.
struct TSousOngletPublication {
  uint32_t Onglet;
  int32_t Rang = -1;  // -1: its place in the list
  bool Publie = true;
};

// Rang is the display rank and not a key, so two tabs may share one: in space 2, tabs 58 and 40
// both have 6. Onglet is the key and must stay unique within the space.
struct TOngletEspacePublication {
  uint32_t Rang;
  uint32_t Onglet;
  bool Publie;
  std::vector<TSousOngletPublication> Sous;
};

// With AvecOnglets false, AssurerEspaces stops after the theme and options and makes no "Onglet"
// category, so anything put in Onglets would be ignored.
struct TEspacePublication {
  uint32_t Espace;
  bool Publie;
  const char* Theme;  // null: none
  std::vector<const char*> Options;
  std::vector<TOngletEspacePublication> Onglets;
  bool AvecOnglets;
};

// Names the flag in the long initialisers below, where a bare false would be hard to tell apart
// from the neighbouring fields.
constexpr bool KNonPublie = false;

const std::vector<TEspacePublication>& EspacesPublication() {
  using S = TSousOngletPublication;
  // Explicit sub-tab ranks need not start at 0 or be distinct: space 1 numbers the children of tab
  // 2 from 1 to 4, and space 4 gives 8 and 9 the same rank 0. A space added here with tabs also
  // has to be listed in KEspacesAvecOngletsPublication, or PropagerPublication passes it by.
  static const std::vector<TEspacePublication> espaces = {
      {0, true, nullptr, {}, {}, false},
      {1,
       true,
       "9",
       {},
       {{0, 7, true, {}},
        {1, 61, true, {S{28}, S{71}, S{75}, S{62}, S{17}}},
        {2, 3, true, {S{23}, S{12}, S{30}}},
        {3, 84, true, {S{85}, S{86}, S{96}}},
        {4, 55, true, {S{56}, S{65}, S{67}, S{45}, S{70}, S{51}, S{50}}},
        {5, 4, true, {S{25}, S{27}, S{13}}},
        {6, 57, true, {S{34}, S{53}}},
        {7, 39, true, {S{83}, S{44}, S{64}, S{41}}},
        {8, 43, true, {S{29}, S{20}}},
        {9, 52, true, {S{42}}},
        {10, 90, KNonPublie, {S{91, -1, KNonPublie}, S{92, -1, KNonPublie}, S{94, -1, KNonPublie}}},
        {11, 2, true, {S{8, 1}, S{9, 2}, S{10, 3}, S{11, 4}}},
        {12, 79, true, {}},
        {13, 59, true, {S{16}, S{60}, S{81}, S{97}, S{93}}},
        {14, 82, true, {S{77}}},
        {15, 6, true, {S{21}, S{49}}}},
       true},
      {2,
       true,
       "5",
       {"AutoriserRecuperationMPD", "AutoriserEmailEtablissement"},
       {{0, 32, KNonPublie, {}},
        {1, 7, true, {}},
        {2, 61, true, {S{88}, S{89}, S{95}}},
        {3, 39, true, {S{12}, S{13}, S{45}, S{34}, S{38}, S{41}, S{44}, S{83}}},
        {4, 5, true, {S{19}, S{16}, S{18, -1, KNonPublie}, S{20, -1, KNonPublie}}},
        {5, 2, true, {S{8}, S{9}, S{10}, S{11}}},
        {6, 58, KNonPublie, {S{37, -1, KNonPublie}, S{66, -1, KNonPublie}}},
        {6, 40, KNonPublie, {S{14, -1, KNonPublie}, S{15, -1, KNonPublie}}},
        {7, 52, KNonPublie, {S{42, -1, KNonPublie}}},
        {8, 90, true, {S{91}, S{92}, S{94}}},
        {9, 6, true, {S{21}, S{49}, S{22}, S{46, -1, KNonPublie}, S{36, -1, KNonPublie}}}},
       true},
      {3,
       true,
       "21",
       {"AutoriserRecuperationMPD", "AutoriserEmailEtablissement"},
       {{0, 32, KNonPublie, {}},
        {1, 7, true, {}},
        {2, 61, true, {S{88}, S{89}, S{95}}},
        {3, 39, true, {S{12}, S{13}, S{45}, S{38}, S{34}, S{41}, S{44}, S{83}}},
        {4, 5, true, {S{19}, S{16}}},
        {5, 2, true, {S{8}, S{9}, S{10}, S{11}}},
        {6, 52, KNonPublie, {S{42, -1, KNonPublie}}},
        {7, 6, true, {S{21}, S{35, -1, KNonPublie}}}},
       true},
      {4,
       KNonPublie,
       "8",
       {"AutoriserEmailEtablissement"},
       {{0, 32, KNonPublie, {}},
        {1, 52, true, {S{42}}},
        {2, 39, true, {S{12}, S{13}}},
        {3, 5, true, {S{19}, S{16}, S{17}}},
        {4, 2, true, {S{8, 0}, S{9, 0}, S{11, 1}}},
        {5, 6, true, {S{21}, S{49}, S{69}}}},
       true},
      {5,
       KNonPublie,
       "4",
       {"AutoriserEmailEtablissement"},
       {{0, 32, KNonPublie, {}},
        {1, 2, true, {S{8}, S{9}}},
        {2, 5, true, {S{16}, S{17}}},
        {3, 6, true, {S{21}}}},
       true},
      {13,
       true,
       "10",
       {},
       {{0, 7, true, {}},
        {1, 61, true, {S{62}}},
        {2, 5, true, {S{29}, S{78}, S{73}, S{74}, S{68}, S{72}}},
        {3, 59, true, {S{60}, S{81}, S{93}}},
        {4, 55, true, {S{56}, S{65}, S{67}, S{45}}},
        {5, 2, true, {S{8}, S{9}, S{10}, S{11}}},
        {6, 82, true, {S{77}}},
        {7, 6, true, {S{21}, S{49}}}},
       true},
      {6, KNonPublie, nullptr, {}, {}, false},
      {7, KNonPublie, nullptr, {}, {}, false},
      {8, KNonPublie, nullptr, {}, {}, false},
  };
  return espaces;
}

// The spaces whose tabs are propagated: neither mobile nor common.
constexpr uint32_t KEspacesAvecOngletsPublication[] = {1, 2, 3, 4, 5, 13};

}  // namespace

// Copies field by field, as ArticleVersRuz does in the other direction; a new field has to be
// added to both, or its value is lost on the way. On a deletion the article is left as it was
// received.
void TRuzPublicationSurInternet::RuzVersArticle(const TypeRuzPublicationSurInternet& ARuz,
                                                TypePublicationSurInternet& AArticle, uint8_t AMode,
                                                TRef<IErreur>&) {
  if (AMode == kModeSuppression) return;
  AArticle.Ident = ARuz.Ident;
  AArticle.IdentPere = ARuz.IdentPere;
  AArticle.Nom = ARuz.Nom;
  AArticle.Indice = ARuz.Indice;
  // The stored kind has 32 bits and the article's has 8, so only the low byte is kept: 15 stays
  // 15, and 271 would also become 15.
  AArticle.TypeVariable = static_cast<uint8_t>(ARuz.TypeVariable & 0xFF);
  AArticle.Valeur = ARuz.Valeur;
  AArticle.ValeurParDefaut = ARuz.ValeurParDefaut;
  AArticle.ValeurModifie = ARuz.ValeurModifie;
  AArticle.Rang = ARuz.Rang;
  AArticle.RangParDefaut = ARuz.RangParDefaut;
  AArticle.RangModifie = ARuz.RangModifie;
  AArticle.Publie = ARuz.Publie;
  AArticle.PublieParDefaut = ARuz.PublieParDefaut;
  AArticle.PublieModifie = ARuz.PublieModifie;
}

void TRuzPublicationSurInternet::ArticleVersRuz(const TypePublicationSurInternet& AArticle,
                                                TypeRuzPublicationSurInternet& ARuz, uint8_t AMode,
                                                uint32_t, TRef<IErreur>&) {
  if (AMode == kModeSuppression) return;
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPere = AArticle.IdentPere;
  ARuz.Nom = AArticle.Nom;
  ARuz.Indice = AArticle.Indice;
  // Widening from 8 to 32 bits loses nothing, so a kind written here reads back unchanged.
  ARuz.TypeVariable = AArticle.TypeVariable;
  ARuz.Valeur = AArticle.Valeur;
  ARuz.ValeurParDefaut = AArticle.ValeurParDefaut;
  ARuz.ValeurModifie = AArticle.ValeurModifie;
  ARuz.Rang = AArticle.Rang;
  ARuz.RangParDefaut = AArticle.RangParDefaut;
  ARuz.RangModifie = AArticle.RangModifie;
  ARuz.Publie = AArticle.Publie;
  ARuz.PublieParDefaut = AArticle.PublieParDefaut;
  ARuz.PublieModifie = AArticle.PublieModifie;
}

// Grid days count from 0 and the set from 1, hence the shift: open days 0 to 4 set bits 1 to 5,
// which gives "[1..5]". Bit 0 is never set. A null grid yields the text of an empty set.
std::string TGestionnaireArticlesInitiauxPublicationSurInternet::JoursActifs() const {
  TypeEnsemble80 jours;
  if (FGrille)
    for (int32_t jour = 0; jour < 7; ++jour)
      if (FGrille->GetJoursOuvres(jour)) jours.set(static_cast<size_t>(jour + 1));
  return THttpChaine::TypeEnsembleToString(jours);
}

// Looks the node up by its key, then takes one of three paths: same kind, update the properties
// the school left alone; other kind, delete and create; absent, create. The Ident returned serves
// as AIdentPere for the children, and callers must test it for 0 before going down, since 0 is
// also the parent given to root nodes.
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::Assurer(
    uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, uint8_t ATypeVariable,
    const std::string& AValeur, uint32_t ARang, bool APublie) {
  const uint32_t numero = FTable.NumeroNoeud(AIdentPere, ANom, AIndice);
  // Number 0 means that no node has this key, so Donnees is read only for a number that was found.
  if (numero != 0 && FTable.Donnees(numero).TypeVariable == ATypeVariable) {
    // Noted even if nothing needs changing; without this SupprimerHorsDefauts would delete a node
    // that is already correct.
    FAssures.insert(numero);
    // A copy, since the calls below write to the same row: the three flags tested and the Ident
    // returned are those from before the changes.
    const TypePublicationSurInternet noeud = FTable.Donnees(numero);
    // Each property is judged by its own flag: a node whose value the school changed but whose
    // rank it did not keeps the value and still receives the new default rank. The final false
    // marks the write as a default and not as a school's choice.
    if (!noeud.ValeurModifie) FService.ModifierValeur(numero, AValeur, false);
    if (!noeud.RangModifie) FService.ModifierRang(numero, ARang, false);
    if (!noeud.PublieModifie) FService.ModifierPublie(numero, APublie, false);
    return noeud.Ident;
  }
  // A node of another kind holds the key the new node needs: it goes first.
  if (numero != 0) {
    try {
      FService.Supprimer(numero);
    } catch (const std::exception&) {
      // The creation below then fails and the node is left out.
    }
  }
  try {
    // Creer reports the row number, not the Ident, so the row is read back from the table below.
    uint32_t cree = 0;
    FService.Creer(AIdentPere, ANom, AIndice, ATypeVariable, AValeur, ARang, APublie, cree);
    // The service may be the base's proxy and not a direct writer of FTable, so the row is checked
    // for before its Ident is read. A missing row counts as a failed creation.
    if (!FTable.ArticleExiste(cree)) return 0;
    FAssures.insert(cree);
    return FTable.Donnees(cree).Ident;
  } catch (const std::exception&) {
    return 0;
  }
}

// A failure cuts off only what lies beneath it: without "Divers" nothing is made, but without
// "EnvoiEmail" just its two children are skipped and the two server options are still handled.
void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerDivers() {
  const uint32_t divers = Categorie(0, "Divers", 0, 0, true);
  if (divers == 0) return;
  if (const uint32_t courriel = Categorie(divers, "EnvoiEmail", 0, 0, true); courriel != 0) {
    Assurer(courriel, "Webmaster", 0, KChainePublication, "", 0, true);
    Assurer(courriel, "Secretariat", 0, KChainePublication, "", 0, true);
  }
  Assurer(divers, "AdresseServeur", 0, KChainePublication, "", 0, true);
  Assurer(divers, "PortTCP", 0, KChainePublication, "", 0, true);
}

// Builds root "Onglets", then one "Onglet" category per tab, then its options. The tab number is
// the Indice that tells the categories apart; the ranks are all 0. These options are common to the
// spaces, whose own tabs AssurerEspaces places elsewhere in the tree.
void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerOnglets() {
  const uint32_t onglets = Categorie(0, "Onglets", 0, 0, true);
  if (onglets == 0) return;
  for (const TOptionsOngletPublication& onglet : OptionsDesOngletsPublication()) {
    const uint32_t categorie = Categorie(onglets, "Onglet", onglet.Onglet, 0, true);
    if (categorie == 0) continue;
    // A null Valeur asks for the working days of the grid as they are now, so after a change of
    // the grid the "JoursActif" nodes the school has not modified follow at the next load.
    for (const TOptionOngletPublication& option : onglet.Options)
      Assurer(categorie, option.Nom, option.Indice, option.Type,
              option.Valeur ? std::string(option.Valeur) : JoursActifs(), 0, option.Publie);
  }
}

// Nests up to four levels: "Espace" n, a grouping "Onglet" 0, a tab, a sub-tab. For space 1 this
// gives Espace 1, Onglet 0, Onglet 61, Onglet 28. The tab levels share the name "Onglet", so only
// the parent and the Indice distinguish them.
void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerEspaces() {
  for (const TEspacePublication& espace : EspacesPublication()) {
    const uint32_t racine = Categorie(0, "Espace", espace.Espace, 0, espace.Publie);
    if (racine == 0) continue;
    // The theme is kept as text even though its kind is cardinal, since Valeur is a string for
    // every kind of node.
    if (espace.Theme) Assurer(racine, "Theme", 0, KCardinalPublication, espace.Theme, 0, true);
    for (const char* option : espace.Options)
      Assurer(racine, option, 0, KBooleenPublication, "false", 0, true);
    if (!espace.AvecOnglets) continue;
    // Index 0 is the grouping node that PropagerPublication looks up again by the same key; the
    // two must stay in step.
    const uint32_t categorie = Categorie(racine, "Onglet", 0, 0, true);
    if (categorie == 0) continue;
    for (const TOngletEspacePublication& onglet : espace.Onglets) {
      const uint32_t premier =
          Categorie(categorie, "Onglet", onglet.Onglet, onglet.Rang, onglet.Publie);
      if (premier == 0) continue;
      for (size_t i = 0; i < onglet.Sous.size(); ++i) {
        const TSousOngletPublication& sous = onglet.Sous[i];
        // A negative rank means the position in the list: the children of tab 61 in space 1,
        // S{28}, S{71}, S{75}, get 0, 1, 2, whereas S{8, 1} keeps 1.
        const uint32_t rang = sous.Rang < 0 ? static_cast<uint32_t>(i) : sous.Rang;
        // The returned Ident is dropped because nothing is created below a sub-tab; a failure here
        // costs that one node.
        Categorie(premier, "Onglet", sous.Onglet, rang, sous.Publie);
      }
    }
  }
}

// Publishes an unpublished tab when one of its children is published. In space 2, tab 52 is
// unpublished by default; if the school publishes sub-tab 42, tab 52 is switched on. It has to
// follow AssurerEspaces, which gives tabs not marked as modified their default state again.
void TGestionnaireArticlesInitiauxPublicationSurInternet::PropagerPublication() {
  for (uint32_t espace : KEspacesAvecOngletsPublication) {
    const uint32_t racine = FTable.IdentCategorie(0, "Espace", espace);
    // Works from the tree as it stands: a space or grouping node that could not be made gives 0
    // and the space is skipped.
    const uint32_t categorie = racine == 0 ? 0 : FTable.IdentCategorie(racine, "Onglet", 0);
    if (categorie == 0) continue;
    for (uint32_t numero : FTable.ListeFils(categorie, "Onglet", 0, true)) {
      if (!FTable.ArticleExiste(numero) || !FTable.Donnees(numero).Publie) continue;
      // Here the service and table need a row number, whereas the child knows its parent only by
      // Ident; this lookup turns one into the other.
      const uint32_t pere = FTable.NumeroNoeud(FTable.Donnees(numero).IdentPere, "", 0);
      if (pere == 0) continue;
      // A reference into the table, last read when aPublier is looked up, before the service call
      // writes to the table.
      const TypePublicationSurInternet& parent = FTable.Donnees(pere);
      // Tab 32 is left unpublished even if it has published children, and a parent already
      // published needs no write.
      if (parent.Indice == KOngletOptionsGenerales || parent.Publie) continue;
      const uint32_t aPublier = FTable.NumeroNoeud(categorie, "Onglet", parent.Indice);
      if (aPublier == 0) continue;
      try {
        // Passes false, as for a default, so the tab is not recorded as a choice of the school and
        // is worked out again on later loads.
        FService.ModifierPublie(aPublier, true, false);
      } catch (const std::exception&) {
        // The next node is handled all the same.
      }
    }
  }
}

// FAssures is the only criterion, so a row goes whether or not the school modified it. The old
// rows under a category that could not be made were not noted either, and go too.
void TGestionnaireArticlesInitiauxPublicationSurInternet::SupprimerHorsDefauts() {
  // Copied before the loop, because the deletions change the table's own list.
  const std::vector<uint32_t> numeros = FTable.ListeNumeros().Items();
  for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
    // The existence test covers a row that has disappeared since the copy was taken, for instance
    // along with another row.
    if (FAssures.contains(*it) || !FTable.ArticleExiste(*it)) continue;
    try {
      FService.Supprimer(*it);
    } catch (const std::exception&) {
      // The next row is handled all the same.
    }
  }
}

// The note must be complete before SupprimerHorsDefauts reads it: moved ahead of an Assurer step,
// it would delete the nodes that step is about to confirm, along with the school's changes. When
// creation is forbidden nothing runs, neither updates nor deletions.
void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerArticlesSysteme(
    bool ACreationInterdite) {
  if (ACreationInterdite) return;
  // The manager serves several loads; a number left from an earlier run could shield a row that no
  // longer belongs to the defaults.
  FAssures.clear();
  AssurerDivers();
  AssurerOnglets();
  AssurerEspaces();
  PropagerPublication();
  SupprimerHorsDefauts();
}

namespace {

// Keeps the local service alive as long as the manager that uses it.
class TGestionnairePublicationAvecServiceLocal
    : public TGestionnaireArticlesInitiauxPublicationSurInternet {
 public:
  // The base class is initialised before the member, so *AService is dereferenced while AService
  // still holds the service. The move then transfers the holder and not the object, and the base's
  // reference stays valid.
  TGestionnairePublicationAvecServiceLocal(TXiPublicationSurInternet& ATable,
                                           TRef<IServicePublicationSurInternet> AService,
                                           const TParametresGrille* AGrille)
      : TGestionnaireArticlesInitiauxPublicationSurInternet(ATable, *AService, AGrille),
        FServiceGarde(std::move(AService)) {}

 private:
  // Not read anywhere: it exists to hold the reference for the manager's lifetime.
  TRef<IServicePublicationSurInternet> FServiceGarde;
};

// Prefers the base's proxy when the service is listed there, so that changes take that route;
// otherwise, or when the base has no list of services, a local service writes straight to the
// table.
TRef<IServicePublicationSurInternet> ServicePublicationDeBase(TBaseXi& ABase,
                                                              TXiPublicationSurInternet& ATable) {
  TListeProxiesServicesInvocables* services = ABase.Services();
  if (services && services->ProxyRecense(IServicePublicationSurInternet::IID))
    return services->GetProxyParInterface<IServicePublicationSurInternet>();
  return Creer<TServicePublicationSurInternetLocal>(ATable);
}

}  // namespace

// The unnamed first parameter only selects this overload by its type and is not read. Each early
// return still hands back the added table: what is given up is the manager of default rows, not
// the storage.
TRuzXi* InstancierTableStockee(const TXiPublicationSurInternet*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPublicationSurInternet;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzPublicationSurInternet, X>(APremiereVersion, ANom);
  // The grade-book application never builds the tree.
  const TRef<IInformationApplication> information = InformationApplication();
  // Without application information the kind cannot be checked, so the manager is left out in that
  // case as well.
  if (!information || information->Genre() == KGenreApplicationDalvarinPublication) return table;
  TBaseXi& base = ARuzBase.BaseXi();
  // The cast gives null when the base has no such table or one of another type, and the manager,
  // which holds a reference to it, is then not created.
  auto* publications = dynamic_cast<X*>(base.GetTableFromType(X::ClasseStatique()));
  if (!publications) return table;
  base.DeclarerGestionnaireArticlesInitiaux(
      X::ClasseStatique(), Creer<TGestionnairePublicationAvecServiceLocal>(
                               *publications, ServicePublicationDeBase(base, *publications),
                               ParametresDeBaseSiPresent<TParametresGrille>(base)));
  return table;
}

}  // namespace calvane
