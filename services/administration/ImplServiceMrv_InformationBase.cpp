#include "services/administration/ImplServiceMrv_InformationBase.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

TServiceInformationBase::TServiceInformationBase(TListeProxiesServicesInvocables& AListe,
                                                 TRuzBase& ARuzBase, TXiInformationBase& ATable,
                                                 TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase), FTable(ATable) {}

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

void TServiceInformationBase::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "InformationBase"},
      {"Creer", "ANumeroCree", "InformationBase"},
      {"CreerEnErreur", "ANumeroCree", "InformationBase"},
      {"ModifierResultatOperation", "ANumeroInformationBase", "InformationBase"},
      {"Supprimer", "ANumeroInformationBase", "InformationBase"},
      {"SupprimerTableau", "ATableauInformationsBase.Elements", "InformationBase"},
  };
  static const std::vector<TNumeroArticleParametre> articles = {
      {"CreerSurModele", "AInformationBase", "InformationBase"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInformationBase>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"InformationBase", &FTable}});
  DeclarerArticlesEntiers(description, articles, RuzBase(), {{"InformationBase", &FTable}});
}

}  // namespace calvane
