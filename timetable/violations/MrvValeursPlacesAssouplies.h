#pragma once

// The relaxed place-value grid: when a constraint that may be relaxed
// forbids a place, the relaxations of the base and the violations already
// stored decide whether some weeks of the place are accepted anyway. An
// accepted place is suspect instead of impossible, costs more, and keeps the
// breach as a potential violation that placing the course there stores.
// Main thread; one evaluation at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/violations/MrvViolationPotentielle.h"

namespace calvane {

class TBaseXiMrv;
class TJeuDAssouplissements;
class TValeursIntermediairesAssouplies;

// The diagnostics a relaxation may accept.
bool EstDiagnosticViolable(uint32_t ADiagnostic);

class TValeursPlacesAssouplies : public TValeursPlaces {
 public:
  // On the base's grid; the relaxation set is the base's (none while the
  // base's calculation objects are closed).
  explicit TValeursPlacesAssouplies(TBaseXiMrv& ABase);
  TValeursPlacesAssouplies(TBaseXiMrv& ABase, TJeuDAssouplissements* AAssouplissements);
  ~TValeursPlacesAssouplies() override;

  void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                   TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                   bool AAvecSurDiagnostic) override;
  void SetContrainteViolable(TViolable* AViolable) override;
  // Potential violations are not copied.
  void Copier(const TValeursPlaces& ASource) override;
  // Counter grids of its own, kept with the grid rather than in a process-wide reserve.
  TValeursIntermediaires* InstancierValeursIntermediaires() override;
  void ViderValeursIntermediaires() override;

  // A walk over the potential violations of one place; null at the end.
  const TViolationPotentielle* PremiereViolationALaPlace(uint32_t APlace);
  const TViolationPotentielle* ViolationSuivanteMemePlace();
  // Moves the potential violations of APlace from ASource to this grid.
  void TransfererViolationsDe(TValeursPlacesAssouplies& ASource, uint32_t APlace);
  // Merged with one of the same identity at the place; dropped on no week.
  void AjouterViolationALaPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                std::unique_ptr<TViolationPotentielle> AViolation);
  size_t NombreViolationsALaPlace(uint32_t APlace) const;
  // The current constraint's pending violation recorded for week ASemaine at every place a
  // course of ADuree may start between ADebut and AFin (under AMasque, minus AExclus) where
  // that week is not suspect yet: a breach that belongs to whole days rather than to one
  // place. No value changes.
  void ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                            uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) override;

  TJeuDAssouplissements* Assouplissements() const { return FAssouplissements; }

 protected:
  bool InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno,
                            const TypeArgsEtendus& AArgs) override;
  TypeDomaine InterdireDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                   uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                   const TypeArgsEtendus& AArgs) override;
  bool RefusCumulables() const override { return false; }

 private:
  // The relaxed weeks R of D at APlace, the increment of the value.
  TypeDomaine EvaluerAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace,
                                     int32_t& AIncrement);
  TypeDomaine SemainesAssouplies(const TypeDomaine& ADomaine,
                                 const TViolationPotentielle& AViolation,
                                 const TypeDeltaSeuilViolation& ADelta, uint32_t APlace);
  void Accepter(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AIncrement,
                uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                const TypeArgsEtendus& AArgs);
  void ViderViolations();
  uint32_t CoursEvalueNumero() const;

  TBaseXiMrv& FBase;
  TJeuDAssouplissements* FAssouplissements;
  std::vector<std::unique_ptr<TValeursIntermediairesAssouplies>> FReserve;
  std::vector<std::vector<std::unique_ptr<TViolationPotentielle>>> FViolations;
  uint32_t FPlaceParcours = 0;
  size_t FIndiceParcours = 0;
  bool FParcoursActif = false;
};

}  // namespace calvane
