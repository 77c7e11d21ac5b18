#include "foundation/texte/TraceSimple.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Traceur.h"

namespace calvane {

namespace {

struct TListeTraces {
  std::mutex Verrou;
  std::vector<TTraceSimple*> Traces;
  bool FinalisationEnregistree = false;
};

// Never destroyed: the finalisation that frees the remaining traces may run
// after the statics of this unit are gone.
TListeTraces& ListeTraces() {
  static TListeTraces* const liste = new TListeTraces;
  return *liste;
}

void LibererTracesRestantes() {
  for (;;) {
    TTraceSimple* trace;
    {
      TListeTraces& liste = ListeTraces();
      std::lock_guard verrou(liste.Verrou);
      if (liste.Traces.empty()) return;
      trace = liste.Traces.back();
    }
    delete trace;  // leaves the list
  }
}

template <class Action>
void AgirSurTrace(const std::string& aNomTrace, Action aAction) {
  TTraceSimple* trace = nullptr;
  {
    TListeTraces& liste = ListeTraces();
    std::lock_guard verrou(liste.Verrou);
    for (TTraceSimple* t : liste.Traces)
      if (t->NomTrace() == aNomTrace) {
        trace = t;
        break;
      }
  }
  if (trace) aAction(*trace);
}

}  // namespace

TTraceSimple::TTraceSimple(const std::string& aNomTrace, bool aCond, int32_t aNbNiveaux,
                           bool aTraceDatee, const std::string& aNomFichier)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aCond) {
  TracerSi("Création de la trace " + aNomTrace, aCond, 1);
  TListeTraces& liste = ListeTraces();
  std::lock_guard verrou(liste.Verrou);
  liste.Traces.push_back(this);
  if (!liste.FinalisationEnregistree) {
    liste.FinalisationEnregistree = true;
    TClasseFinalisable::EnregistrerPourFinalisation(&LibererTracesRestantes);
  }
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  TListeTraces& liste = ListeTraces();
  std::lock_guard verrou(liste.Verrou);
  std::erase(liste.Traces, this);
}

void TTraceSimple::Activer(int32_t aNiveau) {
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (FTracesControle)
    EcrireLigne(aNiveau <= 0 ? std::string("Trace désactivée.")
                             : Formater("Trace activée (%d).", {aNiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation > 0 && FTracesControle) EcrireLigne("Trace désactivée.");
  FNiveauActivation = 0;
}

void TTraceSimple::Tracer(const std::string& aTrace, int32_t aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::TracerSi(const std::string& aTrace, bool aCond, int32_t aNiveau) {
  if (aCond) Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(std::string_view aFormat,
                                     std::initializer_list<TArgumentFormat> aArguments,
                                     int32_t aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(Formater(aFormat, aArguments));
}

void TTraceSimple::Effacer() {
  std::error_code erreur;
  std::filesystem::remove(GetNomFichier(), erreur);
}

void TTraceSimple::Activer(const std::string& aNomTrace, int32_t aNiveau) {
  AgirSurTrace(aNomTrace, [&](TTraceSimple& t) { t.Activer(aNiveau); });
}

void TTraceSimple::Tracer(const std::string& aNomTrace, const std::string& aTrace,
                          int32_t aNiveau) {
  AgirSurTrace(aNomTrace, [&](TTraceSimple& t) { t.Tracer(aTrace, aNiveau); });
}

void TTraceSimple::FormatterEtTracer(const std::string& aNomTrace, std::string_view aFormat,
                                     std::initializer_list<TArgumentFormat> aArguments,
                                     int32_t aNiveau) {
  AgirSurTrace(aNomTrace,
               [&](TTraceSimple& t) { t.FormatterEtTracer(aFormat, aArguments, aNiveau); });
}

void TTraceSimple::EcrireLigne(const std::string& aTexte) {
  try {
    const std::string nom = GetNomFichier();
    std::error_code erreur;
    const bool existe = std::filesystem::exists(nom, erreur);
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
    const std::string marge(static_cast<size_t>(std::max(FNiveauIndentation, 0)), ' ');
    std::string ligne = FTraceDatee ? DateHeureLocaleTrace(true) + " : " + marge + aTexte + "\r\n"
                                    : marge + aTexte + "\r\n";
    fichier.WriteBuffer(ligne);
  } catch (...) {
    // A trace never disturbs the traced code.
  }
}

}  // namespace calvane
