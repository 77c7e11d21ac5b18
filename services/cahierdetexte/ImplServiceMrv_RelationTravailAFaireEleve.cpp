/*
 * Creates, dates and deletes the rows that tie a pupil to a piece of homework, working on the link
 * table that Liens fetches from the base. The list deletion runs the single Supprimer for its
 * numbers, so both share one check. DeclarerProxies then describes to the invocation proxy which
 * parameters carry article numbers, and of which table.
 */
#include "services/cahierdetexte/ImplServiceMrv_RelationTravailAFaireEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// The table is looked up in the base at each call, so the service keeps no pointer to it.
TXiRelationTravailAFaireEleve& TServiceRelationTravailAFaireEleve::Liens() const {
  return TableDeBase<TXiRelationTravailAFaireEleve>(Base());
}

void TServiceRelationTravailAFaireEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire,
                                               TDateTime ADateRealisation, uint32_t& ANumeroCree) {
  // Both ends of the link are checked before the row is built, so a wrong pupil or homework number
  // is met before anything is written.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiTravailAFaire>(Base()).VerifierArticleExiste(ANumeroTravailAFaire, false);
  // Starting from the table's own new article leaves the fields not set below as NouvelArticle
  // gave them.
  TypeRelationTravailAFaireEleve lien = Liens().NouvelArticle();
  lien.NumeroEleve = ANumeroEleve;
  lien.NumeroTravailAFaire = ANumeroTravailAFaire;
  lien.DateRealisation = ADateRealisation;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationTravailAFaireEleve::ModifierDateRealisation(
    uint32_t ANumeroRelationTravailAFaireEleve, TDateTime ADateRealisation) {
  // The lambda touches the date alone; the pupil and the homework of a link stay as they were
  // created.
  ModifierChampService(
      *this, Liens(), ANumeroRelationTravailAFaireEleve,
      [&](TypeRelationTravailAFaireEleve& ALien) { ALien.DateRealisation = ADateRealisation; });
}

void TServiceRelationTravailAFaireEleve::Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) {
  Liens().VerifierArticleExiste(ANumeroRelationTravailAFaireEleve, false);
  Liens().Supprimer(ANumeroRelationTravailAFaireEleve);
}

TRef<IResultat> TServiceRelationTravailAFaireEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives a number in a list the same existence check as a single
  // deletion.
  return SupprimerTableauService(ATableauRelations, AOption, Liens(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationTravailAFaireEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationTravailAFaireEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Method and parameter names are plain strings that the compiler does not check, so a parameter
  // renamed in the interface has to be renamed here too.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &Liens());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               TableDeBaseSiPresente<TXiEleve>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroTravailAFaire", RuzBase(),
                               TableDeBaseSiPresente<TXiTravailAFaire>(Base()));
  for (const char* methode : {"ModifierDateRealisation", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationTravailAFaireEleve",
                                 RuzBase(), &Liens());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauRelations.Elements",
                               RuzBase(), &Liens());
}

}  // namespace calvane
