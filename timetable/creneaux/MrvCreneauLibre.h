#pragma once

// The places of the week at which a set of resources is free together for a
// course of a given length on given weeks. A temporary course carrying the
// resources is evaluated with the constraint set the caller gives (the
// substitutes' set of the base), its per-place diagnostics kept, and the base
// left as it was: the course lives inside one transaction that is rolled back,
// also when the evaluation throws. One search per request. Main thread.

#include <cstdint>
#include <memory>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "timetable/diagnostics/MrvDiagnostic.h"

namespace calvane {

class TBaseXiMrv;
class TJeuDeContraintesCours;

enum TypeResultatRechercheCreneauxLibres : uint8_t {
  rrIndefini,
  rrHorsGrille,
  rrAucune,
  rrPartiel,
  rrToutes
};

struct TypeInfosPlaceCreneauxLibres {
  int32_t NombreRessourcesLibres = 0;
  TypeResultatRechercheCreneauxLibres ResultatRecherche = rrIndefini;
  TypeEnsembleCardinal SallesLibres;
};

class TCreneauxLibres {
 public:
  // Keeps the base.
  explicit TCreneauxLibres(TBaseXiMrv& ABase) : FBaseXi(ABase) {}

  void RAZ();
  // ARessourcesIncompatibles receives the requested resources the temporary
  // course could not take. Raises EArgumentException, before touching the
  // base, for a missing set, a length of 0 or a requested resource that does
  // not exist; an exception of the evaluation leaves no diagnostics.
  void Chercher(TJeuDeContraintesCours* AJeu, const TypeDomaine& ADomaine,
                const TypeEnsembleGenreRessourceEtNumero& ARessources, uint32_t ADuree,
                const TypeDiagnostics& ADiagnosticsNonLibres, uint32_t ACoursAnnule,
                const TypeDomaine& ADomaineAnnule, bool AAuMoinsUneSalle,
                TypeEnsembleGenreRessourceEtNumero& ARessourcesIncompatibles);

  // APlace counted from the first place of the week; rrIndefini before a search.
  TypeInfosPlaceCreneauxLibres GetInfosPlaces(uint32_t APlace);
  // A resource the temporary course could not take is never free.
  // A group answers its components' diagnostics over the weeks; any other
  // resource the union of its diagnostics week by week.
  TypeDiagnostics DiagDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                  uint32_t APlace);
  TypeEnsembleGenreRessourceEtNumero RessourcesLibresALaPlace(uint32_t APlace);
  TypeEnsembleCardinal RessourcesLibresDuGenreALaPlace(const TypeGenresRessource& AGenres,
                                                       uint32_t APlace);

 private:
  bool EstLibre(const TypeGenreRessourceEtNumero& ARessource, uint32_t APlace);

  TBaseXiMrv& FBaseXi;
  TypeDomaine FDomaine;
  TypeEnsembleGenreRessourceEtNumero FRessources;
  // Requested but not taken by the temporary course: never free.
  TypeEnsembleGenreRessourceEtNumero FRessourcesIncompatibles;
  uint32_t FDuree = 0;
  std::unique_ptr<TDiagnostics> FDiagnostics;
  TypeDiagnostics FDiagnosticsNonLibres;
  uint32_t FCoursAnnule = 0;
  TypeDomaine FDomaineAnnule;
  bool FAuMoinsUneSalle = false;
};

}  // namespace calvane
