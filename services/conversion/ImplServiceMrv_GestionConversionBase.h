#pragma once

// The conversion of a school base to a new weekly grid: refused before anything changes when
// the first weekday moves while a course is not annual; otherwise, in one transaction, with
// the base's API events blocked and the compaction and make-room locks held, the grid and its
// dependent parameters rewritten, the breaks, calendar periods, courses, their cancellations,
// labels, substitution and resource links, memos, class and teacher constraints and the
// unavailabilities moved to the new grid, the courses re-placed, and after the commit one row
// in the base's journal. A failure undoes it all. Main thread only.

#include <cstdint>
#include <functional>
#include <map>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TAuxServiceGestionConversionBase;
class TXiAbsenceRessource;
class TParametresSauvegardeConversion;

// A course's values before and after the conversion.
struct TypePlaceDureeOperation {
  uint32_t FAnciennePlace = 0;
  uint32_t FAncienneDuree = 0;
  uint32_t FNumeroPere = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeGenrePeriode Periode = SemaineA;
};

class TServiceGestionConversionBase : public TServiceMorvex,
                                      public virtual IServiceGestionConversionBase {
  CALVANE_CLASSE(TServiceGestionConversionBase, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionConversionBase)

 public:
  using TServiceMorvex::TServiceMorvex;

  void LancerConversion(const TypeParametresGrilleConversion& AParametre) override;

  // Called after the courses are re-placed, before the commit; a test makes the conversion
  // fail there.
  void SetAvantFinConversion(std::function<void()> AAvantFin) {
    FAvantFinConversion = std::move(AAvantFin);
  }

 protected:
  void DeclarerProxies() override;

 private:
  struct TConversion;

  bool TousLesCoursSontAnnuels();
  void Convertir(TConversion& AConversion);
  void ConvertirRecreations(TConversion& AConversion);
  void ConvertirPeriodesCalendrier(TConversion& AConversion);
  void ConvertirCours(TConversion& AConversion);
  void ConvertirUnCours(TConversion& AConversion, uint32_t ANumeroCours);
  void ConvertirDomainesCours(TConversion& AConversion, const TypeCours& ACours,
                              uint32_t APlaceReference, TypePlaceDureeOperation& AOperation);
  // The class or teacher constraints' maxima and shortened days.
  template <class T>
  void ConvertirContraintes(TConversion& AConversion);
  void ConvertirAnnulationsCours(TConversion& AConversion);
  void ConvertirEtiquettesCours(TConversion& AConversion);
  void ConvertirSubstitutionsCours(TConversion& AConversion);
  void ConvertirRessourcesCours(TConversion& AConversion);
  void ConvertirMemosCours(TConversion& AConversion);
  void ConvertirDisponibilites(TConversion& AConversion);
  // Resource absences on the new grid; of those that then meet, the first stays.
  void ConvertirAbsencesRessources(TConversion& AConversion);
  void ReplacerCours(TConversion& AConversion);
  // Holidays regrouped, closed half-days outside the year dropped, absences regrouped and their
  // cancellations made, substitutes making room again after a new first weekday.
  void AppelsFinaux(TConversion& AConversion);

  std::function<void()> FAvantFinConversion;
  // The resource absences' key left shared by a conversion that failed midway.
  TXiAbsenceRessource* FUniciteSuspendue = nullptr;
};

}  // namespace calvane
