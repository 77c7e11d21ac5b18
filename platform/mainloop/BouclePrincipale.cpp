#include "platform/mainloop/BouclePrincipale.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/erreurs/Exception.h"
#include "platform/processus/ThreadPrincipal.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

void EcrireException(const std::exception_ptr& AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& AErreur) {
    std::cerr << AErreur.what() << std::endl;
  } catch (...) {
    std::cerr << "Exception inconnue" << std::endl;
  }
}

struct TMessage {
  TTache FAction;
  gint64 FInstant;  // monotonic time of posting
  bool FQuitter;
};

}  // namespace

// The queue of posted messages, shared by the loop and its posting handles. Guarded by FVerrou;
// once closed (the loop destroyed), it takes nothing more.
struct TPosteBoucle::TFile {
  explicit TFile(GMainContext* AContexte) : FContexte(g_main_context_ref(AContexte)) {}
  ~TFile() { g_main_context_unref(FContexte); }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // False, leaving AMessage to the caller, when the queue is closed. Without AReveiller, a main
  // thread that waits is left waiting: the message goes at its next turn.
  bool Enfiler(TMessage& AMessage, bool AReveiller) {
    bool reveiller;
    {
      TVerrouMutex verrou(FVerrou);
      if (FFermee) return false;
      if (AMessage.FQuitter) {
        if (FQuitterEnFile) return true;
        FQuitterEnFile = true;
      }
      AMessage.FInstant = g_get_monotonic_time();
      reveiller = AReveiller && PrendreAttente();
      FMessages.push_back(std::move(AMessage));
    }
    if (reveiller) Reveiller();
    return true;
  }

  // Wakes the main thread if it may be waiting.
  void ReveillerSiAttente() {
    bool reveiller;
    {
      TVerrouMutex verrou(FVerrou);
      reveiller = !FFermee && PrendreAttente();
    }
    if (reveiller) Reveiller();
  }

  // The main thread checks the queue under the lock before it polls, and notes then that it
  // may wait: only a post made since needs to wake it, once, and never one made by the main
  // thread itself. A post that finds the main thread busy (running a pass of calls) leaves
  // it be: it looks at the queue again before it waits.
  bool PrendreAttente() CALVANE_EXIGE(FVerrou) {
    if (!FPeutAttendre || std::this_thread::get_id() == FThreadBoucle) return false;
    FPeutAttendre = false;
    return true;
  }

  // The context is held by this queue, so waking it is safe even while the loop is being
  // destroyed.
  void Reveiller() { g_main_context_wakeup(FContexte); }

  // Closes the queue; answers what it still held, for the caller to drop outside the lock.
  std::deque<TMessage> Fermer() {
    TVerrouMutex verrou(FVerrou);
    FFermee = true;
    return std::exchange(FMessages, {});
  }

  GMainContext* const FContexte;
  const std::thread::id FThreadBoucle = std::this_thread::get_id();
  TMutex FVerrou;
  std::deque<TMessage> FMessages CALVANE_GARDE_PAR(FVerrou);
  bool FQuitterEnFile CALVANE_GARDE_PAR(FVerrou) = false;
  bool FFermee CALVANE_GARDE_PAR(FVerrou) = false;
  // The main thread found the queue empty as it prepared an iteration, which may wait, and no
  // post has woken it since.
  bool FPeutAttendre CALVANE_GARDE_PAR(FVerrou) = false;
};

bool TPosteBoucle::Poster(TTache ATache) const {
  if (!ATache) throw EErreurPlateforme("TPosteBoucle::Poster : message vide");
  if (!FFile) return false;
  TMessage message{std::move(ATache), 0, false};
  return FFile->Enfiler(message, true);
}

// Everything the loop delivers (posted items, the quit message, timers) goes through one GSource,
// so that one dispatch of the context delivers exactly one message, and so that posted items
// and due timers are taken in the order in which they became ready.
struct TBouclePrincipale::TImpl {
  struct TMinuterie {
    std::shared_ptr<const std::function<void()>> FAction;
    gint64 FEcheance;
    gint64 FPeriode;  // microseconds; 0 for a one-shot timer
  };

  struct TSource {
    GSource FBase;
    TImpl* FImpl;
  };

  const std::thread::id FThread = std::this_thread::get_id();
  const std::thread::id FThreadPrecedent = DefinirThreadPrincipal(FThread);
  const bool FContexteParDefaut;
  GMainContext* FContexte = nullptr;
  GSource* FSource = nullptr;
  std::shared_ptr<TPosteBoucle::TFile> FFile;
  std::atomic<bool> FTermine{false};

  // Main thread only. A periodic timer whose handler is running is in FMinuteries but not in
  // FEcheances, which keeps it from firing again before the handler returns.
  std::map<TypeIdMinuterie, TMinuterie> FMinuteries;
  std::set<std::pair<gint64, TypeIdMinuterie>> FEcheances;
  TypeIdMinuterie FDernierId = 0;

  // Counts dispatched events and idle passes that did work, nested ones included: a wait
  // whose idle pass moved it on looks again before it sleeps.
  uint64_t FActivite = 0;

  // Exceptions caught in dispatch and not yet rethrown, oldest first.
  std::deque<std::exception_ptr> FExceptions;

  // Held by shared pointers so that a hook may replace itself while it runs.
  std::shared_ptr<const std::function<void()>> FCrochetBouclePrincipale;
  std::shared_ptr<const std::function<bool()>> FCrochetIdle;
  std::shared_ptr<const std::function<void()>> FCrochetQuitter;
  std::shared_ptr<const std::function<void(std::exception_ptr)>> FCrochetException;

  explicit TImpl(TypeContexteBoucle AContexte) : FContexteParDefaut(AContexte == cbParDefaut) {
    static GSourceFuncs fonctions = {&Preparer, &Verifier, &Distribuer, nullptr, nullptr, nullptr};
    FContexte =
        FContexteParDefaut ? g_main_context_ref(g_main_context_default()) : g_main_context_new();
    g_main_context_acquire(FContexte);
    if (!FContexteParDefaut) g_main_context_push_thread_default(FContexte);
    FSource = g_source_new(&fonctions, sizeof(TSource));
    reinterpret_cast<TSource*>(FSource)->FImpl = this;
    g_source_set_can_recurse(FSource, TRUE);
    g_source_set_name(FSource, "calvane.boucle");
    g_source_attach(FSource, FContexte);
    FFile = std::make_shared<TPosteBoucle::TFile>(FContexte);
  }

  ~TImpl() {
    // Handles may outlive the loop: from now on they drop what they post. What is still queued
    // goes here, on the main thread.
    FFile->Fermer();
    g_source_destroy(FSource);
    g_source_unref(FSource);
    if (!FContexteParDefaut) g_main_context_pop_thread_default(FContexte);
    g_main_context_release(FContexte);
    g_main_context_unref(FContexte);
    RetablirThreadPrincipal(FThread, FThreadPrecedent);
  }

  bool EstThreadPrincipal() const { return std::this_thread::get_id() == FThread; }

  void VerifierThreadPrincipal() const {
    if (!EstThreadPrincipal())
      throw EErreurPlateforme("TBouclePrincipale : appel hors du thread principal");
  }

  bool FileNonVide() {
    TVerrouMutex verrou(FFile->FVerrou);
    return !FFile->FMessages.empty();
  }

  bool MinuterieDue(gint64 AMaintenant) const {
    return !FEcheances.empty() && FEcheances.begin()->first <= AMaintenant;
  }

  // The queue first: a posted item is ready whatever the time.
  bool Pret() {
    return FileNonVide() || (!FEcheances.empty() && MinuterieDue(g_get_monotonic_time()));
  }

  static TImpl* De(GSource* ASource) { return reinterpret_cast<TSource*>(ASource)->FImpl; }

  // Notes, when the queue is empty, that the iteration may wait: a post from now on wakes it.
  bool FileNonVideSinonAttente() {
    TVerrouMutex verrou(FFile->FVerrou);
    FFile->FPeutAttendre = FFile->FMessages.empty();
    return !FFile->FPeutAttendre;
  }

  static gboolean Preparer(GSource* ASource, gint* ADelai) noexcept {
    TImpl* impl = De(ASource);
    *ADelai = -1;
    if (impl->FileNonVideSinonAttente()) {
      *ADelai = 0;
      return TRUE;
    }
    if (impl->FEcheances.empty()) return FALSE;
    const gint64 reste = impl->FEcheances.begin()->first - g_get_monotonic_time();
    if (reste <= 0) {
      *ADelai = 0;
      return TRUE;
    }
    // Rounded up: waking before the timer is due would only spin.
    *ADelai = static_cast<gint>(std::min<gint64>((reste + 999) / 1000, G_MAXINT));
    return FALSE;
  }

  static gboolean Verifier(GSource* ASource) noexcept { return De(ASource)->Pret(); }

  // Called by GLib: nothing may unwind through it.
  static gboolean Distribuer(GSource* ASource, GSourceFunc, gpointer) noexcept {
    TImpl* impl = De(ASource);
    ++impl->FActivite;
    try {
      impl->DistribuerUnMessage();
    } catch (...) {
      impl->FExceptions.push_back(std::current_exception());
    }
    return G_SOURCE_CONTINUE;
  }

  void DistribuerUnMessage() {
    std::optional<TMessage> message;
    bool minuterieDue = false;
    {
      TVerrouMutex verrou(FFile->FVerrou);
      FFile->FPeutAttendre = false;
      std::deque<TMessage>& messages = FFile->FMessages;
      // A posted item goes first unless a timer was due before it was posted, in which case
      // that timer is due now.
      if (!messages.empty()) {
        if (FEcheances.empty() || messages.front().FInstant <= FEcheances.begin()->first) {
          message.emplace(std::move(messages.front()));
          messages.pop_front();
          if (message->FQuitter) FFile->FQuitterEnFile = false;
        } else {
          minuterieDue = true;
        }
      }
    }
    // Only an empty queue asks the clock whether the first timer is due: reading it is most of
    // what a post costs.
    if (!message && !minuterieDue) minuterieDue = MinuterieDue(g_get_monotonic_time());
    if (message) {
      if (message->FQuitter)
        PrendreQuitter();
      else
        message->FAction();
    } else if (minuterieDue) {
      Declencher(FEcheances.begin()->second);
    }
  }

  void PrendreQuitter() {
    const auto crochet = FCrochetQuitter;
    if (crochet) {
      try {
        (*crochet)();
      } catch (...) {
        FTermine = true;
        throw;
      }
    }
    FTermine = true;
  }

  void Declencher(TypeIdMinuterie AId) {
    const auto it = FMinuteries.find(AId);
    FEcheances.erase(FEcheances.begin());
    const auto action = it->second.FAction;
    if (it->second.FPeriode == 0) {
      // Gone before its handler runs: a nested wait cannot fire it again.
      FMinuteries.erase(it);
      (*action)();
      return;
    }
    try {
      (*action)();
    } catch (...) {
      Rearmer(AId);
      throw;
    }
    Rearmer(AId);
  }

  void Rearmer(TypeIdMinuterie AId) {
    const auto it = FMinuteries.find(AId);
    if (it == FMinuteries.end()) return;  // cancelled by its handler
    TMinuterie& minuterie = it->second;
    const gint64 maintenant = g_get_monotonic_time();
    // Keep the cadence; after a late firing, skip the missed periods rather than burst.
    gint64 echeance = minuterie.FEcheance + minuterie.FPeriode;
    if (echeance <= maintenant) echeance = maintenant + minuterie.FPeriode;
    minuterie.FEcheance = echeance;
    FEcheances.emplace(echeance, AId);
  }

  // One iteration of the context; AErreur receives the oldest exception caught in dispatch.
  bool Iterer(bool AAttendre, std::exception_ptr& AErreur) {
    // A context of the loop's own holds its source and idle sources of a lower priority alone
    // (TSourceIdle): when a message is ready, an iteration of GLib would dispatch that one
    // message and nothing else, after a poll of the wake-up descriptor, a system call that took
    // two thirds of a post's time. It is dispatched here directly. The default context may hold
    // Qt's sources beside it, which an iteration dispatches in the same turn: it goes through
    // GLib.
    bool traite;
    if (!FContexteParDefaut && Pret()) {
      Distribuer(FSource, nullptr, nullptr);
      traite = true;
    } else {
      traite = g_main_context_iteration(FContexte, AAttendre);
    }
    if (traite) ++FActivite;
    if (!FExceptions.empty()) {
      AErreur = FExceptions.front();
      FExceptions.pop_front();
    }
    return traite;
  }

  void Signaler(const std::exception_ptr& AException) noexcept {
    try {
      const auto crochet = FCrochetException;
      if (crochet)
        (*crochet)(AException);
      else
        EcrireException(AException);
    } catch (...) {
      try {
        EcrireException(std::current_exception());
      } catch (...) {
      }
    }
  }

  // Reports AErreur when ASignaler, else rethrows it.
  void Rendre(std::exception_ptr& AErreur, bool ASignaler) {
    if (!AErreur) return;
    std::exception_ptr erreur = std::move(AErreur);
    AErreur = nullptr;
    if (ASignaler)
      Signaler(erreur);
    else
      std::rethrow_exception(erreur);
  }

  bool PasseIdle() {
    const auto crochet = FCrochetIdle;
    return crochet ? (*crochet)() : true;
  }

  void PasseBouclePrincipale() {
    const auto crochet = FCrochetBouclePrincipale;
    if (crochet) (*crochet)();
  }

  bool EvenementsEnAttente() { return Pret() || g_main_context_pending(FContexte); }

  // With ASignaler (the loop's own frame), a failing step is reported and the steps after it
  // still run: a failing idle pass counts as Done, so the loop waits instead of spinning.
  void TraiterUnMessage(bool ASignaler) {
    std::exception_ptr erreur;
    const bool traite = Iterer(false, erreur);
    Rendre(erreur, ASignaler);
    if (traite) return;
    bool fini = true;
    const uint64_t activite = FActivite;
    if (ASignaler) {
      try {
        fini = PasseIdle();
      } catch (...) {
        Signaler(std::current_exception());
      }
    } else {
      fini = PasseIdle();
    }
    if (!fini) ++FActivite;
    // The idle pass may have pumped the loop itself (a synchronous call waiting for its
    // answer) and so delivered what the caller waits for: sleeping now would lose that
    // wake-up, the event having been taken already.
    if (fini && !FTermine && FActivite == activite) {
      Iterer(true, erreur);
      Rendre(erreur, ASignaler);
    }
  }

  bool ExecuterPassesAvantAttente() {
    Proteger([this] { PasseBouclePrincipale(); });
    const uint64_t activite = FActivite;
    bool fini = true;
    Proteger([this, &fini] { fini = PasseIdle(); });
    if (!fini) ++FActivite;
    return fini && FActivite == activite;
  }

  void Executer() {
    while (!FTermine) {
      // Separate from the message step: a main-loop pass that keeps failing must not keep the
      // loop from handling messages.
      if (!EvenementsEnAttente()) Proteger([this] { PasseBouclePrincipale(); });
      TraiterUnMessage(true);
      while (!FExceptions.empty()) {
        const std::exception_ptr erreur = FExceptions.front();
        FExceptions.pop_front();
        Signaler(erreur);
      }
    }
    Proteger([this] { PasseBouclePrincipale(); });
  }

  template <typename F>
  void Proteger(F&& AEtape) {
    try {
      AEtape();
    } catch (...) {
      Signaler(std::current_exception());
    }
  }
};

TBouclePrincipale::TBouclePrincipale(TypeContexteBoucle AContexte)
    : FImpl(std::make_unique<TImpl>(AContexte)) {}

TBouclePrincipale::~TBouclePrincipale() = default;

void TBouclePrincipale::Poster(TTache AMessage) {
  if (!AMessage) throw EErreurPlateforme("TBouclePrincipale::Poster : message vide");
  TMessage message{std::move(AMessage), 0, false};
  FImpl->FFile->Enfiler(message, true);
}

void TBouclePrincipale::PosterSansReveil(TTache AMessage) {
  if (!AMessage) throw EErreurPlateforme("TBouclePrincipale::PosterSansReveil : message vide");
  TMessage message{std::move(AMessage), 0, false};
  FImpl->FFile->Enfiler(message, false);
}

void TBouclePrincipale::Reveiller() {
  FImpl->FFile->ReveillerSiAttente();
}

TPosteBoucle TBouclePrincipale::Poste() const {
  return TPosteBoucle(FImpl->FFile);
}

void TBouclePrincipale::Quitter() {
  TMessage message{nullptr, 0, true};
  FImpl->FFile->Enfiler(message, true);
}

bool TBouclePrincipale::EstThreadPrincipal() const {
  return FImpl->EstThreadPrincipal();
}

bool TBouclePrincipale::Termine() const {
  return FImpl->FTermine;
}

void TBouclePrincipale::Executer() {
  FImpl->VerifierThreadPrincipal();
  FImpl->Executer();
}

bool TBouclePrincipale::TraiterUnEvenement(bool AAttendre) {
  FImpl->VerifierThreadPrincipal();
  std::exception_ptr erreur;
  const bool traite = FImpl->Iterer(AAttendre, erreur);
  if (erreur) std::rethrow_exception(erreur);
  return traite;
}

void TBouclePrincipale::TraiterUnMessage() {
  FImpl->VerifierThreadPrincipal();
  FImpl->TraiterUnMessage(false);
}

bool TBouclePrincipale::ExecuterPassesAvantAttente() {
  FImpl->VerifierThreadPrincipal();
  return FImpl->ExecuterPassesAvantAttente();
}

bool TBouclePrincipale::EvenementsEnAttente() const {
  FImpl->VerifierThreadPrincipal();
  return FImpl->EvenementsEnAttente();
}

TBouclePrincipale::TypeIdMinuterie TBouclePrincipale::DemarrerMinuterie(
    std::chrono::milliseconds AIntervalle, bool APeriodique, std::function<void()> AAction) {
  FImpl->VerifierThreadPrincipal();
  if (!AAction) throw EErreurPlateforme("TBouclePrincipale::DemarrerMinuterie : action vide");
  // Bounded so that due times cannot overflow (the bound is some seventy thousand years).
  constexpr gint64 kIntervalleMax = G_MAXINT64 / 4000;
  gint64 intervalle = std::clamp<gint64>(AIntervalle.count(), 0, kIntervalleMax) * 1000;
  if (APeriodique) intervalle = std::max<gint64>(intervalle, 1000);
  const TypeIdMinuterie id = ++FImpl->FDernierId;
  const gint64 echeance = g_get_monotonic_time() + intervalle;
  FImpl->FMinuteries.emplace(
      id, TImpl::TMinuterie{std::make_shared<const std::function<void()>>(std::move(AAction)),
                            echeance, APeriodique ? intervalle : 0});
  FImpl->FEcheances.emplace(echeance, id);
  return id;
}

bool TBouclePrincipale::ArreterMinuterie(TypeIdMinuterie AId) {
  FImpl->VerifierThreadPrincipal();
  const auto it = FImpl->FMinuteries.find(AId);
  if (it == FImpl->FMinuteries.end()) return false;
  FImpl->FEcheances.erase({it->second.FEcheance, AId});
  FImpl->FMinuteries.erase(it);
  return true;
}

namespace {

template <typename F>
std::shared_ptr<const F> Partager(F ACrochet) {
  return ACrochet ? std::make_shared<const F>(std::move(ACrochet)) : nullptr;
}

}  // namespace

void TBouclePrincipale::DefinirCrochetBouclePrincipale(std::function<void()> ACrochet) {
  FImpl->VerifierThreadPrincipal();
  FImpl->FCrochetBouclePrincipale = Partager(std::move(ACrochet));
}

void TBouclePrincipale::DefinirCrochetIdle(std::function<bool()> ACrochet) {
  FImpl->VerifierThreadPrincipal();
  FImpl->FCrochetIdle = Partager(std::move(ACrochet));
}

void TBouclePrincipale::DefinirCrochetQuitter(std::function<void()> ACrochet) {
  FImpl->VerifierThreadPrincipal();
  FImpl->FCrochetQuitter = Partager(std::move(ACrochet));
}

void TBouclePrincipale::DefinirCrochetException(std::function<void(std::exception_ptr)> ACrochet) {
  FImpl->VerifierThreadPrincipal();
  FImpl->FCrochetException = Partager(std::move(ACrochet));
}

void TBouclePrincipale::SignalerExceptionsEnAttente() {
  FImpl->VerifierThreadPrincipal();
  while (!FImpl->FExceptions.empty()) {
    const std::exception_ptr erreur = FImpl->FExceptions.front();
    FImpl->FExceptions.pop_front();
    FImpl->Signaler(erreur);
  }
}

std::function<void(std::exception_ptr)> TBouclePrincipale::CrochetException() const {
  FImpl->VerifierThreadPrincipal();
  const auto crochet = FImpl->FCrochetException;
  return crochet ? *crochet : std::function<void(std::exception_ptr)>();
}

}  // namespace calvane
