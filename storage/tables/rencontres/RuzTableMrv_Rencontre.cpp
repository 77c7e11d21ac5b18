/*
 * Reads and writes parent-teacher meetings in the layout that fits the version of the base. The
 * version is examined once, when the table is created, and decides which of three classes is
 * added. The three readers share one template for their common fields and then add what their own
 * layout has to offer; only the current layout has a writer here.
 */
#include "storage/tables/rencontres/RuzTableMrv_Rencontre.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// What every format reads alike: the three references, the place and the
// wishes; the room (and in older formats the class and best place) are not
// read.
template <class TRuz>
void LireChampsCommunsRencontre(const TRuzXiMrv& ATable, const TRuz& ARuz, TypeRencontre& AArticle,
                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  // The three stored structs are unrelated types, so this template relies on their shared members
  // having the same names. Renaming one of them in a single struct breaks the build.
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSessionRencontre = ATable.IdentVersNumero(
      base.TableDeClasse<TXiSessionRencontre>(), ARuz.IdentSessionRencontre, true, AErreur);
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroProfesseur = ATable.IdentVersNumero(base.TableDeClasse<TXiProfesseur>(),
                                                     ARuz.IdentProfesseur, true, AErreur);
  AArticle.Place = ARuz.Place;
  AArticle.Duree = ARuz.Duree;
  AArticle.Etat = ARuz.Etat;
  AArticle.VoeuEleve = ARuz.VoeuEleve;
  AArticle.VoeuProfesseur = ARuz.VoeuProfesseur;
  AArticle.EstIndispensable = ARuz.EstIndispensable;
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

}  // namespace

void TRuzRencontre::RuzVersArticle(const TypeRuzRencontre& ARuz, TypeRencontre& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  LireChampsCommunsRencontre(*this, ARuz, AArticle, AErreur);
  // The validations are copied here and not in the shared template because the older layouts don't
  // have them.
  AArticle.ValidationVoeuEleve = ARuz.ValiderVoeuEleve;
  AArticle.ValidationVoeuProf = ARuz.ValiderVoeuProf;
}

void TRuzRencontre::ArticleVersRuz(const TypeRencontre& AArticle, TypeRuzRencontre& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSessionRencontre = NumeroVersIdent(base.TableDeClasse<TXiSessionRencontre>(),
                                               AArticle.NumeroSessionRencontre, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
  // Since reading ignores the room, a room ident left in the base is replaced by 0 once the
  // meeting is written again.
  ARuz.IdentSalle = 0;
  ARuz.Place = AArticle.Place;
  ARuz.Duree = AArticle.Duree;
  ARuz.Etat = AArticle.Etat;
  ARuz.VoeuEleve = AArticle.VoeuEleve;
  ARuz.VoeuProfesseur = AArticle.VoeuProfesseur;
  ARuz.ValiderVoeuEleve = AArticle.ValidationVoeuEleve;
  ARuz.ValiderVoeuProf = AArticle.ValidationVoeuProf;
  ARuz.EstIndispensable = AArticle.EstIndispensable;
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

void TRuzRencontreAvant2400::RuzVersArticle(const TypeRuzRencontreAvant2400& ARuz,
                                            TypeRencontre& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  // Nothing more is taken: the best place and the rank of this layout are dropped, and the
  // validations of the article are left as they were.
  LireChampsCommunsRencontre(*this, ARuz, AArticle, AErreur);
}

void TRuzRencontreZAVAvant2200::RuzVersArticle(const TypeRuzRencontreZAVAvant2200& ARuz,
                                               TypeRencontre& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  LireChampsCommunsRencontre(*this, ARuz, AArticle, AErreur);
  // The only reader that carries this rank into the article; the current writer has no field for
  // it.
  AArticle.NonUrgence = ARuz.NonUrgence;
}

TRuzXi* InstancierTableStockee(const TXiRencontre*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The oldest limit must be tested first. Version 21 stops here, 23 goes on to the next test, and
  // 24 reaches the current class. With the tests swapped, version 21 would get the layout that
  // lacks the class ident.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzRencontreZAVAvant2200, TXiRencontre>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzRencontreAvant2400, TXiRencontre>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzRencontre, TXiRencontre>(APremiereVersion, ANom);
}

}  // namespace calvane
