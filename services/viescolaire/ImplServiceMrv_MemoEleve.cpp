/*
 * Creates, changes, deletes and purges the memos of pupils. The setters of single fields pass
 * through ModifierParAuteur, which writes the field and the author together. Deletion runs the
 * common preparation for school-life events before removing the memo. The purge picks the old
 * memos from the current day and hands them to the array deletion. The only state held here is the
 * optional clock.
 */
#include "services/viescolaire/ImplServiceMrv_MemoEleve.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane {

namespace {

TXiMemoEleve& Memos(const TServiceBase& AService) {
  return TableDeBase<TXiMemoEleve>(AService.Base());
}

}  // namespace

void TServiceMemoEleve::Creer(TDateTime ADate, uint32_t ANumeroEleve, const std::string& AMemo,
                              TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
                              uint32_t& ANumeroCree) {
  // The publication to teachers is not a parameter of the creation: it keeps the value given by
  // NouvelArticle until ModifierPublication is called.
  TypeMemoEleve memo = Memos(*this).NouvelArticle();
  memo.Date = ADate;
  memo.NumeroEleve = ANumeroEleve;
  memo.Texte = AMemo;
  memo.GenreIndividu = AGenreIndividu;
  memo.NumeroIndividu = ANumeroIndividu;
  ANumeroCree = Memos(*this).Creer(memo);
}

void TServiceMemoEleve::Modifier(uint32_t ANumeroMemoEleve, TypeMemoEleve& AMemoEleve) {
  // The author is taken from the record received, not stamped as in the single-field setters, so
  // the caller must fill it in.
  ModifierArticleService(*this, Memos(*this), ANumeroMemoEleve, AMemoEleve, false);
}

// The template can be defined here and not in the header because the setters that use it are in
// this file.
template <class F>
void TServiceMemoEleve::ModifierParAuteur(uint32_t ANumeroMemoEleve,
                                          TypeGenreIndividuAuteur AGenreIndividu,
                                          uint32_t ANumeroIndividu, F&& AChangement) {
  // The author of a memo is the one who changed it last.
  ModifierChampService(
      *this, Memos(*this), ANumeroMemoEleve,
      [&](TypeMemoEleve& AMemo) {
        // The author is set after the change, so a change that touched those two fields would be
        // overridden. Both belong to the same write: the memo is never stored with a new text and
        // the former author.
        AChangement(AMemo);
        AMemo.GenreIndividu = AGenreIndividu;
        AMemo.NumeroIndividu = ANumeroIndividu;
      },
      true);
}

void TServiceMemoEleve::ModifierDate(uint32_t ANumeroMemoEleve, TDateTime ADate,
                                     TypeGenreIndividuAuteur AGenreIndividu,
                                     uint32_t ANumeroIndividu) {
  ModifierParAuteur(ANumeroMemoEleve, AGenreIndividu, ANumeroIndividu,
                    [&](TypeMemoEleve& AMemo) { AMemo.Date = ADate; });
}

void TServiceMemoEleve::ModifierTexte(uint32_t ANumeroMemoEleve, const std::string& ATexte,
                                      TypeGenreIndividuAuteur AGenreIndividu,
                                      uint32_t ANumeroIndividu) {
  ModifierParAuteur(ANumeroMemoEleve, AGenreIndividu, ANumeroIndividu,
                    [&](TypeMemoEleve& AMemo) { AMemo.Texte = ATexte; });
}

void TServiceMemoEleve::ModifierGenreIndividu(uint32_t ANumeroMemoEleve,
                                              TypeGenreIndividuAuteur AGenreIndividu,
                                              uint32_t ANumeroIndividu) {
  // The change does nothing, which leaves the author as the only thing written.
  ModifierParAuteur(ANumeroMemoEleve, AGenreIndividu, ANumeroIndividu, [](TypeMemoEleve&) {});
}

void TServiceMemoEleve::ModifierPublication(uint32_t ANumeroMemoEleve, bool APublicationEnseignant,
                                            TypeGenreIndividuAuteur AGenreIndividu,
                                            uint32_t ANumeroIndividu) {
  ModifierParAuteur(ANumeroMemoEleve, AGenreIndividu, ANumeroIndividu, [&](TypeMemoEleve& AMemo) {
    AMemo.PublicationEnseignant = APublicationEnseignant;
  });
}

void TServiceMemoEleve::Supprimer(uint32_t ANumeroMemoEleve) {
  // Comes before the transaction, so a memo that may not be deleted does not reach the preparation
  // of the event.
  VerifierArticleSupprimable(*this, Memos(*this), ANumeroMemoEleve);
  EnTransaction([&]() -> TRef<IResultat> {
    // Must run while the memo is still in the table, as it is given only the kind and the number
    // of the event.
    AvantSuppressionEvenementVS(*this, GEVS_MemoEleve, ANumeroMemoEleve);
    Memos(*this).Supprimer(ANumeroMemoEleve);
    return {};
  });
}

TRef<IResultat> TServiceMemoEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMemosEleves, TypeOptionOperationTableau AOption) {
  // The array as a whole is placed in a transaction only when the option calls for it; each
  // Supprimer opens its own in either case.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauMemosEleves, AOption, Memos(*this),
                                   [&](uint32_t AMemo) { Supprimer(AMemo); });
  });
}

void TServiceMemoEleve::SupprimerTousLesMemosEleveDePlusDUnAn() {
  // An empty std::function tests false, and calling it would throw, hence the test before the
  // call.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // Rounding down drops the time of day: 45000.75 becomes 45000, so the purge selects the same
  // memos at whatever hour of the day it runs.
  const TypeEnsembleCardinal anciens = Memos(*this).MemosDePlusDUnAn(std::floor(maintenant));
  // With no old memo the array deletion is not called. The option to continue on error keeps one
  // memo that cannot be deleted from holding back the others.
  if (anciens.Count() != 0) SupprimerTableau(anciens.Items(), OOT_ContinuerSiErreur);
}

void TServiceMemoEleve::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroCree", "MemoEleve"},
      {"Modifier", "ANumeroMemoEleve", "MemoEleve"},
      {"ModifierDate", "ANumeroMemoEleve", "MemoEleve"},
      {"ModifierTexte", "ANumeroMemoEleve", "MemoEleve"},
      {"ModifierGenreIndividu", "ANumeroMemoEleve", "MemoEleve"},
      {"ModifierPublication", "ANumeroMemoEleve", "MemoEleve"},
      {"Supprimer", "ANumeroMemoEleve", "MemoEleve"},
      {"SupprimerTableau", "ATableauMemosEleves.Elements", "MemoEleve"}};
  // An author's number has no meaning without its kind, because the same number can exist in
  // several tables. Each row therefore also names the parameter that carries the kind.
  static const std::vector<TNumeroArticleParametre> auteurs = [] {
    std::vector<TNumeroArticleParametre> liste;
    for (const char* methode :
         {"Creer", "ModifierDate", "ModifierTexte", "ModifierGenreIndividu", "ModifierPublication"})
      liste.push_back({methode, "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMemoEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The table of pupils may be absent from the base, in which case its entry is a null pointer;
  // the table of memos is required.
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"MemoEleve", &Memos(*this)}, {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())}});
  // The table is chosen from the kind received with the call, so these rows cannot go in the fixed
  // list above.
  DeclarerNumerosArticlesSelonGenre(description, auteurs, RuzBase(), "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(Base()));
  // Modifier receives a whole memo besides its number, and that parameter is declared separately.
  DeclarerArticleService(description, "Modifier", "AMemoEleve", RuzBase(), &Memos(*this));
}

}  // namespace calvane
