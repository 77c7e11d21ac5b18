#include "services/administration/ImplServiceMrv_InformationBase.h"

#include "services/administration/OperationTableau.h"

namespace calvane {

TServiceInformationBase::TServiceInformationBase(TListeProxiesServicesInvocables& AListe,
                                                 TXiInformationBase& ATable, TBaseXi& ABase)
    : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

bool TServiceInformationBase::EstOperationDeCreation(TypeInfoBaseOperation AOperation) {
  switch (AOperation) {
    case IBO_Creation:
    case IBO_CreationDepuisAncienneBase:
    case IBO_CreationGEP:
    case IBO_CreationZAV:
    case IBO_CreationOV:
    case IBO_CreationSTS:
      return true;
    default:
      return false;
  }
}

void TServiceInformationBase::CreerSurModele(TypeInformationBase& AInformationBase,
                                             uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (EstOperationDeCreation(AInformationBase.Operation))
      SupprimerTableau(FTable.ListeNumeros().Items(), OOT_AnnulerSiErreur);
    ANumeroCree = FTable.Creer(AInformationBase);
    return nullptr;
  });
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) {
  TypeInformationBase information = FTable.NouvelArticle();
  information.Operation = AOperation;
  CreerSurModele(information, ANumeroCree);
}

void TServiceInformationBase::CreerEnErreur(TypeInfoBaseOperation AOperation,
                                            uint32_t& ANumeroCree) {
  TypeInformationBase information = FTable.NouvelArticle();
  information.Operation = AOperation;
  information.ResultatOperation = IBR_Echec;
  CreerSurModele(information, ANumeroCree);
}

void TServiceInformationBase::ModifierResultatOperation(
    uint32_t ANumeroInformationBase, TypeInfoBaseResultatOperation AResultatOperation) {
  FTable.VerifierArticleExiste(ANumeroInformationBase, false);
  VerifierModificationArticle(FTable, ANumeroInformationBase);
  TypeInformationBase information = FTable.Donnees(ANumeroInformationBase);
  information.ResultatOperation = AResultatOperation;
  FTable.Modifier(ANumeroInformationBase, information);
}

void TServiceInformationBase::Supprimer(uint32_t ANumeroInformationBase) {
  FTable.VerifierArticleExiste(ANumeroInformationBase, false);
  FTable.Supprimer(ANumeroInformationBase);
}

TRef<IResultat> TServiceInformationBase::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInformationsBase, TypeOptionOperationTableau AOption) {
  return OperationSurTableau(ATableauInformationsBase, AOption, FTable,
                             [this](uint32_t ANumero) { Supprimer(ANumero); });
}

TRef<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable.ListeNumeros().Items(), AOption);
}

}  // namespace calvane
