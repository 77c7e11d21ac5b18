/*
 * Creates, renames and deletes the kinds of service that teachers refer to by number. A deletion
 * first finds the teachers using the row and has the teacher service reset them, while the other
 * operations stay within this one table. The number parameters are declared by name to the
 * invocation layer.
 */
#include "services/referentiels/ImplServiceMrv_ModaliteService.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiModaliteService& LignesService(TBaseXi& ABase) {
  return TableDeBase<TXiModaliteService>(ABase);
}

}  // namespace

void TServiceModaliteService::CreerSurModele(TypeModaliteService& AModaliteService,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = LignesService(Base()).Creer(AModaliteService);
}

// Fills a row obtained from NouvelArticle instead of a bare structure, so that fields other than
// the label start with the table's own values.
void TServiceModaliteService::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TXiModaliteService& lignes = LignesService(Base());
  TypeModaliteService ligne = lignes.NouvelArticle();
  ligne.Libelle = ALibelle;
  ANumeroCree = lignes.Creer(ligne);
}

void TServiceModaliteService::ModifierLibelle(uint32_t ANumeroModaliteService,
                                              const std::string& ALibelle) {
  // The closing true is an option of ModifierChampService that not all callers set; keep it when
  // adapting this call.
  ModifierChampService(
      *this, LignesService(Base()), ANumeroModaliteService,
      [&](TypeModaliteService& ALigne) { ALigne.Libelle = ALibelle; }, true);
}

void TServiceModaliteService::Supprimer(uint32_t ANumeroModaliteService) {
  SupprimerArticleService(*this, LignesService(Base()), ANumeroModaliteService, [&] {
    // Searches the teachers by the field NumeroModaliteService; the appointment is a separate
    // field and is left alone.
    const std::vector<uint32_t> professeurs =
        LignesDuChamp<TXiProfesseur, &TypeProfesseur::NumeroModaliteService>(
            Base(), ANumeroModaliteService);
    // Example: with teachers 2 and 5 on kind 8, deleting 8 gives both the value 0 in one call. If
    // no teacher uses it, the teacher service is not requested at all.
    if (!professeurs.empty())
      ServiceDe<IServiceProfesseur>(*this)->ModifierModaliteServiceTableau(professeurs, 0,
                                                                           OOT_AnnulerSiErreur);
  });
}

void TServiceModaliteService::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModaliteService>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Built once, at the first call, and then shared by the instances, which is possible because it
  // holds names and no table pointer.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ModaliteService"},
      {"Creer", "ANumeroCree", "ModaliteService"},
      {"ModifierLibelle", "ANumeroModaliteService", "ModaliteService"},
      {"Supprimer", "ANumeroModaliteService", "ModaliteService"},
  };
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"ModaliteService", &LignesService(Base())}});
  // CreerSurModele takes a whole row and not just numbers, so its parameter is declared separately
  // with the table that describes it.
  DeclarerArticleService(description, "CreerSurModele", "AModaliteService", RuzBase(),
                         &LignesService(Base()));
}

}  // namespace calvane
