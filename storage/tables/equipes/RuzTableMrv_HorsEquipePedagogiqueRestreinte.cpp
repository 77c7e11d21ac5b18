#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

namespace {

TXiClientServeur_* ProfesseursHorsEquipe(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiProfesseur::ClasseStatique());
}

TXiClientServeur_* ClassesHorsEquipe(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiClasse::ClasseStatique());
}

}  // namespace

void TRuzHorsEquipePedagogiqueRestreinte::RuzVersArticle(
    const TypeRuzHorsEquipePedagogiqueRestreinte& ARuz,
    TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(ProfesseursHorsEquipe(RuzBaseMrv()), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(ClassesHorsEquipe(RuzBaseMrv()), ARuz.IdentClasse, true, AErreur);
  AArticle.EstRemplacant = ARuz.EstRemplacant;
}

void TRuzHorsEquipePedagogiqueRestreinte::ArticleVersRuz(
    const TypeHorsEquipePedagogiqueRestreinte& AArticle,
    TypeRuzHorsEquipePedagogiqueRestreinte& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(ProfesseursHorsEquipe(RuzBaseMrv()),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(ClassesHorsEquipe(RuzBaseMrv()), AArticle.NumeroClasse, true, AErreur);
  ARuz.EstRemplacant = AArticle.EstRemplacant;
}

void TRuzHorsEquipePedagogiqueRestreinteAvant2400::RuzVersArticle(
    const TypeRuzHorsEquipePedagogiqueRestreinteAvant2400& ARuz,
    TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(ProfesseursHorsEquipe(RuzBaseMrv()), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(ClassesHorsEquipe(RuzBaseMrv()), ARuz.IdentClasse, true, AErreur);
  AArticle.EstRemplacant = false;
}

TRuzXi* InstancierTableStockee(const TXiHorsEquipePedagogiqueRestreinte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzHorsEquipePedagogiqueRestreinteAvant2400,
                                 TXiHorsEquipePedagogiqueRestreinte>(APremiereVersion, ANom);
  return ARuzBase
      .AjouterTable<TRuzHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte>(
          APremiereVersion, ANom);
}

}  // namespace calvane
