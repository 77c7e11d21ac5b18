/*
 * Manages the school-life convocations, singly or by arrays. The array forms run the single
 * operations inside one transaction, and SupprimerVS also removes the links to the causing events,
 * through their own service, and the convocation's elements in the school-life files. The record
 * passed for a modification is copied first, so the caller's stays as it was. DeclarerProxies
 * publishes the interface with its number and record parameters.
 */
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane {

namespace {

TXiConvocationVieScolaire& Convocations(const TServiceBase& AService) {
  return TableDeBase<TXiConvocationVieScolaire>(AService.Base());
}

}  // namespace

void TServiceConvocationVieScolaire::CreerVSSurModele(TypeConvocationVieScolaire& AConvocationVS,
                                                      uint32_t& ANumeroCree) {
  // Cleared first, so that a creation that throws does not leave the caller with an old number
  // that looks like a new row.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Convocations(*this).Creer(AConvocationVS);
    return {};
  });
}

void TServiceConvocationVieScolaire::ModifierVSSurModele(
    uint32_t ANumeroConvocationVieScolaire, const TypeConvocationVieScolaire& AConvocationVS) {
  // The helper needs a record it may change, while the parameter is const; whatever it writes goes
  // to this copy and is not seen by the caller.
  TypeConvocationVieScolaire convocation = AConvocationVS;
  ModifierArticleService(*this, Convocations(*this), ANumeroConvocationVieScolaire, convocation,
                         false);
}

void TServiceConvocationVieScolaire::ModifierReglerVS(uint32_t ANumeroConvocationVieScolaire,
                                                      bool ARegler) {
  // Only the settled mark changes; ARegler false makes the convocation unsettled again.
  ModifierChampService(
      *this, Convocations(*this), ANumeroConvocationVieScolaire,
      [&](TypeConvocationVieScolaire& AConvocation) { AConvocation.EstReglee = ARegler; });
}

TRef<IResultat> TServiceConvocationVieScolaire::ModifierTableauReglerVS(
    const std::vector<uint32_t>& ATableauConvocationVS, bool ARegler,
    TypeOptionOperationTableau AOption) {
  // One transaction whatever AOption, committed once at the end, as the convocations' other
  // array forms.
  return EnUneTransaction(*this, [&] {
    // AOption still tells the helper what to do when one number fails; it does not decide how the
    // commits are split.
    return ModifierTableauService(
        ATableauConvocationVS, AOption, Convocations(*this),
        [&](uint32_t AConvocation) { ModifierReglerVS(AConvocation, ARegler); });
  });
}

void TServiceConvocationVieScolaire::SupprimerVS(uint32_t ANumeroConvocationVieScolaire) {
  // The lambda holds what must go along with the row. It is handed to the helper instead of being
  // run beforehand, so that the helper governs the whole deletion.
  SupprimerArticleService(*this, Convocations(*this), ANumeroConvocationVieScolaire, [&] {
    // Despite the method's name these are the numbers of link rows, not of events: they are handed
    // to a service that deletes links by their own number. They are held in a local list, so
    // deleting the links does not disturb the walk.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiConvocationVieScolaireEvenement>(Base()).EvenementsDeConvocation(
            ANumeroConvocationVieScolaire);
    // A convocation without a cause has no links, and the other service is then not called. The
    // option is fixed here, whatever the caller of the array form chose: a convocation must not go
    // while some of its links stay.
    if (!liens.empty())
      ServiceDe<IServiceConvocationVieScolaireEvenement>(*this)->SupprimerTableauEvenementVS(
          liens, OOT_AnnulerSiErreur);
    // GE_ConvocationVS tells a convocation from a communication or another event that bears the
    // same number.
    SupprimerElementsDossierDEvenement(*this, GE_ConvocationVS, ANumeroConvocationVieScolaire);
  });
}

TRef<IResultat> TServiceConvocationVieScolaire::SupprimerTableauVS(
    const std::vector<uint32_t>& ATableauConvocationVS, TypeOptionOperationTableau AOption) {
  // One transaction whatever AOption, committed once at the end: a convocation and its links
  // are never committed apart.
  return EnUneTransaction(*this, [&] {
    // SupprimerVS runs inside the transaction opened above, so its own steps are committed with
    // the rest of the array. Calling the table directly would leave links and file elements
    // behind.
    return SupprimerTableauService(ATableauConvocationVS, AOption, Convocations(*this),
                                   [&](uint32_t AConvocation) { SupprimerVS(AConvocation); });
  });
}

void TServiceConvocationVieScolaire::DeclarerProxies() {
  // One row per number parameter, created numbers included. A method added to the interface with a
  // convocation number needs its row here, under the exact names of the method and parameter.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerVSSurModele", "ANumeroCree", "ConvocationVieScolaire"},
      {"ModifierVSSurModele", "ANumeroConvocationVieScolaire", "ConvocationVieScolaire"},
      {"ModifierReglerVS", "ANumeroConvocationVieScolaire", "ConvocationVieScolaire"},
      {"ModifierTableauReglerVS", "ATableauConvocationVS.Elements", "ConvocationVieScolaire"},
      {"SupprimerVS", "ANumeroConvocationVieScolaire", "ConvocationVieScolaire"},
      {"SupprimerTableauVS", "ATableauConvocationVS.Elements", "ConvocationVieScolaire"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceConvocationVieScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The key is the kind named in the rows above; the two must stay identical for a row to find its
  // table.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"ConvocationVieScolaire", &Convocations(*this)}});
  // The record's pupil, file object and person travel as Idents, as its number does.
  for (const std::string_view methode : {"CreerVSSurModele", "ModifierVSSurModele"})
    DeclarerArticleService(description, methode, "AConvocationVS", RuzBase(), &Convocations(*this));
}

}  // namespace calvane
