#pragma once

// The history classes: rows made from a name and a level, deleted when deletable; an array
// deletion goes row by row, as the caller's option says. Main thread only.

#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiClasseHistorique;

class TServiceClasseHistorique : public TServiceMorvex, public virtual IServiceClasseHistorique {
  CALVANE_CLASSE(TServiceClasseHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceClasseHistorique)

 public:
  TServiceClasseHistorique(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                           TXiClasseHistorique& ATable, TBaseXi& ABase);

  void Creer(const std::string& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroClasseHistorique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauClassesHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Row numbers travel as rows of the history classes and the levels.
  void DeclarerProxies() override;

 private:
  TXiClasseHistorique& FTable;
};

}  // namespace calvane
