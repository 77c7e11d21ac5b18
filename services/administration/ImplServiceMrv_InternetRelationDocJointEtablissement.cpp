#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"

#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceInternetRelationActualiteDocJointEtablissement,
    CALVANE_METHODES_IServiceInternetRelationActualiteDocJointEtablissement)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceInternetRelationEvenementDocJointEtablissement,
    CALVANE_METHODES_IServiceInternetRelationEvenementDocJointEtablissement)

void EnregistrerServicesInternetRelationDocJointEtablissement() {
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceInternetRelationActualiteDocJointEtablissement::Table());
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceInternetRelationEvenementDocJointEtablissement::Table());
}

template <class I, class Table, class Ligne, uint32_t Ligne::*Autre, class Elements>
TRef<IResultat>
TServiceInternetRelationDocJointEtablissement<I, Table, Ligne, Autre, Elements>::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
  return OperationSurTableau(
      ATableauRelations, AOption, FTable, [this](uint32_t ANumero) { Supprimer(ANumero); },
      calvane::Creer<TResultatBaseSuppressionTableauPartielle>());
}

template <class I, class Table, class Ligne, uint32_t Ligne::*Autre, class Elements>
void TServiceInternetRelationDocJointEtablissement<I, Table, Ligne, Autre,
                                                   Elements>::DeclarerProxies() {
  constexpr std::string_view element = std::is_same_v<Elements, TXiInternetInfosDiverses>
                                           ? "ANumeroInternetActualite"
                                           : "ANumeroInternetEvenement";
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"Creer", "ANumeroDocJointEtablissement", "Document"},
      {"Creer", element, "Element"},
      {"Creer", "ANumeroCree", "Relation"},
      {"Modifier", "ANumeroRelation", "Relation"},
      {"Supprimer", "ANumeroRelation", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<I>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Relation", &FTable},
                           {"Document", TableDeBaseSiPresente<TXiDocJointEtablissement>(Base())},
                           {"Element", TableDeBaseSiPresente<Elements>(Base())}});
  static const std::vector<TNumeroArticleParametre> lignes = {
      {"CreerSurModele", "ARelation", "Relation"},
      {"Modifier", "ARelation", "Relation"},
  };
  DeclarerArticlesEntiers(description, lignes, RuzBase(), {{"Relation", &FTable}});
}

template class TServiceInternetRelationDocJointEtablissement<
    IServiceInternetRelationActualiteDocJointEtablissement,
    TXiInternetRelationActualiteDocJointEtablissement,
    TypeInternetRelationActualiteDocJointEtablissement,
    &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
    TXiInternetInfosDiverses>;
template class TServiceInternetRelationDocJointEtablissement<
    IServiceInternetRelationEvenementDocJointEtablissement,
    TXiInternetRelationEvenementDocJointEtablissement,
    TypeInternetRelationEvenementDocJointEtablissement,
    &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
    TXiInternetEvenement>;

}  // namespace calvane
