#pragma once

// The service of the homework models. Main thread only.

#include "schooldata/cahierdetexte/ServiceMrv_ModeleTravailAFaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceModeleTravailAFaire : public TServiceMorvex,
                                    public virtual IServiceModeleTravailAFaire {
  CALVANE_CLASSE(TServiceModeleTravailAFaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModeleTravailAFaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire,
                      uint32_t& ANumeroCree) override;
  // A model of teacher 0 is shared by all.
  void Creer(uint32_t ANumeroProfesseur, const std::string& ALibelle,
             TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroModeleTravailAFaire, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroModeleTravailAFaire) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModelesTravailAFaire,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiModeleTravailAFaire& Modeles() const;
};

}  // namespace calvane
