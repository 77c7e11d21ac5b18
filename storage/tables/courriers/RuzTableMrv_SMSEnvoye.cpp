/*
 * Converts the journal of sent SMS between its stored records and its rows. In both directions a
 * virtual hook translates the recipient and the target, a generic copy carries the fields that
 * bear the same name on both sides, and the SMS template reference is translated last. References
 * are called Ident on one side and Numero on the other, so they need explicit code.
 */
#include "storage/tables/courriers/RuzTableMrv_SMSEnvoye.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzSMSEnvoyeCP::RuzVersArticle(const TypeRuzSMSEnvoyeCP& ARuz, TypeSMSEnvoyeCP& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  // The numbers written by the hook survive the copy that follows, because the stored record has
  // no NumeroDestinataire or NumeroCible. The hook must read the kinds from ARuz, as the row
  // hasn't received them yet.
  ConvertirPersonnesRuzEnArticle(ARuz, AArticle, AErreur);
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroSMSType =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
}

void TRuzSMSEnvoyeCP::ArticleVersRuz(const TypeSMSEnvoyeCP& AArticle, TypeRuzSMSEnvoyeCP& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ConvertirPersonnesArticleEnRuz(AArticle, ARuz, AErreur);
  // A field is carried only while both records give it the same name, so a rename has to be made
  // on both sides.
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentSMSType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSMSType>(),
                                      AArticle.NumeroSMSType, false, AErreur);
}

TXiClientServeur_* TRuzSMSEnvoye::TablePersonnes(int32_t AGenre) const {
  const TRuzBaseMrv& base = RuzBaseMrv();
  // A kind of 0x0100 + GI_Eleve gives the same table as GI_Eleve.
  switch (static_cast<uint8_t>(AGenre & 0xFF)) {
    case GI_Professeur:
      return base.TableDeClasse<TXiProfesseur>();
    case GI_Responsable:
      return base.TableDeClasse<TXiResponsable>();
    case GI_Eleve:
      return base.TableDeClasse<TXiEleve>();
    case GI_Personnel:
      return base.TableDeClasse<TXiPersonnel>();
    case GI_MaitreDeStage:
      return base.TableDeClasse<TXiMaitreDeStage>();
    case GI_IPR:
      return base.TableDeClasse<TXiInspecteurPedagogique>();
    // GI_PersonnelEntreprise and GI_ResponsableEntreprise end here too, although the sent letters
    // have a table for them.
    default:
      return nullptr;
  }
}

void TRuzSMSEnvoye::ConvertirPersonnesRuzEnArticle(const TypeRuzSMSEnvoyeCP& ARuz,
                                                   TypeSMSEnvoyeCP& AArticle,
                                                   TRef<IErreur>& AErreur) {
  // Set to 0 first, so that a kind without a table overwrites any value left in the row and skips
  // the lookup, leaving AErreur untouched.
  AArticle.NumeroDestinataire = 0;
  if (TXiClientServeur_* table = TablePersonnes(ARuz._GenreDestinataire))
    AArticle.NumeroDestinataire = IdentVersNumero(table, ARuz.IdentDestinataire, false, AErreur);
  AArticle.NumeroCible = 0;
  if (TXiClientServeur_* table = TablePersonnes(ARuz._GenreCible))
    AArticle.NumeroCible = IdentVersNumero(table, ARuz.IdentCible, false, AErreur);
}

void TRuzSMSEnvoye::ConvertirPersonnesArticleEnRuz(const TypeSMSEnvoyeCP& AArticle,
                                                   TypeRuzSMSEnvoyeCP& ARuz,
                                                   TRef<IErreur>& AErreur) {
  // Same rule when saving: without a table for the kind, the stored ident is 0 even if the row
  // holds a number.
  ARuz.IdentDestinataire = 0;
  if (TXiClientServeur_* table = TablePersonnes(AArticle._GenreDestinataire))
    ARuz.IdentDestinataire = NumeroVersIdent(table, AArticle.NumeroDestinataire, false, AErreur);
  ARuz.IdentCible = 0;
  if (TXiClientServeur_* table = TablePersonnes(AArticle._GenreCible))
    ARuz.IdentCible = NumeroVersIdent(table, AArticle.NumeroCible, false, AErreur);
}

}  // namespace calvane
