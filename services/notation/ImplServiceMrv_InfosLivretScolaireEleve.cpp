/*
 * Keeps the school report book entries, each tying a pupil and a level to the head's opinion and a
 * comment. Creation fills a row with all four values, after which the opinion and the comment can
 * be changed separately, while no method here moves an entry to another pupil or level. The list
 * methods repeat the single ones row by row, so a list follows the same path as a lone entry. The
 * proxy declaration ties the numbers in the calls to the tables of entries, pupils, levels and
 * opinions.
 */
#include "services/notation/ImplServiceMrv_InfosLivretScolaireEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiInfosLivretScolaireEleve& TServiceInfosLivretScolaireEleve::Infos() const {
  return TableDeBase<TXiInfosLivretScolaireEleve>(Base());
}

void TServiceInfosLivretScolaireEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroNiveau,
                                             uint32_t ANumeroAvisChefDEtablissement,
                                             const std::string& ACommentaire,
                                             uint32_t& ANumeroCree) {
  // The new row comes from the table, so fields not set here keep the values it gives them. The
  // number is handed back once the row has been accepted.
  TypeInfosLivretScolaireEleve infos = Infos().NouvelArticle();
  infos.NumeroEleve = ANumeroEleve;
  infos.NumeroNiveau = ANumeroNiveau;
  infos.NumeroAvisChefDetablissement = ANumeroAvisChefDEtablissement;
  infos.Commentaire = ACommentaire;
  ANumeroCree = Infos().Creer(infos);
}

void TServiceInfosLivretScolaireEleve::ModifierAvisChefDEtablissement(
    uint32_t ANumeroInfosLivretScolaireEleve, uint32_t ANumeroAvisChefDEtablissement) {
  // The helper is given a lambda that touches the opinion alone, so the comment, pupil and level
  // of the entry are left as they stand.
  ModifierChampService(
      *this, Infos(), ANumeroInfosLivretScolaireEleve,
      [&](TypeInfosLivretScolaireEleve& AInfos) {
        AInfos.NumeroAvisChefDetablissement = ANumeroAvisChefDEtablissement;
      },
      true);
}

TRef<IResultat> TServiceInfosLivretScolaireEleve::ModifierAvisChefDEtablissementTableau(
    const std::vector<uint32_t>& ATableauInfosLivretScolaireEleve,
    uint32_t ANumeroAvisChefDEtablissement, TypeOptionOperationTableau AOption) {
  // The transaction depends on the option: when an error must cancel the whole list, the changes
  // already made have to be undone together. With entries 4, 5 and 6 and a failure on 5, the
  // change to 4 is then taken back.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ATableauInfosLivretScolaireEleve, AOption, Infos(), [&](uint32_t AInfos) {
          // Calling the single method keeps one place where the opinion is written, whichever way
          // the change arrives.
          ModifierAvisChefDEtablissement(AInfos, ANumeroAvisChefDEtablissement);
        });
  });
}

void TServiceInfosLivretScolaireEleve::ModifierCommentaire(uint32_t ANumeroInfosLivretScolaireEleve,
                                                           const std::string& ACommentaire) {
  // The text replaces the former comment whole; nothing is appended, and an empty string clears
  // it.
  ModifierChampService(
      *this, Infos(), ANumeroInfosLivretScolaireEleve,
      [&](TypeInfosLivretScolaireEleve& AInfos) { AInfos.Commentaire = ACommentaire; }, true);
}

void TServiceInfosLivretScolaireEleve::Supprimer(uint32_t ANumeroInfosLivretScolaireEleve) {
  // The check comes before the deletion, so a refused entry stays in the table.
  VerifierArticleSupprimable(*this, Infos(), ANumeroInfosLivretScolaireEleve);
  Infos().Supprimer(ANumeroInfosLivretScolaireEleve);
}

TRef<IResultat> TServiceInfosLivretScolaireEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInfosLivretScolaireEleve,
    TypeOptionOperationTableau AOption) {
  // Entries of a list pass through Supprimer, and so through its check, one after the other.
  return SupprimerTableauService(ATableauInfosLivretScolaireEleve, AOption, Infos(),
                                 [&](uint32_t AInfos) { Supprimer(AInfos); });
}

void TServiceInfosLivretScolaireEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInfosLivretScolaireEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* infos = &Infos();
  // The opinions' table is fetched once because three methods below take an opinion number.
  const TXiClientServeur_* avis = &TableDeBase<TXiAvisChefDEtablissement>(Base());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroNiveau", RuzBase(),
                               &TableDeBase<TXiNiveau>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), infos);
  for (const char* methode :
       {"Creer", "ModifierAvisChefDEtablissement", "ModifierAvisChefDEtablissementTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAvisChefDEtablissement", RuzBase(),
                                 avis);
  for (const char* methode : {"ModifierAvisChefDEtablissement", "ModifierCommentaire", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroInfosLivretScolaireEleve", RuzBase(),
                                 infos);
  // List parameters are declared through their Elements, so the numbers inside the list are tied
  // to the table, not the list itself.
  for (const char* methode : {"ModifierAvisChefDEtablissementTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauInfosLivretScolaireEleve.Elements",
                                 RuzBase(), infos);
}

}  // namespace calvane
