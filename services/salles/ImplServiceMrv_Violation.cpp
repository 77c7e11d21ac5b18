/*
 * Writes violations and their links to courses into two tables of the base, and describes both to
 * the remote call layer. Violation rows pass straight to their table, while a link first goes
 * through CompleterRelation, which derives the father courses from the course table. Changes and
 * single deletions check that the row exists before touching it. Deletions that span both tables
 * run in one transaction and take the links out before the violations they point to.
 */
#include "services/salles/ImplServiceMrv_Violation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiViolation& TableViolations(TBaseXi& ABase) {
  return TableDeBase<TXiViolation>(ABase);
}
TXiRelationViolationCours& LiensViolation(TBaseXi& ABase) {
  return TableDeBase<TXiRelationViolationCours>(ABase);
}

}  // namespace

void TServiceViolation::CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
  ANumeroCree = TableViolations(Base()).Creer(AViolation);
}

// Runs before a link is created or modified, so father numbers sent by the caller are replaced by
// those of the course rows. The argument is changed in place, and the caller sees the completed
// link.
void TServiceViolation::CompleterRelation(TypeRelationViolationCours& ARelation) {
  // The references are checked before the course is read, since the lines below look up rows by
  // the numbers the link carries.
  LiensViolation(Base()).VerifierReferences(&ARelation);
  TXiCours& cours = TableDeBase<TXiCours>(Base());
  TypeCours lu;
  cours.LireArticle(ARelation.FNumeroCours, lu);
  ARelation.FNumeroCoursPere = lu.NumeroCoursPere;
  // Number 0 means the link has no accomplice. The accomplice's father field then keeps the value
  // it came with.
  if (ARelation.FContribution.FNumeroCompliceEsclave != 0) {
    cours.LireArticle(ARelation.FContribution.FNumeroCompliceEsclave, lu);
    ARelation.FContribution.FNumeroPereDeCompliceEsclave = lu.NumeroCoursPere;
  }
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation,
                                                    uint32_t& ANumeroCree) {
  CompleterRelation(ARelation);
  ANumeroCree = LiensViolation(Base()).Creer(ARelation);
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
  TXiViolation& violations = TableViolations(Base());
  violations.VerifierArticleExiste(ANumeroViolation, false);
  violations.Modifier(ANumeroViolation, AViolation);
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours& ARelation) {
  TXiRelationViolationCours& liens = LiensViolation(Base());
  // The link is looked up before CompleterRelation, so an unknown number is reported before the
  // caller's row is altered.
  liens.VerifierArticleExiste(ANumeroRelationViolationCours, false);
  CompleterRelation(ARelation);
  liens.Modifier(ANumeroRelationViolationCours, ARelation);
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
  TXiRelationViolationCours& liens = LiensViolation(Base());
  liens.VerifierArticleExiste(ANumeroRelationViolationCours, false);
  liens.Supprimer(ANumeroRelationViolationCours);
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
  TXiViolation& violations = TableViolations(Base());
  violations.VerifierArticleExiste(ANumeroViolation, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The links go first, through the public method and its existence check, so that none is left
    // naming a deleted violation. With two links, three rows go in the same transaction: link,
    // link, violation.
    for (const uint32_t lien : LiensViolation(Base()).RelationsDeViolation(ANumeroViolation))
      SupprimerRelationCours(lien);
    violations.Supprimer(ANumeroViolation);
    return {};
  });
}

void TServiceViolation::ToutSupprimer() {
  EnTransaction([&]() -> TRef<IResultat> {
    // The order of this list matters: the link table is emptied before the violation table. Both
    // are handled through their common base class, which is why the pointers are cast.
    for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(&LiensViolation(Base())),
                                     static_cast<TXiClientServeur_*>(&TableViolations(Base()))}) {
      // The numbers are gathered in a local list before the first deletion, so the loop does not
      // walk the table while it shrinks. An empty table gives no pass.
      const TypeListeCardinal numeros = table->ListeNumeros();
      for (const uint32_t numero : numeros) table->Supprimer(numero);
    }
    return {};
  });
}

void TServiceViolation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceViolation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The table names given here must match those used in NumerosArticlesServiceViolation, which
  // refers to tables by name.
  DeclarerNumerosArticles(description, NumerosArticlesServiceViolation(), RuzBase(),
                          {{"Violation", &TableViolations(Base())},
                           {"RelationViolationCours", &LiensViolation(Base())}});
  // The four methods that take a whole row need the table that describes it, matched by method and
  // parameter name. Renaming either in the interface means changing the string here.
  DeclarerArticleService(description, "CreerSurModele", "AViolation", RuzBase(),
                         &TableViolations(Base()));
  DeclarerArticleService(description, "ModifierSurModele", "AViolation", RuzBase(),
                         &TableViolations(Base()));
  DeclarerArticleService(description, "CreerRelationCoursSurModele", "ARelation", RuzBase(),
                         &LiensViolation(Base()));
  DeclarerArticleService(description, "ModifierRelationCoursSurModele", "ARelation", RuzBase(),
                         &LiensViolation(Base()));
}

}  // namespace calvane
