#pragma once

// The departments: creation with a normalised code, setters that keep the code as given, and a
// deletion that hands each town's contacts, births and remembered contacts to its twin without
// department (the town then goes) or leaves the town without department, all or nothing. Main
// thread only.

#include "schooldata/contacts/ServiceDepartement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDepartement : public TServiceMorvex, public virtual IServiceDepartement {
  CALVANE_CLASSE(TServiceDepartement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDepartement)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) override;
  void ModifierCode(uint32_t ANumeroDepartement, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroDepartement, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroDepartement) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDepartements,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
