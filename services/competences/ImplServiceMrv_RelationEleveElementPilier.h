/*
 * Declares the service for pupils' results on pillar elements, where each field that can change
 * has a single-row method and an array method. The class adds no state of its own: its methods
 * work directly on the base's table, so nothing has to be refreshed between calls.
 */
#pragma once

// The pupils' results on pillar elements over the base's table. Main thread only.

#include "services/competences/ServiceMrv_RelationEleveElementPilier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Inherits the interface virtually, so the object holds one copy of it even if it is reached by
// several paths.
class TServiceRelationEleveElementPilier : public TServiceMorvex,
                                           public virtual IServiceRelationEleveElementPilier {
  CALVANE_CLASSE(TServiceRelationEleveElementPilier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveElementPilier)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree is set only once the row exists; callers should not read it after an exception.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier,
             uint32_t ANumeroRelationElevePilier, uint32_t ANumeroNiveauDAcquisition,
             TDateTime ADate, uint32_t& ANumeroCree) override;
  void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEleveElementPilier,
                                  uint32_t ANumeroNiveauDAcquisition) override;
  // An empty array has no row to change. Failures are reported through the returned IResultat
  // according to AOption, so the result needs to be looked at.
  TRef<IResultat> ModifierNiveauDAcquisitionTableau(const std::vector<uint32_t>& ATableauRelations,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierDate(uint32_t ANumeroRelationEleveElementPilier, TDateTime ADate) override;
  TRef<IResultat> ModifierDateTableau(const std::vector<uint32_t>& ATableauRelations,
                                      TDateTime ADate, TypeOptionOperationTableau AOption) override;
  void ModifierObservation(uint32_t ANumeroRelationEleveElementPilier,
                           const std::string& AObservation) override;
  TRef<IResultat> ModifierObservationTableau(const std::vector<uint32_t>& ATableauRelations,
                                             const std::string& AObservation,
                                             TypeOptionOperationTableau AOption) override;
  // Gives back no numbers; use Creer when the number of the new row is needed.
  void CreerListe(const std::vector<TypeRelationEleveElementPilier>& ATableauRelations) override;
  void Supprimer(uint32_t ANumeroRelationEleveElementPilier) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const although it returns a modifiable table, because the table belongs to the base and not to
  // this object.
  TXiRelationEleveElementPilier& Relations() const;
};

}  // namespace calvane
