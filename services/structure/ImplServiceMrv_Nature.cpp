#include "services/structure/ImplServiceMrv_Nature.h"

#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiNature& Natures(TBaseXi& ABase) {
  return TableDeBase<TXiNature>(ABase);
}

// The orientations of the levels lose the kind. Their service runs above this layer; the
// change is the one field, written through the links' table.
const TEtapeCascade kEtapesSuppressionNature[] = {
    {[](TBaseXi& ABase, uint32_t ANature) {
       return TableDeBase<TXiRelationOrientationNiveau>(ABase).NumerosDeNature(ANature);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& ALiens) {
       auto& liens = TableDeBase<TXiRelationOrientationNiveau>(AService.Base());
       for (const uint32_t lien : ALiens)
         ModifierChampService(AService, liens, lien,
                              [](TypeRelationOrientationNiveau& ALien) { ALien.NumeroNature = 0; });
     }},
};

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNature() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroCree", "Table"},
      {"Modifier", "ANumeroNature", "Table"},
      {"Supprimer", "ANumeroNature", "Table"},
      {"SupprimerTableau", "ATableauNatures.Elements", "Table"},
  };
  return numeros;
}

void TServiceNature::CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) {
  ANumeroCree = Natures(Base()).Creer(ANature);
}

void TServiceNature::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreerDepuisDefaut(Natures(Base()), [&](TypeNature& ANature) { ANature.Libelle = ALibelle; });
}

void TServiceNature::Modifier(uint32_t ANumeroNature, TypeNature& ANature) {
  ModifierArticleService(*this, Natures(Base()), ANumeroNature, ANature, false);
}

void TServiceNature::Supprimer(uint32_t ANumeroNature) {
  SupprimerAvecEtapes(*this, Natures(Base()), ANumeroNature, kEtapesSuppressionNature);
}

TRef<IResultat> TServiceNature::SupprimerTableau(const std::vector<uint32_t>& ATableauNatures,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauNatures, AOption, Natures(Base()),
                                 [this](uint32_t ANature) { Supprimer(ANature); });
}

void TServiceNature::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceNature>(false, 10);
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceNature(),
                      {{"CreerSurModele", "ANature"}, {"Modifier", "ANature"}}, RuzBase(),
                      Natures(Base()));
}

}  // namespace calvane
