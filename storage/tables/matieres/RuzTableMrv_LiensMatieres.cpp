/*
 * Converts the links between national subjects and MEF from stored record to table row and back.
 * The two forms differ in their references: a row points to other rows by number, the record by
 * identifier, so each direction goes through the base's own subject and MEF tables.
 */
#include "storage/tables/matieres/RuzTableMrv_LiensMatieres.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// Both lookups share AErreur and no test follows them, so the plain fields are copied whatever the
// lookups report there.
void TRuzRelationMatiereMEFGEP::RuzVersArticle(const TypeRuzRelationMatiereMEFGEP& ARuz,
                                               TypeRelationMatiereMEFGEP& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The argument true marks the reference as required, here and in the three other lookups.
  AArticle.NumeroMatiereGEP = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMatiereGEP>(),
                                              ARuz.IdentMatiereGEP, true, AErreur);
  AArticle.NumeroMEFGEP =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMEFGEP>(), ARuz.IdentMEFGEP, true, AErreur);
  AArticle.DureeService = ARuz.DureeService;
  AArticle.DureeMinimum = ARuz.DureeMinimum;
  AArticle.DureeMaximum = ARuz.DureeMaximum;
  AArticle.DureeDedoublee = ARuz.DureeDedoublee;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
}

// Mirror of RuzVersArticle: a field added to one must be added to the other, or its value is lost
// in a load and save.
void TRuzRelationMatiereMEFGEP::ArticleVersRuz(const TypeRelationMatiereMEFGEP& AArticle,
                                               TypeRuzRelationMatiereMEFGEP& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiereGEP = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMatiereGEP>(),
                                         AArticle.NumeroMatiereGEP, true, AErreur);
  ARuz.IdentMEFGEP = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMEFGEP>(), AArticle.NumeroMEFGEP,
                                     true, AErreur);
  ARuz.DureeService = AArticle.DureeService;
  ARuz.DureeMinimum = AArticle.DureeMinimum;
  ARuz.DureeMaximum = AArticle.DureeMaximum;
  ARuz.DureeDedoublee = AArticle.DureeDedoublee;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
}

}  // namespace calvane
