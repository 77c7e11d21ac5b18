#include "storage/cadre/ConvertisseursBaseMrv.h"

#include <exception>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/tables/ServiceDeBase.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"

namespace calvane {

namespace {

template <class X>
X* TableConvertie(TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

template <class C>
std::unique_ptr<TObjetInterfacable> CreerConvertisseurBaseMrv(TRuzBaseMrv& ABase) {
  return CreerPossede<C>(ABase.BaseXi());
}

}  // namespace

void TConvertisseurMiseAJourBrevet2014::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* metaMatieres = TableConvertie<TXiMetaMatiere>(FBase);
  auto* relations = TableConvertie<TXiRelationExamenScolaireMetaMatiere>(FBase);
  const auto service = ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(&FBase);
  if (!metaMatieres || !relations || !service) return;
  const uint32_t vieScolaire = metaMatieres->MetaMatiereVieScolaire();
  if (vieScolaire == 0) return;
  for (uint32_t numero : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(numero) ||
        relations->Donnees(numero).NumeroMetaMatiere != vieScolaire)
      continue;
    try {
      service->Supprimer(numero);
    } catch (const std::exception&) {
      // The next link is tried.
    }
  }
}

std::vector<TFabriqueConvertisseurPostLecture> FabriquesConvertisseursBaseMrv() {
  return {{"MiseAJourBrevet2014", &CreerConvertisseurBaseMrv<TConvertisseurMiseAJourBrevet2014>}};
}

}  // namespace calvane
