/*
 * Declares the service for links between alternations, periods and calendars. Callers can handle
 * single links, lists of links, or the whole presence of a period in a calendar. The wider
 * operations may create or delete several links, and some reach beyond the link table.
 */
#pragma once

// The links that place a calendar period into a calendar with a week alternation. Main thread
// only.

#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationAlternancePeriodeCalendrierCalendrier
    : public TServiceMorvex,
      public virtual IServiceRelationAlternancePeriodeCalendrierCalendrier {
  CALVANE_CLASSE(TServiceRelationAlternancePeriodeCalendrierCalendrier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationAlternancePeriodeCalendrierCalendrier)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ARelation is passed by non-const reference to the table's own creation, so callers should not
  // count on it being unchanged afterwards.
  void CreerSurModele(TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
             uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier,
             uint32_t& ANumeroCree) override;
  void ModifierPeriodeCalendrier(uint32_t ANumeroRelation,
                                 uint32_t ANumeroPeriodeCalendrier) override;
  TRef<IResultat> ModifierPeriodeCalendrierTableau(const std::vector<uint32_t>& ATableauRelations,
                                                   uint32_t ANumeroPeriodeCalendrier,
                                                   TypeOptionOperationTableau AOption) override;
  // May be called repeatedly for the same calendar, because links already present are not created
  // again.
  void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override;
  // Can delete the period itself, with its own service, when this calendar was the last one
  // holding it.
  void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                             uint32_t ANumeroCalendrier) override;
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
      uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
      uint32_t ANumeroPeriodeRemplacante, bool AGarderDansCalendrier) override;
  // Also changes the weeks of the alternation the link belonged to.
  void Supprimer(uint32_t ANumeroRelation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
  // Adds missing links only: those the target period already has are neither replaced nor removed.
  void Copier(uint32_t ANumeroCalendrier, uint32_t ANumeroDepuisPeriode,
              uint32_t ANumeroVersPeriode) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
