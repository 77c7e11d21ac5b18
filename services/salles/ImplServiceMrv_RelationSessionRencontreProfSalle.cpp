/*
 * Keeps the links that give a teacher a room for a meeting session. Assigning a room looks up the
 * pair of teacher and session, then either adds a link through Creer or changes the room of the
 * link found through ModifierSalle. The list deletion hands each link to Supprimer.
 */
#include "services/salles/ImplServiceMrv_RelationSessionRencontreProfSalle.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationSessionRencontreProfSalle& LiensProfSalle(TBaseXi& ABase) {
  return TableDeBase<TXiRelationSessionRencontreProfSalle>(ABase);
}

}  // namespace

// Adds a link without looking for one the teacher already has in the session; that search is made
// by the assigning verb before it calls here.
void TServiceRelationSessionRencontreProfSalle::Creer(uint32_t ANumeroProfesseur,
                                                      uint32_t ANumeroSalle,
                                                      uint32_t ANumeroSessionRencontre,
                                                      uint32_t& ANumeroCree) {
  TXiRelationSessionRencontreProfSalle& liens = LiensProfSalle(Base());
  TypeRelationSessionRencontreProfSalle lien = liens.NouvelArticle();
  lien.NumeroProfesseur = ANumeroProfesseur;
  lien.NumeroSalle = ANumeroSalle;
  lien.NumeroSessionRencontre = ANumeroSessionRencontre;
  ANumeroCree = liens.Creer(lien);
}

// ANumeroCree receives a link number on both paths, the new link's or that of the link found, so
// the caller cannot tell from it whether a link was created.
void TServiceRelationSessionRencontreProfSalle::
    AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroSession,
                                                              uint32_t ANumeroSalle,
                                                              uint32_t& ANumeroCree) {
  const std::vector<uint32_t> existants =
      LiensProfSalle(Base()).NumerosDeProfesseurEtSession(ANumeroProfesseur, ANumeroSession);
  if (existants.empty()) {
    // Creer takes the room before the session, the reverse of this method's order; all are
    // uint32_t, so a swap would still compile.
    Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
    return;
  }
  // Only the first link found for the pair is changed, and its number is the one handed back.
  ModifierSalle(existants.front(), ANumeroSalle);
  ANumeroCree = existants.front();
}

void TServiceRelationSessionRencontreProfSalle::ModifierSalle(
    uint32_t ANumeroRelationSessionRencontreProfSalle, uint32_t ANumeroSalle) {
  // The room is checked before the link is touched, so that a link is not pointed at a room number
  // missing from the table.
  TableDeBase<TXiSalle>(Base()).VerifierArticleExiste(ANumeroSalle, false);
  ModifierChampService(
      *this, LiensProfSalle(Base()), ANumeroRelationSessionRencontreProfSalle,
      [&](TypeRelationSessionRencontreProfSalle& ALien) { ALien.NumeroSalle = ANumeroSalle; });
}

void TServiceRelationSessionRencontreProfSalle::Supprimer(
    uint32_t ANumeroRelationSessionRencontreProfSalle) {
  TXiRelationSessionRencontreProfSalle& liens = LiensProfSalle(Base());
  liens.VerifierArticleExiste(ANumeroRelationSessionRencontreProfSalle, false);
  liens.Supprimer(ANumeroRelationSessionRencontreProfSalle);
}

TRef<IResultat> TServiceRelationSessionRencontreProfSalle::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMachs, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauMachs, AOption, LiensProfSalle(Base()), [this](uint32_t ALien) { Supprimer(ALien); },
      false);
}

void TServiceRelationSessionRencontreProfSalle::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSessionRencontreProfSalle>(false, 10);
  // Ties the record numbers the verbs take to the tables they belong to, by name: the link, the
  // teacher, the room and the session.
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServiceRelationSessionRencontreProfSalle(),
      RuzBase(),
      {{"RelationSessionRencontreProfSalle", &LiensProfSalle(Base())},
       {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
       {"Salle", TableDeBaseSiPresente<TXiSalle>(Base())},
       {"SessionRencontre", TableDeBaseSiPresente<TXiSessionRencontre>(Base())}});
}

}  // namespace calvane
