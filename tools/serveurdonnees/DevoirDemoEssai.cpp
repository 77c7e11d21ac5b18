/*
 * Creates an assessment, then the link that places it in a grading period for its service, in that
 * order because the link carries the assessment's number.
 */
#include "tools/serveurdonnees/DevoirDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t CreerDevoirDemo(TBaseXiMrv& ABase, uint32_t AService, uint32_t APeriode, TDateTime ADate) {
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  TypeDevoir devoir = devoirs.NouvelArticle();
  devoir.NumeroService = AService;
  devoir.DateDevoir = devoir.DatePublication = ADate;
  devoir.Coefficient = ComposerNote(1, 0);
  devoir.Bareme = ComposerNote(20, 0);
  const uint32_t numero = devoirs.Creer(devoir);
  // The period is written in this link alone: without it the assessment would exist but be tied to
  // no term.
  auto& liens = TableDeBase<TXiRelationDevoirService>(ABase);
  TypeRelationDevoirService lien = liens.NouvelArticle();
  lien.NumeroDevoir = numero;
  lien.NumeroService = AService;
  lien.NumeroPeriodeNotationPrincipale = APeriode;
  liens.Creer(lien);
  return numero;
}

}  // namespace calvane
