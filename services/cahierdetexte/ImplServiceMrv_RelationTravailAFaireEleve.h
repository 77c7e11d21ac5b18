/*
 * Declares a service over one link table: a link is created from a pupil, a homework and a date,
 * and afterwards only that date can be changed. Modification and deletion address a link by its
 * own number, not by the pair it joins.
 */
#pragma once

// The service of the links between homework and the pupils it is given to. Main thread only.

#include "services/interfaces/cahierdetexte/ServiceRelationTravailAFaireEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationTravailAFaireEleve : public TServiceMorvex,
                                           public virtual IServiceRelationTravailAFaireEleve {
  CALVANE_CLASSE(TServiceRelationTravailAFaireEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationTravailAFaireEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire, TDateTime ADateRealisation,
             uint32_t& ANumeroCree) override;
  void ModifierDateRealisation(uint32_t ANumeroRelationTravailAFaireEleve,
                               TDateTime ADateRealisation) override;
  void Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) override;
  // AOption is passed on to the shared list helper, whose result is returned as it is.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const, yet it gives a modifiable table, because the rows belong to the base and not to the
  // service.
  TXiRelationTravailAFaireEleve& Liens() const;
};

}  // namespace calvane
