/*
 * Writes courses along two paths. The local path names the TCustomXi versions of Creer, Modifier
 * and Supprimer, passing by what the client-server table overrides, so its rows change in memory;
 * the elementary path hands over to the base class unchanged. A local course that is not a child
 * becomes its own father, while a child is tied to its father by a link row. Deletion takes this
 * apart in order: resource relations, a check for other references, links in both directions, then
 * the course.
 */
#include "services/cours/ImplServiceMrv_CoursLocal.h"

#include <any>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// Tells the base's subscribers that the row goes, as the table would, then deletes it in
// the in-memory copy only.
void SupprimerLocalement(TBaseXi& ABase, TXiClientServeur_& ATable, uint32_t ANumero) {
  std::any argument;
  // The notice goes out before the deletion so that a subscriber can still read the row by its
  // number.
  ABase.Publisher().NotifierTable(&ATable, cNotifAvantSuppression, argument, ANumero);
  ATable.TCustomXi::Supprimer(ANumero);
}

// A course of the copy only takes its identity from the top of the range downwards, so that
// it never meets one the data server gives.
uint32_t IdentLocalLibre(TXiClientServeur_& ATable) {
  // Walks down until no row holds the identity: with 4294967295 and 4294967294 taken, the answer
  // is 4294967293. The table is searched afresh at each call, so an identity freed by a deletion
  // can serve again.
  uint32_t ident = 0xFFFFFFFFu;
  while (ATable.NumeroDIdent(ident) != 0) --ident;
  return ident;
}

}  // namespace

uint32_t TServiceCoursLocal::DoCreerCoursLocal(TypeCours& AContenuCours) {
  if (AContenuCours.IdentifiantCours == 0)
    AContenuCours.IdentifiantCours = Cours().NouvelIdentifiantCours();
  // The alternation is settled before the notification, so listeners see the contents about to be
  // written.
  FixerAlternanceAutomatique(AContenuCours);
  NotifierConseil(AContenuCours, cNotifAvantCreation);
  // Drawn after the notification, so a local course that a listener creates meanwhile cannot end
  // up with the same identity.
  AContenuCours.Ident = IdentLocalLibre(Cours());
  const uint32_t numero = Cours().TCustomXi::Creer(&AContenuCours);
  if (numero == 0) throw EOperationNonApplicable("Création de cours local refusée");
  if (AContenuCours.Parente == CoursFils) {
    // A child naming itself as father gets no link; otherwise the link takes a free identity from
    // its own table.
    if (AContenuCours.NumeroCoursPere != numero) {
      auto& liens = TableDeBase<TXiRelationCours>(Base());
      const TypeRelationCours lien{IdentLocalLibre(liens), AContenuCours.NumeroCoursPere, numero};
      liens.TCustomXi::Creer(&lien);
    }
  } else {
    // The number is known once the row exists, hence the second write. Code that follows
    // NumeroCoursPere from a simple course then lands on the course itself.
    AContenuCours.NumeroCoursPere = numero;
    Cours().TCustomXi::Modifier(numero, &AContenuCours);
  }
  return numero;
}

void TServiceCoursLocal::DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  Cours().TCustomXi::Modifier(ANumeroCours, &AContenuCours);
}

void TServiceCoursLocal::DoSupprimerCoursLocal(uint32_t ANumeroCours) {
  // The resource relations go before the reference check, which exempts the link table alone and
  // would otherwise meet them.
  for (uint32_t relation : Relations().NumerosDeCours(ANumeroCours))
    SupprimerLocalement(Base(), Relations(), relation);
  // Its link rows go with it below.
  auto& liens = TableDeBase<TXiRelationCours>(Base());
  if (Cours().EstReferenceHorsTables(ANumeroCours, {&liens}))
    throw EOperationNonApplicable(
        "Anormal : Un cours local tmp est référencé par autre chose que ses relations ressources");
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  // Links where the course is the father go first, then those where it is the child, so that no
  // link outlives one of its ends.
  for (uint32_t lien : liens.RelationsDePere(ANumeroCours))
    SupprimerLocalement(Base(), liens, lien);
  for (uint32_t lien : liens.RelationsDeFils(ANumeroCours))
    SupprimerLocalement(Base(), liens, lien);
  SupprimerLocalement(Base(), Cours(), ANumeroCours);
}

uint32_t TServiceCoursLocal::DoCreerCours(TypeCours& AContenuCours) {
  return TServiceAccesCoursDirect::DoCreerCours(AContenuCours);
}

void TServiceCoursLocal::DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TServiceAccesCoursDirect::DoModifierCours(ANumeroCours, AContenuCours);
}

void TServiceCoursLocal::DoSupprimerCours(uint32_t ANumeroCours) {
  TServiceAccesCoursDirect::DoSupprimerCours(ANumeroCours);
}

void TServiceCoursLocal::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) {
  TServiceAccesCoursDirect::DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
}

uint32_t TServiceCoursLocal::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource& AContenuRelation) {
  return TServiceAccesCoursDirect::DoCreerRelationCoursRessource(AContenuRelation);
}

void TServiceCoursLocal::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(ANumeroRelation);
}

TRef<IResultat> TServiceCoursLocal::DoSupprimerRelationsCoursRessources(
    const std::vector<uint32_t>& AListeRelations, TypeOptionOperationTableau AOption) {
  return TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(AListeRelations, AOption);
}

void TServiceCoursLocal::MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeGenresModificationRessource APourGenresModif) {
  TServiceAccesCoursDirect::MajCours(ACours, ADomaine, APourGenresModif);
}

void TServiceCoursLocal::HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                                       const TypeDomaine& ADomaine) {
  TServiceAccesCoursDirect::HistoriserStd(ACours, ADateEffet, ADomaine);
}

void TServiceCoursLocal::HistoriserStdALaPlace(uint32_t ACours, uint32_t APlace,
                                               const TypeDateEffet& ADateEffet,
                                               const TypeDomaine& ADomaine) {
  // The base class overloads HistoriserStd; the form with a place is published under a distinct
  // name.
  TServiceAccesCoursDirect::HistoriserStd(ACours, APlace, ADateEffet, ADomaine);
}

void TServiceCoursLocal::DeclarerProxies() {
  RecenserInterface<IServiceCoursLocal>(false, -1);
  RecenserInterface<IServiceCoursBasNiveau>(false, -1);
}

}  // namespace calvane
