/*
 * Converts the subjects of each MEF between idents and numbers, and restores the mother of each
 * row in two steps when a base file is read. RuzVersArticle first leaves the mother at 0; the two
 * ApresCreationArticleLu then set it, for flagged rows from the row itself and for daughters from
 * the link table. Both go through DonnerMereRelationMatiereMEF, which passes over a row it cannot
 * find, so links must be read after the relations they name.
 */
#include "storage/tables/niveaux/RuzTableMrv_RelationMatiereMEF.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Sets the mother of relation ARelation directly in the table.
void DonnerMereRelationMatiereMEF(TXiRelationMatiereMEF* ARelations, uint32_t ARelation,
                                  uint32_t AMere) {
  // A missing table, number 0 or an unknown row ends the call without an error, so a link to an
  // absent daughter leaves no trace here.
  if (!ARelations || ARelation == 0 || !ARelations->ArticleExiste(ARelation)) return;
  TypeRelationMatiereMEF relation = ARelations->Donnees(ARelation);
  relation.NumeroRelationMere = AMere;
  // The qualified name calls the TCustomXi version directly, whatever a derived table class
  // overrides.
  ARelations->TCustomXi::Modifier(ARelation, &relation);
}

}  // namespace

// The mother is postponed only when both conditions hold: read mode, and a base that is in its
// data reading state. Otherwise its ident is resolved at once, which needs the mother's row to be
// in the table already. EstMere is not copied, since the row in memory shows it by naming itself
// as mother.
void TRuzRelationMatiereMEF::RuzVersArticle(const TypeRuzRelationMatiereMEF& ARuz,
                                            TypeRelationMatiereMEF& AArticle, uint8_t AMode,
                                            TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // While the table blocks of a base file are read the mothers are not all
  // read yet (a mother names itself): the flag and the links give every
  // mother afterwards.
  if (AMode == kModeLecture && base.Etat(TRuzBase::kEtatLectureDonnees))
    AArticle.NumeroRelationMere = 0;
  else
    AArticle.NumeroRelationMere = IdentVersNumero(base.TableDeClasse<TXiRelationMatiereMEF>(),
                                                  ARuz.IdentRelationMere, false, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroMEF = IdentVersNumero(base.TableDeClasse<TXiMEF>(), ARuz.IdentMEF, true, AErreur);
  AArticle.NumeroPonderation =
      IdentVersNumero(base.TableDeClasse<TXiPonderation>(), ARuz.IdentPonderation, true, AErreur);
  AArticle.NumeroDiscipline =
      IdentVersNumero(base.TableDeClasse<TXiDiscipline>(), ARuz.IdentDiscipline, false, AErreur);
  AArticle.Effectif = ARuz.Effectif;
  AArticle.EffectifParGroupe = ARuz.EffectifParGroupe;
  AArticle.DureeMinimum = ARuz.DureeMinimum;
  AArticle.DureeMaximum = ARuz.DureeMaximum;
  AArticle.DureeDedoublee = ARuz.DureeDedoublee;
  AArticle.DureeClasseEtablissement = ARuz.DureeClasseEtablissement;
  AArticle.DureeDedoubleeEtablissement = ARuz.DureeDedoubleeEtablissement;
  AArticle.DureeReduiteEtablissement = ARuz.DureeReduiteEtablissement;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.DepuisGEP = ARuz.DepuisGEP;
  AArticle.Desactivee = ARuz.Desactivee;
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

// The mother's ident is written for daughters as well, but a read of a whole base file does not
// use it: there the daughters depend on the link table.
void TRuzRelationMatiereMEF::ArticleVersRuz(const TypeRelationMatiereMEF& AArticle,
                                            TypeRuzRelationMatiereMEF& ARuz, uint8_t,
                                            uint32_t ANumero, TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentMEF = NumeroVersIdent(base.TableDeClasse<TXiMEF>(), AArticle.NumeroMEF, true, AErreur);
  ARuz.IdentPonderation = NumeroVersIdent(base.TableDeClasse<TXiPonderation>(),
                                          AArticle.NumeroPonderation, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableDeClasse<TXiDiscipline>(),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.IdentRelationMere = NumeroVersIdent(base.TableDeClasse<TXiRelationMatiereMEF>(),
                                           AArticle.NumeroRelationMere, false, AErreur);
  ARuz.Effectif = AArticle.Effectif;
  ARuz.EffectifParGroupe = AArticle.EffectifParGroupe;
  ARuz.DureeMinimum = AArticle.DureeMinimum;
  ARuz.DureeMaximum = AArticle.DureeMaximum;
  ARuz.DureeDedoublee = AArticle.DureeDedoublee;
  ARuz.DureeClasseEtablissement = AArticle.DureeClasseEtablissement;
  ARuz.DureeDedoubleeEtablissement = AArticle.DureeDedoubleeEtablissement;
  ARuz.DureeReduiteEtablissement = AArticle.DureeReduiteEtablissement;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  // The row's own number: a row written to a base file is numbered by its
  // ident's row.
  uint32_t numero = ANumero;
  // Without a number and without a table, numero stays 0 and the row is not flagged as a mother.
  if (numero == 0 && Table()) numero = Table()->NumeroDIdent(AArticle.Ident);
  // Row 12 with mother 12 is flagged, row 15 with mother 12 is not. The test against 0 keeps a row
  // without a mother from being flagged when its own number is also unknown, as 0 would equal 0.
  ARuz.EstMere = AArticle.NumeroRelationMere != 0 && AArticle.NumeroRelationMere == numero;
  ARuz.DepuisGEP = AArticle.DepuisGEP;
  ARuz.Desactivee = AArticle.Desactivee;
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

// The flag is taken from the stored record because the converted row may still have mother 0. This
// has to wait until after creation, when the row's number is known and the row can be modified.
void TRuzRelationMatiereMEF::ApresCreationArticleLu(const TypeRuzRelationMatiereMEF& ARuz,
                                                    uint32_t ANumero, TRef<IErreur>&,
                                                    const TypeRelationMatiereMEF&) {
  if (ARuz.EstMere) DonnerMereRelationMatiereMEF(Table(), ANumero, ANumero);
}

// The link's ends are already numbers here: a link with mother 12 and daughter 15 sets the mother
// of row 15 to 12. If two links name the same daughter, the one read last wins.
void TRuzRelationRelationsMatiereMEF::ApresCreationArticleLu(
    const TypeRuzRelationRelationsMatiereMEF&, uint32_t, TRef<IErreur>&,
    const TypeRelationRelationsMatiereMEF& AArticle) {
  // The cast gives null when the table is absent or of another class, and the helper then does
  // nothing.
  DonnerMereRelationMatiereMEF(
      dynamic_cast<TXiRelationMatiereMEF*>(RuzBaseMrv().TableDeClasse<TXiRelationMatiereMEF>()),
      AArticle.NumeroRelationFille, AArticle.NumeroRelationMere);
}

}  // namespace calvane
