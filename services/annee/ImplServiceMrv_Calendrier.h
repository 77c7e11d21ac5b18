#pragma once

// The calendars of a school base: creation with the periods of their model, rebuilding, deletion
// with the ranks kept without gaps, change of model and the split of a new period off an old one.
// Main thread only.

#include <vector>

#include "services/interfaces/calendrier/ServiceCalendrier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCalendrier : public TServiceMorvex, public virtual IServiceCalendrier {
  CALVANE_CLASSE(TServiceCalendrier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCalendrier)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Rank 0 puts the calendar after the others.
  void Creer(const std::string& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang,
             uint32_t& ANumeroCree) override;
  void CreerCalendrierEtPeriodes(TypeModeleCalendrier AModele, uint32_t ARang,
                                 uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) override;
  void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate,
                             TDateTime ADerniereDate,
                             const TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourHebdomadaireSurChangementFrequences() override;
  // The calendar's classes and courses go to the first other calendar by rank.
  void Supprimer(uint32_t ANumeroCalendrier) override;
  void ChangerModele(uint32_t ANumeroCalendrier, TypeModeleCalendrier AModeleCalendrier,
                     uint32_t& ANumeroCree) override;
  void ScinderNouvellePeriode(uint32_t ANumeroCalendrier, const std::string& ALibelle,
                              const TypeDomaine& ADomaine, uint32_t& ANumeroPeriodeCreee) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCalendrier& Calendriers() const;
  void SupprimerSansCompacter(uint32_t ANumeroCalendrier);
  // The classes without a preferred calendar and the courses without calendar take it.
  void AdopterSansCalendrier(uint32_t ANumeroCalendrier);
  // The colour of the palette that sets a new period of those weeks apart from its neighbours.
  uint32_t CouleurNouvellePeriode(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine);
};

}  // namespace calvane
