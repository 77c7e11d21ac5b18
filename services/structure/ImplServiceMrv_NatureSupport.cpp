#include "services/structure/ImplServiceMrv_NatureSupport.h"

#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiNatureSupport& NaturesSupport(TBaseXi& ABase) {
  return TableDeBase<TXiNatureSupport>(ABase);
}

// Its teachers lose it in one call, which any refusal raises out of.
const TEtapeCascade kEtapesSuppressionNatureSupport[] = {
    {[](TBaseXi& ABase, uint32_t ANature) {
       return TableDeBase<TXiProfesseur>(ABase).ProfesseursParReference("NumeroNatureSupport",
                                                                        ANature);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AProfesseurs) {
       ServiceDe<IServiceProfesseur>(AService)->ModifierNatureSupportTableau(AProfesseurs, 0,
                                                                             OOT_AnnulerSiErreur);
     }},
};

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNatureSupport() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierLibelle", "ANumeroNatureSupport", "Table"},
      {"Supprimer", "ANumeroNatureSupport", "Table"},
  };
  return numeros;
}

void TServiceNatureSupport::CreerSurModele(TypeNatureSupport& ANatureSupport,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = NaturesSupport(Base()).Creer(ANatureSupport);
}

void TServiceNatureSupport::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerDepuisDefaut(NaturesSupport(Base()),
                                  [&](TypeNatureSupport& ALigne) { ALigne.Libelle = ALibelle; });
}

void TServiceNatureSupport::ModifierLibelle(uint32_t ANumeroNatureSupport,
                                            const std::string& ALibelle) {
  ModifierChampService(
      *this, NaturesSupport(Base()), ANumeroNatureSupport,
      [&](TypeNatureSupport& ALigne) { ALigne.Libelle = ALibelle; }, true);
}

void TServiceNatureSupport::Supprimer(uint32_t ANumeroNatureSupport) {
  SupprimerAvecEtapes(*this, NaturesSupport(Base()), ANumeroNatureSupport,
                      kEtapesSuppressionNatureSupport);
}

void TServiceNatureSupport::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNatureSupport>(false, 10);
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceNatureSupport(),
                      {{"CreerSurModele", "ANatureSupport"}}, RuzBase(), NaturesSupport(Base()));
}

}  // namespace calvane
