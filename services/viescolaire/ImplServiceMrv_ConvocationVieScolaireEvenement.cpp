/*
 * Manages the links between a convocation and the events that caused it, each link being a row
 * with its own number. Creation and modification take a whole record; deletion works by link
 * number and touches neither the convocation nor the event. The array deletion wraps the single
 * one in one transaction, and it is the one the convocation service calls when it deletes a
 * convocation.
 */
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaireEvenement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiConvocationVieScolaireEvenement& LiensConvocation(const TServiceBase& AService) {
  return TableDeBase<TXiConvocationVieScolaireEvenement>(AService.Base());
}

}  // namespace

void TServiceConvocationVieScolaireEvenement::CreerEvenementVSSurModele(
    TypeConvocationVieScolaireEvenement& AEvenementConvocationVS, uint32_t& ANumeroCree) {
  // Reset before the transaction, so that after a failure the caller reads 0 and not a number left
  // from an earlier call.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = LiensConvocation(*this).Creer(AEvenementConvocationVS);
    return {};
  });
}

void TServiceConvocationVieScolaireEvenement::ModifierEvenementVSSurModele(
    uint32_t ANumeroConvocationVieScolaireEvenement,
    const TypeConvocationVieScolaireEvenement& AEvenementConvocationVS) {
  // A copy, because the helper takes a record it may change and the caller's is const.
  TypeConvocationVieScolaireEvenement lien = AEvenementConvocationVS;
  ModifierArticleService(*this, LiensConvocation(*this), ANumeroConvocationVieScolaireEvenement,
                         lien, false);
}

void TServiceConvocationVieScolaireEvenement::SupprimerEvenementVS(
    uint32_t ANumeroConvocationVieScolaireEvenement) {
  // No accompanying deletions are passed, unlike for a convocation: the link row is all there is
  // to remove.
  SupprimerArticleService(*this, LiensConvocation(*this), ANumeroConvocationVieScolaireEvenement);
}

TRef<IResultat> TServiceConvocationVieScolaireEvenement::SupprimerTableauEvenementVS(
    const std::vector<uint32_t>& ATableauEvenementsConvocationVS,
    TypeOptionOperationTableau AOption) {
  // One transaction whatever AOption, committed once at the end: a convocation and its links
  // are never committed apart.
  return EnUneTransaction(*this, [&] {
    // AOption governs how a failing link is treated. When the convocation service calls with links
    // 4 and 9 and OOT_AnnulerSiErreur, a failure on 9 is meant to keep 4 as well.
    return SupprimerTableauService(ATableauEvenementsConvocationVS, AOption,
                                   LiensConvocation(*this),
                                   [&](uint32_t ALien) { SupprimerEvenementVS(ALien); });
  });
}

void TServiceConvocationVieScolaireEvenement::DeclarerProxies() {
  // All the numbers here are link numbers, the array's items included; none is the number of a
  // convocation or of an event.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerEvenementVSSurModele", "ANumeroCree", "ConvocationVieScolaireEvenement"},
      {"ModifierEvenementVSSurModele", "ANumeroConvocationVieScolaireEvenement",
       "ConvocationVieScolaireEvenement"},
      {"SupprimerEvenementVS", "ANumeroConvocationVieScolaireEvenement",
       "ConvocationVieScolaireEvenement"},
      {"SupprimerTableauEvenementVS", "ATableauEvenementsConvocationVS.Elements",
       "ConvocationVieScolaireEvenement"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceConvocationVieScolaireEvenement>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The number of the link is resolved through this single table, found by the kind that closes
  // each row above.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"ConvocationVieScolaireEvenement", &LiensConvocation(*this)}});
  // The record's convocation travels as an Ident, as its number does.
  for (const std::string_view methode :
       {"CreerEvenementVSSurModele", "ModifierEvenementVSSurModele"})
    DeclarerArticleService(description, methode, "AEvenementConvocationVS", RuzBase(),
                           &LiensConvocation(*this));
}

}  // namespace calvane
