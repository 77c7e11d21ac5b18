/*
 * Keeps a persistent record of timetable constraint violations in step with the placing of
 * courses: one row per violation identity (resource, diagnostic, days, range), plus relations
 * saying which courses contribute to it, in which weeks and by how much. An update first withdraws
 * the course's contributions at its old place, then evaluates it in a grid of relaxed values, then
 * records what the grid found and recounts the accomplices. Writes go through IServiceViolation,
 * and their failures are counted. The outermost update ends in ApresMiseAJour, which rebuilds the
 * whole record if a write failed. Homogeneity of father courses decides whether father or children
 * carry the violations, so the father optimisations must be fixed before the updates run.
 */
#include "timetable/violations/MrvGestionViolation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceViolation.h"
#include "timetable/assouplissements/MrvAssouplissement.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/violations/InfosRollbackGestionViolations.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"
#include "timetable/violations/NotifieurCSTraitementLong.h"
#include "timetable/violations/QuantiteViolation.h"

namespace calvane {

namespace {

// Arguments travel through C varargs, so callers pass plain C values: a std::string has to be
// handed over with c_str().
template <class... A>
std::string Format(const char* AModele, A... AArgs) {
  // A first call with no buffer only measures the text. A negative result, which signals a
  // formatting error, becomes a length of 0 and hence an empty string.
  const int taille = std::snprintf(nullptr, 0, AModele, AArgs...);
  std::string texte(static_cast<size_t>(std::max(taille, 0)), '\0');
  // snprintf counts the final zero in the size it receives, hence the + 1; without it the last
  // character would be cut off.
  std::snprintf(texte.data(), texte.size() + 1, AModele, AArgs...);
  return texte;
}

// A relation that names a slave accomplice stands for two courses, the others for one. The weekly
// accomplice counts therefore count courses, not relations: one simple relation plus one pair
// gives 3. Adding and withdrawing must use the same weight, or the counts drift.
int32_t Poids(const TypeContributionViolation& AContribution) {
  return AContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
}

// Weeks 1..52 as indexes of the weekly arrays.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F AFaire) {
  // The callback receives the array index, one less than the week number: week 1 gives index 0.
  // Callers that then remove the week from a domain add the 1 back.
  for (int32_t semaine = 1; semaine <= static_cast<int32_t>(kNombreSemainesViolation); ++semaine)
    if (ADomaine.Contient(semaine)) AFaire(static_cast<size_t>(semaine - 1));
}

// Both bounds are inclusive. Days 1-3 and 3-5 cross, since 1 <= 5 and 3 <= 3; days 1-2 and 3-3 do
// not, since 3 <= 2 is false.
bool JoursSeCroisent(const TypeIdentiteViolation& A1, const TypeIdentiteViolation& A2) {
  return A1.FPremierJour <= A2.FDernierJour && A2.FPremierJour <= A1.FDernierJour;
}

// The diagnostics a placed course must carry to be recorded.
TypeDiagnostics DiagnosticsMauvais() {
  // VerifierCoherenceXis intersects this set with the evaluated diagnostics to decide whether a
  // course ought to have a recorded violation. The loops walk ranges of the enumeration, so the
  // declaration order of TypeDiagnostic matters: a value inserted between two bounds joins the set
  // without any change here.
  TypeDiagnostics diagnostics;
  for (uint32_t d = DiagMaximumHoraireRessourceJourneeAB; d <= DiagMatieresIncompatiblesDeuxJours;
       ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  for (uint32_t d = DiagMaximumHoraireMatiereJourneeAB; d <= DiagMaximumHoraireMatiereMatinOuSoirQ;
       ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  for (uint32_t d = DiagPoidsPedagogiquesJournee; d <= DiagSitesIncompatiblesDureeTrajet; ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  diagnostics.Inclure(DiagDemiPensionPasDeService);
  diagnostics.Inclure(DiagJoursEcourtesGarantis);
  return diagnostics;
}

// What the check leaves out of the evaluation of a placed course.
TypeDiagnostics DiagnosticsNonVerifies() {
  // Passed to DiagnosticCoursASaPlace by the check alone; the updates pass an empty set to the
  // same call. The ranges below depend on the order of the enumeration, as in DiagnosticsMauvais.
  TypeDiagnostics diagnostics{DiagVoeuCours,
                              DiagVoeuRessource,
                              DiagRecreation,
                              DiagSitesIncompatiblesNbTransitionsJour,
                              DiagDemiPensionMaximaDepasses,
                              DiagProblemeSurSalle};
  for (uint32_t d = DiagIndisponibiliteSoupleClasse; d <= DiagIndisponibiliteSoupleCours; ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  for (uint32_t d = DiagAbsenceRessource; d <= DiagPresenceConseil; ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  for (uint32_t d = DiagChangementSemaineGAEV; d <= DiagConseilOccupeFF; ++d)
    diagnostics.Inclure(static_cast<TypeDiagnostic>(d));
  return diagnostics;
}

}  // namespace

// The object registers itself with the base's suppliers of transaction information, and its
// destructor withdraws it. The suppliers are held by a weak reference, so neither side keeps the
// other alive.
TGestionViolationsBase::TGestionViolationsBase(TBaseXiMrv& ABase,
                                               TOptimisationsCoursPeres* AOptimPere,
                                               TJeuDAssouplissements* AAssouplissements)
    : TPersistable(&ABase),
      FBase(ABase),
      FContraintes(CreerJeuDeContraintesCours(ABase, AOptimPere, false)),
      FAssouplissements(AAssouplissements),
      FFournisseurs(ABase.FournisseursInfosTransaction()) {
  if (auto fournisseurs = FFournisseurs.lock()) fournisseurs->Recenser(this);
}

TGestionViolationsBase::~TGestionViolationsBase() {
  // The lock gives nothing once the suppliers are gone, and there is then nothing to withdraw
  // from. Otherwise the withdrawal keeps them from holding a pointer to a destroyed object.
  if (auto fournisseurs = FFournisseurs.lock()) fournisseurs->Retirer(this);
}

// The returned object receives a pointer to this manager, so it must not be used after the manager
// is destroyed. Its ownership passes to the caller.
std::unique_ptr<TInfosTransactionSupplementaire> TGestionViolationsBase::CreerInfosTransaction() {
  return std::make_unique<TInfosRollbackGestionViolations>(this);
}

// Gives null when nothing is attached under this class, or when the attached object is of another
// type, so the result has to be tested.
TGestionViolationsBase* TGestionViolationsBase::De(TBaseXiMrv& ABase) {
  return dynamic_cast<TGestionViolationsBase*>(ABase.ObjetAttache(ClasseStatique()));
}

// Read from the calculator's parameters at each call, with no copy kept here, so a switch takes
// effect at the next test. A base without a calculator block counts as switched off.
bool TGestionViolationsBase::GestionActive() const {
  const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
  return calculateur && calculateur->GetViolationsActives();
}

// Besides being a size, this number marks the absence of a place. In a grid of 60 places the real
// ones run from 0 to 59: an old place of 60 means the course was not placed, and a lunch start of
// 60 means the violation does not depend on lunch. Without a grid the result is 0.
uint32_t TGestionViolationsBase::PlacesParSemaine() const {
  const TParametresGrille* grille = FBase.Blocs().Grille;
  return grille ? grille->GetInfoGrilleCalcul().PlacesParSemaine : 0;
}

TypeDomaine TGestionViolationsBase::SemainesRepresentatives() const {
  // A base whose calculator weeks are not computed yet counts every week.
  const TypeDomaine calculateur = TDomainesPourCalcul::DomaineCalculateurDeBase(FBase);
  // The result is multiplied into the weeks to be recorded, so returning the empty domain as it is
  // would empty them all and nothing would ever be recorded.
  return calculateur.EstVide() ? TypeDomaine::Plein() : calculateur;
}

// Courses held in week A or week B are limited to the weeks of that period, the others get the
// full domain. The result is meant to be intersected with the course's weeks, not to replace them.
TypeDomaine TGestionViolationsBase::SemainesDeFrequence(uint32_t ANumeroCours) const {
  const TypeGenrePeriode periode = TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).Periode;
  if (periode == SemaineA || periode == SemaineB) return DomaineDePeriode(FBase, periode);
  return TypeDomaine::Plein();
}

// Elementary writes

void TGestionViolationsBase::EchecEcriture(const std::string& AOperation) {
  // The failure is only noted here, so the update in progress can go on. ApresMiseAJour reads this
  // counter at the end of the outermost update and rebuilds the record if it is not 0.
  ++FEcrituresEchouees;
  TracerCritique(AOperation + " !!!ECHEC!!!", "Gestion des violations");
}

// Returns the number of the new row, or 0 on failure, in which case the failure is already
// counted. Callers must test for 0 before linking relations to the row.
uint32_t TGestionViolationsBase::CreerViolation(TypeViolation AViolation) {
  uint32_t numero = 0;
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->CreerSurModele(AViolation, numero);
  } catch (const std::exception&) {
    // A number set by the service before it threw must not be taken for a created row.
    numero = 0;
  }
  if (numero == 0) EchecEcriture("... ptr violation créé");
  if (TraceActive(tcPoserViolation2) && numero != 0)
    Tracer("... ptr violation créé " + StrPointeurViolation(numero));
  return numero;
}

// Rows are changed by copy: callers read the row, alter their copy and hand it over here, since
// writing straight into the table would bypass the service.
bool TGestionViolationsBase::ModifierViolation(uint32_t ANumero, TypeViolation AViolation) {
  bool reussi = true;
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->ModifierSurModele(ANumero, AViolation);
  } catch (const std::exception&) {
    reussi = false;
  }
  if (!reussi) EchecEcriture(Format("... ptr violation modifié #%u", ANumero));
  if (TraceActive(tcPoserViolation2) && reussi)
    Tracer("... ptr violation modifié " + StrPointeurViolation(ANumero));
  return reussi;
}

// Removes the violation row and does nothing itself about its relations. DetruireViolation is the
// method that takes care of both.
bool TGestionViolationsBase::SupprimerViolation(uint32_t ANumero) {
  // Traced before the deletion because the text is built from the row, which can no longer be read
  // afterwards.
  if (TraceActive(tcPoserViolation2))
    Tracer("... ptr violation détruit " + StrPointeurViolation(ANumero));
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->Supprimer(ANumero);
  } catch (const std::exception&) {
    EchecEcriture(Format("... ptr violation détruit #%u", ANumero));
    return false;
  }
  return true;
}

// Like CreerViolation, gives 0 on failure after counting it. The caller must then leave the weekly
// totals alone, since no relation would exist to withdraw the contribution later.
uint32_t TGestionViolationsBase::CreerRelation(TypeRelationViolationCours ARelation) {
  uint32_t numero = 0;
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->CreerRelationCoursSurModele(ARelation, numero);
  } catch (const std::exception&) {
    numero = 0;
  }
  if (numero == 0) EchecEcriture("... ptr relation cours/violation créé");
  if (TraceActive(tcPoserViolation2) && numero != 0)
    Tracer("... ptr relation cours/violation créé " + StrPointeurRelationViolationCours(numero));
  return numero;
}

bool TGestionViolationsBase::ModifierRelation(uint32_t ANumero,
                                              TypeRelationViolationCours ARelation) {
  bool reussi = true;
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->ModifierRelationCoursSurModele(ANumero, ARelation);
  } catch (const std::exception&) {
    reussi = false;
  }
  if (!reussi) EchecEcriture(Format("... ptr relation cours/violation modifié #%u", ANumero));
  if (TraceActive(tcPoserViolation2) && reussi)
    Tracer("... ptr relation cours/violation modifié " +
           StrPointeurRelationViolationCours(ANumero));
  return reussi;
}

// Returns false when the relation does not exist or its deletion fails; the violation is then left
// as it is. On success the violation goes too if this was its last relation, so a caller may find
// the violation gone after this call.
bool TGestionViolationsBase::SupprimerRelation(uint32_t ANumero) {
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  if (!relations.ArticleExiste(ANumero)) return false;
  // Noted before the deletion: once the relation is gone, nothing else here tells which violation
  // it belonged to.
  const uint32_t violation = relations.Donnees(ANumero).FNumeroViolation;
  if (TraceActive(tcPoserViolation2))
    Tracer("... ptr relation cours/violation détruit " +
           StrPointeurRelationViolationCours(ANumero));
  try {
    const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase);
    if (!service) throw EOperationNonApplicable("Service des violations absent");
    service->SupprimerRelationCours(ANumero);
  } catch (const std::exception&) {
    EchecEcriture(Format("... ptr relation cours/violation détruit #%u", ANumero));
    return false;
  }
  DetruireViolationSansRelations(violation);
  return true;
}

// Keeps the rule that a violation does not outlive its last relation. Without it, a row that no
// course accounts for would go on being counted by the queries.
void TGestionViolationsBase::DetruireViolationSansRelations(uint32_t ANumeroViolation) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  if (!TableDeBase<TXiRelationViolationCours>(FBase).RelationsDeViolation(ANumeroViolation).empty())
    return;
  if (!violations.ArticleExiste(ANumeroViolation)) return;
  if (TraceActive(tcPoserViolation2))
    Tracer(Format("!!! subsistait une violation %u sans relations (détruite)", ANumeroViolation));
  SupprimerViolation(ANumeroViolation);
}

// Removes a violation and, if asked, its relations. With AAvecRelations false the relations stay,
// and the caller has to delete them, as RetirerContributionRelation does through its list of
// relations to delete. A null relaxation means that no relaxation is told of the change.
void TGestionViolationsBase::DetruireViolation(uint32_t ANumeroViolation,
                                               const TAssouplissement* AAssouplissement,
                                               bool AAvecRelations) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  if (!violations.ArticleExiste(ANumeroViolation)) return;
  // ReviserDomaine takes the new domain first and the old one second: here the violated weeks
  // become empty. It has to run before the deletion because the old domain is read from the row.
  if (AAssouplissement)
    AAssouplissement->ReviserDomaine({}, violations.Donnees(ANumeroViolation).FDomaineViole);
  // The numbers are collected while the violation still exists, since the deletions below change
  // the tables they come from.
  const std::vector<uint32_t> liees =
      AAvecRelations
          ? TableDeBase<TXiRelationViolationCours>(FBase).RelationsDeViolation(ANumeroViolation)
          : std::vector<uint32_t>{};
  // The violation goes before its relations, so that when SupprimerRelation removes the last of
  // them it finds no violation left to destroy. If this deletion failed, that same step tries it
  // once more.
  SupprimerViolation(ANumeroViolation);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  for (uint32_t relation : liees)
    if (relations.ArticleExiste(relation)) SupprimerRelation(relation);
}

// Switching on and off, rebuilding

void TGestionViolationsBase::Activer(bool AVal) {
  // Switching on twice does nothing, which avoids a needless rebuild. Switching off is not
  // filtered: it empties the record again even if the management was already off.
  if (AVal && GestionActive()) return;
  if (GetModeCommit() != cCommitLocal) {
    // Only the working base switches its record: ours asks it through the course service.
    CoursDeLaBaseDeTravail()->ActiverViolations(AVal ? cActiverViolations : cDesactiverViolations);
    return;
  }
  if (AVal && TraceActive(tcPoserViolation))
    Tracer("<<< Activation de la gestion des violations >>>");
  // The switch has to be set before ReconstruireXis is called below, because
  // MajViolationsCoursCourant returns at once while GestionActive is false and the rebuilt record
  // would stay empty. Without the service the parameter is changed directly.
  if (const auto service = ServiceDeBase<IServiceParametresCalculateur>(&FBase))
    service->ModifierViolationsActives(AVal);
  else if (TParametresCalculateur* calculateur = FBase.Blocs().Calculateur)
    calculateur->SetViolationsActives(AVal);
  // The relaxations follow the switch at once, not at the next load: a set
  // left inactive would rebuild an empty record.
  if (FAssouplissements) FAssouplissements->JeuActif = AVal;
  // Off leaves neither rows nor forced violations behind, which is what VerifierCoherenceXis
  // expects of the tables in that state. On always starts again from the current places of the
  // courses.
  if (!AVal) {
    ViderViolations();
    LibererLesViolationsForcees();
  } else {
    ReconstruireXis();
  }
}

// Never returns null: it throws when the base has no course service, so callers can use the result
// directly.
TRef<IServiceCours> TGestionViolationsBase::CoursDeLaBaseDeTravail() {
  const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBase);
  if (!service)
    throw EOperationNonApplicable(
        "Gestion des violations non applicable hors de la base de travail");
  return service;
}

void TGestionViolationsBase::ViderViolations() {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  // The single bulk deletion is asked of the service only where writes are committed locally.
  // Whatever the mode, and even if that call fails, the loops below deal with the rows that
  // remain.
  if (GetModeCommit() == cCommitLocal) {
    try {
      if (const TRef<IServiceViolation> service = ServiceDeBase<IServiceViolation>(&FBase))
        service->ToutSupprimer();
    } catch (const std::exception&) {
      EchecEcriture("ToutSupprimer");
    }
  }
  // What the service could not reach leaves through the rows' own deletion.
  for (uint32_t relation : relations.ListeNumeros()) SupprimerRelation(relation);
  // Relations went first, and the removal of a violation's last relation removes the violation.
  // What this second loop still finds had no relation, or could not be deleted on the way.
  for (uint32_t violation : violations.ListeNumeros()) SupprimerViolation(violation);
}

// Depending on the commit mode, does nothing, asks the working base to rebuild, or rebuilds here.
// The local rebuild empties the record and then replays each normal course at its present place
// through the same path as an ordinary update.
void TGestionViolationsBase::ReconstruireXis() {
  const TypeModeCommit mode = GetModeCommit();
  if (mode == cCommitInterdit) return;
  if (mode == cCommitDistant) {
    CoursDeLaBaseDeTravail()->ActiverViolations(cReconstruireViolations);
    return;
  }
  LibererLesViolationsForcees();
  // The calculation tracer switched on, whatever its categories: the rebuild is then checked
  // and timed.
  const bool trace = *kInterrupteurTracesCalculateur && TTracesCalculateur::Instance();
  if (trace) Tracer("***** RECONSTRUCTION VIOLATIONS *****");
  const auto debut = std::chrono::steady_clock::now();
  // While this is set ApresMiseAJour does nothing, so failed writes during the rebuild cannot
  // start another rebuild inside it.
  FEnReconstruction = true;
  ViderViolations();
  // One grid serves the whole rebuild. MajViolationsCoursCourant tests whether its content is
  // valid for the course at hand and evaluates again if it is not.
  TValeursPlacesAssouplies grille(FBase, FAssouplissements);
  TOptimisationsCoursPeres* optim = FContraintes->OptimPere();
  // Fixed for the whole run and released on both ways out, normal end and exception.
  if (optim) optim->FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  auto& cours = TableDeBase<TXiCours>(FBase);
  std::optional<TTraitementLongBase> traitement;
  // Kept in an optional so that it can be ended by hand before the check starts, as the check
  // opens a long treatment of its own. An exception ends it too, through the destructor.
  traitement.emplace(FBase, "Reconstruction des assouplissements");
  std::vector<uint32_t> ordre;
  // Course numbers are copied into a vector because they are sorted and because the updates run
  // while they are walked. Courses of another status are left out; unplaced ones stay in and are
  // dropped by the update itself.
  for (uint32_t numero : cours.ListeNumeros())
    if (cours.Donnees(numero).StatutCours == EnseignementNormal) ordre.push_back(numero);
  // Simple courses, then fathers, then children, each by father.
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t A1, uint32_t A2) {
    const TypeCours& c1 = cours.Donnees(A1);
    const TypeCours& c2 = cours.Donnees(A2);
    if (c1.Parente != c2.Parente) return c1.Parente < c2.Parente;
    return c1.NumeroCoursPere < c2.NumeroCoursPere;
  });
  try {
    // The present place is passed as the old place, so each course's contribution is withdrawn
    // before it is recorded. A course already counted as accomplice of an earlier one is thus not
    // counted twice.
    for (uint32_t numero : ordre)
      if (cours.ArticleExiste(numero))
        MajViolationsCoursCourant(numero, cours.Donnees(numero).DomaineCours, grille,
                                  cours.PlaceReelle(cours.Donnees(numero)), cModeManuel, false);
  } catch (...) {
    // An exception gets the same clean-up as the normal end before it goes on to the caller. The
    // failure counter is not reset on this path.
    grille.InvaliderSaufCours(0);
    if (optim) optim->LibererOptimisationsCoursPeres();
    FEnReconstruction = false;
    throw;
  }
  grille.InvaliderSaufCours(0);
  traitement.reset();
  if (optim) optim->LibererOptimisationsCoursPeres();
  FEnReconstruction = false;
  // The rebuild answers the failures counted so far, including its own. If the counter kept its
  // value, each later outermost update would rebuild the whole record again.
  FEcrituresEchouees = 0;
  if (trace) {
    const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - debut)
                           .count();
    const auto debutVerification = std::chrono::steady_clock::now();
    // The first argument is false so that the check does not rebuild in turn. Rebuild and check
    // call each other, and this value is what ends the chain.
    const bool propre = VerifierCoherenceXis(false, true);
    const auto dureeVerification = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - debutVerification)
                                       .count();
    Tracer("***** FIN RECONSTRUCTION ****");
    // With these traces on, the durations would mostly measure the writing of the traces, so none
    // are given.
    if (TraceActive(tcPoserViolation) || TraceActive(tcPoserViolation2))
      Tracer("(pas de profilage car trace active)");
    else
      Tracer(Format("(reconstruction = %u ms, vérification = %s)", static_cast<unsigned>(duree),
                    propre ? (std::to_string(dureeVerification) + " ms").c_str()
                           : "non pertinente car erreurs"));
  }
}

void TGestionViolationsBase::ApresChargementBase(uint32_t AConstruction) {
  // Checking re-evaluates the placed courses one by one, which is costly, so it runs after a load
  // only with the trace on and a construction value of 0.
  if (GestionActive() && TraceActive(tcPoserViolation) && AConstruction == 0)
    VerifierCoherenceXis(false, true);
  // An object attached under the class of TXiViolation while the management is off acts as a
  // request to switch it on. It is detached before Activer runs, so the request is used up.
  if (!GestionActive() && FBase.ObjetAttache(TXiViolation::ClasseStatique())) {
    FBase.AttacherObjet(TXiViolation::ClasseStatique(), nullptr, false);
    Activer(true);
  }
}

// Checking

void TGestionViolationsBase::Signaler(uint32_t ANumero, const std::string& ATexte) {
  // The flag is only ever lowered here. The check goes on after each fault, so one run reports
  // them all and still returns false at the end.
  FVerificationOk = false;
  TracerCritique(Format("!!! %u : %s", ANumero, ATexte.c_str()), "Vérificateur de violations");
}

// Works in three stages: it compares the evaluation of each placed course with its recorded
// violations, then checks that relations and violations point to existing rows, then, on request,
// rebuilds the record and compares before and after. Returns true if nothing was reported.
bool TGestionViolationsBase::VerifierCoherenceXis(bool AAvecReconstruction,
                                                  bool /*AAvecMessages*/) {
  // Critical traces are journalled, never a dialogue: the messages switch
  // has nothing to turn off here.
  FVerificationOk = true;
  Tracer("==== Début vérifications xis ====");
  auto& violations = TableDeBase<TXiViolation>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  auto& cours = TableDeBase<TXiCours>(FBase);
  TOptimisationsCoursPeres* optim = FContraintes->OptimPere();
  // Needed before EstPorteurDeViolations is called, since that answer depends on the homogeneity
  // held by these optimisations.
  if (optim) optim->FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  const TTraitementLongBase traitement(FBase, "Vérification des violations");
  // The destructor releases the optimisations and closes the trace on each way out, including the
  // early return for an inactive management and an exception.
  struct TFin {
    TOptimisationsCoursPeres* Optim;
    ~TFin() {
      if (Optim) Optim->LibererOptimisationsCoursPeres();
      Tracer("==== Fin vérifications xis ====");
    }
  } fin{optim};

  // With the management off, the one thing to check is that both tables are empty. The number
  // reported here is a count of rows, not a row number.
  if (!GestionActive()) {
    if (violations.ListeNumeros().Count() > 0)
      Signaler(static_cast<uint32_t>(violations.ListeNumeros().Count()),
               "nb violations > 0 alors que désactivées");
    if (relations.ListeNumeros().Count() > 0)
      Signaler(static_cast<uint32_t>(relations.ListeNumeros().Count()),
               "nb relations violation-cours > 0 alors que désactivées");
    return FVerificationOk;
  }

  const TypeDiagnostics mauvais = DiagnosticsMauvais();
  const TypeDiagnostics nonVerifies = DiagnosticsNonVerifies();
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  (void)requetes;
  // Gives the first recorded diagnostic that concerns the course in these weeks, whether it is the
  // main course of the relation or the slave accomplice, and DiagAucun if there is none. Further
  // diagnostics of the same course are not looked at, so the comparison below is on presence, not
  // on a full list.
  const auto diagnosticRecense = [&](uint32_t ANumero, const TypeDomaine& ASemaines) -> uint32_t {
    std::vector<uint32_t> liste = relations.RelationsDeCours(ANumero);
    const std::vector<uint32_t> esclave = relations.RelationsDeComplice(ANumero);
    liste.insert(liste.end(), esclave.begin(), esclave.end());
    for (uint32_t r : liste) {
      const TypeRelationViolationCours& relation = relations.Donnees(r);
      if (relation.FContribution.FDomaineContribue.EstDisjoint(ASemaines) ||
          !violations.ArticleExiste(relation.FNumeroViolation))
        continue;
      const TypeViolation& violation = violations.Donnees(relation.FNumeroViolation);
      if (!violation.FDomaineViole.EstDisjoint(ASemaines)) return violation.FIdentite.FDiagnostic;
    }
    return DiagAucun;
  };
  for (uint32_t numero : cours.ListeNumeros()) {
    const TypeCours c = cours.Donnees(numero);
    // Children are skipped because they are judged through their father: a placed father is
    // evaluated once, and its record is then looked up on the father or on the children, whichever
    // carry it.
    if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !EstEtatPlace(c.Etat))
      continue;
    const TypeDomaine semaines = c.DomaineCours;
    // A new grid for each course, so that no diagnostic of the previous course can be taken for
    // one of this one.
    TValeursPlacesAssouplies grille(FBase, FAssouplissements);
    FContraintes->DiagnosticCoursASaPlace(FContraintes->ContexteCours().DateEffet(), numero,
                                          semaines, grille, nonVerifies, cModeManuel);
    // The product is an intersection: a single diagnostic shared by the evaluated set and the bad
    // set is enough.
    const bool evalueMauvais =
        (grille.DiagnosticsALaPlace(c.Place, semaines) * mauvais) != TypeDiagnostics{};
    uint32_t recense = DiagAucun;
    if (EstPorteurDeViolations(numero)) {
      recense = diagnosticRecense(numero, semaines);
    } else if (c.Parente == CoursPere) {
      // A father that does not carry its violations has them on its children. The walk stops at
      // the first child with a recorded diagnostic, which is enough to compare with the evaluation
      // made on the father.
      for (uint32_t fils : cours.ListeNumeros())
        if (cours.Donnees(fils).NumeroCoursPere == numero && fils != numero &&
            (recense = diagnosticRecense(fils, semaines)) != DiagAucun)
          break;
    }
    // Three diagnostics may be recorded without the evaluation finding the course bad, and are not
    // reported in that case. The opposite case, evaluated bad but not recorded, has no such
    // exception.
    if (recense != DiagAucun && !evalueMauvais && recense != DiagPlageHoraireGarantie &&
        recense != DiagDemiJourneeTravaillee && recense != DiagJoursEcourtesGarantis)
      Signaler(numero, "cours recensé en violation diag " + std::string(TexteDiagnostic(recense)) +
                           " mais pas évalué mauvais");
    if (recense == DiagAucun && evalueMauvais)
      Signaler(numero, "cours évalué avec violations non répertoriées");
  }

  // A relation must name an existing course, and one at the level that carries: a homogeneous
  // father, a child of a father that is not homogeneous, or a simple course. A relation left at
  // the wrong level would count the same teaching twice.
  for (uint32_t r : relations.ListeNumeros()) {
    const TypeRelationViolationCours& relation = relations.Donnees(r);
    if (!cours.ArticleExiste(relation.FNumeroCours))
      Signaler(r, "cours en violation n'existe plus");
    else if (!EstPorteurDeViolations(relation.FNumeroCours))
      Signaler(r, "cours père non homogène en violation, ou fils de père homogène");
    if (!violations.ArticleExiste(relation.FNumeroViolation))
      Signaler(r, "violation en relation n'existe plus");
  }
  auto* ressources = FBase.Requetes<TRequetesRessource>();
  for (uint32_t v : violations.ListeNumeros()) {
    const TypeViolation& violation = violations.Donnees(v);
    // A resource that is gone has no occurrence.
    if (ressources && ressources->NombreDOccurences(violation.FIdentite.FGenreRessource,
                                                    violation.FIdentite.FNumeroRessource) == 0)
      Signaler(violation.FIdentite.FNumeroRessource,
               TRequetesVisuRessource::LibelleGenreRessource(violation.FIdentite.FGenreRessource) +
                   " en violation n'existe plus");
    if (violation.FIdentite.FPlage == pvInvalide) Signaler(v, "violation plagée pvInvalide");
    // Violations over a whole day or week do not depend on the lunch slot, so their lunch start
    // must hold the marker value, the number of places in the week.
    if ((violation.FIdentite.FPlage == pvJournee || violation.FIdentite.FPlage == pvSemaine) &&
        violation.FDebutDP != PlacesParSemaine())
      Signaler(v, "violation dépendante DP mais plage en journees");
    if (relations.RelationsDeViolation(v).empty()) Signaler(v, "violation sans relations");
  }

  if (AAvecReconstruction) {
    Tracer("==== (reconstruction pour vérification) ====");
    // Full copies are kept because the rebuild deletes the rows.
    std::vector<TypeViolation> avant;
    for (uint32_t v : violations.ListeNumeros()) avant.push_back(violations.Donnees(v));
    const size_t relationsAvant = relations.ListeNumeros().Count();
    // With the calculation tracer on, ReconstruireXis runs this same check, which sets the flag to
    // true when it starts. The verdict reached so far is put back after the rebuild, or earlier
    // faults would be forgotten.
    const bool propre = FVerificationOk;
    ReconstruireXis();
    FVerificationOk = propre;
    // Each course leaves this set when its lunch review ends, so anything still in it means a
    // review that did not unwind.
    if (!FCoursDejaRevusSiRepasTouche.empty())
      Signaler(*FCoursDejaRevusSiRepasTouche.begin(),
               "cours restant en récursivité repas après reconstruction");
    // The numbers reported with these messages are differences: 12 relations before and 10 after
    // are reported as 2 missing.
    const size_t relationsApres = relations.ListeNumeros().Count();
    if (relationsApres > relationsAvant)
      Signaler(static_cast<uint32_t>(relationsApres - relationsAvant),
               "relations cours-violation de PLUS reconstruites qu'initiales");
    else if (relationsApres < relationsAvant)
      Signaler(static_cast<uint32_t>(relationsAvant - relationsApres),
               "relations cours-violation de MOINS reconstruites qu'initiales");
    const size_t violationsApres = violations.ListeNumeros().Count();
    if (violationsApres > avant.size())
      Signaler(static_cast<uint32_t>(violationsApres - avant.size()),
               "violations de plus reconstruites qu'initiales");
    // Searched by identity and not by number, since the rebuilt rows are new ones and their
    // numbers prove nothing.
    for (const TypeViolation& ancienne : avant)
      if (violations.ViolationDIdentite(ancienne.FIdentite) == 0)
        Signaler(
            ancienne.FIdentite.FNumeroRessource,
            Format("%s a perdu une violation diag %s après reconstruction",
                   TRequetesVisuRessource::LibelleGenreRessource(ancienne.FIdentite.FGenreRessource)
                       .c_str(),
                   std::string(TexteDiagnostic(ancienne.FIdentite.FDiagnostic)).c_str()));
  }
  return FVerificationOk;
}

// Queries

std::vector<uint32_t> TGestionViolationsBase::ViolationsSemblables(
    const TypeIdentiteViolation& AIdentite, bool AToutDiagnostic) {
  // Similar means the same diagnostic, or any diagnostic if asked, on the resource itself or on a
  // resource linked to it at the effective date. Days, range and weeks are not compared; that is
  // left to the callers. Without the resource queries only the resource itself is searched.
  TypeListeGenreRessourceEtNumero liees;
  if (auto* ressources = FBase.Requetes<TRequetesRessource>())
    ressources->RessourcesLiees(FContraintes->ContexteCours().DateEffet(),
                                AIdentite.FGenreRessource, AIdentite.FNumeroRessource, true, false,
                                false, false, liees);
  std::vector<TypeGenreRessourceEtNumero> ressources;
  ressources.push_back({AIdentite.FGenreRessource, AIdentite.FNumeroRessource});
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeGenreRessourceEtNumero r = liees.Element(i);
    // The resource was put in the list first. If its links name it again it is skipped, otherwise
    // its violations would be returned twice and counted twice.
    if (!(r.Genre == AIdentite.FGenreRessource && r.Numero == AIdentite.FNumeroRessource))
      ressources.push_back(r);
  }
  auto& violations = TableDeBase<TXiViolation>(FBase);
  std::vector<uint32_t> resultat;
  for (const TypeGenreRessourceEtNumero& r : ressources)
    for (uint32_t v : violations.ViolationsDeRessource(r.Numero, r.Genre))
      if (AToutDiagnostic || violations.Donnees(v).FIdentite.FDiagnostic == AIdentite.FDiagnostic)
        resultat.push_back(v);
  return resultat;
}

// Gives the weeks in which the violation would remain if the course were taken away, from the
// domains prepared by MajDomainesSiCoursAbsents. Each relation of the course narrows the result:
// with weeks 1 to 3 violated, one relation leaving 2 and 3 and another leaving 1 and 3, week 3
// remains.
TypeDomaine TGestionViolationsBase::DomaineVioleSansCours(uint32_t ANumeroViolation,
                                                          uint32_t ASaufCours) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  TypeDomaine domaine = violations.Donnees(ANumeroViolation).FDomaineViole;
  // Course 0 stands for no exclusion, and the violated weeks come back whole.
  if (ASaufCours == 0) return domaine;
  auto& cours = TableDeBase<TXiCours>(FBase);
  // For a father the relations are matched on the father numbers, in the main role and in the
  // slave role, which takes in the relations held by its children.
  const bool pere =
      cours.ArticleExiste(ASaufCours) && cours.Donnees(ASaufCours).Parente == CoursPere;
  for (uint32_t r : relations.RelationsDeViolation(ANumeroViolation)) {
    const TypeRelationViolationCours& relation = relations.Donnees(r);
    const bool concerne = pere ? (relation.FNumeroCoursPere == ASaufCours ||
                                  relation.FContribution.FNumeroPereDeCompliceEsclave == ASaufCours)
                               : (relation.FNumeroCours == ASaufCours ||
                                  relation.FContribution.FNumeroCompliceEsclave == ASaufCours);
    if (concerne) domaine.Intersecter(relation.FDomaineVioleSiCoursAbsent);
  }
  return domaine;
}

// Counts the similar violations, leaving out the one with this very identity if it touches the
// weeks and would still be violated there without the excluded course. That one exists whether or
// not the course is placed. The weeks serve only for this exclusion: other similar violations
// count whatever their weeks.
int32_t TGestionViolationsBase::NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ASaufCours) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  int32_t nombre = 0;
  for (uint32_t v : ViolationsSemblables(AIdentite, false)) {
    const TypeViolation& violation = violations.Donnees(v);
    // With course 0 nothing is left out and each similar violation counts.
    if (ASaufCours != 0 && IdentitesEgales(violation.FIdentite, AIdentite) &&
        !violation.FDomaineViole.EstDisjoint(ADomaine) &&
        !DomaineVioleSansCours(v, ASaufCours).EstDisjoint(ADomaine))
      continue;
    ++nombre;
  }
  return nombre;
}

// Applies the same exclusion as NombreDeViolationsSemblables, then asks for more: a violation must
// remain in the given weeks without the excluded course, and its days must cross those of the
// identity. The first match ends the search.
bool TGestionViolationsBase::ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ASaufCours) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  for (uint32_t v : ViolationsSemblables(AIdentite, false)) {
    const TypeViolation& violation = violations.Donnees(v);
    if (ASaufCours != 0 && IdentitesEgales(violation.FIdentite, AIdentite) &&
        !violation.FDomaineViole.EstDisjoint(ADomaine) &&
        !DomaineVioleSansCours(v, ASaufCours).EstDisjoint(ADomaine))
      continue;
    if (!DomaineVioleSansCours(v, ASaufCours).EstDisjoint(ADomaine) &&
        JoursSeCroisent(violation.FIdentite, AIdentite))
      return true;
  }
  return false;
}

TypeDiagnostics TGestionViolationsBase::DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                                       uint32_t ANumero,
                                                                       const TypeDomaine& ADomaine,
                                                                       uint32_t ASaufCours) {
  // Only the resource fields are filled: with AToutDiagnostic set to true, ViolationsSemblables
  // does not look at the diagnostic, and it never looks at the days.
  TypeIdentiteViolation identite;
  identite.FGenreRessource = AGenre;
  identite.FNumeroRessource = ANumero;
  auto& violations = TableDeBase<TXiViolation>(FBase);
  TypeDiagnostics diagnostics;
  // Linked resources are included, so the result may hold a diagnostic recorded on a group or part
  // linked to the resource rather than on the resource itself.
  for (uint32_t v : ViolationsSemblables(identite, true))
    if (!DomaineVioleSansCours(v, ASaufCours).EstDisjoint(ADomaine))
      diagnostics.Inclure(static_cast<TypeDiagnostic>(violations.Donnees(v).FIdentite.FDiagnostic));
  return diagnostics;
}

// Adds to two lists the relations where the course is the main one and those where it is the slave
// accomplice. The lists are not emptied first, and a number already in a list is not added again
// to it. A null set of diagnostics takes every diagnostic.
void TGestionViolationsBase::AjouterRelationsViolationsCours(
    uint32_t ACours, const TypeDomaine& ADomaine, const TypeDiagnostics* ADiagnostics,
    std::vector<uint32_t>& AListeOuMaitre, std::vector<uint32_t>& AListeOuEsclave) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  auto& violations = TableDeBase<TXiViolation>(FBase);
  const bool pere = cours.ArticleExiste(ACours) && cours.Donnees(ACours).Parente == CoursPere;
  const auto retenir = [&](const std::vector<uint32_t>& ANumeros, std::vector<uint32_t>& AListe) {
    for (uint32_t r : ANumeros) {
      const TypeRelationViolationCours& relation = relations.Donnees(r);
      if (!violations.ArticleExiste(relation.FNumeroViolation)) continue;
      const TypeViolation& violation = violations.Donnees(relation.FNumeroViolation);
      // One week has to be common to all three domains. A contribution in weeks 1 and 2, asked for
      // 2 and 3, on a violation in weeks 1 and 3 gives nothing, although each pair of domains
      // overlaps.
      if ((relation.FContribution.FDomaineContribue * ADomaine * violation.FDomaineViole).EstVide())
        continue;
      if (ADiagnostics &&
          !ADiagnostics->Contient(static_cast<TypeDiagnostic>(violation.FIdentite.FDiagnostic)))
        continue;
      if (std::find(AListe.begin(), AListe.end(), r) == AListe.end()) AListe.push_back(r);
    }
  };
  // A father is searched through the father numbers of the relations, so those of its children are
  // found whether it carries its violations itself or not. One relation between two children of
  // the same father can end up in both lists.
  retenir(pere ? relations.RelationsDeCoursPere(ACours) : relations.RelationsDeCours(ACours),
          AListeOuMaitre);
  retenir(
      pere ? relations.RelationsDePereDeComplice(ACours) : relations.RelationsDeComplice(ACours),
      AListeOuEsclave);
}

// Builds trace text and can be called for any number: a row that does not exist gives just its
// number.
std::string TGestionViolationsBase::StrPointeurViolation(uint32_t ANumeroViolation) {
  auto& violations = TableDeBase<TXiViolation>(FBase);
  if (!violations.ArticleExiste(ANumeroViolation)) return Format("#%u", ANumeroViolation);
  const TypeViolation& v = violations.Donnees(ANumeroViolation);
  const uint8_t d = v.FIdentite.FDiagnostic;
  // The number of the subject constraint is shown only for these diagnostics. The range tests
  // depend on the order of the enumeration.
  const bool matiere =
      (d >= DiagSuccessionMatiere && d <= DiagMatieresIncompatiblesDeuxJours) ||
      (d >= DiagMaximumHoraireMatiereJourneeAB && d <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
      d == DiagOrdreHebdo || d == DiagEnchainementImposeJournee ||
      d == DiagEnchainementImposeDemiJournee;
  const std::string contmat =
      matiere ? "contmat " + std::to_string(v.FIdentite.FNumeroContrainteMatiere) : "";
  return Format("#%u diag %s %s %u jours %u-%u plage %s dom %s %s", ANumeroViolation,
                std::string(TexteDiagnostic(d)).c_str(),
                TRequetesVisuRessource::LibelleGenreRessource(v.FIdentite.FGenreRessource).c_str(),
                v.FIdentite.FNumeroRessource, unsigned{v.FIdentite.FPremierJour},
                unsigned{v.FIdentite.FDernierJour}, PlageEnChaine(v.FIdentite.FPlage).c_str(),
                v.FDomaineViole.ToString().c_str(), contmat.c_str());
}

std::string TGestionViolationsBase::StrPointeurRelationViolationCours(uint32_t ANumeroRelation) {
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  if (!relations.ArticleExiste(ANumeroRelation)) return Format("#%u", ANumeroRelation);
  const TypeRelationViolationCours& r = relations.Donnees(ANumeroRelation);
  const std::string esclave = r.FContribution.FNumeroCompliceEsclave != 0
                                  ? Format("(esclave %u) ", r.FContribution.FNumeroCompliceEsclave)
                                  : "";
  // The father is shown only where it says something more: not when it is 0, nor when it is the
  // course itself.
  const std::string pere = r.FNumeroCoursPere != r.FNumeroCours && r.FNumeroCoursPere != 0
                               ? Format("(père %u) ", r.FNumeroCoursPere)
                               : "";
  auto& violations = TableDeBase<TXiViolation>(FBase);
  // Without the violation its diagnostic is unknown, and the contributed quantity cannot be put
  // into text without the diagnostic, so a shorter form is used.
  if (!violations.ArticleExiste(r.FNumeroViolation))
    return Format("#%u cours %u %sviolation %u déjà détruite", ANumeroRelation, r.FNumeroCours,
                  esclave.c_str(), r.FNumeroViolation);
  const TypeDiagnostic diagnostic =
      static_cast<TypeDiagnostic>(violations.Donnees(r.FNumeroViolation).FIdentite.FDiagnostic);
  return Format("#%u cours %u %s%sviolation %u contrib %s domcontrib %s domsiabs %s",
                ANumeroRelation, r.FNumeroCours, pere.c_str(), esclave.c_str(), r.FNumeroViolation,
                QuantiteViolationEnChaine(diagnostic, r.FContribution.FQuantiteContribuee).c_str(),
                r.FContribution.FDomaineContribue.ToString().c_str(),
                r.FDomaineVioleSiCoursAbsent.ToString().c_str());
}

// Carriers

bool TGestionViolationsBase::EstPorteurDeViolations(uint32_t ANumeroCours) const {
  // Exactly one level of a complex course carries violations. If father 10 with children 11 and 12
  // is totally homogeneous, only 10 carries; if not, 11 and 12 do and 10 does not. A simple course
  // always carries its own, and a course that does not exist carries nothing.
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!cours.ArticleExiste(ANumeroCours)) return false;
  const TypeCours& c = cours.Donnees(ANumeroCours);
  const TOptimisationsCoursPeres* optim = FContraintes->OptimPere();
  // Without optimisations no father counts as homogeneous, and the children carry. The answer
  // depends on what is currently fixed in them, so it should be asked between their fixing and
  // their release.
  const auto homogene = [&](uint32_t APere) {
    return optim && optim->EstCoursTotalementHomogene(APere);
  };
  if (c.Parente == CoursPere) return homogene(ANumeroCours);
  if (c.Parente == CoursFils) return !homogene(c.NumeroCoursPere);
  return true;
}

bool TGestionViolationsBase::EstPoseEtPorteur(uint32_t ANumeroCours) const {
  auto& cours = TableDeBase<TXiCours>(FBase);
  return cours.ArticleExiste(ANumeroCours) && EstEtatPlace(cours.Donnees(ANumeroCours).Etat) &&
         EstPorteurDeViolations(ANumeroCours);
}

// Updates after course changes

void TGestionViolationsBase::ApresMiseAJour() {
  // Waits for depth 0 because a rebuild deletes all rows, while an inner update may still be
  // working with relation numbers and rows it has read. Without a failed write this costs nothing.
  if (FProfondeurMaj != 0 || FEnReconstruction || FEcrituresEchouees == 0) return;
  TracerCritique(Format("%d écritures de violations échouées : reconstruction", FEcrituresEchouees),
                 "Gestion des violations");
  ReconstruireXis();
}

void TGestionViolationsBase::MajViolationsCoursNumero(uint32_t ANumeroCours,
                                                      const TypeDomaine& ADomaineModifie,
                                                      TValeursPlacesAssouplies& AValeursPlaces,
                                                      uint32_t AAnciennePlaceVraie,
                                                      TypeModeAuto AModeAutomatique,
                                                      bool APendantPosePere) {
  if (!TableDeBase<TXiCours>(FBase).ArticleExiste(ANumeroCours)) return;
  // The depth must come back down on every way out, or ApresMiseAJour would never again see depth
  // 0 and failures would stop leading to a rebuild. After an exception the depth is restored but
  // no rebuild is tried.
  ++FProfondeurMaj;
  try {
    MajViolationsCoursCourant(ANumeroCours, ADomaineModifie, AValeursPlaces, AAnciennePlaceVraie,
                              AModeAutomatique, APendantPosePere);
  } catch (...) {
    --FProfondeurMaj;
    throw;
  }
  --FProfondeurMaj;
  ApresMiseAJour();
}

void TGestionViolationsBase::MajViolationsListeCours(const std::vector<uint32_t>& AListeCours,
                                                     const TypeDomaine& ADomaineModifie,
                                                     TValeursPlacesAssouplies& AValeursPlaces,
                                                     TypeModeAuto AModeAutomatique) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  // The whole list counts as one update: however many writes fail in it, one rebuild at most
  // follows, after the last course.
  ++FProfondeurMaj;
  try {
    // The present real place is given as the old one, so a placed course has its contributions
    // withdrawn on these weeks and then recorded anew.
    for (uint32_t numero : AListeCours)
      if (cours.ArticleExiste(numero))
        MajViolationsCoursCourant(numero, ADomaineModifie, AValeursPlaces,
                                  cours.PlaceReelle(cours.Donnees(numero)), AModeAutomatique,
                                  false);
  } catch (...) {
    --FProfondeurMaj;
    throw;
  }
  --FProfondeurMaj;
  ApresMiseAJour();
}

void TGestionViolationsBase::MajViolationsCoursCourant(uint32_t ANumeroCours,
                                                       const TypeDomaine& ADomaineModifie,
                                                       TValeursPlacesAssouplies& AValeursPlaces,
                                                       uint32_t AAnciennePlaceVraie,
                                                       TypeModeAuto AModeAutomatique,
                                                       bool APendantPosePere) {
  // Handles placing, moving and removing alike. It finds the course that carries the violations,
  // withdraws what that course had at the old place, and stops there if it is no longer placed.
  // Otherwise it makes sure the grid is valid and records the violations found.
  if (!GestionActive()) return;
  auto& cours = TableDeBase<TXiCours>(FBase);
  TOptimisationsCoursPeres* optim = FContraintes->OptimPere();
  const uint32_t pereDuCours = cours.Donnees(ANumeroCours).NumeroCoursPere;
  // Fixed on the father if there is one, else on the course itself, and before
  // EstPorteurDeViolations is asked, which reads them.
  if (optim)
    optim->FixerOptimisationsCoursPeres(pereDuCours ? pereDuCours : ANumeroCours,
                                        TypeDomaine::Plein());
  // Releases the optimisations on each of the returns below as well as on an exception.
  struct TLiberer {
    TOptimisationsCoursPeres* Optim;
    ~TLiberer() {
      if (Optim) Optim->LibererOptimisationsCoursPeres();
    }
  } liberer{optim};

  uint32_t numero = ANumeroCours;
  // A father that does not carry is left to its children. A child that does not carry passes the
  // work to its father, so a change of child 11 in homogeneous father 10 is handled as a change of
  // 10. During the placing of the father the child is skipped instead of repeating the father's
  // update.
  if (!EstPorteurDeViolations(numero)) {
    if (cours.Donnees(numero).Parente != CoursFils || APendantPosePere) return;
    numero = cours.Donnees(numero).NumeroCoursPere;
    if (!cours.ArticleExiste(numero)) return;
  }
  // An old place equal to the number of places in the week means that the course was not placed,
  // so there is nothing to withdraw.
  if (AAnciennePlaceVraie != PlacesParSemaine())
    MajSurDeposeCoursCourant(numero, ADomaineModifie, AValeursPlaces.Assouplissements(),
                             AAnciennePlaceVraie, AModeAutomatique);
  const TypeCours c = cours.Donnees(numero);
  // For a course that has just been removed from the grid, the withdrawal above was the whole job.
  if (!EstEtatPlace(c.Etat)) return;
  // The evaluation is made on the father at the father's place, while the recording stays with the
  // child: the grid is indexed by the father's place.
  const uint32_t pere = c.Parente == CoursFils ? c.NumeroCoursPere : numero;
  uint32_t place = c.Place;
  bool volatiles = false;
  if (c.Parente == CoursFils) {
    if (!cours.ArticleExiste(pere) || !EstEtatPlace(cours.Donnees(pere).Etat)) return;
    place = cours.Donnees(pere).Place;
    volatiles = cours.Donnees(pere).CoursFilsVolatiles;
  }
  // A grid that already holds a valid evaluation for this course, these weeks and this place is
  // used again, which saves a costly diagnostic. Fathers with volatile children are evaluated each
  // time.
  const bool valide =
      !volatiles && AValeursPlaces.EstValidePourCoursSurPlaceUnique(
                        pere, ADomaineModifie, SemainesRepresentatives(), TypeDiagnostics{}, place);
  if (!valide) {
    if (TraceActive(tcPoserViolation))
      Tracer(Format("[ Màj violations : évaluation cours %u à sa place ]", pere));
    FContraintes->DiagnosticCoursASaPlace(FContraintes->ContexteCours().DateEffet(), pere,
                                          ADomaineModifie, AValeursPlaces, TypeDiagnostics{},
                                          AModeAutomatique);
  }
  MajSurPoseCours(numero, ADomaineModifie, AValeursPlaces, AModeAutomatique);
}

void TGestionViolationsBase::MajSurPoseCours(uint32_t ANumeroCours,
                                             const TypeDomaine& ADomainePlacement,
                                             TValeursPlacesAssouplies& AValeursPlaces,
                                             TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  auto& cours = TableDeBase<TXiCours>(FBase);
  const TypeCours c = cours.Donnees(ANumeroCours);
  // Weeks outside the course's own domain are dropped, so a caller may give a wider domain than
  // the course has.
  const TypeDomaine semaines = ADomainePlacement * c.DomaineCours;
  PoserViolationsCours(ANumeroCours, semaines, AValeursPlaces);
  // A child's own place counts from its father's: lunch is where the real place falls.
  MajSurRepasTouche(ANumeroCours, cours.PlaceReelle(c), c.Duree, AModeAutomatique, semaines, true);
}

// Some violations depend on the lunch slot kept free for a resource. A course placed on or removed
// from the lunch period can change that slot, so the courses of those violations are updated
// again, which may lead back here for them.
void TGestionViolationsBase::MajSurRepasTouche(uint32_t ANumeroCours, uint32_t APlace,
                                               uint32_t ADuree, TypeModeAuto AModeAutomatique,
                                               const TypeDomaine& ADomaine, bool AApresPose) {
  const TParametresGrille* grille = FBase.Blocs().Grille;
  // The depth is tested before it is raised, so depths 0, 1 and 2 enter and depth 3 stops: at most
  // three reviews are nested, which bounds the chain of courses touching each other's lunch.
  if (!grille || !grille->GetActivationDemiPension() || FEnCoursMajDJ > 2) return;
  const TypeInfoGrilleCalcul info = grille->GetInfoGrilleCalcul();
  // Protects the division below, and drops the marker used for an unplaced course, which equals
  // the number of places in the week.
  if (info.PlacesParJour == 0 || APlace >= info.PlacesParSemaine) return;
  // With 12 places a day, place 30 falls on day 2, at position 6 within the day, counting from 0.
  const uint32_t jour = APlace / info.PlacesParJour;
  const uint32_t dansJour = APlace % info.PlacesParJour;
  // Both spans leave out their end. With lunch from 5 to 7, a course of 2 places at position 6
  // touches it, since 6 < 7 and 5 < 8; one that starts at 7 does not.
  if (!(dansJour < grille->GetFinDemiPension() &&
        grille->GetDebutDemiPension() < dansJour + ADuree))
    return;
  ++FEnCoursMajDJ;
  // While a course is in this set the nested reviews do not update it again, so two courses that
  // share a lunch period cannot call each other back endlessly.
  FCoursDejaRevusSiRepasTouche.insert(ANumeroCours);
  struct TSortie {
    TGestionViolationsBase& Gestion;
    uint32_t Cours;
    ~TSortie() {
      --Gestion.FEnCoursMajDJ;
      Gestion.FCoursDejaRevusSiRepasTouche.erase(Cours);
    }
  } sortie{*this, ANumeroCours};

  auto& violations = TableDeBase<TXiViolation>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  std::set<uint32_t> aRevoir;
  for (uint32_t v : violations.ListeNumeros()) {
    const TypeViolation& violation = violations.Donnees(v);
    // A lunch start at or beyond the number of places in the week means that the violation does
    // not depend on lunch; those of other days are not concerned either.
    if (violation.FDebutDP >= info.PlacesParSemaine || jour < violation.FIdentite.FPremierJour ||
        jour > violation.FIdentite.FDernierJour)
      continue;
    const bool empiete =
        APlace < violation.FDebutDP + violation.FDureeDP && violation.FDebutDP < APlace + ADuree;
    // After a placing, the violations to look at again are those whose lunch slot the course now
    // covers. After a removal, they are those whose slot it did not cover, as the places set free
    // may offer another slot.
    if (empiete != AApresPose) continue;
    if (!requetes || !requetes
                          ->CoursDeRessource(FContraintes->ContexteCours().DateEffet(),
                                             violation.FIdentite.FGenreRessource,
                                             violation.FIdentite.FNumeroRessource, ADomaine,
                                             TypeEnsembleStatut{EnseignementNormal},
                                             TypeParentesCours{}, false, false)
                          .Contains(ANumeroCours))
      continue;
    // Numbers are gathered before any update, since the updates below create and delete the very
    // rows being walked. Both roles are taken, and the 0 of relations without a slave accomplice
    // is erased afterwards.
    for (uint32_t r : relations.RelationsDeViolation(v)) {
      aRevoir.insert(relations.Donnees(r).FNumeroCours);
      aRevoir.insert(relations.Donnees(r).FContribution.FNumeroCompliceEsclave);
    }
  }
  aRevoir.erase(0);
  for (uint32_t revu : FCoursDejaRevusSiRepasTouche) aRevoir.erase(revu);
  if (aRevoir.empty()) return;
  if (TraceActive(tcPoserViolation))
    Tracer(Format("  ###%d MIDI : cours %u empiete",
                  static_cast<int>(FCoursDejaRevusSiRepasTouche.size()), ANumeroCours));
  // A grid of its own, so that these evaluations do not overwrite the one the caller is working
  // from.
  TValeursPlacesAssouplies grilleTemporaire(FBase, FAssouplissements);
  for (uint32_t revu : aRevoir) {
    if (!cours.ArticleExiste(revu)) continue;
    if (TraceActive(tcPoserViolation)) Tracer("   màj due à empiètement midi :");
    // Read again for each course, because an earlier turn of the loop may have changed the tables.
    // The update covers the course's whole domain, not just the weeks of the course that touched
    // lunch.
    const TypeCours c = cours.Donnees(revu);
    MajViolationsCoursCourant(revu, c.DomaineCours, grilleTemporaire, cours.PlaceReelle(c),
                              AModeAutomatique, false);
  }
  if (TraceActive(tcPoserViolation))
    Tracer(Format("  ###%d FIN empiètement midi pour cours %u",
                  static_cast<int>(FCoursDejaRevusSiRepasTouche.size()), ANumeroCours));
}

// Takes the violations the grid holds at the course's place and records those that fall in its
// weeks. The grid must already be evaluated for that place; MajViolationsCoursCourant sees to it.
void TGestionViolationsBase::PoserViolationsCours(uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine,
                                                  TValeursPlacesAssouplies& AValeursPlaces) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  const TypeCours c = cours.Donnees(ANumeroCours);
  const TypeDomaine semaines = ADomaine * c.DomaineCours;
  // A child is looked up at its father's place, as the evaluation was made on the father.
  const uint32_t place = c.Parente == CoursFils && cours.ArticleExiste(c.NumeroCoursPere)
                             ? cours.Donnees(c.NumeroCoursPere).Place
                             : c.Place;
  const TViolationPotentielle* violation = AValeursPlaces.PremiereViolationALaPlace(place);
  if (!violation) {
    if (TraceActive(tcPoserViolation2))
      Tracer(Format("VPOSE COURS %u place %u dom %s (père %u place %u) SANS violations",
                    ANumeroCours, c.Place, semaines.ToString().c_str(), c.NumeroCoursPere, place));
    return;
  }
  if (TraceActive(tcPoserViolation))
    Tracer(Format("VPOSE COURS %u place %u dom %s (père %u place %u) avec violations :",
                  ANumeroCours, c.Place, semaines.ToString().c_str(), c.NumeroCoursPere, place));
  // The walk of the grid is shared: take the list first.
  std::vector<const TViolationPotentielle*> potentielles;
  // The pointers belong to the grid, so it must not be evaluated again until the loop below is
  // over.
  for (; violation; violation = AValeursPlaces.ViolationSuivanteMemePlace())
    potentielles.push_back(violation);
  for (const TViolationPotentielle* v : potentielles) {
    if (v->Domaine().EstDisjoint(semaines)) continue;
    if (TraceActive(tcPoserViolation))
      Tracer(Format("   POSE VIOLATION %s sur domaine %s", v->FormatViolation().c_str(),
                    semaines.ToString().c_str()));
    // Transitory violations appear in the trace but never reach the tables.
    if (v->Identite().FPlage == pvTransitoire) continue;
    EnregistrerViolation(ANumeroCours, semaines * SemainesRepresentatives(),
                         AValeursPlaces.Assouplissements(), *v);
  }
  if (TraceActive(tcPoserViolation2))
    Tracer(Format("FIN VPOSE cours %u place %u", ANumeroCours, place));
}

// Works out what one course contributes to a violation in the given weeks, and returns false if
// nothing remains. A master number other than 0 means that the course takes part only as the slave
// of another course, whose relation speaks for both.
bool TGestionViolationsBase::ContributionDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                 const TViolationPotentielle& AViolation,
                                                 bool AEstCoursEvalue,
                                                 TypeContributionViolation& AContribution,
                                                 uint32_t& ANumeroMaitre) {
  if (TraceActive(tcPoserViolation2)) Tracer(Format("   étude complicité cousin %u", ANumeroCours));
  ANumeroMaitre = 0;
  // The outputs are reset first, so that a caller that gets false does not read values left from
  // an earlier course.
  AContribution = TypeContributionViolation{};
  const TypeDomaine semaines =
      ADomaine * TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).DomaineCours;
  if (semaines.EstVide()) return false;
  TypeInfosPoseViolation infos;
  AContribution =
      AViolation.ContributionCoursCourant(ANumeroCours, infos, AEstCoursEvalue, ANumeroMaitre);
  // The violation may name weeks beyond those asked for or beyond the course's own. Without this
  // cut they would be added to weekly totals that are not being counted.
  AContribution.FDomaineContribue.Intersecter(semaines);
  return !AContribution.FDomaineContribue.EstVide();
}

// Records one violation of the grid for one course: finds or creates the row of that identity,
// adds the course, recounts the accomplices if needed, writes the totals and refreshes the weeks
// violated without each course. Returns false if nothing is recorded or the row does not survive.
bool TGestionViolationsBase::EnregistrerViolation(uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaine,
                                                  const TJeuDAssouplissements* AAssouplissements,
                                                  const TViolationPotentielle& AViolation) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  auto& violations = TableDeBase<TXiViolation>(FBase);
  const TypeCours c = cours.Donnees(ANumeroCours);
  const TypeDomaine semaines =
      ADomaine * SemainesRepresentatives() * SemainesDeFrequence(ANumeroCours);
  // Weeks 1 to 6 asked for and a violation in weeks 4 to 9 give weeks 4 to 6. All the counting
  // below is confined to this domain.
  const TypeDomaine violees = semaines * AViolation.Domaine();
  if (violees.EstVide()) return false;
  const TypeDiagnostic diagnostic = static_cast<TypeDiagnostic>(AViolation.Identite().FDiagnostic);
  const TAssouplissement* assouplissement =
      AAssouplissements ? AAssouplissements->Element(AViolation) : nullptr;

  TypeContributionViolation contribution;
  uint32_t maitre = 0;
  if (!ContributionDuCours(ANumeroCours, violees, AViolation, true, contribution, maitre)) {
    // A child may well have no part in a violation found on its father, since a sibling can be the
    // cause. For any other course it is unexpected and is traced as critical.
    if (c.Parente != CoursFils)
      TracerCritique(
          Format("Cours %u non-fils n'est pas complice de sa propre violation", ANumeroCours),
          "A ETUDIER");
    return false;
  }

  // There is one row per identity, so a violation already recorded for another course or for other
  // weeks is extended rather than duplicated.
  uint32_t numero = violations.ViolationDIdentite(AViolation.Identite());
  TypeDomaine anciennes;
  if (numero != 0) {
    const TypeViolation& existante = violations.Donnees(numero);
    anciennes = existante.FDomaineViole;
    if (TraceActive(tcPoserViolation2))
      Tracer("... existait avant sur domaine " + anciennes.ToString());
    // The recorded quantities were worked out with another lunch slot and cannot be mixed with the
    // new ones, so the row starts again from nothing with its relations.
    if (existante.FDebutDP != AViolation.DebutDP() || existante.FDureeDP != AViolation.DureeDP()) {
      DetruireViolation(numero, nullptr, true);
      numero = 0;
      anciennes = {};
    }
  }
  const bool nouvelle = numero == 0;
  if (nouvelle) {
    TypeViolation modele;
    modele.FIdentite = AViolation.Identite();
    modele.FDebutDP = AViolation.DebutDP();
    modele.FDureeDP = AViolation.DureeDP();
    modele.FDomaineViole = violees;
    numero = CreerViolation(modele);
    // The failure is already counted, so the rebuild that follows the outermost update will make
    // up for the missing row.
    if (numero == 0) return false;
  }
  // A working copy: the totals build up in memory while the contributors are added, and reach the
  // row in one write further down.
  TypeViolation b = violations.Donnees(numero);
  b.FDomaineViole = anciennes + violees;
  // If weeks 1 and 2 were recorded and only week 2 comes in, it is enough to add this course. If
  // week 3 comes in as well, the other courses of that week are not in the totals yet and a
  // recount is needed. It is needed too when this course is a slave, since its master has to be
  // found among the others.
  const bool recompter = nouvelle || !(violees <= anciennes) || maitre != 0;
  if (recompter) {
    // Every contributor is counted again on these weeks.
    PourChaqueSemaine(violees, [&](size_t AIndice) {
      // Only the weeks being recounted go back to zero; the totals of the other recorded weeks
      // stay valid.
      b.FQuantiteHebdo[AIndice] = TypeQuantiteViolation{};
      b.FNbComplicesHebdo[AIndice] = 0;
    });
  } else if (TraceActive(tcPoserViolation2)) {
    Tracer("... recalcul des complices inutile");
  }
  if (maitre == 0)
    AjouterContribution(ANumeroCours, numero, diagnostic, contribution, recompter, b);
  // A course with no master justifies the violation by itself. A slave does so only if the loop
  // below finds the course that names it as its accomplice.
  bool garder = maitre == 0;

  if (recompter) {
    TypeEnsembleCardinal cousins;
    // Candidates are the normal courses of the same resource in these weeks. Without the queries
    // the list stays empty and only the course itself is counted.
    if (auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>())
      cousins = requetes->CoursDeRessource(
          FContraintes->ContexteCours().DateEffet(), AViolation.Identite().FGenreRessource,
          AViolation.Identite().FNumeroRessource, semaines, TypeEnsembleStatut{EnseignementNormal},
          TypeParentesCours{}, false, false);
    std::vector<uint32_t> liste = cousins.Items();
    // The children of a carrying father speak through it.
    std::vector<uint32_t> peresPorteurs;
    for (uint32_t k : liste)
      if (cours.ArticleExiste(k) && cours.Donnees(k).Parente == CoursPere &&
          EstPorteurDeViolations(k))
        peresPorteurs.push_back(k);
    for (uint32_t k : liste) {
      // The course itself was dealt with above. Unplaced courses, and those whose violations are
      // carried at another level, do not contribute.
      if (k == ANumeroCours || !cours.ArticleExiste(k) || !EstPoseEtPorteur(k)) continue;
      const TypeCours& ck = cours.Donnees(k);
      // If the father is in the list and carries, it already brings the contribution; counting the
      // child too would count the same hours twice.
      if (ck.Parente == CoursFils && std::find(peresPorteurs.begin(), peresPorteurs.end(),
                                               ck.NumeroCoursPere) != peresPorteurs.end())
        continue;
      TypeContributionViolation contributionCousin;
      uint32_t maitreCousin = 0;
      // A cousin that has a master is left aside because the master's own turn in this loop brings
      // the relation of the pair.
      if (!ContributionDuCours(k, violees * ck.DomaineCours, AViolation, false, contributionCousin,
                               maitreCousin) ||
          maitreCousin != 0)
        continue;
      if (contributionCousin.FNumeroCompliceEsclave == ANumeroCours) garder = true;
      AjouterContribution(k, numero, diagnostic, contributionCousin, recompter, b);
    }
  }
  // The course is the slave of a master that turned out not to be among the placed courses, so the
  // violation has no ground. It goes with the relations just added, and the relaxation is told.
  if (!garder) {
    DetruireViolation(numero, assouplissement, true);
    return false;
  }
  if (!violations.ArticleExiste(numero)) return false;
  // Read again because relations were written through the service since the copy was taken. Only
  // the domain and the two weekly arrays are carried over.
  TypeViolation ecrite = violations.Donnees(numero);
  ecrite.FDomaineViole = b.FDomaineViole;
  ecrite.FQuantiteHebdo = b.FQuantiteHebdo;
  ecrite.FNbComplicesHebdo = b.FNbComplicesHebdo;
  ModifierViolation(numero, ecrite);
  // The violation was evaluated on the father, but the totals now hold the courses counted one by
  // one. Where a week's total respects the normal threshold, the week is taken out; if none
  // remains, the violation goes.
  if (c.Parente == CoursFils) {
    PourChaqueSemaine(violees, [&](size_t AIndice) {
      if (!assouplissement) return;
      TypeDeltaSeuilViolation delta;
      assouplissement->DeltaSeuilNormal(ecrite.FIdentite, ecrite.FQuantiteHebdo[AIndice], delta);
      if (delta.FRespecte) ecrite.FDomaineViole.EnleverSemaine(static_cast<int32_t>(AIndice + 1));
    });
    if (ecrite.FDomaineViole.EstVide()) {
      DetruireViolation(numero, assouplissement, true);
      return false;
    }
    // Written a second time for the reduced domain, which MajDomainesSiCoursAbsents reads back
    // from the row.
    ModifierViolation(numero, ecrite);
  }
  MajDomainesSiCoursAbsents(numero, ANumeroCours, assouplissement, {});
  return true;
}

// Adds one course's contribution to a violation: creates or extends its relation, then adds the
// quantity and the weight to the weekly totals of the caller's copy. The violation row itself is
// not written here.
void TGestionViolationsBase::AjouterContribution(uint32_t ANumeroCours, uint32_t ANumeroViolation,
                                                 TypeDiagnostic ADiagnostic,
                                                 TypeContributionViolation AContribution,
                                                 bool ARecompter, TypeViolation& AViolation) {
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  uint32_t numero = 0;
  for (uint32_t r : relations.RelationsDeViolation(ANumeroViolation)) {
    const TypeRelationViolationCours& relation = relations.Donnees(r);
    // A course may have several relations with one violation, one per slave accomplice, so course
    // and slave together make the key.
    if (relation.FNumeroCours == ANumeroCours &&
        relation.FContribution.FNumeroCompliceEsclave == AContribution.FNumeroCompliceEsclave) {
      numero = r;
      break;
    }
  }
  if (numero == 0) {
    TypeRelationViolationCours modele;
    modele.FNumeroCours = ANumeroCours;
    modele.FNumeroCoursPere = TableDeBase<TXiCours>(FBase).Donnees(ANumeroCours).NumeroCoursPere;
    modele.FNumeroViolation = ANumeroViolation;
    modele.FContribution = AContribution;
    numero = CreerRelation(modele);
    // No relation means nothing to withdraw later, so the totals are left untouched.
    if (numero == 0) return;
  } else {
    TypeRelationViolationCours relation = relations.Donnees(numero);
    const TypeDomaine anciennes = relation.FContribution.FDomaineContribue;
    if (AContribution.FDomaineContribue <= anciennes) {
      if (!ARecompter || AContribution.FNumeroCompliceEsclave != 0) return;
    } else {
      // Without a recount the old weeks are in the totals already. With weeks 1 and 2 recorded and
      // a contribution in 2 and 3, the relation grows to 1 to 3 but only week 3 is added to the
      // totals. With a recount the weeks were set to zero, and the whole contribution is added.
      if (!ARecompter)
        AContribution.FDomaineContribue = AContribution.FDomaineContribue - anciennes;
      relation.FContribution.FDomaineContribue = anciennes + AContribution.FDomaineContribue;
      ModifierRelation(numero, relation);
      if (TraceActive(tcPoserViolation2))
        Tracer("...(ancien domaine complice = " + anciennes.ToString() + ")");
    }
  }
  const TypeRelationViolationCours& relation = relations.Donnees(numero);
  const int32_t poids = Poids(relation.FContribution);
  PourChaqueSemaine(AContribution.FDomaineContribue, [&](size_t AIndice) {
    // The quantity comes from the stored relation, not from the argument. The withdrawal later
    // takes the stored quantity off, so adding any other figure would leave a remainder in the
    // weekly totals.
    AjouterQuantiteViolation(ADiagnostic, relation.FContribution.FQuantiteContribuee,
                             AViolation.FQuantiteHebdo[AIndice]);
    AViolation.FNbComplicesHebdo[AIndice] += poids;
  });
}

// Works out, for each relation, the weeks in which the violation would last without that course.
// DomaineVioleSansCours and the queries built on it read the result, so this must run after any
// change to the totals, and after the row has been written, since it starts from the row.
void TGestionViolationsBase::MajDomainesSiCoursAbsents(uint32_t ANumeroViolation,
                                                       uint32_t ANumeroCours,
                                                       const TAssouplissement* AAssouplissement,
                                                       const TEnsembleRelations& AExclues) {
  if (TraceActive(tcPoserViolation2)) Tracer("... màj domaines violés si cours absents");
  auto& violations = TableDeBase<TXiViolation>(FBase);
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!violations.ArticleExiste(ANumeroViolation)) return;
  const TypeViolation v = violations.Donnees(ANumeroViolation);
  const TypeDiagnostic diagnostic = static_cast<TypeDiagnostic>(v.FIdentite.FDiagnostic);
  const bool fils =
      cours.ArticleExiste(ANumeroCours) && cours.Donnees(ANumeroCours).Parente == CoursFils;
  const uint32_t pere = fils ? cours.Donnees(ANumeroCours).NumeroCoursPere : 0;
  for (uint32_t r : relations.RelationsDeViolation(ANumeroViolation)) {
    if (AExclues.count(r) || !relations.ArticleExiste(r)) continue;
    TypeRelationViolationCours relation = relations.Donnees(r);
    // Starts from all violated weeks: where the course contributes nothing, its absence changes
    // nothing.
    relation.FDomaineVioleSiCoursAbsent = v.FDomaineViole;
    PourChaqueSemaine(relation.FContribution.FDomaineContribue, [&](size_t AIndice) {
      TypeQuantiteViolation reste = v.FQuantiteHebdo[AIndice];
      RetirerQuantiteViolation(diagnostic, relation.FContribution.FQuantiteContribuee, reste);
      // With at most two courses in a week, taking one away leaves at most one, and the violation
      // ends there whatever the quantity. This matches the bound of 1 used after a withdrawal.
      // With three or more, the threshold decides on the remaining quantity.
      bool retirer = v.FNbComplicesHebdo[AIndice] <= 2;
      if (!retirer && AAssouplissement) {
        TypeDeltaSeuilViolation delta;
        AAssouplissement->DeltaSeuilNormal(v.FIdentite, reste, delta);
        retirer = delta.FRespecte;
      }
      if (retirer)
        relation.FDomaineVioleSiCoursAbsent.EnleverSemaine(static_cast<int32_t>(AIndice + 1));
    });
    // When a child records its violation, a relation still held by its father comes from a time
    // when the father carried. It is removed, since only one level may carry.
    if (fils && relation.FNumeroCours == pere)
      SupprimerRelation(r);
    else
      ModifierRelation(r, relation);
  }
}

// Entry point for a removal. The course must still exist when it is called, since its duration and
// relations are read. Like the other entry points it counts the depth and leaves any rebuild to
// the end.
void TGestionViolationsBase::MajSurDeposeCours(uint32_t ANumeroCours,
                                               const TypeDomaine& ADomaineDepose,
                                               const TJeuDAssouplissements* AAssouplissements,
                                               uint32_t AAnciennePlaceVraie,
                                               TypeModeAuto AModeAutomatique) {
  if (!GestionActive() || !TableDeBase<TXiCours>(FBase).ArticleExiste(ANumeroCours)) return;
  ++FProfondeurMaj;
  try {
    MajSurDeposeCoursCourant(ANumeroCours, ADomaineDepose, AAssouplissements, AAnciennePlaceVraie,
                             AModeAutomatique);
  } catch (...) {
    --FProfondeurMaj;
    throw;
  }
  --FProfondeurMaj;
  ApresMiseAJour();
}

void TGestionViolationsBase::MajSurDeposeCoursCourant(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
    const TJeuDAssouplissements* AAssouplissements, uint32_t AAnciennePlaceVraie,
    TypeModeAuto AModeAutomatique) {
  if (!GestionActive()) return;
  if (TraceActive(tcPoserViolation))
    Tracer(Format("VDEPOSE COURS %u de place %u sur domaine %s", ANumeroCours, AAnciennePlaceVraie,
                  ADomaineDepose.ToString().c_str()));
  std::vector<uint32_t> maitres;
  std::vector<uint32_t> esclaves;
  // Both lists are complete before the first withdrawal, because the withdrawals modify and mark
  // relations of the same violations.
  AjouterRelationsViolationsCours(ANumeroCours, ADomaineDepose, nullptr, maitres, esclaves);
  // Relations are only marked during the withdrawals and deleted afterwards. Deleting one at once
  // could destroy its violation while other relations of the list are still to be dealt with.
  TEnsembleRelations aSupprimer;
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  for (uint32_t r : maitres)
    if (relations.ArticleExiste(r))
      RetirerContributionRelation(r, ADomaineDepose, AAssouplissements, aSupprimer);
  for (uint32_t r : esclaves)
    if (relations.ArticleExiste(r))
      RetirerContributionRelation(r, ADomaineDepose, AAssouplissements, aSupprimer);
  for (uint32_t r : aSupprimer)
    if (relations.ArticleExiste(r)) SupprimerRelation(r);
  const auto& cours = TableDeBase<TXiCours>(FBase);
  // Comes last, so that the courses reviewed because of lunch are counted against a record from
  // which this course is already gone.
  MajSurRepasTouche(ANumeroCours, AAnciennePlaceVraie, cours.Donnees(ANumeroCours).Duree,
                    AModeAutomatique, ADomaineDepose, false);
}

// Takes a relation's contribution out of the given weeks, drops the weeks where the violation no
// longer holds, and brings the row, its other relations and the relaxation into line. Relations
// left without purpose are added to AASupprimer, which the caller must delete.
void TGestionViolationsBase::RetirerContributionRelation(
    uint32_t ANumeroRelation, const TypeDomaine& ADomaineDepose,
    const TJeuDAssouplissements* AAssouplissements, TEnsembleRelations& AASupprimer) {
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  auto& violations = TableDeBase<TXiViolation>(FBase);
  // A relation can be in both lists of the caller. If it was wholly withdrawn it is marked here;
  // if partly, the weeks in question have left its domain and the test below finds nothing. Either
  // way it is not subtracted twice.
  if (AASupprimer.count(ANumeroRelation)) return;
  TypeRelationViolationCours relation = relations.Donnees(ANumeroRelation);
  const TypeDomaine retirees = relation.FContribution.FDomaineContribue * ADomaineDepose;
  if (retirees.EstVide() || !violations.ArticleExiste(relation.FNumeroViolation)) return;
  const uint32_t numero = relation.FNumeroViolation;
  TypeViolation v = violations.Donnees(numero);
  const TypeDomaine anciennes = v.FDomaineViole;
  const TAssouplissement* assouplissement =
      AAssouplissements ? AAssouplissements->Element(v) : nullptr;
  const TypeDiagnostic diagnostic = static_cast<TypeDiagnostic>(v.FIdentite.FDiagnostic);
  const int32_t poids = Poids(relation.FContribution);
  PourChaqueSemaine(retirees, [&](size_t AIndice) {
    RetirerQuantiteViolation(diagnostic, relation.FContribution.FQuantiteContribuee,
                             v.FQuantiteHebdo[AIndice]);
    // Three simple courses in a week give 3; taking one away leaves 2, and the threshold then
    // decides. From 2 to 1, the week is dropped at once. A lone pair weighs 2 and falls straight
    // to 0.
    v.FNbComplicesHebdo[AIndice] -= poids;
    bool retirer = v.FNbComplicesHebdo[AIndice] <= 1;
    if (!retirer && assouplissement) {
      TypeDeltaSeuilViolation delta;
      assouplissement->DeltaSeuilNormal(v.FIdentite, v.FQuantiteHebdo[AIndice], delta);
      retirer = delta.FRespecte;
    }
    // The totals of a dropped week stay in the arrays, unused. If the week is violated again it
    // counts as new for EnregistrerViolation, which sets it to zero before recounting.
    if (retirer) v.FDomaineViole.EnleverSemaine(static_cast<int32_t>(AIndice + 1));
  });
  if (v.FDomaineViole.EstVide()) {
    // The violation is destroyed without its relations, and their numbers go to the caller's list,
    // so that the loops still running do not lose rows they are about to read.
    const std::vector<uint32_t> liees = relations.RelationsDeViolation(numero);
    DetruireViolation(numero, assouplissement, false);
    AASupprimer.insert(liees.begin(), liees.end());
    return;
  }
  if (assouplissement) assouplissement->ReviserDomaine(v.FDomaineViole, anciennes);
  // Must come before the refresh at the end of this method, which reads domain and totals from the
  // row.
  ModifierViolation(numero, v);
  // A relation in weeks 1 to 3 with week 3 withdrawn stays with weeks 1 and 2; with weeks 1 to 3
  // withdrawn it has nothing left and is marked.
  if (relation.FContribution.FDomaineContribue <= ADomaineDepose) {
    AASupprimer.insert(ANumeroRelation);
  } else {
    relation.FContribution.FDomaineContribue =
        relation.FContribution.FDomaineContribue - ADomaineDepose;
    ModifierRelation(ANumeroRelation, relation);
  }
  // A week dropped from the violation must leave every relation as well. Otherwise a course would
  // still claim a contribution in a week that is no longer violated, and it would be subtracted
  // again at a later withdrawal.
  if (!(v.FDomaineViole == anciennes))
    for (uint32_t r : relations.RelationsDeViolation(numero)) {
      if (AASupprimer.count(r)) continue;
      TypeRelationViolationCours autre = relations.Donnees(r);
      autre.FContribution.FDomaineContribue.Intersecter(v.FDomaineViole);
      if (autre.FContribution.FDomaineContribue.EstVide())
        AASupprimer.insert(r);
      else
        ModifierRelation(r, autre);
    }
  // Passing 0 names no course, so the rule that removes a father's relation does not apply. The
  // marked relations are left out, as they are about to be deleted.
  MajDomainesSiCoursAbsents(numero, 0, assouplissement, AASupprimer);
}

// When a course is split, the relations of the origin pass to the copy, and the copy then gives up
// the weeks it does not have. The origin keeps none of them after this call.
void TGestionViolationsBase::MajSurFractionnementCours(
    uint32_t ANumeroCopie, uint32_t ANumeroOrigine, const TypeDomaine& ADomaineOrigine,
    const TJeuDAssouplissements* AAssouplissements, TypeModeAuto AModeAutomatique) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!GestionActive() || !cours.ArticleExiste(ANumeroCopie)) return;
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  // Every relation naming the origin in any role, taken before any is moved.
  std::vector<uint32_t> aDeplacer;
  // The walk covers the whole table because the origin may appear as main course, as slave
  // accomplice, or as father of either.
  for (uint32_t r : relations.ListeNumeros()) {
    const TypeRelationViolationCours& relation = relations.Donnees(r);
    if (relation.FNumeroCours == ANumeroOrigine || relation.FNumeroCoursPere == ANumeroOrigine ||
        relation.FContribution.FNumeroCompliceEsclave == ANumeroOrigine ||
        relation.FContribution.FNumeroPereDeCompliceEsclave == ANumeroOrigine)
      aDeplacer.push_back(r);
  }
  for (uint32_t r : aDeplacer) {
    TypeRelationViolationCours relation = relations.Donnees(r);
    // Four separate tests and not a chain: one relation can name the origin in several roles, and
    // each has to be replaced.
    if (relation.FNumeroCours == ANumeroOrigine) relation.FNumeroCours = ANumeroCopie;
    if (relation.FNumeroCoursPere == ANumeroOrigine) relation.FNumeroCoursPere = ANumeroCopie;
    if (relation.FContribution.FNumeroCompliceEsclave == ANumeroOrigine)
      relation.FContribution.FNumeroCompliceEsclave = ANumeroCopie;
    if (relation.FContribution.FNumeroPereDeCompliceEsclave == ANumeroOrigine)
      relation.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCopie;
    ModifierRelation(r, relation);
  }
  ++FProfondeurMaj;
  try {
    // With an origin in weeks 1 to 10 and a copy in 6 to 10, weeks 1 to 5 are withdrawn. This uses
    // the ordinary removal, so totals, thresholds and lunch-dependent violations follow.
    MajSurDeposeCoursCourant(
        ANumeroCopie, ADomaineOrigine - cours.Donnees(ANumeroCopie).DomaineCours, AAssouplissements,
        cours.PlaceReelle(cours.Donnees(ANumeroCopie)), AModeAutomatique);
  } catch (...) {
    --FProfondeurMaj;
    throw;
  }
  --FProfondeurMaj;
  ApresMiseAJour();
}

// When two courses are merged, the relations of the absorbed one pass to the target, first in the
// main role, then in the slave role. The weekly totals are not recounted here; only the relations
// change.
void TGestionViolationsBase::MajSurCompactageCoursNumero(uint32_t ANumeroCible,
                                                         uint32_t ANumeroFusionne) {
  auto& cours = TableDeBase<TXiCours>(FBase);
  if (!GestionActive() || !cours.ArticleExiste(ANumeroCible)) return;
  auto& relations = TableDeBase<TXiRelationViolationCours>(FBase);
  const uint32_t pereCible = cours.Donnees(ANumeroCible).NumeroCoursPere;
  TEnsembleRelations aSupprimer;
  // Handles one role per call. Relations marked by the first call are skipped by the second, since
  // one relation may name the absorbed course in both roles.
  const auto deplacer = [&](bool AEsclave) {
    const std::vector<uint32_t> liste = AEsclave ? relations.RelationsDeComplice(ANumeroFusionne)
                                                 : relations.RelationsDeCours(ANumeroFusionne);
    for (uint32_t r : liste) {
      if (!relations.ArticleExiste(r) || aSupprimer.count(r)) continue;
      const TypeRelationViolationCours fusionnee = relations.Donnees(r);
      uint32_t cible = 0;
      // Looks for a relation by which the target already takes part in the same violation. If
      // there is one the two are joined, otherwise the relation simply changes owner.
      for (uint32_t autre : AEsclave ? relations.RelationsDeComplice(ANumeroCible)
                                     : relations.RelationsDeCours(ANumeroCible))
        if (relations.Donnees(autre).FNumeroViolation == fusionnee.FNumeroViolation) cible = autre;
      TypeRelationViolationCours prise = fusionnee;
      uint32_t numero = r;
      if (cible != 0) {
        // Marked and not deleted at once, so that the lists being walked stay usable. The
        // violation survives the deletion, as the target's relation still holds it.
        aSupprimer.insert(r);
        prise = relations.Donnees(cible);
        numero = cible;
        // Contributed weeks add up: 1 and 2 joined with 3 give 1 to 3.
        prise.FContribution.FDomaineContribue =
            prise.FContribution.FDomaineContribue + fusionnee.FContribution.FDomaineContribue;
        // Here the intersection is the right operation: without the merged course, a week counts
        // as still violated only if it was so without each of the two.
        prise.FDomaineVioleSiCoursAbsent =
            prise.FDomaineVioleSiCoursAbsent * fusionnee.FDomaineVioleSiCoursAbsent;
      }
      if (AEsclave) {
        prise.FContribution.FNumeroCompliceEsclave = ANumeroCible;
        prise.FContribution.FNumeroPereDeCompliceEsclave = pereCible;
      } else {
        prise.FNumeroCours = ANumeroCible;
        prise.FNumeroCoursPere = pereCible;
      }
      ModifierRelation(numero, prise);
    }
  };
  // Deletions and changes of both roles count as one update, so a failed write leads to a single
  // rebuild, once the merge is complete.
  ++FProfondeurMaj;
  deplacer(false);
  deplacer(true);
  for (uint32_t r : aSupprimer)
    if (relations.ArticleExiste(r)) SupprimerRelation(r);
  --FProfondeurMaj;
  ApresMiseAJour();
}

}  // namespace calvane
