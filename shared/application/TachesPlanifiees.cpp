/*
 * Runs tasks at a start date and then every period, by two routes that meet in ExecuterSiEcheance.
 * A task with its own timer arms it for one firing, runs if due, then arms it again. A shared task
 * puts its pointer in the service's list, and Verifier goes through the current thread's list at
 * each pass of the main loop. Dates and periods are reckoned in days, so a period of 0.25 is six
 * hours.
 */
#include "shared/application/TachesPlanifiees.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSPasUneTache{"TachesPlanifiees_SPasUneTache", 69550,
                                         "Tâche n'implémentant pas ITachePlanifiee"};
constexpr TChaineRessource kSErreurService{"TachesPlanifiees_SErreurService", 69551,
                                           "Erreur de TServiceTachesPlanifiees"};
constexpr TChaineRessource kChaines[] = {kSPasUneTache, kSErreurService};

// A run is due once now passes it by more than this (in days).
constexpr double kTolerance = 1e-6;
constexpr double kMillisecondesParJour = 86400000.0;

// Gives the holder itself, which may be null, so that removal can look for the service without
// creating it.
TRef<TServiceTachesPlanifiees>& ServiceUnique() {
  static TRef<TServiceTachesPlanifiees> service;
  return service;
}

}  // namespace

void EnregistrerTachesPlanifiees() {
  DeclarerChainesRessources(kChaines);
}

// TCustomTachePlanifiee

TCustomTachePlanifiee::TCustomTachePlanifiee(bool APartagee, TypeHorloge AMaintenant)
    : FPartagee(APartagee), FMaintenant(std::move(AMaintenant)) {
  // The task joins the list of the thread that builds it. The destructor uses the same cast, since
  // the list is searched by address.
  if (FPartagee) TSingletonTachesPlanifiees::Service().Ajouter(static_cast<ITachePlanifiee*>(this));
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  if (FPartagee) {
    // Goes through the holder and not Service(), so that a task destroyed after Finaliser does not
    // bring the service back.
    if (ServiceUnique()) ServiceUnique()->Enlever(static_cast<ITachePlanifiee*>(this));
  } else {
    ArreterMinuterie();
  }
}

TDateTime TCustomTachePlanifiee::Maintenant() const {
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

void TCustomTachePlanifiee::SetDebut(TDateTime ADebut) {
  FDebut = ADebut;
  FProchaine = ADebut;
}

// A task with its own timer needs its start set first, as ArmerMinuterie does nothing while FDebut
// is 0. Calling this again with true arms the timer afresh from the current start and period.
void TCustomTachePlanifiee::SetActive(bool AActive) {
  FActive = AActive;
  if (FPartagee) return;
  if (AActive)
    ArmerMinuterie();
  else
    ArreterMinuterie();
}

void TCustomTachePlanifiee::SetExecuterUneFoisMaintenant(bool AValeur) {
  FExecuterUneFoisMaintenant = AValeur;
  if (!AValeur) return;
  SetActive(true);
  SetExecutionUnique(true);
  SetDebut(Maintenant());
}

void TCustomTachePlanifiee::SetExecutionUnique(bool AValeur) {
  FExecutionUnique = AValeur;
  if (!AValeur) return;
  FPeriode = TypeDuree(0);
  SetActive(true);
}

void TCustomTachePlanifiee::ExecuterSiEcheance() {
  if (!FActive) return;
  FProchaine = std::max(FDebut, FProchaine);
  const TDateTime maintenant = Maintenant();
  // The tolerance of 1e-6 day is 86.4 ms: a run only 50 ms late waits for the next check.
  if (maintenant - FProchaine <= kTolerance) return;
  try {
    Travailler();
  } catch (const Exception& e) {
    // The schedule then advances as after a success, so a failed run is not tried again before its
    // next date.
    SurEchec(e);
  }
  // With FProchaine at 10.0, a period of 0.25 and now at 10.6, floor(2.4) + 1 = 3 periods lead to
  // 10.75: the dates 10.25 and 10.5 are skipped and the rhythm is kept.
  const double periode = static_cast<double>(FPeriode);
  if (periode == 0) {
    SetActive(false);
    return;
  }
  // Missed periods are not run again.
  FProchaine += periode * (std::floor((maintenant - FProchaine) / periode) + 1);
}

std::chrono::milliseconds TCustomTachePlanifiee::DelaiAvantExecution() const {
  using std::chrono::milliseconds;
  const double periode = static_cast<double>(FPeriode);
  // A task with a zero period is therefore checked about every second until its start has come,
  // not timed to it.
  if (periode == 0 || FProchaine == 0) return milliseconds(1000);
  const TDateTime maintenant = Maintenant();
  TDateTime suivante = FDebut;
  if (suivante <= maintenant)
    suivante = FDebut + periode * (std::floor((maintenant - FDebut) / periode) + 1);
  const auto delai =
      static_cast<int64_t>(std::llround((suivante - maintenant) * kMillisecondesParJour));
  return milliseconds(delai <= 0 ? 1000 : delai);
}

std::chrono::milliseconds TCustomTachePlanifiee::Marge(std::chrono::milliseconds ADelai) {
  // Dividing first drops the remainder: 1050 ms gives 10 * 5 = 50 ms, and less than 100 ms gives
  // none. The cap is reached at 1200000 ms, twenty minutes.
  return std::chrono::milliseconds(std::min<int64_t>(ADelai.count() / 100 * 5, 60000));
}

void TCustomTachePlanifiee::ArmerMinuterie() {
  if (FPartagee || !FActive || FDebut <= 0) return;
  ArreterMinuterie();
  const std::chrono::milliseconds delai = DelaiAvantExecution();
  FIntervalle = delai + Marge(delai);
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle) return;
  FMinuterie = boucle->DemarrerMinuterie(FIntervalle, false, [this] {
    // The timer has fired and will not repeat, so its number is forgotten before the work, which
    // may itself stop or arm the timer through SetActive.
    FMinuterie = 0;
    ExecuterSiEcheance();
    ArmerMinuterie();
  });
}

void TCustomTachePlanifiee::ArreterMinuterie() {
  if (FMinuterie == 0) return;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
    boucle->ArreterMinuterie(FMinuterie);
  FMinuterie = 0;
}

// TServiceTachesPlanifiees

bool TServiceTachesPlanifiees::Ajouter(IInterface* AObjet) {
  TVerrouMutex verrou(FVerrou);
  std::vector<IInterface*>& liste = FListes[std::this_thread::get_id()];
  if (std::find(liste.begin(), liste.end(), AObjet) != liste.end()) return false;
  liste.push_back(AObjet);
  return true;
}

bool TServiceTachesPlanifiees::Enlever(IInterface* AObjet) {
  TVerrouMutex verrou(FVerrou);
  // Searches the lists of all threads, since a task may be removed on another thread than the one
  // that added it.
  for (auto& [thread, liste] : FListes) {
    auto position = std::find(liste.begin(), liste.end(), AObjet);
    if (position == liste.end()) continue;
    liste.erase(position);
    return true;
  }
  return false;
}

TRef<IErreur> TServiceTachesPlanifiees::Verifier() {
  std::vector<IInterface*> liste;
  {
    TVerrouMutex verrou(FVerrou);
    // Tasks run from a copy, outside the lock, because they may call Ajouter or Enlever, which
    // take it. A task added meanwhile waits for the next pass.
    liste = FListes[std::this_thread::get_id()];
  }
  TRef<IErreur> resultat;
  for (IInterface* objet : liste) {
    // A task may remove others while it runs.
    {
      TVerrouMutex verrou(FVerrou);
      const auto& courante = FListes[std::this_thread::get_id()];
      // The pointers are not counted, so one that has left the list may be dangling and must not
      // be touched.
      if (std::find(courante.begin(), courante.end(), objet) == courante.end()) continue;
    }
    if (TRef<ITachePlanifiee> tache = Interroger<ITachePlanifiee>(objet)) {
      tache->ExecuterSiEcheance();
    } else {
      TRef<IErreur> erreur = Creer<TErreur>(ChaineRessource(kSPasUneTache));
      erreur->AttacherA(resultat, ChaineRessource(kSErreurService));
    }
  }
  return resultat;
}

bool TServiceTachesPlanifiees::Executer() {
  if (TRef<IErreur> erreur = Verifier(); erreur && FSurErreur) FSurErreur(erreur);
  return true;
}

// TSingletonTachesPlanifiees

TServiceTachesPlanifiees& TSingletonTachesPlanifiees::Service() {
  TRef<TServiceTachesPlanifiees>& service = ServiceUnique();
  if (!service) {
    service = Creer<TServiceTachesPlanifiees>();
    TServicesApplication::Ajouter(service.get(), dsiBouclePrincApp, psiIndifferent, true);
  }
  return *service;
}

bool TSingletonTachesPlanifiees::Ajouter(IInterface* ATache) {
  // Tested before Service() is called, so a refused object does not create the service.
  if (!Interroger<ITachePlanifiee>(ATache)) return false;
  return Service().Ajouter(ATache);
}

bool TSingletonTachesPlanifiees::Enlever(IInterface* ATache) {
  return ServiceUnique() && ServiceUnique()->Enlever(ATache);
}

void TSingletonTachesPlanifiees::Finaliser() {
  TRef<TServiceTachesPlanifiees>& service = ServiceUnique();
  if (!service) return;
  TServicesApplication::Enlever(service.get());
  // A later call to Service() builds a new one with empty lists; the earlier tasks are not carried
  // over.
  service = nullptr;
}

}  // namespace calvane
