/*
 * Starts an external program and, when a waiter is given, keeps the application alive until that
 * program ends, outlasts its delay or the wait is interrupted. MotsLancement turns file, verb and
 * parameters into a word list; LancerEtAttendre starts it, then either waits once or loops between
 * the waiter's messages and the process state. Two scope-bound helpers surround that loop, one
 * disabling the windows and one waking the waiter, so a return and an exception both undo them.
 * ExplorerDossier and OuvrirDocument take a shorter way, straight to xdg-open.
 */
#include "ui/controls/QSEcranPatience.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProcessusDemarre.h"

namespace calvane {

namespace {

// Milliseconds cut to 32 bits, so the count starts again from 0 after about 49.7 days; compare two
// readings by their unsigned difference.
uint32_t TickCountLancement() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// The error_code overload turns an unreadable path into false instead of an exception. A bare name
// is looked up in the current directory, not in PATH, and the execute bit tested is the owner's.
bool EstExecutable(const std::string& AFichier) {
  std::error_code erreur;
  const auto statut = std::filesystem::status(AFichier, erreur);
  return !erreur && std::filesystem::is_regular_file(statut) &&
         (statut.permissions() & std::filesystem::perms::owner_exec) !=
             std::filesystem::perms::none;
}

// The application's enabled windows, disabled while a launched program runs; the ones still
// alive are enabled again.
class TFenetresDesactivees {
 public:
  TFenetresDesactivees() {
    // Without a QApplication there are no windows, and the list stays empty.
    if (!qApp) return;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
      if (fenetre->isVisible() && fenetre->isEnabled()) {
        fenetre->setEnabled(false);
        // A window that was already disabled is not recorded, so the destructor leaves it
        // disabled. QPointer turns null if the window is destroyed during the wait.
        FFenetres.emplace_back(fenetre);
      }
  }
  ~TFenetresDesactivees() {
    for (const QPointer<QWidget>& fenetre : FFenetres)
      if (fenetre) fenetre->setEnabled(true);
  }
  TFenetresDesactivees(const TFenetresDesactivees&) = delete;
  TFenetresDesactivees& operator=(const TFenetresDesactivees&) = delete;

 private:
  std::vector<QPointer<QWidget>> FFenetres;
};

// Keeps the waiter's waits short, so that the program's end is seen soon after it comes.
class TReveilPeriodique {
 public:
  // The timer runs on the main loop, so it is started from the main thread alone; elsewhere FId
  // stays 0 and the destructor has nothing to stop. The callback holds a bare pointer: the
  // caller's reference must outlive this object.
  explicit TReveilPeriodique(const TRef<IAttenteRetourAsynchrone>& AAttente)
      : FBoucle(TServicesApplication::Boucle()) {
    if (FBoucle && FBoucle->EstThreadPrincipal()) {
      IAttenteRetourAsynchrone* attente = AAttente.get();
      FId = FBoucle->DemarrerMinuterie(std::chrono::milliseconds(20), true,
                                       [attente] { attente->Reveiller(); });
    }
  }
  ~TReveilPeriodique() {
    if (FId) FBoucle->ArreterMinuterie(FId);
  }
  TReveilPeriodique(const TReveilPeriodique&) = delete;
  TReveilPeriodique& operator=(const TReveilPeriodique&) = delete;

 private:
  TBouclePrincipale* FBoucle;
  TBouclePrincipale::TypeIdMinuterie FId = 0;
};

}  // namespace

// Example: "open" on a plain notes.txt gives xdg-open, notes.txt; on an executable file it gives
// the file itself, followed by the parameters.
std::vector<std::string> MotsLancement(const std::string& AFichier,
                                       const std::vector<std::string>& AParametres,
                                       const std::string& AVerbe) {
  std::vector<std::string> mots;
  if (AVerbe == "runas") {
    const char* elevation = std::getenv("CALVANE_ELEVATION");
    std::istringstream flux(elevation ? elevation : "");
    // Splitting is on blanks alone: quotes group nothing, so a command path containing a blank
    // becomes two words.
    for (std::string mot; flux >> mot;) mots.push_back(mot);
    // Leaving here keeps the file from being run without the elevation that was asked for.
    if (mots.empty()) return {};
  } else if ((AVerbe == "open" || AVerbe == "explore") && !EstExecutable(AFichier)) {
    mots.emplace_back("xdg-open");
  }
  mots.push_back(AFichier);
  mots.insert(mots.end(), AParametres.begin(), AParametres.end());
  return mots;
}

bool LancerEtAttendre(const std::string& AFichier, const std::vector<std::string>& AParametres,
                      const std::string& ARepertoire, const std::string& AVerbe,
                      int32_t AModeAffichage, uint32_t& AExitCode, QWidget* AParent,
                      const TRef<IAttenteRetourAsynchrone>& AAttente, uint32_t ADelai,
                      const std::function<uint32_t()>& AHorloge) {
  (void)AModeAffichage;
  (void)AParent;
  AExitCode = 0;
  const std::function<uint32_t()> horloge = AHorloge ? AHorloge : TickCountLancement;
  // Declared before the process and the timer, hence destroyed after them: the windows come back
  // last.
  std::optional<TFenetresDesactivees> fenetres;
  if (AAttente) fenetres.emplace();
  const std::vector<std::string> mots = MotsLancement(AFichier, AParametres, AVerbe);
  TProcessusDemarre processus;
  if (mots.empty() || !processus.Demarrer(mots, ARepertoire)) return false;
  if (!AAttente) {
    const std::optional<int> code = processus.AttendreFin(ADelai);
    // Still running when the wait is over: the start counts as a success and AExitCode stays 0.
    if (!code) return true;
    AExitCode = static_cast<uint32_t>(*code);
    return true;
  }
  const TReveilPeriodique reveil(AAttente);
  // Read after the start, so launching does not use up the delay. With debut 4294967000 and a
  // later reading of 200, the difference is 496 ms.
  const uint32_t debut = horloge();
  for (;;) {
    AAttente->TraiterMessages();
    // Looked at before the delay, so a program that has ended gives its own code even if the delay
    // has just passed.
    if (const std::optional<int> code = processus.CodeSortie()) {
      AExitCode = static_cast<uint32_t>(*code);
      return true;
    }
    // Unsigned difference: right across the tick count's wrap-around.
    if (ADelai != 0 && horloge() - debut > ADelai) {
      processus.Tuer();
      AExitCode = KCodeSortieDelaiDepasse;
      return false;
    }
  }
}

void ExplorerDossier(const std::string& AChemin) {
  OuvrirDocument(AChemin);
}

// Unlike MotsLancement with "open", an executable file is handed to xdg-open too, and a failed
// start is not reported.
void OuvrirDocument(const std::string& AChemin) {
  TProcessusDemarre processus;
  if (processus.Demarrer({"xdg-open", AChemin})) {
    // xdg-open hands the folder over and ends; its end is collected when it comes.
    processus.AttendreFin(0);
  }
}

}  // namespace calvane
