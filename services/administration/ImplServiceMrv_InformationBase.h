#pragma once

// The journal of the base's major operations: a recorded creation empties it first, so a new
// base starts its journal with its creation; rows deleted one by one as the caller's option
// says. Main thread only.

#include "storage/tables/journal/ServiceInformationBase.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInformationBase : public TServiceMorvex, public virtual IServiceInformationBase {
  CALVANE_CLASSE(TServiceInformationBase, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInformationBase)

 public:
  TServiceInformationBase(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                          TXiInformationBase& ATable, TBaseXi& ABase);

  void CreerSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree) override;
  void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override;
  void CreerEnErreur(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override;
  void ModifierResultatOperation(uint32_t ANumeroInformationBase,
                                 TypeInfoBaseResultatOperation AResultatOperation) override;
  void Supprimer(uint32_t ANumeroInformationBase) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauInformationsBase,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  // The operations that make a base, whose record starts a new journal.
  static bool EstOperationDeCreation(TypeInfoBaseOperation AOperation);

 protected:
  // Row numbers travel as rows of the journal, a recorded operation as a whole row.
  void DeclarerProxies() override;

 private:
  TXiInformationBase& FTable;
};

}  // namespace calvane
