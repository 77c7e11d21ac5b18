/*
 * Answers what is published on the web spaces from a tree of rows linked through IdentPere. Single
 * nodes are found by NumeroNoeud, on which the category and typed value readers build, while lists
 * of descendants come from ListeFils. A named setting chains these: a category lookup gives an
 * Ident, which is the parent under which the variable is read. Row numbers and Idents are not
 * interchangeable: the first open Donnees, the second serve as parent keys, and 0 means none for
 * both.
 */
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

#include "foundation/texte/TraceSimple.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"

namespace calvane {

// The lookups rely on these field orders. NumeroNoeud fills the whole three-part key, while
// ListeFils seeks in the second index by IdentPere alone, so that field has to stay first. Nom
// precedes Rang, hence a node B of rank 1 comes after its sibling A of rank 9.
TXiPublicationSurInternet::TXiPublicationSurInternet() {
  FIndexCle = CreerIndex(true, {"IdentPere", "Nom", "Indice"});
  FIndexOrdreFreres = CreerIndex(false, {"IdentPere", "Nom", "Rang", "Indice"});
  CreerIndex(false, {"IdentPere"});
}

void TXiPublicationSurInternet::DeclarerReferencements() {
  DeclarerReferencementParIdent("IdentPere", this, true);
}

// An empty name with index 0 turns AIdentPere from the parent into the node's own Ident. Otherwise
// the index is matched exactly, 0 included, unlike in ListeFils where 0 accepts any. So (7, "", 0)
// finds the row whose Ident is 7, and (7, "Onglet", 0) its child of that name and index 0.
uint32_t TXiPublicationSurInternet::NumeroNoeud(uint32_t AIdentPere, std::string_view ANom,
                                                uint32_t AIndice) {
  TypePublicationSurInternet cle;
  if (ANom.empty() && AIndice == 0) {
    cle.Ident = AIdentPere;
    return AIdentPere == 0 || !IndexIdent() ? 0 : IndexIdent()->ChercherNumero(&cle, 1);
  }
  cle.IdentPere = AIdentPere;
  cle.Nom = ANom;
  cle.Indice = AIndice;
  return FIndexCle->ChercherNumero(cle, 3);
}

bool TXiPublicationSurInternet::NoeudPublie(uint32_t AIdentPere, std::string_view ANom,
                                            uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  return numero != 0 && Donnees(numero).Publie;
}

uint32_t TXiPublicationSurInternet::IndiceNoeud(uint32_t AIdentPere, std::string_view ANom,
                                                uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  return numero == 0 ? 0 : Donnees(numero).Indice;
}

// Made for chaining, as the Ident returned is the parent of the next lookup. A variable of that
// name gives 0 too. Since 0 is also the parent of the roots, a chain whose first step fails looks
// for the next name among the roots.
uint32_t TXiPublicationSurInternet::IdentCategorie(uint32_t AIdentPere, std::string_view ANom,
                                                   uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero == 0) return 0;
  const TypePublicationSurInternet& noeud = Donnees(numero);
  return noeud.TypeVariable == KTypeCategorie ? noeud.Ident : 0;
}

// The typed readers convert a value only when its stored kind is the expected one: a cardinal node
// holding "12" read as KTypeEntier gives the empty text, not 12. The caller cannot tell that from
// a missing node.
std::string TXiPublicationSurInternet::ValeurVariable(uint8_t ATypeVariable, uint32_t AIdentPere,
                                                      std::string_view ANom, uint32_t AIndice) {
  const uint32_t numero = NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero == 0) return {};
  const TypePublicationSurInternet& noeud = Donnees(numero);
  return noeud.TypeVariable == ATypeVariable ? noeud.Valeur : std::string();
}

std::string TXiPublicationSurInternet::ValeurChaine(uint32_t AIdentPere, std::string_view ANom,
                                                    uint32_t AIndice) {
  return ValeurVariable(KTypeChaine, AIdentPere, ANom, AIndice);
}

bool TXiPublicationSurInternet::ValeurBooleen(uint32_t AIdentPere, std::string_view ANom,
                                              uint32_t AIndice) {
  return THttpChaine::StringToBoolean(ValeurVariable(KTypeBooleen, AIdentPere, ANom, AIndice));
}

uint32_t TXiPublicationSurInternet::ValeurCardinal(uint32_t AIdentPere, std::string_view ANom,
                                                   uint32_t AIndice) {
  return THttpChaine::StringToCardinal(ValeurVariable(KTypeCardinal, AIdentPere, ANom, AIndice));
}

int32_t TXiPublicationSurInternet::ValeurEntier(uint32_t AIdentPere, std::string_view ANom,
                                                uint32_t AIndice) {
  return THttpChaine::StringToInteger(ValeurVariable(KTypeEntier, AIdentPere, ANom, AIndice));
}

TypeEnsemble80 TXiPublicationSurInternet::ValeurEnsemble(uint32_t AIdentPere, std::string_view ANom,
                                                         uint32_t AIndice) {
  return THttpChaine::StringToTypeEnsemble(
      ValeurVariable(KTypeEnsemble, AIdentPere, ANom, AIndice));
}

// Walks in pre-order with a stack of (parent, next rank) levels. The name filter decides what is
// listed, not where the walk goes: the descendants of a node with another name are still visited.
// If A holds B and C is A's next sibling, the result is A, B, C, as row numbers rather than
// Idents.
std::vector<uint32_t> TXiPublicationSurInternet::ListeFils(uint32_t AIdentPere,
                                                           std::string_view ANom, uint32_t AIndice,
                                                           bool ARecursif) {
  std::vector<uint32_t> fils;
  // The rows walked so far, the start node among them, so that a damaged parent chain that
  // comes back to one of them ends the walk there.
  std::unordered_set<uint32_t> vus;
  // The start node is given by its Ident but vus holds row numbers, hence the lookup. Parent 0 has
  // no row.
  if (ARecursif && AIdentPere != 0)
    if (const uint32_t depart = NumeroNoeud(AIdentPere, "", 0); depart != 0) vus.insert(depart);
  // The walk keeps its own stack, one level per generation, so that a deep tree read from a
  // file cannot exhaust the thread's stack.
  struct TNiveau {
    uint32_t IdentPere;
    int32_t Rang;
  };
  const int32_t nombre = FIndexOrdreFreres->Nombre();
  const auto premierRang = [this](uint32_t AIdentPereNiveau) {
    TypePublicationSurInternet cle;
    cle.IdentPere = AIdentPereNiveau;
    bool trouve = false;
    return FIndexOrdreFreres->RangPourCle(cle, 1, trouve);
  };
  std::vector<TNiveau> niveaux{{AIdentPere, premierRang(AIdentPere)}};
  while (!niveaux.empty()) {
    TNiveau& niveau = niveaux.back();
    const uint32_t numero = niveau.Rang >= 1 && niveau.Rang <= nombre
                                ? FIndexOrdreFreres->NumeroParRang(niveau.Rang)
                                : 0;
    // Siblings are contiguous in the index, so a row with another parent, or a rank outside
    // 1..nombre, ends the level. This also covers a parent without children, as premierRang does
    // not report whether it found one.
    if (numero == 0 || Donnees(numero).IdentPere != niveau.IdentPere) {
      niveaux.pop_back();
      continue;
    }
    // Advanced before going down, so that the level resumes at the next sibling and the continue
    // below cannot meet the same row again. niveau must not be used after the push_back on
    // niveaux, which may reallocate it.
    ++niveau.Rang;
    const TypePublicationSurInternet& noeud = Donnees(numero);
    // The index filter holds on the first level only.
    const uint32_t indice = niveaux.size() == 1 ? AIndice : 0;
    if (ARecursif) {
      // A row already walked is neither listed nor descended into. With 8 under 5 and 5 under 8, a
      // walk from 5 lists 8, meets 5 again and goes no further.
      if (!vus.insert(numero).second) {
        if (!FBoucleJournalisee) {
          FBoucleJournalisee = true;
          TTraceSimple::Tracer(
              "Anomalies",
              "Publication sur internet : noeuds en boucle, noeud " + std::to_string(noeud.Ident),
              1);
        }
        continue;
      }
    }
    if ((ANom.empty() || noeud.Nom == ANom) && (indice == 0 || noeud.Indice == indice))
      fils.push_back(numero);
    // A node with Ident 0 is not descended into, because its children would be the roots.
    if (ARecursif && noeud.Ident != 0) niveaux.push_back({noeud.Ident, premierRang(noeud.Ident)});
  }
  return fils;
}

std::vector<uint32_t> TXiPublicationSurInternet::ListeOnglets(uint32_t AEspace) {
  const uint32_t racine = IdentCategorie(IdentCategorie(0, "Espace", AEspace), "Onglet", 0);
  // Parent 0 would make ListeFils walk the whole tree from the roots, across all the spaces.
  if (racine == 0) return {};
  return ListeFils(racine, "Onglet", 0, true);
}

std::vector<uint32_t> TXiPublicationSurInternet::GenresOnglets(uint32_t AEspace,
                                                               bool AAvecOngletsGeneraux,
                                                               bool AAvecOngletParametrage) {
  std::vector<uint32_t> genres;
  for (uint32_t numero : ListeOnglets(AEspace)) {
    if (!ArticleExiste(numero)) continue;
    const uint32_t indice = Donnees(numero).Indice;
    // Genres past the last tab are neither headings nor the settings tab.
    const auto genre = static_cast<TypeGenreOngletInternet>(std::min<uint32_t>(indice, 255));
    if (!AAvecOngletsGeneraux && TTypeGenresOngletInternet::EstUnOngletGeneral(genre)) continue;
    if (!AAvecOngletParametrage && TTypeGenresOngletInternet::EstUnOngletDeParametrage(genre))
      continue;
    // The clamped genre serves the two tests alone: an index of 300 is tested as 255 but returned
    // as 300.
    genres.push_back(indice);
  }
  return genres;
}

// A genre placed twice answers for its first node in walk order, and OngletPublie then looks at
// that node alone.
uint32_t TXiPublicationSurInternet::IdentOnglet(uint32_t AEspace, uint32_t AOnglet) {
  for (uint32_t numero : ListeOnglets(AEspace))
    if (ArticleExiste(numero) && Donnees(numero).Indice == AOnglet) return Donnees(numero).Ident;
  return 0;
}

uint32_t TXiPublicationSurInternet::IdentParametresOnglet(uint32_t AOnglet) {
  return IdentCategorie(IdentCategorie(0, "Onglets", 0), "Onglet", AOnglet);
}

// For the three spaces named below, the publication test alone is lifted; variables and the
// settings tab stay out for them too.
TypeEnsembleOngletsInternet TXiPublicationSurInternet::OngletsAutorises(uint32_t AEspace,
                                                                        uint32_t AIdentDepart) {
  TypeEnsembleOngletsInternet onglets;
  const uint32_t depart = AIdentDepart != 0 ? AIdentDepart : IdentCategorie(0, "Espace", AEspace);
  if (depart == 0) return onglets;
  // The teachers' and the school-life spaces show what their users' rights allow.
  const bool tousLesNoeuds = AEspace == Espace_Professeur || AEspace == Mobile_Professeur ||
                             AEspace == Espace_Etablissement;
  constexpr uint32_t KDernierOngletAutorise = 103;
  for (uint32_t numero : ListeFils(depart, "", 0, true)) {
    if (!ArticleExiste(numero)) continue;
    const TypePublicationSurInternet& noeud = Donnees(numero);
    if (!noeud.Publie && !tousLesNoeuds) continue;
    if (noeud.TypeVariable != KTypeCategorie) continue;
    if (noeud.Indice == NumeroOnglet(TypeGenreOngletInternet::Onglet_General_Options_Generales))
      continue;
    // The bound is inclusive and keeps the cast exact: 103 goes in, 104 stays out, and 300 would
    // otherwise become 44.
    if (noeud.Indice <= KDernierOngletAutorise) onglets.Inclure(static_cast<uint8_t>(noeud.Indice));
  }
  return onglets;
}

// Common path of the yes/no tab settings: root "Onglets", category "Onglet" whose Indice is the
// genre, then the boolean variable. An absent variable reads as false.
bool TXiPublicationSurInternet::ParametreOnglet(TypeGenreOngletInternet AOnglet,
                                                std::string_view ANom, uint32_t AIndice) {
  return ValeurBooleen(IdentParametresOnglet(NumeroOnglet(AOnglet)), ANom, AIndice);
}

std::string TXiPublicationSurInternet::AdresseServeur() {
  return ValeurChaine(IdentCategorie(0, "Divers", 0), "AdresseServeur");
}

std::string TXiPublicationSurInternet::PortTCP() {
  return ValeurChaine(IdentCategorie(0, "Divers", 0), "PortTCP");
}

std::string TXiPublicationSurInternet::EmailWebmaster() {
  return ValeurChaine(IdentCategorie(IdentCategorie(0, "Divers", 0), "EnvoiEmail", 0), "Webmaster");
}

std::string TXiPublicationSurInternet::EmailSecretariat() {
  return ValeurChaine(IdentCategorie(IdentCategorie(0, "Divers", 0), "EnvoiEmail", 0),
                      "Secretariat");
}

using enum TypeGenreOngletInternet;

bool TXiPublicationSurInternet::PublierGraphe(uint32_t AGenreGraphe) {
  return ParametreOnglet(Onglet_GraphiqueResultat, "Graphe", AGenreGraphe);
}

bool TXiPublicationSurInternet::PublierMoyGeneraleClasse() {
  return ParametreOnglet(Onglet_GraphiqueResultat, "PublierMoyGeneraleClasse");
}

bool TXiPublicationSurInternet::PublierMoyGeneraleEleve() {
  return ParametreOnglet(Onglet_GraphiqueResultat, "PublierMoyGeneraleEleve");
}

bool TXiPublicationSurInternet::AutoriserSaisieCoordonnees() {
  return ParametreOnglet(Onglet_InfosPerso, "AutoriserSaisieCoordonnees");
}

bool TXiPublicationSurInternet::AutoriserSaisieAutorisations() {
  return ParametreOnglet(Onglet_InfosPerso, "AutoriserSaisieAutorisations");
}

// The meal is the Indice of both variables. For meal 1 on day 3, "AvecRepas" of index 1 has to be
// true, then bit 3 of "JoursActif" of index 1 decides. Without "JoursActif" the set is empty, so
// the meal counts for day 0 but for no given day.
bool TXiPublicationSurInternet::AvecRepas(uint32_t ARepas, uint32_t AJour) {
  if (!ParametreOnglet(Onglet_Menus, "AvecRepas", ARepas)) return false;
  if (AJour == 0) return true;
  const TypeEnsemble80 jours =
      ValeurEnsemble(IdentParametresOnglet(NumeroOnglet(Onglet_Menus)), "JoursActif", ARepas);
  return AJour < jours.size() && jours.test(AJour);
}

std::string TXiPublicationSurInternet::LibelleBouton() {
  return ValeurChaine(IdentParametresOnglet(NumeroOnglet(Onglet_Saisie_Orientation)),
                      "LibelleBouton");
}

bool TXiPublicationSurInternet::LimiterConsultation() {
  return ParametreOnglet(Onglet_EmploiDuTemps, "LimiterConsultation");
}

// Read without regard to LimiterConsultation, so a caller that depends on both has to ask for
// both.
int32_t TXiPublicationSurInternet::DureeConsultation() {
  return ValeurEntier(IdentParametresOnglet(NumeroOnglet(Onglet_EmploiDuTemps)),
                      "DureeConsultation");
}

bool TXiPublicationSurInternet::PublierCahierDeTextes() {
  return ParametreOnglet(Onglet_EmploiDuTemps, "PublierCahierDeTextes");
}

bool TXiPublicationSurInternet::PublierICALEmploiDuTemps() {
  return ParametreOnglet(Onglet_EmploiDuTemps, "PublierICAL");
}

bool TXiPublicationSurInternet::PublierMemo() {
  return ParametreOnglet(Onglet_EmploiDuTemps, "PublierMemo");
}

bool TXiPublicationSurInternet::PublierCoursAnnule() {
  return ParametreOnglet(Onglet_EmploiDuTemps, "PublierCoursAnnule");
}

// Same variable name as for the timetable but under another tab, so the two are switched
// separately.
bool TXiPublicationSurInternet::PublierICALAgenda() {
  return ParametreOnglet(Onglet_Agenda, "PublierICAL");
}

bool TXiPublicationSurInternet::AfficherNonRemplace(uint32_t AIndice) {
  return ParametreOnglet(Onglet_Remplacements, "AfficherNonRemplace", AIndice);
}

namespace {

// The variable of the absences tab that publishes each school-life kind.
constexpr std::array kVariablesVieScolaire{
    std::pair{HttpRessource_Absence, "PublierAbsences"},
    std::pair{HttpRessource_Retard, "PublierRetards"},
    std::pair{HttpRessource_Exclusion, "PublierExclusions"},
    std::pair{HttpRessource_Infirmerie, "PublierInfirmerie"},
    std::pair{HttpRessource_AbsenceRepas, "PublierRepasNonPris"},
    std::pair{HttpRessource_Punition, "PublierPunitions"},
    std::pair{HttpRessource_Sanction, "PublierSanctions"},
    std::pair{HttpRessource_AbsenceInternat, "PublierAbsencesInternat"},
    std::pair{HttpRessource_ObservationIndividuEleve, "PublierObservations"}};

}  // namespace

// The space matters for observations alone. Kinds absent from the table, such as
// HttpRessource_Dispense (40), read as not published.
bool TXiPublicationSurInternet::RessourceVieScolairePubliee(uint32_t ARessource, uint32_t AEspace) {
  if (ARessource == HttpRessource_ObservationIndividuEleve && AEspace != Espace_Parent)
    return false;
  for (const auto& [ressource, variable] : kVariablesVieScolaire)
    if (ressource == ARessource) return ParametreOnglet(Onglet_Absences, variable);
  return false;
}

bool TXiPublicationSurInternet::AutoriserSaisieParent(uint32_t ARessource) {
  if (ARessource == HttpRessource_Absence)
    return ParametreOnglet(Onglet_Absences, "AutoriserSaisieParentAbsence");
  if (ARessource == HttpRessource_Retard)
    return ParametreOnglet(Onglet_Absences, "AutoriserSaisieParentRetard");
  return false;
}

// The switches sit in the settings of the home tab, not of the tab asked about: Onglet_Menus is
// answered by "PublierMenuCantine" under Onglet_Accueil.
bool TXiPublicationSurInternet::ElementAccueilPublie(uint32_t AOnglet) {
  constexpr std::array kElements{
      std::pair{Onglet_Actualites, "PublierActualites"}, std::pair{Onglet_Agenda, "PublierAgenda"},
      std::pair{Onglet_Menus, "PublierMenuCantine"}, std::pair{Onglet_Releve, "PublierNotes"},
      std::pair{Onglet_Absences, "PublierVieScolaires"}};
  for (const auto& [onglet, variable] : kElements)
    if (NumeroOnglet(onglet) == AOnglet) return ParametreOnglet(Onglet_Accueil, variable);
  return false;
}

bool TXiPublicationSurInternet::PublierMoyenneClasse() {
  return ParametreOnglet(Onglet_Accueil, "PublierMoyenneClasse");
}

bool TXiPublicationSurInternet::AvecEditionAnnexePedagogique() {
  return ParametreOnglet(Onglet_Saisie_AppreciationDeFinDeStage, "AvecEditionAnnexePedagogique");
}

bool TXiPublicationSurInternet::AvecSuiviStage() {
  return ParametreOnglet(Onglet_Saisie_AppreciationDeFinDeStage, "AvecSuiviStage");
}

bool TXiPublicationSurInternet::PublierLPC() {
  return ParametreOnglet(Onglet_FicheBrevet, "PublierLPC");
}

// Kept on the space's own node, unlike the tab settings, so the answer can differ between spaces.
bool TXiPublicationSurInternet::AutoriserEmailEtablissement(uint32_t AEspace) {
  return ValeurBooleen(IdentCategorie(0, "Espace", AEspace), "AutoriserEmailEtablissement");
}

bool TXiPublicationSurInternet::AutoriserRecuperationMPD(uint32_t AEspace) {
  if (AEspace != Espace_Parent && AEspace != Espace_Eleve) return false;
  return ValeurBooleen(IdentCategorie(0, "Espace", AEspace), "AutoriserRecuperationMPD");
}

uint32_t TXiPublicationSurInternet::Theme(uint32_t AEspace) {
  return ValeurCardinal(IdentCategorie(0, "Espace", AEspace), "Theme");
}

// The list repeats the nine kinds of kVariablesVieScolaire, so a kind added there has to be added
// here to count. Observations can change the answer for Espace_Parent alone.
bool TXiPublicationSurInternet::VieScolairePubliee(uint32_t AEspace) {
  // Tried in increasing order of the kinds.
  for (uint32_t ressource : {HttpRessource_Absence, HttpRessource_Retard, HttpRessource_Exclusion,
                             HttpRessource_Infirmerie, HttpRessource_AbsenceRepas,
                             HttpRessource_Punition, HttpRessource_Sanction,
                             HttpRessource_AbsenceInternat, HttpRessource_ObservationIndividuEleve})
    if (RessourceVieScolairePubliee(ressource, AEspace)) return true;
  return false;
}

}  // namespace calvane
