/*
 * Translates follow-up rows between their stored record and the row used in memory. Stored records
 * point to other tables by ident and rows in memory by number, so both directions look up the
 * tables through RuzBaseMrv() and convert each reference. The kind of the follow-up decides which
 * of four tables the followed element belongs to. The sending and the reply have the same shape
 * and go through LireEchange and EcrireEchange, which mirror each other. Errors gather in the
 * AErreur handed down to the lookups; no step returns early, so the remaining fields are still
 * filled.
 */
#include "storage/tables/absences/RuzTableMrv_SuiviAbsenceRetard.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The table a follow-up of that kind refers to; none for a kind out of range.
TXiClientServeur_* TableSuivieAbsenceRetard(const TRuzBaseMrv& ABase, unsigned AGenre) {
  // A new kind needs a case here and a fresh look at the two callers, whose guard takes
  // GAR_AbsenceInternat as the highest kind.
  switch (AGenre) {
    case GAR_Absence:
      return ABase.TableDeClasse<TXiAbsenceEleve>();
    case GAR_Retard:
      return ABase.TableDeClasse<TXiRetard>();
    case GAR_AbsenceRepas:
      return ABase.TableDeClasse<TXiAbsenceRepas>();
    case GAR_AbsenceInternat:
      return ABase.TableDeClasse<TXiAbsenceInternat>();
    default:
      return nullptr;
  }
}

}  // namespace

TypeEchange TRuzSuiviAbsenceRetard::LireEchange(const TypeRuzEchange& ARuz,
                                                TRef<IErreur>& AErreur) const {
  // Media and staff member are converted to numbers, while date and contact are copied as they
  // are.
  TypeEchange echange;
  echange.NumeroMedia =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMedia>(), ARuz.IdentMedia, false, AErreur);
  echange.NumeroPersonnel = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiPersonnel>(),
                                            ARuz.IdentPersonnel, false, AErreur);
  echange.Date = ARuz.Date;
  echange.Interlocuteur = ARuz.Interlocuteur;
  return echange;
}

TypeRuzEchange TRuzSuiviAbsenceRetard::EcrireEchange(const TypeEchange& AEchange,
                                                     TRef<IErreur>& AErreur) const {
  TypeRuzEchange ruz;
  ruz.IdentMedia =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMedia>(), AEchange.NumeroMedia, false, AErreur);
  ruz.IdentPersonnel = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiPersonnel>(),
                                       AEchange.NumeroPersonnel, false, AErreur);
  ruz.Date = AEchange.Date;
  ruz.Interlocuteur = AEchange.Interlocuteur;
  return ruz;
}

void TRuzSuiviAbsenceRetard::RuzVersArticle(const TypeRuzSuiviAbsenceRetard& ARuz,
                                            TypeSuiviAbsenceRetard& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The row keeps the low byte of the stored kind, which also chooses the
  // followed table.
  AArticle.GenreAbsenceRetard =
      static_cast<TypeGenreAbsenceRetard>(static_cast<uint8_t>(ARuz.GenreAbsenceRetard & 0xFF));
  // Set before the test, so a kind above GAR_AbsenceInternat leaves 0 and not a number from an
  // earlier use of AArticle. The kind above is stored first because the test and the table choice
  // both read it: a stored 258 (0x0102) gives 2.
  AArticle.NumeroElement = 0;
  if (AArticle.GenreAbsenceRetard <= GAR_AbsenceInternat)
    AArticle.NumeroElement =
        IdentVersNumero(TableSuivieAbsenceRetard(base, AArticle.GenreAbsenceRetard),
                        ARuz.IdentRessource, true, AErreur);
  AArticle.NumeroLettreType =
      IdentVersNumero(base.TableDeClasse<TXiLettreType>(), ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType =
      IdentVersNumero(base.TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.Deploye = ARuz.Deploye;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
  AArticle.Envoi = LireEchange(ARuz.Envoi, AErreur);
  AArticle.Reponse = LireEchange(ARuz.Reponse, AErreur);
}

void TRuzSuiviAbsenceRetard::ArticleVersRuz(const TypeSuiviAbsenceRetard& AArticle,
                                            TypeRuzSuiviAbsenceRetard& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // For a kind above GAR_AbsenceInternat this 0 is what gets written, while the kind itself is
  // still stored unchanged further down.
  ARuz.IdentRessource = 0;
  if (AArticle.GenreAbsenceRetard <= GAR_AbsenceInternat)
    ARuz.IdentRessource =
        NumeroVersIdent(TableSuivieAbsenceRetard(base, AArticle.GenreAbsenceRetard),
                        AArticle.NumeroElement, true, AErreur);
  // The row has no counterpart for this text, so it is emptied here in case ARuz already held
  // something.
  ARuz.NomModeleCourrier.clear();
  ARuz.IdentLettreType = NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  // The kind widens to 16 bits. As reading kept the low byte alone, a stored 258 comes back as 2
  // after a read and a write.
  ARuz.GenreAbsenceRetard = AArticle.GenreAbsenceRetard;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.Deploye = AArticle.Deploye;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
  ARuz.Envoi = EcrireEchange(AArticle.Envoi, AErreur);
  ARuz.Reponse = EcrireEchange(AArticle.Reponse, AErreur);
  ARuz.NomFichier.clear();
}

}  // namespace calvane
