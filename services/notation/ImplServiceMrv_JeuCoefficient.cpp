#include "services/notation/ImplServiceMrv_JeuCoefficient.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiJeuCoefficient& TServiceJeuCoefficient::Jeux() const {
  return TableDeBase<TXiJeuCoefficient>(Base());
}

void TServiceJeuCoefficient::Creer(uint32_t ANumeroClasse, const std::string& ALibelle,
                                   uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, false);
  TypeJeuCoefficient jeu = Jeux().NouvelArticle();
  jeu.NumeroClasse = ANumeroClasse;
  jeu.Libelle = ALibelle;
  jeu.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  ANumeroCree = Jeux().Creer(jeu);
}

void TServiceJeuCoefficient::ModifierLibelle(uint32_t ANumeroJeuCoefficient,
                                             const std::string& ALibelle) {
  ModifierChampService(*this, Jeux(), ANumeroJeuCoefficient,
                       [&](TypeJeuCoefficient& AJeu) { AJeu.Libelle = ALibelle; });
}

void TServiceJeuCoefficient::Supprimer(uint32_t ANumeroJeuCoefficient) {
  TBaseXi& base = Base();
  Jeux().VerifierArticleExiste(ANumeroJeuCoefficient, false);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t relation : TableDeBase<TXiRelationEleveJeuCoefficient>(base).ListerRelationsDuJeu(
             ANumeroJeuCoefficient))
      ServiceDe<IServiceRelationEleveJeuCoefficient>(*this)->Supprimer(relation);
    for (uint32_t coefficient :
         TableDeBase<TXiCoefficientGeneral>(base).ListerParJeu(ANumeroJeuCoefficient))
      ServiceDe<IServiceCoefficientGeneral>(*this)->Supprimer(coefficient);
    Jeux().Supprimer(ANumeroJeuCoefficient);
    return {};
  });
}

void TServiceJeuCoefficient::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceJeuCoefficient>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* jeux = &Jeux();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), jeux);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroClasse", RuzBase(),
                               &TableDeBase<TXiClasse>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPeriodeNotation", RuzBase(),
                               &TableDeBase<TXiPeriodeNotation>(base));
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroJeuCoefficient", RuzBase(), jeux);
}

}  // namespace calvane
