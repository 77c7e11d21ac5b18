/*
 * Converts boarding absences between the stored record, which points to other tables by Ident, and
 * the in-memory article, which points to them by row number. Reading goes through one shared
 * helper for both stored classes; they differ in whether the motive is mandatory and in what
 * replaces one that is not found. Writing looks up the same four references in the other
 * direction. The base version picks the class when the table is added, so the rest of the read
 * needs no version test.
 */
#include "storage/tables/absences/RuzTableMrv_AbsenceInternat.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Pupil lookups are mandatory and letter and SMS template lookups are optional; only the motive's
// status depends on the caller. Lookup failures go to AErreur, and the remaining fields are still
// copied.
void LireAbsenceInternat(const TRuzXiMrv& ATable, const TypeRuzAbsenceInternat& ARuz,
                         bool AMotifObligatoire, TypeAbsenceInternat& AArticle,
                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMotif = ATable.IdentVersNumero(base.TableDeClasse<TXiMotifAbsenceEleve>(),
                                                ARuz.IdentMotif, AMotifObligatoire, AErreur);
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  AArticle.Reglee = ARuz.Reglee;
  AArticle.NumeroLettreType = ATable.IdentVersNumero(base.TableDeClasse<TXiLettreType>(),
                                                     ARuz.IdentLettreType, false, AErreur);
  AArticle.DateEcheance = ARuz.DateEcheance;
  AArticle.EnvoyerLettre = ARuz.EnvoyerLettre;
  AArticle.NumeroSMSType =
      ATable.IdentVersNumero(base.TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.EnvoyerSMS = ARuz.EnvoyerSMS;
}

}  // namespace

void TRuzAbsenceInternat::RuzVersArticle(const TypeRuzAbsenceInternat& ARuz,
                                         TypeAbsenceInternat& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  LireAbsenceInternat(*this, ARuz, true, AArticle, AErreur);
}

// Mirrors LireAbsenceInternat field by field, so a field added to one must be added to the other
// or it is lost between a save and the next read. The motive is mandatory here, whatever base the
// absence came from.
void TRuzAbsenceInternat::ArticleVersRuz(const TypeAbsenceInternat& AArticle,
                                         TypeRuzAbsenceInternat& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMotif = NumeroVersIdent(base.TableDeClasse<TXiMotifAbsenceEleve>(),
                                    AArticle.NumeroMotif, true, AErreur);
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  ARuz.Reglee = AArticle.Reglee;
  ARuz.IdentLettreType = NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.DateEcheance = AArticle.DateEcheance;
  ARuz.EnvoyerLettre = AArticle.EnvoyerLettre;
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.EnvoyerSMS = AArticle.EnvoyerSMS;
}

void TRuzAbsenceInternatAvant24::RuzVersArticle(const TypeRuzAbsenceInternat& ARuz,
                                                TypeAbsenceInternat& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  LireAbsenceInternat(*this, ARuz, false, AArticle, AErreur);
  // Only an unresolved motive is replaced: a lookup that gave 7 keeps 7, one that gave 0 takes the
  // row number returned by MotifNonEncoreConnu. Without a motive table the 0 stays.
  if (AArticle.NumeroMotif != 0) return;
  if (auto* motifs =
          dynamic_cast<TXiMotifAbsenceEleve*>(RuzBaseMrv().TableDeClasse<TXiMotifAbsenceEleve>()))
    AArticle.NumeroMotif = motifs->MotifNonEncoreConnu();
}

// The first parameter is an unnamed tag whose type selects the overload; its value is not read. A
// base at version 24 gets the current class, since only versions before it take the older one.
TRuzXi* InstancierTableStockee(const TXiAbsenceInternat*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzAbsenceInternatAvant24, TXiAbsenceInternat>(APremiereVersion,
                                                                                 ANom);
  return ARuzBase.AjouterTable<TRuzAbsenceInternat, TXiAbsenceInternat>(APremiereVersion, ANom);
}

}  // namespace calvane
