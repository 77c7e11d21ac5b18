/*
 * Declares the service behind IServiceRelationDevoirService. Callers name a link by its own
 * number, or by an assessment with a list of services.
 */
#pragma once

// The links of assessments to services and grading periods; removing a link removes the
// grades of the pupils of the linked class. Main thread only.

#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDevoirService : public TServiceMorvex,
                                      public virtual IServiceRelationDevoirService {
  CALVANE_CLASSE(TServiceRelationDevoirService, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDevoirService)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree receives the number of the new link.
  void AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                               uint32_t ANumeroPeriodePrincipale, uint32_t ANumeroPeriodeSecondaire,
                               uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationDevoirService,
                TypeRelationDevoirService& ARelationDevoirService) override;
  // Clears the secondary period if it equals the new main one.
  void ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                 uint32_t ANumeroPeriodeNotation) override;
  // Does nothing if the period asked for is already the main one.
  void ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                 uint32_t ANumeroPeriodeNotation) override;
  void ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) override;
  // The two period arrays run parallel to ATableauServices: entry 2 of each belongs to service 2.
  // They must reach at least as far as the last linked service.
  TRef<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(
      const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroDevoir,
      const std::vector<uint32_t>& ATableauPeriodesNotation1,
      const std::vector<uint32_t>& ATableauPeriodesNotation2,
      TypeOptionOperationTableau AOption) override;
  // Deletes the link and leaves the grades alone.
  void Detruire(uint32_t ANumeroRelationDevoirService) override;
  // Deletes the link after the grades of the pupils who were in its class on the day of the
  // assessment.
  void Supprimer(uint32_t ANumeroRelationDevoirService) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDevoirService,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationDevoirService& Liens() const;
};

}  // namespace calvane
