/*
 * Creates, renames and deletes the rows of the appointment table that teachers refer to by number.
 * Creation and renaming touch this table alone, whereas deletion also goes through the teacher
 * service to reset the teachers that use the row. DeclarerProxies gives the invocation layer the
 * table behind each number parameter.
 */
#include "services/referentiels/ImplServiceMrv_ModaliteAffectation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiModaliteAffectation& LignesAffectation(TBaseXi& ABase) {
  return TableDeBase<TXiModaliteAffectation>(ABase);
}

}  // namespace

void TServiceModaliteAffectation::CreerSurModele(TypeModaliteAffectation& AModaliteAffectation,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = LignesAffectation(Base()).Creer(AModaliteAffectation);
}

// The label is the one field set here; the rest comes from NouvelArticle. ANumeroCree is assigned
// from the table's Creer, so it holds no new number if that call throws.
void TServiceModaliteAffectation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TXiModaliteAffectation& lignes = LignesAffectation(Base());
  TypeModaliteAffectation ligne = lignes.NouvelArticle();
  ligne.Libelle = ALibelle;
  ANumeroCree = lignes.Creer(ligne);
}

void TServiceModaliteAffectation::ModifierLibelle(uint32_t ANumeroModaliteAffectation,
                                                  const std::string& ALibelle) {
  ModifierChampService(
      *this, LignesAffectation(Base()), ANumeroModaliteAffectation,
      [&](TypeModaliteAffectation& ALigne) { ALigne.Libelle = ALibelle; }, true);
}

void TServiceModaliteAffectation::Supprimer(uint32_t ANumeroModaliteAffectation) {
  // The lambda is the part of the deletion that concerns other tables; SupprimerArticleService
  // deals with the row itself.
  SupprimerArticleService(*this, LignesAffectation(Base()), ANumeroModaliteAffectation, [&] {
    const std::vector<uint32_t> professeurs =
        LignesDuChamp<TXiProfesseur, &TypeProfesseur::NumeroModaliteAffectation>(
            Base(), ANumeroModaliteAffectation);
    // Teachers are set to 0, meaning no appointment. Example: if teachers 4 and 9 carry number 3,
    // deleting 3 sends both in one call with the value 0. OOT_AnnulerSiErreur is passed because a
    // teacher left on the old number would refer to a deleted row.
    if (!professeurs.empty())
      ServiceDe<IServiceProfesseur>(*this)->ModifierModaliteAffectationTableau(professeurs, 0,
                                                                               OOT_AnnulerSiErreur);
  });
}

void TServiceModaliteAffectation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceModaliteAffectation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // ANumeroCree is listed although it is an output, so numbers handed back are described like
  // those received.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ModaliteAffectation"},
      {"Creer", "ANumeroCree", "ModaliteAffectation"},
      {"ModifierLibelle", "ANumeroModaliteAffectation", "ModaliteAffectation"},
      {"Supprimer", "ANumeroModaliteAffectation", "ModaliteAffectation"},
  };
  // The key must be spelled as in the entries above, which name it as text.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"ModaliteAffectation", &LignesAffectation(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AModaliteAffectation", RuzBase(),
                         &LignesAffectation(Base()));
}

}  // namespace calvane
