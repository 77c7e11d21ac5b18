#pragma once

// The place-value grid: the result of evaluating one course. For every start
// place of the week and every week: whether the course may start there, what
// it costs, the reasons and the courses in the way. Constraints write into
// it through operations that turn a range of occupied places into refused
// start places; callers read it after the run. The refusal primitives,
// Initialiser, Copier, SetContrainteViolable and the counter grids are
// virtual so that a relaxed grid can derive from it. Main thread; one run
// at a time per grid.

#include <array>
#include <cstdint>
#include <vector>

#include "schooldata/calculateur/Diagnostic.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/domaines/TableauDomaineSuivi.h"
#include "timetable/genants/MrvCoursGenants.h"
#include "timetable/valeurs/ValeursHebdoParPlacePlus.h"

namespace calvane {

class TContexteContraintes;
class TMasqueCours;
class TValeursIntermediaires;
class TViolable;

// The extra arguments of a refusal.
struct TypeArgsEtendus {
  int32_t Integer = 0;
  uint32_t Mat1 = 0;
  uint32_t Mat2 = 0;
  TGenants Genants;
  uint32_t PartieLieeGenante = 0;
};

using TypeDiagnosticsHebdo = std::array<TypeDiagnostics, 52>;

struct TypeCoursEvalue {
  uint32_t Numero = 0;
  uint32_t PlaceUnique = 0;
  uint32_t JourUnique = 0;
  TypeDomaine Domaine;
  TypeDiagnostics DiagnosticsNonAppliques;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
 public:
  explicit TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase);
  ~TValeursPlaces() override;

  virtual void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                           TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                           bool AAvecSurDiagnostic);
  void ActiverSurdiagnostic(bool AVal) { FAvecSurdiagnostic = AVal && FAvecSurdiagnosticSiActif; }
  // This grid keeps no violable constraint; the relaxed grid does.
  virtual void SetContrainteViolable(TViolable* AViolable);
  TViolable* ContrainteViolable() const { return FContrainteViolable; }

  // Increments: they refuse nothing.
  void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur, uint32_t ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno);
  void IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                        uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  bool Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                   uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  bool Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                   uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           const TMasqueCours* AMasque, int32_t AValeur, uint32_t ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno);

  // Refusals: nothing with DiagAucun as cause. The week forms answer whether
  // a start was refused, the week-set forms the weeks refused.
  bool InterdirePlace(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                      const TGenants& AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                      uint32_t APartieLieeGenante = 0);
  TypeDomaine InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                             uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  bool Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                 const TMasqueCours* AMasque, const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                 TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                 const TGenants& AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                 uint32_t APartieLieeGenante = 0);
  TypeDomaine Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                        uint32_t ADuree, const TMasqueCours* AMasque,
                        const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                        const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                        uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  bool InterdireSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                         const TMasqueCours* AMasque, uint32_t ACauseDiagno,
                         TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants = {});
  TypeDomaine InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                const TMasqueCours* AMasque, uint32_t ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants = {});
  // Interdire's refusal (with its blue range) at the one start APlace, the range's other
  // starts left as they are: for a run at one place, which reads no other start.
  TypeDomaine InterdireAuDebut(uint32_t APlace, const TypeDomaine& ADomaine, uint32_t ADebut,
                               uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                               uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  // InterdireAuDebut at the one start APlace for each place APremiere + i of a run, in order,
  // with that place's weeks ASemainesParPlace[i] (an empty entry skipped), as a course of ADuree
  // that covers those places from there asks: where such refusals add up, one refusal of all
  // their weeks together, the last place's own weeks left as the ones just refused.
  void InterdireAuDebutPlaceParPlace(uint32_t APlace,
                                     const std::vector<TypeDomaine>& ASemainesParPlace,
                                     uint32_t APremiere, uint32_t ADuree,
                                     const TMasqueCours* AMasque, uint32_t ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno);
  // Every start of the range but ADebut itself, on the mask weeks of each.
  void InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, const TMasqueCours* AMasque,
                                        uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  // The occupied places whose every covering start the current operation
  // refused, recorded as a range diagnostic; ADuree 0 is the course's duration.
  void NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                          uint32_t ADuree, uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void ViderJusteRefuses();
  // A breach of whole days rather than of one place, recorded by a relaxed grid at every
  // start of the range; this grid records no violation.
  virtual void ViolationDelocalisee(int32_t /*ASemaine*/, uint32_t /*ADebut*/, uint32_t /*AFin*/,
                                    uint32_t /*ADuree*/, const TMasqueCours* /*AMasque*/,
                                    const TTableauDomaine* /*AExclus*/, uint32_t /*ACauseDiagno*/,
                                    TypeGenreDiagnostic /*AGenreDiagno*/) {}

  // Reads.
  bool Possible(int32_t ASemaine, uint32_t APlace) const;
  // False for an empty set.
  bool Possible(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // True for an empty set.
  bool PossibleSansAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) const;
  TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;
  TypeDomaine PlacesImpossibles(uint32_t APlace) const {
    return FPlacesImpossibles.GetDomaine(APlace);
  }
  TypeDomaine PlacesSuspectes(uint32_t APlace) const { return FPlacesSuspectes.GetDomaine(APlace); }
  TypeDomaine PlacesJusteImpossibles(uint32_t APlace) const {
    return FPlacesJusteImpossibles.GetDomaine(APlace);
  }
  const TGenantsParPlace& GenantsParPlace() const { return FGenantsParPlace; }
  const TGenantsCollectifsParPlace& GenantsCollectifsParPlace() const {
    return FGenantsCollectifsParPlace;
  }

  // Validity of the result.
  void ValiderSurContexte();
  void InvaliderSaufCours(uint32_t ANumeroCoursPlace);
  bool EstValidePourCoursSurPlaceUnique(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                        const TypeDomaine& ADomaineCalculateur,
                                        const TypeDiagnostics& ADiagnosticsNonAppliques,
                                        uint32_t APlaceUnique) const;

  virtual void Copier(const TValeursPlaces& ASource);
  void CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace);

  // Counter grids borrowed from the process-wide reserve.
  virtual TValeursIntermediaires* InstancierValeursIntermediaires();
  void LibererValeursIntermediaires(TValeursIntermediaires*& AVI);
  virtual void ViderValeursIntermediaires();

  TContexteContraintes* Contexte = nullptr;
  TypeCoursEvalue CoursEvalue;
  int32_t NombreJoursASucrer = 0;
  int32_t PourNbRessources = 0;
  TDiagnostics* Diagnostics() const { return FDiagnostics; }

 protected:
  virtual bool InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs);
  virtual TypeDomaine InterdireDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                           uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                           const TypeArgsEtendus& AArgs);
  // Whether two refusals of weeks at a place do what one refusal of their union does: a relaxed
  // grid weighs what each refusal it is given accepts, and says no.
  virtual bool RefusCumulables() const { return true; }
  void IncrementerSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                              TypeGenreDiagnostic AGenreDiagno, int32_t AValeur);
  void IncrementerDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                              TypeGenreDiagnostic AGenreDiagno, int32_t AValeur);
  void MarquerDiagnostic(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno);
  void EnregistrerGenants(const TypeArgsEtendus& AArgs, uint32_t APlace,
                          const TypeDomaine& ADomaine, uint32_t ACauseDiagno);
  // Tables written by the refusal primitives.
  TTableauDomaine FPlacesImpossibles;
  TTableauDomaine FPlacesSuspectes;
  TTableauDomaineSuivi FPlacesJusteImpossibles;
  TTableauDomaineSuivi FPlacesJusteSuspectes;
  std::vector<TypeDiagnosticsHebdo> FDiagnosticsParPlace;
  // The places whose weeks' reasons were written since the last Initialiser, which clears
  // those alone: a run that checks one place writes a few of them, and clearing every place's
  // 52 weeks cost more than the run's own refusals.
  std::vector<uint8_t> FDiagnosticsEcrits;
  TGenantsParPlace FGenantsParPlace;
  TGenantsCollectifsParPlace FGenantsCollectifsParPlace;
  TDiagnostics* FDiagnostics = nullptr;
  TDiagnostics* FDiagsAssouplis = nullptr;
  bool FAvecSurdiagnosticSiActif = false;
  TViolable* FContrainteViolable = nullptr;
  std::vector<TValeursIntermediaires*> FValeursIntermediairesPretees;
};

}  // namespace calvane
