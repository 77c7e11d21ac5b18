#pragma once

// The service of the national groups. A national group whose pupils' links or teaching
// services are still there is not deleted until their services are served: it refuses as not
// applicable. Main thread only.

#include "services/structure/ServiceMrv_GroupeGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGroupeGEP : public TServiceMorvex, public virtual IServiceGroupeGEP {
  CALVANE_CLASSE(TServiceGroupeGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGroupeGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEtablissementBase, const std::string& ANom,
             uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroGroupeGEP, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) override;
  void ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) override;
  void ModifierANFF(uint32_t ANumeroGroupeGEP, const std::string& AANFF) override;
  void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP,
                                 uint32_t ANumeroEtablissementBase) override;
  void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
  TRef<IResultat> ModifierContratTableau(const std::vector<uint32_t>& ATableauGroupes,
                                         uint32_t ANumeroContrat,
                                         TypeOptionOperationTableau AOption) override;
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      const std::vector<uint32_t>& ATableauEtablissements) override;
  void Supprimer(uint32_t ANumeroGroupeGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauGroupesGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiGroupeGEP& GroupesGEP() const;
  // Reads the live row, lets AChangement set its fields and writes it back.
  template <class F>
  void Modifier(uint32_t ANumeroGroupeGEP, F&& AChangement);
};

}  // namespace calvane
