#pragma once

// The record-level placement service of a school base: it checks the arguments of a
// placement or an unplacing, settles the date range and the weeks, brackets the posing
// worker (AuxServiceMrv_PoseCours.h) in a transaction and corrects the rows afterwards.
// Like the other record-level services it publishes nothing; the course facade frames it.
// Main thread only.

#include <cstdint>
#include <vector>

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"

namespace calvane {

class TServicePlacementCoursDirect : public TServiceAccesCoursDirect,
                                     public virtual IServicePlacementCoursDirect {
  CALVANE_CLASSE(TServicePlacementCoursDirect, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServicePlacementCoursDirect)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  // The product option bounding the arrangements of a father with volatile children; past
  // it, a placed father's children stop being volatile.
  uint32_t MaxAgencementsPereDesancres = kMaxAgencementsPereDesancresParDefaut;

  TypeObstaclesSuperposition Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                    const TypeDomaine& ADomaine,
                                    const TypeDomaine& ADomaineSubstitutsProteges,
                                    TypeOptionsPlacementCours AOptionsPlacement,
                                    std::vector<uint32_t>& ACousinsGenants, uint32_t& AFractionne,
                                    TypeRefus& ARefus) override;
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils,
                                       uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                       uint32_t ADuree, const TypeDomaine& ADomaine,
                                       TypeOptionsPlacementCours AOptions,
                                       std::vector<uint32_t>& ACousinsGenants) override;
  TypeRefusMultiple Deposer(const TypeDateEffet& ADateEffet,
                            const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine,
                            const TypeDomaine& ADomaineSubstitutsProteges,
                            TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListeCours,
                                    const TypeDomaine& ADomainePotentielAjoute,
                                    const TypeDomaine& ADomainePotentielEnleve,
                                    uint32_t ACalendrier, TypeModeModifDomaine AMode) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  void MettreAJourViolations(const std::vector<uint32_t>& ACours,
                             const TypeDomaine& ADomaineModifie, uint32_t AAnciennePlaceVraie,
                             TypeModeAuto AModeAutomatique) override;

 protected:
  void DeclarerProxies() override;

 private:
  struct TypeModificationDomaine {
    TypeDomaine Ajout;
    TypeDomaine Retrait;
    uint32_t Calendrier = 0;
    TypeModeModifDomaine Mode = cModifDomaineToutesContraintes;
  };

  uint32_t PlacesParSemaine() const;
  TypeDomaine SemainesDePeriode(TypeGenrePeriode APeriode) const;
  // The refusal of one course's change of weeks; APotentiel and APlaces its new potential
  // and placed weeks.
  TypeCodeRefus VerifierModificationDomaine(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                            const TypeCours& ACours,
                                            const TypeModificationDomaine& AModification,
                                            TypeDomaine& APotentiel, TypeDomaine& APlaces);
  // Unplaces the course, gives its family the new weeks and places it again on APlaces.
  // The course's links with substitutes lose the weeks removed from it: a substitute's own
  // links shrink, a normal course's substitutes leave those weeks (not for import or split).
  void RetirerSubstitutions(uint32_t ACours, TypeStatutCours AStatut, const TypeDomaine& ARetrait,
                            TypeModeModifDomaine AMode);
  TypeCodeRefus AppliquerModificationDomaine(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                             const TypeModificationDomaine& AModification,
                                             const TypeDomaine& APotentiel,
                                             const TypeDomaine& APlaces);
  // A start within a week moves to the next week's start, an end back to its week's start.
  TypeDateEffet AdapterDateEffetAuxSemaines(const TypeDateEffet& ADateEffet) const;
  // A father printed as one block loses it once a child differs from it in length or period.
  void CorrigerImpressionMonoBloc(uint32_t ACours);
  void DeposerUnCours(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, int32_t APosition,
                      const TypeDomaine& ADomaine, const TypeDomaine& ADomaineSubstitutsProteges,
                      TypeOptionsDeposeCours AOptions, TypeRefusMultiple& ARefus);
};

}  // namespace calvane
