/*
 * Gives constraints their common behaviour (activation, traces, profiling, intermediate values)
 * and runs them from a set that owns them by level. A constraint knows its set through FJeu and
 * reads the shared context there; without a set it is never applicable by the base test. For a
 * resource, the set first applies the resource level, then hands the cousins to the indirect
 * constraints of the cousin level. Ownership works both ways: the set destroys its constraints,
 * and a constraint destroyed on its own removes itself from the set.
 */
#include "timetable/contraintes/MrvContrainteGenerique.h"

#include <boost/core/demangle.hpp>
#include <cstdio>
#include <typeinfo>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// Closes the profile's pass however Appliquer ends.
class TPassageProfil {
 public:
  // A null profile is accepted and makes the whole object a no-op, so callers need no test of
  // their own.
  explicit TPassageProfil(TProfilCalcul* AProfil) : FProfil(AProfil) {
    if (FProfil) FProfil->Lancer();
  }
  ~TPassageProfil() {
    if (FProfil) FProfil->ClorePassage();
  }
  // A copy would close the same pass a second time.
  TPassageProfil(const TPassageProfil&) = delete;
  TPassageProfil& operator=(const TPassageProfil&) = delete;

 private:
  TProfilCalcul* FProfil;
};

}  // namespace

// A daughter takes its set from its mother at construction. If the mother has none yet, FJeu stays
// null until the daughter itself is added to a set.
TContrainte::TContrainte(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
                         TContrainte* AContrainteMere)
    : FBaseXiMrv(ABase),
      FDiagnostics(ADiagnostics),
      FJeu(AContrainteMere ? AContrainteMere->FJeu : nullptr),
      FContrainteMere(AContrainteMere) {
  if (TraceActive(tcProfilage)) FProfil = std::make_unique<TProfilCalcul>(false, "");
}

TContrainte::~TContrainte() {
  FProfil.reset();
  if (FJeu) FJeu->SupprimerContrainte(this);
}

// typeid on the object yields its real class, so derived classes need no override. The namespace
// is cut after the last "::": "calvane::TContrainteDeuxJoursMatiere" gives
// "TContrainteDeuxJoursMatiere".
std::string TContrainte::NomClasse() const {
  std::string nom = boost::core::demangle(typeid(*this).name());
  const size_t fin = nom.rfind("::");
  return fin == std::string::npos ? nom : nom.substr(fin + 2);
}

TContexteContraintes* TContrainte::Contexte() const {
  return FJeu ? &FJeu->Contexte() : nullptr;
}

bool TContrainte::Applicable(const TypeDomaine& /*ADomaine*/) const {
  if (!FJeu) return false;
  // A constraint is switched off only when all its reasons are inactive: with reasons A and B and
  // only A inactive, it still runs. The empty case is tested first because an empty set is
  // included in any other, which would switch off every constraint that has no reason.
  return FDiagnostics.Vide() || !(FDiagnostics <= FJeu->Contexte().DiagnosticsInactifs());
}

void TContrainte::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& /*ADomaine*/) {
  if (TraceActive(tcEvaluationContraintes)) Tracer(StrPourTrace());
}

std::string TContrainte::StrPourTrace() const {
  std::string texte(6, ' ');
  // One more space per ancestor, so a daughter's line is indented under its mother's: six spaces
  // without a mother, seven with one.
  for (const TContrainte* mere = FContrainteMere; mere; mere = mere->FContrainteMere) texte += ' ';
  return texte + NomClasse();
}

void TContrainte::TracerProfil(const std::string& APrefixe) {
  if (FProfil && FProfil->Cumul() != 0) FProfil->TracerProfil(APrefixe);
}

void TContrainte::InitialiserProfil() {
  // A profile made at construction has no name: the class was not yet known.
  if (FProfil)
    FProfil->Initialiser(NomClasse());
  else
    FProfil = std::make_unique<TProfilCalcul>(false, NomClasse());
}

TContrainteIndirecte::~TContrainteIndirecte() {
  // The list holds plain pointers, so clearing it destroys none of the objects they point to;
  // giving those back is the work of Finaliser.
  FValeursIntermediaires.clear();
}

std::string TContrainteIndirecte::StrPourTrace() const {
  return TContrainte::StrPourTrace() + " " + FStrCousinATracer;
}

void TContrainteIndirecte::Initialiser(TValeursPlaces& AValeursPlaces,
                                       const TypeDomaine& /*ADomaine*/) {
  // Fills the existing slots and does not add any, so their number must be set beforehand. A
  // second call without Finaliser in between would overwrite pointers not yet given back.
  for (TValeursIntermediaires*& vi : FValeursIntermediaires)
    vi = AValeursPlaces.InstancierValeursIntermediaires();
  // Cleared before the trace, which would otherwise show the cousin of the previous run.
  FStrCousinATracer.clear();
  if (TraceActive(tcEvaluationContraintes)) Tracer("(" + StrPourTrace() + " ==> Initialiser)");
}

void TContrainteIndirecte::Finaliser(TValeursPlaces& AValeursPlaces,
                                     const TypeDomaine& /*ADomaine*/) {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires)
    AValeursPlaces.LibererValeursIntermediaires(vi);
}

TJeuDeContraintes::TJeuDeContraintes(TBaseXiMrv* ABase,
                                     std::unique_ptr<TContexteContraintes> AContexte,
                                     const TypeDiagnostics& ADiagnosticsAEliminer)
    : FBaseXiMrv(ABase),
      FContexte(std::move(AContexte)),
      FDiagnosticsAEliminer(ADiagnosticsAEliminer) {}

TJeuDeContraintes::~TJeuDeContraintes() {
  for (auto& niveau : FContraintesDeNiveau) {
    // The level is emptied before its constraints die, and their link to the set is cut, so their
    // destructors do not call SupprimerContrainte on a list being destroyed. They are freed at the
    // end of each turn, while the context still exists.
    auto contraintes = std::move(niveau);
    niveau.clear();
    for (auto& contrainte : contraintes)
      if (contrainte) contrainte->FJeu = nullptr;
  }
}

void TJeuDeContraintes::AjouterContraintes(TypeNiveauContrainte ANiveau,
                                           std::vector<std::unique_ptr<TContrainte>> AContraintes) {
  for (auto& contrainte : AContraintes) {
    if (!contrainte) continue;
    // Drops for good a constraint whose reasons are all to be eliminated, unlike the inactive
    // reasons, which Applicable checks again at each run. Null entries are skipped too, since the
    // loops over the levels dereference without a test.
    if (!contrainte->FDiagnostics.Vide() && contrainte->FDiagnostics <= FDiagnosticsAEliminer) {
      contrainte.reset();
      continue;
    }
    contrainte->FJeu = this;
    // The order of addition within a level is the order of application.
    FContraintesDeNiveau[ANiveau].push_back(std::move(contrainte));
  }
}

void TJeuDeContraintes::SupprimerContrainte(TContrainte* AContrainte) {
  for (auto& niveau : FContraintesDeNiveau)
    for (auto i = niveau.begin(); i != niveau.end();) {
      if (i->get() == AContrainte) {
        // Released, not deleted: the call may come from the constraint's own destructor, and
        // deleting here would destroy it twice. A caller that removes a live constraint becomes
        // responsible for freeing it.
        static_cast<void>(i->release());
        i = niveau.erase(i);
      } else {
        ++i;
      }
    }
  // Without this, the later destruction of the constraint would come back to the set.
  if (AContrainte) AContrainte->FJeu = nullptr;
}

void TJeuDeContraintes::AppliquerNiveau(TypeNiveauContrainte ANiveau,
                                        TValeursPlaces& AValeursPlaces,
                                        const TypeDomaine& ADomaine) {
  const bool profiler =
      TraceActive(tcProfilage) && !FContexte->OptionsEvaluation.Contient(oeAvecPlaceUnique);
  for (const auto& contrainte : FContraintesDeNiveau[ANiveau]) {
    // Tested just before each application, so it sees the context as the preceding constraints
    // left it.
    if (!contrainte->Applicable(ADomaine)) continue;
    const TPassageProfil passage(profiler ? contrainte->Profil() : nullptr);
    contrainte->Appliquer(AValeursPlaces, ADomaine);
  }
}

void TJeuDeContraintes::AppliquerNiveauSurCousins(TypeNiveauContrainte ANiveau,
                                                  TValeursPlaces& AValeursPlaces,
                                                  const std::vector<uint32_t>& ACousins,
                                                  const TypeDomaine& ADomaine) {
  const bool profiler =
      TraceActive(tcProfilage) && !FContexte->OptionsEvaluation.Contient(oeAvecPlaceUnique);
  for (const auto& contrainte : FContraintesDeNiveau[ANiveau]) {
    TContrainteIndirecte* indirecte = contrainte->CommeIndirecte();
    // Constraints that are not indirect are passed over in silence. The others receive the whole
    // cousin list in one call, even when it is empty, so a profile pass covers all the cousins
    // together.
    if (!indirecte || !indirecte->Applicable(ADomaine)) continue;
    const TPassageProfil passage(profiler ? indirecte->Profil() : nullptr);
    indirecte->AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
  }
}

void TJeuDeContraintes::AppliquerContraintesRessource(TValeursPlaces& AValeursPlaces,
                                                      const TypeDomaine& ADomaine,
                                                      const std::vector<uint32_t>& ACousins) {
  const TypeRessourceContexte ressource = FContexte->RessourceAEvaluer;
  TTracesCalculateur* traces = TTracesCalculateur::Instance();
  // Decided once and reused for the pop, so that push and pop stay paired even if the switch
  // changes in between.
  const bool avecTraces = traces && *kInterrupteurTracesCalculateur;
  if (avecTraces)
    traces->PushRessourceEnTest(Trace(tcEvaluationContraintes), ressource.Genre, ressource.Numero);
  // The resource under test leaves the tracer however the levels end.
  struct TDepilage {
    TTracesCalculateur* Traces;
    ~TDepilage() {
      if (Traces) Traces->PopRessourceEnTest(Trace(tcEvaluationContraintes));
    }
  } depilage{avecTraces ? traces : nullptr};
  if (TraceActive(tcEvaluationContraintes)) {
    char ligne[128];
    // Long names are cut to fit the buffer, at 127 characters.
    std::snprintf(ligne, sizeof(ligne), "   Contraintes pour %s %s (%u)",
                  TRequetesVisuRessource::LibelleGenreRessource(ressource.Genre).c_str(),
                  NomRessourcePourTrace(ressource.Genre, ressource.Numero).c_str(),
                  ressource.Numero);
    Tracer(ligne);
  }
  AppliquerNiveau(ncContrainteDeRessource, AValeursPlaces, ADomaine);
  AppliquerNiveauSurCousins(ncContrainteDeCousin, AValeursPlaces, ACousins, ADomaine);
}

bool TJeuDeContraintes::MatieresAEvaluerLues(const TypeDomaine& ADomaine) const {
  // Looks through every level and stops at the first applicable reader; a constraint that is
  // currently inactive does not count.
  for (const auto& niveau : FContraintesDeNiveau)
    for (const auto& contrainte : niveau)
      if (contrainte->LitMatieresAEvaluer() && contrainte->Applicable(ADomaine)) return true;
  return false;
}

bool TJeuDeContraintes::CousinsDesAutresJoursLus(TypeNiveauContrainte ANiveau,
                                                 const TypeDomaine& ADomaine) const {
  for (const auto& contrainte : FContraintesDeNiveau[ANiveau]) {
    const TContrainteIndirecte* indirecte = contrainte->CommeIndirecte();
    if (indirecte && indirecte->LitCousinsDesAutresJours() && indirecte->Applicable(ADomaine))
      return true;
  }
  return false;
}

std::string TJeuDeContraintes::NomRessourcePourTrace(TypeGenreRessource AGenre,
                                                     uint32_t ANumero) const {
  const auto* visu = FBaseXiMrv ? FBaseXiMrv->Requetes<TRequetesVisuRessource>() : nullptr;
  // Without a base or its display queries the name is simply empty, and the trace still shows the
  // kind and number.
  return visu ? visu->NomRessource(AGenre, ANumero, 0, 0, false) : std::string();
}

void TJeuDeContraintes::InitialiserProfils() {
  for (auto& niveau : FContraintesDeNiveau)
    for (auto& contrainte : niveau) contrainte->InitialiserProfil();
}

void TJeuDeContraintes::TracerProfils() {
  uint32_t somme = 0;
  for (auto& niveau : FContraintesDeNiveau)
    for (auto& contrainte : niveau) {
      contrainte->TracerProfil("  ");
      // A constraint without a profile adds nothing; one with a zero total prints no line of its
      // own, yet the sum is still written.
      if (contrainte->Profil()) somme += contrainte->Profil()->Cumul();
    }
  Tracer("  Somme des contraintes individuelles : " + TProfilCalcul::StrTicks(somme));
}

}  // namespace calvane
