/*
 * Creates, changes and deletes the visas put on homework-book entries, working on the table that
 * Visas fetches from the base. A visa is created either from a filled article or from separate
 * values. The list methods hold no logic of their own: they run the matching single method for the
 * numbers they are given, so a change to a single method also changes its list form.
 * DeclarerProxies describes the number parameters to the invocation proxy.
 */
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiVisaCahierDeTexte& TServiceVisaCahierDeTexte::Visas() const {
  return TableDeBase<TXiVisaCahierDeTexte>(Base());
}

// The caller's article goes to the table as it stands, so fields that Creer leaves at their
// initial value, such as the comment, can be set from the start.
void TServiceVisaCahierDeTexte::CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Visas().Creer(AVisaCahierDeTexte);
}

void TServiceVisaCahierDeTexte::Creer(uint32_t ANumeroCahierDeTexte,
                                      TypeGenreIndividuAuteur AGenreIndividu,
                                      uint32_t ANumeroIndividu, TDateTime ADateVisa,
                                      uint32_t& ANumeroCree) {
  // The comment is not among the parameters, so it keeps what NouvelArticle gave it until
  // ModifierCommentaire is called.
  TypeVisaCahierDeTexte visa = Visas().NouvelArticle();
  visa.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  visa.GenreIndividu = AGenreIndividu;
  // The number alone does not identify the author: it is stored together with GenreIndividu, and
  // the two must be read as a pair.
  visa.NumeroIndividu = ANumeroIndividu;
  visa.DateVisa = ADateVisa;
  ANumeroCree = Visas().Creer(visa);
}

void TServiceVisaCahierDeTexte::ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte,
                                                 TDateTime ADateVisa) {
  ModifierChampService(
      *this, Visas(), ANumeroVisaCahierDeTexte,
      [&](TypeVisaCahierDeTexte& AVisa) { AVisa.DateVisa = ADateVisa; }, true);
}

TRef<IResultat> TServiceVisaCahierDeTexte::ModifierDateVisaTableau(
    const std::vector<uint32_t>& ATableauVisasCahierDeTexte, TDateTime ADateVisa,
    TypeOptionOperationTableau AOption) {
  // ADateVisa is captured by reference, so the visas in the list all receive the same date.
  return ModifierTableauService(ATableauVisasCahierDeTexte, AOption, Visas(),
                                [&](uint32_t ANumero) { ModifierDateVisa(ANumero, ADateVisa); });
}

void TServiceVisaCahierDeTexte::ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte,
                                                    const std::string& ACommentaire) {
  ModifierChampService(
      *this, Visas(), ANumeroVisaCahierDeTexte,
      [&](TypeVisaCahierDeTexte& AVisa) { AVisa.Commentaire = ACommentaire; }, true);
}

TRef<IResultat> TServiceVisaCahierDeTexte::ModifierCommentaireTableau(
    const std::vector<uint32_t>& ATableauVisasCahierDeTexte, const std::string& ACommentaire,
    TypeOptionOperationTableau AOption) {
  // One comment text serves the whole list and replaces what the visas held before.
  return ModifierTableauService(
      ATableauVisasCahierDeTexte, AOption, Visas(),
      [&](uint32_t ANumero) { ModifierCommentaire(ANumero, ACommentaire); });
}

void TServiceVisaCahierDeTexte::Supprimer(uint32_t ANumeroVisaCahierDeTexte) {
  // The check is given the service as well as the table, and it must come before the deletion,
  // which follows without a further test.
  VerifierArticleSupprimable(*this, Visas(), ANumeroVisaCahierDeTexte);
  Visas().Supprimer(ANumeroVisaCahierDeTexte);
}

TRef<IResultat> TServiceVisaCahierDeTexte::SupprimerTableau(
    const std::vector<uint32_t>& ATableauVisasCahierDeTexte, TypeOptionOperationTableau AOption) {
  // Calling Supprimer rather than the table keeps the deletability check for the numbers in a
  // list.
  return SupprimerTableauService(ATableauVisasCahierDeTexte, AOption, Visas(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceVisaCahierDeTexte::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceVisaCahierDeTexte>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Visas());
  for (const char* methode : {"ModifierDateVisa", "ModifierCommentaire", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroVisaCahierDeTexte", RuzBase(),
                                 &Visas());
  // The list methods name their parameter with the suffix .Elements, unlike the single ones; the
  // strings must follow the interface's spelling.
  for (const char* methode :
       {"ModifierDateVisaTableau", "ModifierCommentaireTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauVisasCahierDeTexte.Elements",
                                 RuzBase(), &Visas());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCahierDeTexte", RuzBase(),
                               TableDeBaseSiPresente<TXiCahierDeTexte>(Base()));
  // CreerSurModele takes a whole article, so it is declared as such and not as a number.
  DeclarerArticleService(description, "CreerSurModele", "AVisaCahierDeTexte", RuzBase(), &Visas());
}

}  // namespace calvane
