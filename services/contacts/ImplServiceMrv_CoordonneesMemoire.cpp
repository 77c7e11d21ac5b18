#include "services/contacts/ImplServiceMrv_CoordonneesMemoire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

TXiCoordonneesMemoire& Memoires(TBaseXi& ABase) {
  return TableDeBase<TXiCoordonneesMemoire>(ABase);
}

}  // namespace

void TServiceCoordonneesMemoire::CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = Memoires(Base()).Creer(ACoordonneesMemoire);
}

void TServiceCoordonneesMemoire::ModifierMemoireSurModele(
    uint32_t ANumeroCoordonneesMemoire, const TypeCoordonnees& ACoordonneesMemoire) {
  TypeCoordonnees coordonnees = ACoordonneesMemoire;
  ModifierArticleService(*this, Memoires(Base()), ANumeroCoordonneesMemoire, coordonnees, false);
}

void TServiceCoordonneesMemoire::ModifierVilleMemoire(uint32_t ANumeroCoordonneesMemoire,
                                                      uint32_t ANumeroVille) {
  ModifierChampService(
      *this, Memoires(Base()), ANumeroCoordonneesMemoire,
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroVille = ANumeroVille; }, true);
}

TRef<IResultat> TServiceCoordonneesMemoire::ModifierVilleTableauMemoire(
    const std::vector<uint32_t>& ATableauCoordonneesMemoire, uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCoordonneesMemoire, AOption, Memoires(Base()),
      [&](uint32_t ANumero) { ModifierVilleMemoire(ANumero, ANumeroVille); });
}

void TServiceCoordonneesMemoire::ModifierPaysMemoire(uint32_t ANumeroCoordonneesMemoire,
                                                     uint32_t ANumeroPays) {
  ModifierChampService(
      *this, Memoires(Base()), ANumeroCoordonneesMemoire,
      [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroPays = ANumeroPays; }, true);
}

TRef<IResultat> TServiceCoordonneesMemoire::ModifierPaysTableauMemoire(
    const std::vector<uint32_t>& ATableauCoordonneesMemoire, uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauCoordonneesMemoire, AOption, Memoires(Base()),
      [&](uint32_t ANumero) { ModifierPaysMemoire(ANumero, ANumeroPays); });
}

void TServiceCoordonneesMemoire::SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) {
  VerifierArticleSupprimable(*this, Memoires(Base()), ANumeroCoordonneesMemoire);
  Memoires(Base()).Supprimer(ANumeroCoordonneesMemoire);
}

TRef<IResultat> TServiceCoordonneesMemoire::SupprimerTableauMemoire(
    const std::vector<uint32_t>& ATableauCoordonneesMemoire, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCoordonneesMemoire, AOption, Memoires(Base()),
                                 [&](uint32_t ANumero) { SupprimerMemoire(ANumero); });
}

void TServiceCoordonneesMemoire::DeclarerProxies() {
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceCoordonneesMemoire::IID));
}

}  // namespace calvane
