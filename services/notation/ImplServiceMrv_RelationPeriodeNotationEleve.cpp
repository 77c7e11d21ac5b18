/*
 * Manages the rows that tie a pupil to a grading period, with a mention and a comment. Creation by
 * numbers checks the three referenced rows and then builds the link, while the Modifier methods
 * each replace a single field through a shared helper. Array removal passes through the single
 * removal. DeclarerProxies maps the number parameters to four different tables, so a new parameter
 * has to be declared against the table its number belongs to.
 */
#include "services/notation/ImplServiceMrv_RelationPeriodeNotationEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationPeriodeNotationEleve& TServiceRelationPeriodeNotationEleve::Liens() const {
  return TableDeBase<TXiRelationPeriodeNotationEleve>(Base());
}

// Takes the caller's record as it stands; the checks on pupil, period and mention are made in
// Creer only.
void TServiceRelationPeriodeNotationEleve::CreerSurModele(
    TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationPeriodeNotationEleve);
}

void TServiceRelationPeriodeNotationEleve::Creer(uint32_t ANumeroEleve,
                                                 uint32_t ANumeroPeriodeNotation,
                                                 uint32_t ANumeroMention, uint32_t& ANumeroCree) {
  // The three references are checked before the record is built, so the table receives the new
  // link only after all of them have been looked up.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, false);
  TableDeBase<TXiMention>(Base()).VerifierArticleExiste(ANumeroMention, false);
  // Starting from NouvelArticle leaves the fields not set below, such as Commentaire, at what the
  // table gives a new record.
  TypeRelationPeriodeNotationEleve lien = Liens().NouvelArticle();
  lien.NumeroEleve = ANumeroEleve;
  lien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  lien.NumeroMention = ANumeroMention;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(
    uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroPeriodeNotation) {
  // The new period is checked here because the helper below is given only the link table and the
  // lambda, and so is not told that the number refers to a period.
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, false);
  // The lambda touches one field. A link of pupil 12 to period 3 with mention 5, moved to period
  // 4, still has pupil 12 and mention 5.
  ModifierChampService(*this, Liens(), ANumeroRelationPeriodeNotationEleve,
                       [&](TypeRelationPeriodeNotationEleve& ALien) {
                         ALien.NumeroPeriodeNotation = ANumeroPeriodeNotation;
                       });
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(
    uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroMention) {
  // As for the period, the target row is checked before the link is edited.
  TableDeBase<TXiMention>(Base()).VerifierArticleExiste(ANumeroMention, false);
  ModifierChampService(
      *this, Liens(), ANumeroRelationPeriodeNotationEleve,
      [&](TypeRelationPeriodeNotationEleve& ALien) { ALien.NumeroMention = ANumeroMention; });
}

void TServiceRelationPeriodeNotationEleve::ModifierCommentaire(
    uint32_t ANumeroRelationPeriodeNotationEleve, const std::string& ACommentaire) {
  // The text refers to no other table, so no check comes before the edit. An empty string is
  // assigned like any other and replaces the former comment.
  ModifierChampService(
      *this, Liens(), ANumeroRelationPeriodeNotationEleve,
      [&](TypeRelationPeriodeNotationEleve& ALien) { ALien.Commentaire = ACommentaire; });
}

void TServiceRelationPeriodeNotationEleve::Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) {
  Liens().VerifierArticleExiste(ANumeroRelationPeriodeNotationEleve, false);
  Liens().Supprimer(ANumeroRelationPeriodeNotationEleve);
}

TRef<IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Each number handed over by the helper goes through Supprimer, which keeps its existence check.
  return SupprimerTableauService(ATableauRelations, AOption, Liens(),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationPeriodeNotationEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationPeriodeNotationEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* liens = &Liens();
  // The referenced tables are looked up as optional pointers here, whereas the link table is taken
  // by reference: it is the one the whole service works on.
  const TXiClientServeur_* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(Base());
  const TXiClientServeur_* mentions = TableDeBaseSiPresente<TXiMention>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ARelationPeriodeNotationEleve", RuzBase(),
                         liens);
  // Both creation methods return the new link's number under the same parameter name, so one loop
  // declares them.
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), liens);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               TableDeBaseSiPresente<TXiEleve>(Base()));
  for (const char* methode : {"Creer", "ModifierPeriodeNotation"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPeriodeNotation", RuzBase(),
                                 periodes);
  for (const char* methode : {"Creer", "ModifierMention"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMention", RuzBase(), mentions);
  for (const char* methode :
       {"ModifierPeriodeNotation", "ModifierMention", "ModifierCommentaire", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationPeriodeNotationEleve",
                                 RuzBase(), liens);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauRelations.Elements",
                               RuzBase(), liens);
}

}  // namespace calvane
