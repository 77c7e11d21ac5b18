/*
 * Walks rows of the school base by making each one current and calling an action, and derives
 * grade counts and link look-ups from the tables. Walks that start from a current row read its
 * number first, because the walk itself may move that same table. A shared helper saves the
 * current rows, visits a list of numbers and stops at the first true answer. The assessment walk
 * also shares a static set of visited assessments between nested walks. The counting functions
 * make their service current before starting it, since it takes its service from the current row.
 */
#include "schooldata/moyennes/IterateursBase.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Makes each row current in turn and calls the action until it stops the walk.
template <typename TTable, typename TNumeros>
bool ParcourirLignes(TBaseXi& ABase, TTable& ATable, const TNumeros& ANumeros,
                     const TypeActionBaseCourante& AAction, void* ADonnees) {
  TGardeLignesCourantes garde(ATable);
  bool resultat = false;
  for (const uint32_t numero : ANumeros) {
    // A number whose row cannot be made current is passed over without calling the action.
    if (!ATable.Courant().Acceder(numero)) continue;
    resultat = AAction(ABase, ADonnees);
    if (resultat) break;
  }
  // False for an empty list, since only an action's true answer ends the loop early.
  return resultat;
}

// The memberships of the resource kind, of the pupil or of the resource, that
// meet the span; the walk calls AAction with ANumero of each, made current in
// ATable.
template <typename TTable>
bool ParcourirAppartenancesEleves(TBaseXi& ABase, TTable& ATable,
                                  const std::vector<uint32_t>& ARelations, bool AParEleve,
                                  const TypeActionBaseCourante& AAction, void* ADonnees,
                                  bool ADirect, TDateTime AJusquA, TDateTime ADepuis) {
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(ABase);
  // The direct form moves the current membership too; ATable has its own guard inside
  // ParcourirLignes.
  TGardeLignesCourantes garde(membres);
  std::vector<uint32_t> choisis;
  // The set merges repeated numbers: a pupil with two memberships meeting the span gets one call
  // from it, but two calls in the direct form.
  TypeEnsembleCardinal ensemble;
  for (const uint32_t relation : ARelations) {
    const TypeRelationRessourceEleve& membre = membres.Donnees(relation);
    if (!membre.CouvrePeriode(ADepuis, AJusquA)) continue;
    const uint32_t numero = AParEleve ? membre.NumeroRessource : membre.NumeroEleve;
    if (!ADirect) {
      ensemble.Add(numero);
      continue;
    }
    // In the direct form the action can also read the membership that led to the row; the other
    // form leaves the current membership alone.
    membres.Courant().Acceder(relation);
    // A list of one number reuses ParcourirLignes, so ATable's current row is put back after each
    // action and not only at the end of the walk.
    choisis.assign(1, numero);
    if (ParcourirLignes(ABase, ATable, choisis, AAction, ADonnees)) return true;
  }
  if (ADirect) return false;
  return ParcourirLignes(ABase, ATable, ensemble, AAction, ADonnees);
}

uint32_t LigneCourante(TXiCourant& ATable) {
  return ATable.GestionCourant()->NumeroArticleCourant();
}

// Goes down depth first and adds each service before descending into it, so the Contains test also
// ends the recursion if the links form a loop. AService itself is not added unless such a loop
// leads back to it.
void AjouterSousServicesRecursifs(TXiService& AServices, uint32_t AService,
                                  TypeEnsembleCardinal& ASortie) {
  for (const uint32_t sousService : AServices.ListerServicesDeSousMatiere(AService)) {
    if (ASortie.Contains(sousService)) continue;
    ASortie.Add(sousService);
    AjouterSousServicesRecursifs(AServices, sousService, ASortie);
  }
}

// Nested walks share what was visited; the outermost one clears it when it
// starts and however it ends.
struct TParcoursDevoirs {
  // Number of TProfondeurParcoursDevoirs objects alive, which is the nesting depth of the walks.
  int32_t Profondeur = 0;
  TypeEnsembleCardinal Visites;
};

// One state for the whole program, whatever the base passed to the walks.
TParcoursDevoirs& ParcoursDevoirs() {
  static TParcoursDevoirs parcours;
  return parcours;
}

// Traced for two nested walks: the outer goes from 0 to 1 and clears, the inner from 1 to 2 and
// leaves the set alone, then back to 1, and the outer's end brings 0 and clears again.
class TProfondeurParcoursDevoirs {
 public:
  TProfondeurParcoursDevoirs() {
    if (ParcoursDevoirs().Profondeur++ == 0) ParcoursDevoirs().Visites.Clear();
  }
  ~TProfondeurParcoursDevoirs() {
    if (--ParcoursDevoirs().Profondeur == 0) ParcoursDevoirs().Visites.Clear();
  }
  // A copy would decrement the depth a second time for a single increment.
  TProfondeurParcoursDevoirs(const TProfondeurParcoursDevoirs&) = delete;
  TProfondeurParcoursDevoirs& operator=(const TProfondeurParcoursDevoirs&) = delete;
};

}  // namespace

bool PourChaqueEleveDeClasse(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees,
                             bool ADirect, TDateTime AJusquA, TDateTime ADepuis) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(ABase);
  // ParcourirAppartenancesEleves guards the pupils and the memberships; this guard puts the
  // current class back if an action moves it.
  TGardeLignesCourantes garde(classes);
  return ParcourirAppartenancesEleves(
      ABase, TableDeBase<TXiEleve>(ABase),
      membres.RelationsDeRessource(LigneCourante(classes), TypeGenreRessource::Classe), false,
      AAction, ADonnees, ADirect, AJusquA, ADepuis);
}

// The pupil is given by number, so the current pupil plays no part. The span goes both to the
// membership query and to the shared walk's own test, and the true argument makes the walk take
// the class end of each membership.
bool PourChaqueClasseDeLEleve(TBaseXi& ABase, uint32_t AEleve,
                              const TypeActionBaseCourante& AAction, void* ADonnees, bool ADirect,
                              TDateTime AJusquA, TDateTime ADepuis) {
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(ABase);
  return ParcourirAppartenancesEleves(
      ABase, TableDeBase<TXiClasse>(ABase),
      membres.RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, ADepuis, AJusquA), true,
      AAction, ADonnees, ADirect, AJusquA, ADepuis);
}

bool PourChaqueClasseDuNiveau(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                              void* ADonnees) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t niveau = LigneCourante(TableDeBase<TXiNiveau>(ABase));
  // The list is completed before the first action, so the class table is not being iterated while
  // its current row moves.
  std::vector<uint32_t> duNiveau;
  // Without the test on 0, having no level would match the classes whose NumeroNiveau is 0.
  for (const uint32_t classe : classes)
    if (niveau != 0 && classes.Donnees(classe).NumeroNiveau == niveau) duNiveau.push_back(classe);
  return ParcourirLignes(ABase, classes, duNiveau, AAction, ADonnees);
}

bool PourChaqueServiceDeClasse(TBaseXi& ABase, uint32_t AClasse,
                               const TypeActionBaseCourante& AAction, void* ADonnees,
                               bool AAvecServicesDeGroupe) {
  auto& services = TableDeBase<TXiService>(ABase);
  return ParcourirLignes(ABase, services,
                         services.ListerServicesDeClasse(AClasse, AAvecServicesDeGroupe), AAction,
                         ADonnees);
}

// The class number is read once and passed by value, so an action that moves the current class
// does not change the services walked.
bool PourChaqueServiceDeClasseCourante(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                       void* ADonnees, bool AAvecServicesDeGroupe) {
  return PourChaqueServiceDeClasse(ABase, LigneCourante(TableDeBase<TXiClasse>(ABase)), AAction,
                                   ADonnees, AAvecServicesDeGroupe);
}

bool PourChaqueServiceDeGroupe(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees) {
  auto& services = TableDeBase<TXiService>(ABase);
  return ParcourirLignes(
      ABase, services,
      services.ListerServicesDeGroupe(LigneCourante(TableDeBase<TXiGroupe>(ABase)), true), AAction,
      ADonnees);
}

// Returns each service once even when several paths lead to it.
std::vector<uint32_t> ListerSousServices(TBaseXi& ABase, uint32_t AService) {
  TypeEnsembleCardinal sousServices;
  AjouterSousServicesRecursifs(TableDeBase<TXiService>(ABase), AService, sousServices);
  return sousServices.Items();
}

bool PourChaqueSousService(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees) {
  auto& services = TableDeBase<TXiService>(ABase);
  // The starting service and its list are evaluated before ParcourirLignes moves the current row
  // of this same table.
  return ParcourirLignes(ABase, services, ListerSousServices(ABase, LigneCourante(services)),
                         AAction, ADonnees);
}

bool PourChaqueServiceFrere(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees) {
  auto& services = TableDeBase<TXiService>(ABase);
  // This is the table's own ListerSousServices, not the function of that name above, which
  // descends to any depth.
  return ParcourirLignes(ABase, services, services.ListerSousServices(LigneCourante(services)),
                         AAction, ADonnees);
}

bool PourChaqueServiceDeLEleve(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees, bool ASansHistoireDesArts, TDateTime AJusquA,
                               TDateTime ADepuis) {
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  // Without the query object the answer is false, the same as a walk that no action stopped.
  if (!notation) return false;
  const uint32_t eleve = LigneCourante(TableDeBase<TXiEleve>(ABase));
  // The query takes the start of the span before its end, the reverse of this function's
  // parameters.
  return ParcourirLignes(
      ABase, TableDeBase<TXiService>(ABase),
      notation->ListerServicesDeLEleve(eleve, ADepuis, AJusquA, ASansHistoireDesArts), AAction,
      ADonnees);
}

// Mirror of PourChaqueServiceDeLEleve: starts from the current service and moves the pupils, with
// the same false answer when the query object is missing.
bool PourChaqueEleveDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction, void* ADonnees,
                              TDateTime AJusquA, TDateTime ADepuis) {
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!notation) return false;
  const uint32_t service = LigneCourante(TableDeBase<TXiService>(ABase));
  return ParcourirLignes(ABase, TableDeBase<TXiEleve>(ABase),
                         notation->ListerElevesDuService(service, ADepuis, AJusquA), AAction,
                         ADonnees);
}

bool PourChaqueRelationDevoirDuDevoir(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                      void* ADonnees) {
  auto& relations = TableDeBase<TXiRelationDevoirService>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  // Two tables move together here, so the loop is written out instead of going through
  // ParcourirLignes, which moves one.
  TGardeLignesCourantes garde(relations, services);
  for (const uint32_t relation :
       relations.ListerRelationsDuDevoir(LigneCourante(TableDeBase<TXiDevoir>(ABase)))) {
    relations.Courant().Acceder(relation);
    services.Courant().Acceder(relations.Donnees(relation).NumeroService);
    if (AAction(ABase, ADonnees)) return true;
  }
  return false;
}

bool PourChaqueDevoirDuService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                               void* ADonnees, const TypeEnsembleCardinal* AProfesseurs,
                               bool AUniquementDeMatiere) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  auto& relations = TableDeBase<TXiRelationDevoirService>(ABase);
  const uint32_t service = LigneCourante(services);
  // Leaves before the depth is raised, so the shared visited set is untouched.
  if (!services.ArticleExiste(service)) return false;
  // An action that starts this walk again, or calls a counting function built on it, meets only
  // the assessments not yet visited, and those it visits are then skipped by the outer walk.
  TProfondeurParcoursDevoirs profondeur;
  TGardeLignesCourantes garde(services, devoirs, relations);

  // For service 5 with sub-service 8 and attached service 9, itself with sub-service 10, the set
  // becomes 5, 8, 9, 10, or 5 and 9 with AUniquementDeMatiere. A service reached by two paths is
  // walked once.
  TypeEnsembleCardinal aParcourir;
  aParcourir.Add(service);
  if (!AUniquementDeMatiere) AjouterSousServicesRecursifs(services, service, aParcourir);
  for (const uint32_t rattache : services.ListerServicesRattachesA(service)) {
    aParcourir.Add(rattache);
    if (!AUniquementDeMatiere) AjouterSousServicesRecursifs(services, rattache, aParcourir);
  }
  TypeEnsembleCardinal& visites = ParcoursDevoirs().Visites;
  for (const uint32_t numero : aParcourir) {
    const TypeService& ligne = services.Donnees(numero);
    // The teacher is tested per service: an assessment passed over here can still be met through
    // another service. A null set means no filter.
    if (AProfesseurs && !AProfesseurs->Contains(ligne.NumeroProfesseur)) continue;
    const uint32_t classe = ligne.NumeroClasse;
    for (const uint32_t relation : relations.ListerRelationsDuService(numero)) {
      const uint32_t devoir = relations.Donnees(relation).NumeroDevoir;
      // The second test also makes the assessment current, and is not run for one already visited.
      if (visites.Contains(devoir) || !devoirs.Courant().Acceder(devoir)) continue;
      // The link and the service must be current before DevoirDansContexte, which receives only
      // the base and the class, and before the action.
      relations.Courant().Acceder(relation);
      services.Courant().Acceder(numero);
      if (!DevoirDansContexte(ABase, classe)) continue;
      // Marked only once the context accepts it, so a refusal for this service's class leaves a
      // later link free to bring it in; marked before the action, so a nested walk does not meet
      // it again.
      visites.Add(devoir);
      if (AAction(ABase, ADonnees)) return true;
    }
  }
  return false;
}

// The assessments of the service for which the current pupil, in the service's class at the
// assessment's date, has a grade, counted by kind of grade.
TypeDevoirsEleve DevoirsEleve(TBaseXi& ABase, uint32_t AService,
                              const TypeEnsembleCardinal* AProfesseurs) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  const uint32_t eleve = LigneCourante(TableDeBase<TXiEleve>(ABase));
  // The class of AService itself serves for the assessments of its sub-services and attached
  // services too.
  const uint32_t classe = services.GetClasse(AService);
  TypeDevoirsEleve compte;
  TGardeLignesCourantes garde(services);
  // PourChaqueDevoirDuService starts from the current service; if it cannot be made current, all
  // counts stay at 0.
  if (!services.Courant().Acceder(AService)) return compte;
  PourChaqueDevoirDuService(
      ABase,
      [&](TBaseXi&, void*) {
        // Counted before the tests on the pupil, so this total does not depend on him.
        ++compte.Devoirs;
        const uint32_t devoir = LigneCourante(devoirs);
        // With no class, or without the pupil queries, the date test is skipped and the assessment
        // goes on to the grade look-up.
        if (classe != 0 && eleves &&
            !eleves->EleveDansClasseALaDate(eleve, classe, devoirs.Donnees(devoir).DateDevoir))
          return false;
        const uint32_t numero = notes.ChercherNote(devoir, eleve);
        if (numero == 0) return false;
        const TypeNote note = notes.Donnees(numero).Note;
        // Any grade row counts here, special codes included. Three assessments with one
        // KNoteAbsent, one KNoteDispense and no row for the last give Devoirs 3, Notes 2, Absents
        // 1, Dispenses 1.
        ++compte.Notes;
        if (EstNoteNumerique(note)) ++compte.NotesNumeriques;
        compte.Absents += note == KNoteAbsent ? 1 : 0;
        compte.Dispenses += note == KNoteDispense ? 1 : 0;
        compte.NonNotes += note == KNoteNonNote ? 1 : 0;
        compte.Inaptes += note == KNoteInapte ? 1 : 0;
        compte.NonRendus += note == KNoteNonRendu ? 1 : 0;
        return false;
      },
      nullptr, AProfesseurs, false);
  return compte;
}

// Runs the whole DevoirsEleve walk and keeps one field, as do the six functions that follow.
int32_t NombreDevoirsNotesEleve(TBaseXi& ABase, uint32_t AService,
                                const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).Notes;
}
int32_t NombreDevoirsNoteNumeriqueEleve(TBaseXi& ABase, uint32_t AService,
                                        const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).NotesNumeriques;
}
int32_t NombreDevoirsAbsentEleve(TBaseXi& ABase, uint32_t AService,
                                 const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).Absents;
}
int32_t NombreDevoirsDispenseEleve(TBaseXi& ABase, uint32_t AService,
                                   const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).Dispenses;
}
int32_t NombreDevoirsNonNoteEleve(TBaseXi& ABase, uint32_t AService,
                                  const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).NonNotes;
}
int32_t NombreDevoirsInapteEleve(TBaseXi& ABase, uint32_t AService,
                                 const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).Inaptes;
}
int32_t NombreDevoirsNonRenduEleve(TBaseXi& ABase, uint32_t AService,
                                   const TypeEnsembleCardinal* AProfesseurs) {
  return DevoirsEleve(ABase, AService, AProfesseurs).NonRendus;
}

int32_t NombreDevoirsService(TBaseXi& ABase, uint32_t AService,
                             const TypeEnsembleCardinal* AProfesseurs) {
  auto& services = TableDeBase<TXiService>(ABase);
  TGardeLignesCourantes garde(services);
  if (!services.Courant().Acceder(AService)) return 0;
  int32_t nombre = 0;
  // The comma expression increments, then answers false so that the walk goes on to the end.
  PourChaqueDevoirDuService(
      ABase, [&nombre](TBaseXi&, void*) { return ++nombre, false; }, nullptr, AProfesseurs, false);
  return nombre;
}

// First in the order of the walk, by service and then by link; no dates are compared. Returns 0
// when there is none.
uint32_t PremierDevoirService(TBaseXi& ABase, uint32_t AService,
                              const TypeEnsembleCardinal* AProfesseurs) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  TGardeLignesCourantes garde(services);
  if (!services.Courant().Acceder(AService)) return 0;
  uint32_t premier = 0;
  PourChaqueDevoirDuService(
      ABase,
      [&](TBaseXi&, void*) {
        // The number is copied out during the action because the walk restores the current
        // assessment on its way out.
        premier = LigneCourante(devoirs);
        return true;
      },
      nullptr, AProfesseurs, false);
  return premier;
}

uint32_t DevoirDuServiceDeLaRelation(TBaseXi& ABase, uint32_t ADevoir, uint32_t AService) {
  auto& relations = TableDeBase<TXiRelationDevoirService>(ABase);
  uint32_t trouvee = 0;
  for (const uint32_t relation : relations.ListerRelationsDuDevoir(ADevoir)) {
    if (relations.Donnees(relation).NumeroService != AService) continue;
    // A second match makes the link ambiguous. With links to services 4, 7 and 7, asking for 4
    // gives its link and asking for 7 gives 0, as does a service with no link.
    if (trouvee != 0) return 0;
    trouvee = relation;
  }
  return trouvee;
}

// Increments before comparing: from 0 with a limit of 3, the calls answer true, true, false. The
// count moves even when the answer is false.
bool CompteurSuivant(TypeEtatCompteur& AEtat) {
  return ++AEtat.Compteur < AEtat.Limite;
}

// Starts from nine set bits, and each flag clears its own part: 0x01 clears bit 0, 0x02 clears
// bits 2 to 4 together, the others one bit each. Flags 0x03 give 0x1FE without 0x1C, that is
// 0x1E2; flags 0x7F give 0. Flag 0x80 has no effect.
uint16_t CodeMasqueAffichage(uint8_t ADrapeaux) {
  uint16_t masque = (ADrapeaux & 0x01) ? 0x1FE : 0x1FF;
  if (ADrapeaux & 0x02) masque &= static_cast<uint16_t>(~0x1C);
  if (ADrapeaux & 0x04) masque &= static_cast<uint16_t>(~0x02);
  if (ADrapeaux & 0x08) masque &= static_cast<uint16_t>(~0x20);
  if (ADrapeaux & 0x10) masque &= static_cast<uint16_t>(~0x40);
  if (ADrapeaux & 0x20) masque &= static_cast<uint16_t>(~0x80);
  if (ADrapeaux & 0x40) masque &= static_cast<uint16_t>(~0x100);
  return masque;
}

}  // namespace calvane
