#include "storage/tables/professeurs/RuzTableMrv_RelationProfesseurDiscipline.h"

namespace calvane {

void TRuzRelationProfesseurDiscipline::RuzVersArticle(
    const TypeRuzRelationProfesseurDiscipline& ARuz, TypeRelationProfesseurDiscipline& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroDiscipline =
      IdentVersNumero(base.TableParNomClasse("TXiDiscipline"), ARuz.IdentDiscipline, true, AErreur);
  AArticle.ApportHoraire = ARuz.ApportHoraire;
}

void TRuzRelationProfesseurDiscipline::ArticleVersRuz(
    const TypeRelationProfesseurDiscipline& AArticle, TypeRuzRelationProfesseurDiscipline& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, true, AErreur);
  ARuz.ApportHoraire = AArticle.ApportHoraire;
}

TRuzXi* TInstanciateurRelationProfesseurDiscipline::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationProfesseurDiscipline, TXiRelationProfesseurDiscipline>(
      TypeVersion{24, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
