/*
 * Converts a contact with a family between its stored row and its article. Plain fields are
 * copied, and the five references are translated between idents and numbers through the tables of
 * the same base, found by class name. The two methods mirror each other, so a field added to one
 * must be added to the other or its value is lost on the way back.
 */
#include "storage/tables/viescolaire/RuzTableMrv_Communication.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzCommunication::RuzVersArticle(const TypeRuzCommunication& ARuz,
                                       TypeCommunication& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The pupil is the one reference converted with the flag set to true; the media, staff member,
  // sent letter and SMS type pass false. Both directions must keep the same choice for each
  // reference.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.Date = ARuz.Date;
  AArticle.NumeroMedia =
      IdentVersNumero(base.TableParNomClasse("TXiMedia"), ARuz.IdentMedia, false, AErreur);
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableParNomClasse("TXiPersonnel"), ARuz.IdentPersonnel, false, AErreur);
  // Each lookup receives the same error reference, and the method goes on to the next field
  // whatever a lookup reports.
  AArticle.NumeroLettreEnvoyee = IdentVersNumero(base.TableParNomClasse("TXiLettreEnvoyee"),
                                                 ARuz.IdentLettreEnvoyee, false, AErreur);
  AArticle.NumeroSMSType =
      IdentVersNumero(base.TableParNomClasse("TXiSMSType"), ARuz.IdentSMSType, false, AErreur);
  AArticle.Interlocuteur = ARuz.Interlocuteur;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

void TRuzCommunication::ArticleVersRuz(const TypeCommunication& AArticle,
                                       TypeRuzCommunication& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Idents are written rather than numbers, since the reading side resolves each reference from
  // its ident.
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.Date = AArticle.Date;
  ARuz.IdentMedia =
      NumeroVersIdent(base.TableParNomClasse("TXiMedia"), AArticle.NumeroMedia, false, AErreur);
  ARuz.IdentPersonnel = NumeroVersIdent(base.TableParNomClasse("TXiPersonnel"),
                                        AArticle.NumeroPersonnel, false, AErreur);
  ARuz.IdentLettreEnvoyee = NumeroVersIdent(base.TableParNomClasse("TXiLettreEnvoyee"),
                                            AArticle.NumeroLettreEnvoyee, false, AErreur);
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableParNomClasse("TXiSMSType"), AArticle.NumeroSMSType, false, AErreur);
  ARuz.Interlocuteur = AArticle.Interlocuteur;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

}  // namespace calvane
