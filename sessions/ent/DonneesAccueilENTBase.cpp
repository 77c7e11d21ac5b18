#include "sessions/ent/DonneesAccueilENTBase.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

template <class X>
X* TableAccueilENT(TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

}  // namespace

TDateTime TDonneesAccueilENTBase::PremiereDateAnnee() {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  return annee ? annee->GetPremiereDate() : 0;
}

TDateTime TDonneesAccueilENTBase::DerniereDateAnnee() {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  return annee ? annee->GetDerniereDate() : 0;
}

std::vector<TypeEnfantAccueilENT> TDonneesAccueilENTBase::Enfants(uint32_t AResponsable) {
  std::vector<TypeEnfantAccueilENT> enfants;
  auto* relations = TableAccueilENT<TXiRelationEleveResponsable>(FBase);
  auto* eleves = TableAccueilENT<TXiEleve>(FBase);
  auto* comptes = TableAccueilENT<TXiAuthentifiant>(FBase);
  if (!relations || !eleves || AResponsable == 0) return enfants;
  for (const uint32_t numero : *relations) {
    const TypeRelationEleveResponsable& relation = relations->Donnees(numero);
    if (relation.NumeroResponsable != AResponsable) continue;
    TypeEleve eleve;
    if (!eleves->LireArticleSiExistant(relation.NumeroEleve, eleve)) continue;
    TypeEnfantAccueilENT enfant{relation.NumeroEleve, eleve.Nom, eleve.Prenom, {}};
    if (comptes && eleve.NumeroAuthentifiant != 0 &&
        comptes->ArticleExiste(eleve.NumeroAuthentifiant))
      enfant.IdentifiantCalvane = comptes->Donnees(eleve.NumeroAuthentifiant).Login.EnClair();
    enfants.push_back(std::move(enfant));
  }
  return enfants;
}

}  // namespace calvane
