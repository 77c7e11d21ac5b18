/*
 * Converts a sub-item row between its stored form and its form in memory, one method for each
 * direction. Columns are copied as they are except the competence: the file names it by Ident, the
 * loaded row by its number in the competence table. Each method therefore translates that one
 * reference through the base's table and hands AErreur to the lookup.
 */
#include "storage/tables/competences/RuzTableMrv_SousItem.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSousItem::RuzVersArticle(const TypeRuzSousItem& ARuz, TypeSousItem& AArticle, uint8_t,
                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCompetence =
      IdentVersNumero(base.TableDeClasse<TXiCompetence>(), ARuz.IdentCompetence, false, AErreur);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Code = ARuz.Code;
  AArticle.NumeroProfesseur = ARuz.NumeroProfesseur;
  AArticle.NumeroPersonnel = ARuz.NumeroPersonnel;
  AArticle.EstReferenceParBO = ARuz.EstReferenceParBO;
  AArticle.Ordre = ARuz.Ordre;
  AArticle.Optionnel = ARuz.Optionnel;
  AArticle.IdSousItem = ARuz.IdSousItem;
  AArticle.DepuisXML = ARuz.DepuisXML;
}

// Mirror of RuzVersArticle, and the two lists of assignments must stay in step: a column copied
// only on loading would be saved with its default value, and one copied only on saving would never
// reach the loaded row.
void TRuzSousItem::ArticleVersRuz(const TypeSousItem& AArticle, TypeRuzSousItem& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCompetence = NumeroVersIdent(base.TableDeClasse<TXiCompetence>(),
                                         AArticle.NumeroCompetence, false, AErreur);
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Code = AArticle.Code;
  ARuz.NumeroProfesseur = AArticle.NumeroProfesseur;
  ARuz.NumeroPersonnel = AArticle.NumeroPersonnel;
  ARuz.EstReferenceParBO = AArticle.EstReferenceParBO;
  ARuz.Ordre = AArticle.Ordre;
  ARuz.Optionnel = AArticle.Optionnel;
  ARuz.IdSousItem = AArticle.IdSousItem;
  ARuz.DepuisXML = AArticle.DepuisXML;
}

}  // namespace calvane
