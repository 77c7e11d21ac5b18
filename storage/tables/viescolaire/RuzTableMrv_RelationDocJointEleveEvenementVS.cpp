/*
 * Converts the links between a pupil's attached documents and school-life events. The document
 * always belongs to one table, but the event's table depends on the kind stored beside it, so each
 * method settles the kind before it converts the event reference. A kind beyond the last known one
 * has no table and goes through a conversion that carries the text of the unknown event.
 */
#include "storage/tables/viescolaire/RuzTableMrv_RelationDocJointEleveEvenementVS.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "storage/tables/viescolaire/TableEvenementVS.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSEvenementVSInexistant{
    "RuzTableMrv_RelationDocJointEleveEvenementVS_SEvenementInexistant", 95031,
    "EvenementVS inexistant"};

}  // namespace

void TRuzRelationDocJointEleveEvenementVS::RuzVersArticle(
    const TypeRuzRelationDocJointEleveEvenementVS& ARuz,
    TypeRelationDocJointEleveEvenementVS& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDocJointEleve = IdentVersNumero(base.TableDeClasse<TXiDocJointEleve>(),
                                                 ARuz.IdentDocJointEleve, true, AErreur);
  // The kind is copied even when it is out of range, so the row keeps the value that was stored.
  AArticle.GenreEvenementVS = static_cast<TypeGenreEvenementVS>(ARuz.GenreEvenementVS);
  // The limit is inclusive: GEVS_MemoEleve still has its table, and the next value up takes the
  // other branch with a null table. The byte is unsigned, so no lower limit is needed.
  if (ARuz.GenreEvenementVS <= GEVS_MemoEleve)
    AArticle.NumeroEvenementVS = IdentVersNumero(TableEvenementVS(base, ARuz.GenreEvenementVS),
                                                 ARuz.IdentEvenementVS, true, AErreur);
  else
    AArticle.NumeroEvenementVS = IdentVersNumeroSelonGenre(
        nullptr, ARuz.GenreEvenementVS, GEVS_MemoEleve, ARuz.IdentEvenementVS,
        ChaineRessource(kSEvenementVSInexistant), AErreur);
}

void TRuzRelationDocJointEleveEvenementVS::ArticleVersRuz(
    const TypeRelationDocJointEleveEvenementVS& AArticle,
    TypeRuzRelationDocJointEleveEvenementVS& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDocJointEleve = NumeroVersIdent(base.TableDeClasse<TXiDocJointEleve>(),
                                            AArticle.NumeroDocJointEleve, true, AErreur);
  ARuz.GenreEvenementVS = AArticle.GenreEvenementVS;
  // Uses the same limit as the read, so a kind resolved through a table on load is resolved
  // through that table on save.
  if (AArticle.GenreEvenementVS <= GEVS_MemoEleve)
    ARuz.IdentEvenementVS = NumeroVersIdent(TableEvenementVS(base, AArticle.GenreEvenementVS),
                                            AArticle.NumeroEvenementVS, true, AErreur);
  else
    ARuz.IdentEvenementVS =
        NumeroVersIdentSelonGenre(nullptr, 0x7F, GEVS_MemoEleve, AArticle.NumeroEvenementVS,
                                  ChaineRessource(kSEvenementVSInexistant), AErreur);
}

void EnregistrerRuzTableMrv_RelationDocJointEleveEvenementVS() {
  // A span of one element over a constant with static storage, whose address stays valid after the
  // call.
  DeclarerChainesRessources(std::span(&kSEvenementVSInexistant, 1));
}

}  // namespace calvane
