/*
 * Maintains the national modalities and carries them over into the school's own. The import
 * creates or links a school modality for each national one through the school modality service,
 * marks the national rows as processed, then lets that service reconcile what remains. Deletion
 * goes the other way: school modalities lose their link and the national services using the row
 * are deleted before the row itself. The array methods apply the one-row methods to each number.
 */
#include "services/referentiels/ImplServiceMrv_ModaliteGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/interfaces/modalites/ServiceModalite.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiModaliteGEP& NationalesDeBase(TBaseXi& ABase) {
  return TableDeBase<TXiModaliteGEP>(ABase);
}

}  // namespace

void TServiceModaliteGEP::CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) {
  ANumeroCree = NationalesDeBase(Base()).Creer(AModaliteGEP);
}

void TServiceModaliteGEP::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  TXiModaliteGEP& nationales = NationalesDeBase(Base());
  TypeModaliteGEP nationale = nationales.NouvelArticle();
  nationale.Code = ACode;
  ANumeroCree = nationales.Creer(nationale);
}

// The mark has an effect elsewhere: TraiterCorrespondances leaves marked rows out of its second
// pass, the one that creates missing school modalities.
void TServiceModaliteGEP::ModifierTraite(uint32_t ANumeroModaliteGEP, bool ATraite) {
  ModifierChampService(*this, NationalesDeBase(Base()), ANumeroModaliteGEP,
                       [&](TypeModaliteGEP& ANationale) { ANationale.Traite = ATraite; });
}

TRef<IResultat> TServiceModaliteGEP::ModifierTraiteTableau(
    const std::vector<uint32_t>& ATableauModalitesGEP, bool ATraite,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauModalitesGEP, AOption, NationalesDeBase(Base()),
                                [&](uint32_t ANationale) { ModifierTraite(ANationale, ATraite); });
}

void TServiceModaliteGEP::ModifierCoEns(uint32_t ANumeroModaliteGEP, bool ACoEns) {
  ModifierChampService(*this, NationalesDeBase(Base()), ANumeroModaliteGEP,
                       [&](TypeModaliteGEP& ANationale) { ANationale.CoEns = ACoEns; });
}

void TServiceModaliteGEP::TransfererVersZav() {
  // One transaction covers the whole import, including the calls to the school modality service
  // and its final reconciliation.
  EnTransaction([&]() -> TRef<IResultat> {
    TBaseXi& base = Base();
    TXiModalite& modalites = TableDeBase<TXiModalite>(base);
    TXiModaliteGEP& nationales = NationalesDeBase(base);
    const TRef<IServiceModalite> service = ServiceDe<IServiceModalite>(*this);
    uint32_t cree = 0;
    // Ensures there is a school modality with the empty code, without a national link, before any
    // national row is read. Its number, put in cree, is not used afterwards.
    if (modalites.ModaliteDeCode("") == 0) service->Creer(0, OCMod_Vide, "", "", cree);
    std::vector<uint32_t> traitees;
    for (const uint32_t nationale : nationales.ListeNumeros()) {
      if (!nationales.ArticleExiste(nationale)) continue;
      // A copy of the code, so it does not depend on the national row during the service calls
      // below.
      const std::string code = nationales.Donnees(nationale).Code;
      if (code != "CG") {
        // Example: for a national "TP", an existing school "TP" is linked to it, whatever its
        // former link; otherwise a new one is created, already linked and with an empty label.
        if (const uint32_t modalite = modalites.ModaliteDeCode(code); modalite != 0) {
          service->ModifierModaliteGEP(modalite, nationale);
        } else {
          service->Creer(nationale, OCMod_Utilisateur, code, "", cree);
        }
      } else {
        // Never a second "CG": the table's own, or the predefined row, or a new one.
        uint32_t cg = modalites.ModaliteCG();
        // A number that is not 0 may still lead to no row, so existence is tested too before the
        // predefined row is searched.
        if (cg == 0 || !modalites.ArticleExiste(cg))
          cg = modalites.ModalitePredefinie(OCMod_Pre_CG);
        // Created with link 0, since the three ways of finding the row meet in the linking step
        // below.
        if (cg == 0) service->Creer(0, OCMod_Pre_CG, "CG", "", cg);
        modalites.VerifierArticleExiste(cg, false);
        service->ModifierModaliteGEP(cg, nationale);
      }
      traitees.push_back(nationale);
    }
    // Has to precede the reconciliation: rows marked here are skipped by its second pass. Its
    // first pass still runs over the school modalities and gives those with an unknown code the
    // national "CG".
    if (!traitees.empty()) ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
    service->TraiterCorrespondances();
    return {};
  });
}

void TServiceModaliteGEP::Supprimer(uint32_t ANumeroModaliteGEP) {
  TBaseXi& base = Base();
  NationalesDeBase(base).VerifierArticleExiste(ANumeroModaliteGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> modalites =
        TableDeBase<TXiModalite>(base).ModalitesDeModaliteGEP(ANumeroModaliteGEP);
    // The school modalities survive with link 0; it is their service that changes them, so its
    // checks apply.
    if (!modalites.empty())
      ServiceDe<IServiceModalite>(*this)->ModifierModaliteGEPTableau(modalites, 0,
                                                                     OOT_AnnulerSiErreur);
    // NumeroModalite in TypeServiceGEP is compared with the national number, not with a school
    // modality's. Unlike the school modalities, these rows are deleted, not detached.
    SupprimerEnTableau<IServiceServiceGEP>(
        *this,
        LignesDuChamp<TXiServiceGEP, &TypeServiceGEP::NumeroModalite>(base, ANumeroModaliteGEP));
    NationalesDeBase(base).Supprimer(ANumeroModaliteGEP);
    return {};
  });
}

TRef<IResultat> TServiceModaliteGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauModalitesGEP, TypeOptionOperationTableau AOption) {
  // Each number gets the full cascade of Supprimer, with its own call to EnTransaction.
  return SupprimerTableauService(ATableauModalitesGEP, AOption, NationalesDeBase(Base()),
                                 [&](uint32_t ANationale) { Supprimer(ANationale); });
}

void TServiceModaliteGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModaliteGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ModaliteGEP"},
      {"Creer", "ANumeroCree", "ModaliteGEP"},
      {"ModifierTraite", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"ModifierTraiteTableau", "ATableauModalitesGEP.Elements", "ModaliteGEP"},
      {"ModifierCoEns", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"Supprimer", "ANumeroModaliteGEP", "ModaliteGEP"},
      {"SupprimerTableau", "ATableauModalitesGEP.Elements", "ModaliteGEP"},
  };
  // A single table serves all the entries, since each number exchanged by these methods is a
  // national modality.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"ModaliteGEP", &NationalesDeBase(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AModaliteGEP", RuzBase(),
                         &NationalesDeBase(Base()));
}

}  // namespace calvane
