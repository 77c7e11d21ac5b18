/*
 * Writes levelled trace lines to files and finds traces by name through one locked list shared by
 * the process. Constructing a trace adds it to that list, and the first construction also
 * registers the clean-up that deletes whatever is left. The static methods look a trace up, then
 * call its member of the same name. A line that passes the level test ends in EcrireLigne, which
 * opens the file for that one line, so no handle stays open between lines.
 */
#include "foundation/texte/TraceSimple.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Traceur.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

struct TListeTraces {
  TMutex Verrou;
  std::vector<TTraceSimple*> Traces CALVANE_GARDE_PAR(Verrou);
  bool FinalisationEnregistree CALVANE_GARDE_PAR(Verrou) = false;
};

// Never destroyed: the finalisation that frees the remaining traces may run
// after the statics of this unit are gone.
TListeTraces& ListeTraces() {
  static TListeTraces* const liste = new TListeTraces;
  return *liste;
}

// Rereads the list on each turn, because deleting a trace removes its entry. The lock is released
// before the delete, since the destructor takes that same lock.
void LibererTracesRestantes() {
  for (;;) {
    TTraceSimple* trace;
    {
      TListeTraces& liste = ListeTraces();
      TVerrouMutex verrou(liste.Verrou);
      if (liste.Traces.empty()) return;
      trace = liste.Traces.back();
    }
    delete trace;  // leaves the list
  }
}

// The lock covers the search alone, so the file writing done by the action does not hold up other
// users of the list. When two traces share a name, the one created earlier is chosen.
template <class Action>
void AgirSurTrace(const std::string& ANomTrace, Action AAction) {
  TTraceSimple* trace = nullptr;
  {
    TListeTraces& liste = ListeTraces();
    TVerrouMutex verrou(liste.Verrou);
    for (TTraceSimple* t : liste.Traces)
      if (t->NomTrace() == ANomTrace) {
        trace = t;
        break;
      }
  }
  if (trace) AAction(*trace);
}

}  // namespace

TTraceSimple::TTraceSimple(const std::string& ANomTrace, bool ACond, int32_t ANbNiveaux,
                           bool ATraceDatee, const std::string& ANomFichier)
    : FNomTrace(ANomTrace),
      FNomFichierTrace(ANomFichier),
      FNbNiveaux(ANbNiveaux),
      FTraceDatee(ATraceDatee),
      FTracesControle(ACond) {
  TracerSi("Création de la trace " + ANomTrace, ACond, 1);
  TListeTraces& liste = ListeTraces();
  TVerrouMutex verrou(liste.Verrou);
  liste.Traces.push_back(this);
  // Tested and set under the list's lock, so the clean-up is registered once however many traces
  // are created.
  if (!liste.FinalisationEnregistree) {
    liste.FinalisationEnregistree = true;
    TClasseFinalisable::EnregistrerPourFinalisation(&LibererTracesRestantes);
  }
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  TListeTraces& liste = ListeTraces();
  TVerrouMutex verrou(liste.Verrou);
  std::erase(liste.Traces, this);
}

void TTraceSimple::Activer(int32_t ANiveau) {
  if (ANiveau == FNiveauActivation) return;
  FNiveauActivation = ANiveau;
  // Control lines go straight to EcrireLigne, without the level test. Going from level 3 to 0
  // therefore still writes its line, although Tracer would by then refuse one of level 1.
  if (FTracesControle)
    EcrireLigne(ANiveau <= 0 ? std::string("Trace désactivée.")
                             : Formater("Trace activée (%d).", {ANiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation > 0 && FTracesControle) EcrireLigne("Trace désactivée.");
  FNiveauActivation = 0;
}

void TTraceSimple::Tracer(const std::string& ATrace, int32_t ANiveau) {
  if (FNiveauActivation >= ANiveau) EcrireLigne(ATrace);
}

void TTraceSimple::TracerSi(const std::string& ATrace, bool ACond, int32_t ANiveau) {
  if (ACond) Tracer(ATrace, ANiveau);
}

void TTraceSimple::FormatterEtTracer(std::string_view AFormat,
                                     std::initializer_list<TArgumentFormat> AArguments,
                                     int32_t ANiveau) {
  // The level is tested before formatting, so a refused line costs no formatting and cannot raise
  // a format error.
  if (FNiveauActivation >= ANiveau) EcrireLigne(Formater(AFormat, AArguments));
}

void TTraceSimple::Effacer() {
  // With an error code, remove reports failure without throwing, and a file that is already
  // missing is no error.
  std::error_code erreur;
  std::filesystem::remove(GetNomFichier(), erreur);
}

void TTraceSimple::Activer(const std::string& ANomTrace, int32_t ANiveau) {
  AgirSurTrace(ANomTrace, [&](TTraceSimple& t) { t.Activer(ANiveau); });
}

void TTraceSimple::Tracer(const std::string& ANomTrace, const std::string& ATrace,
                          int32_t ANiveau) {
  AgirSurTrace(ANomTrace, [&](TTraceSimple& t) { t.Tracer(ATrace, ANiveau); });
}

void TTraceSimple::FormatterEtTracer(const std::string& ANomTrace, std::string_view AFormat,
                                     std::initializer_list<TArgumentFormat> AArguments,
                                     int32_t ANiveau) {
  AgirSurTrace(ANomTrace,
               [&](TTraceSimple& t) { t.FormatterEtTracer(AFormat, AArguments, ANiveau); });
}

void TTraceSimple::EcrireLigne(const std::string& ATexte) {
  try {
    const std::string nom = GetNomFichier();
    std::error_code erreur;
    const bool existe = std::filesystem::exists(nom, erreur);
    // Folders are created only when the file is missing; if that fails, the line is dropped.
    if (!existe) {
      std::filesystem::path dossier = std::filesystem::path(nom).parent_path();
      if (!dossier.empty() && !std::filesystem::exists(dossier, erreur) &&
          !std::filesystem::create_directories(dossier, erreur))
        return;
    }
    TFileStream fichier(
        nom, existe ? TypeOuvertureFichier::LectureEcriture : TypeOuvertureFichier::Creer,
        TypePartageFichier::RefuserEcriture);
    fichier.Seek(0, TypeOrigineFlux::Fin);
    // A negative count cast to size_t would become huge, hence the floor of 0. The margin precedes
    // the text once: line breaks inside the text are not indented.
    const std::string marge(static_cast<size_t>(std::max(FNiveauIndentation, 0)), ' ');
    std::string ligne = FTraceDatee ? DateHeureLocaleTrace(true) + " : " + marge + ATexte + "\r\n"
                                    : marge + ATexte + "\r\n";
    fichier.WriteBuffer(ligne);
  } catch (...) {
    // A trace never disturbs the traced code.
  }
}

}  // namespace calvane
