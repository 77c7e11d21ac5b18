#pragma once

// The sub-subjects of the school base; deleting one first deletes the teaching services given
// on it (the topmost of each family only). Main thread only.

#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSousMatiere : public TServiceMorvex, public virtual IServiceSousMatiere {
  CALVANE_CLASSE(TServiceSousMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSousMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) override;
  // The sub-subject labelled like the subject, made when missing; 0 for an unlabelled subject.
  void CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiereMere, const std::string& ALibelleSousMatiere,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) override;
  void ModifierLibelle(uint32_t ANumeroSousMatiere, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroSousMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSousMatieres,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
