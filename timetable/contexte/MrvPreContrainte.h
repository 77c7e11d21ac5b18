#pragma once

// The shared state every constraint of one run reads: the course evaluated,
// the options and inactive diagnostics of the run, the resource under
// evaluation and the grid's geometry. Main thread.

#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/GenreRessource.h"
#include "timetable/diagnostics/MrvDiagnostic.h"

namespace calvane {

class TContexteContraintesCours;

enum TypeOptionEvaluation : uint8_t {
  oeAvecMeilleurePlace,
  oeAvecSolutionEchec,
  oeAvecDiagnostic,
  oeAvecPlaceUnique,
  oeAvecRessourceARemplacer,
  oeAvecPermutations,
  oeAvecPlacesGenantesForcees
};
using TypeOptionsEvaluation =
    TEnsemble<TypeOptionEvaluation, oeAvecMeilleurePlace, oeAvecPlacesGenantesForcees>;

struct TypeCoursAEvaluer {
  uint32_t Numero = 0;
  uint32_t Duree = 0;
  int32_t NonUrgence = 0;
  // The only start place evaluated with oeAvecPlaceUnique, else PlacesParSemaine.
  uint32_t PlaceUnique = 0;
};

struct TypeRessourceContexte {
  TypeGenreRessource Genre = Professeur;
  uint32_t Numero = 0;
};

class TContexteContraintes {
 public:
  explicit TContexteContraintes(const TypeInfoGrilleCalcul& AInfoBase);
  virtual ~TContexteContraintes() = default;
  TContexteContraintes(const TContexteContraintes&) = delete;
  TContexteContraintes& operator=(const TContexteContraintes&) = delete;

  virtual void Copier(const TContexteContraintes& AModele);
  virtual bool AvecCouleursPartielles(uint32_t ANumeroCours) const;
  // The course engine's context, null for any other: its constraints ask on every cousin, where
  // a cast would cost more than the question.
  virtual TContexteContraintesCours* CommeContexteCours() { return nullptr; }

  // The occupation and grid-end reasons are never switched off.
  void SetDiagnosticsInactifs(const TypeDiagnostics& AValeur);
  const TypeDiagnostics& DiagnosticsInactifs() const { return FDiagnosticsInactifs; }
  std::string StrOptionsEvaluation() const;
  // What the diagnostic collector reads, brought up to date with the course
  // and the resource under evaluation; the collector keeps its address.
  const TypeContexteDiagnostics& ContexteDiagnostics();

  TypeInfoGrilleCalcul InfoBase;
  TypeOptionsEvaluation OptionsEvaluation;
  TypeCoursAEvaluer CoursAEvaluer;
  TypeRessourceContexte RessourceARemplacer;
  TypeRessourceContexte RessourceAEvaluer;

 private:
  TypeDiagnostics FDiagnosticsInactifs;
  TypeContexteDiagnostics FContexteDiagnostics;
};

}  // namespace calvane
