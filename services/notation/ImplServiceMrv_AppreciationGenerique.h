/*
 * Declares the service behind the ready-made texts interface: creation, change of the text, and
 * deletion one by one or by list, all working on the base's table.
 */
#pragma once

// The ready-made appraisal texts teachers pick from, in families. Main thread only.

#include "services/notation/ServiceMrv_Appreciation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// No field is added to TServiceMorvex, so nothing read from the table outlives a call in this
// object.
class TServiceAppreciationGenerique : public TServiceMorvex,
                                      public virtual IServiceAppreciationGenerique {
  CALVANE_CLASSE(TServiceAppreciationGenerique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAppreciationGenerique)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique,
                      uint32_t& ANumeroCree) override;
  // ANumeroCree receives the new row's number and stays as it was when a check throws.
  void Creer(uint32_t ANumeroFamilleGenerique, const std::string& ALibelle,
             uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroAppreciationGenerique, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroAppreciationGenerique, bool AForcerSiParDefaut) override;
  // Returns the outcome of the whole list, where Supprimer reports a refusal only by throwing.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppreciationGeneriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
