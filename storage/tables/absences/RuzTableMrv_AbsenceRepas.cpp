/*
 * Reads and writes meal absences, and fills in motives for bases that stored none. Both stored
 * classes share a helper for the common fields; the current one then resolves the motive, while
 * the older one leaves it at 0. For an older base, adding the table also registers a converter,
 * which later walks the in-memory table and gives its absences the motive not yet known.
 */
#include "storage/tables/absences/RuzTableMrv_AbsenceRepas.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Takes the older record because the current one derives from it, so both can be passed by
// reference. NumeroMotif is not set here, as the older record has no such field; each caller must
// set it.
void LireAbsenceRepas(const TRuzXiMrv& ATable, const TypeRuzAbsenceRepasAvant24& ARuz,
                      TypeAbsenceRepas& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      ATable.IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.DateRepas = ARuz.DateRepas;
  AArticle.GenreAbsenceRepas = ARuz.GenreAbsenceRepas;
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

void TRuzAbsenceRepas::RuzVersArticle(const TypeRuzAbsenceRepas& ARuz, TypeAbsenceRepas& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  LireAbsenceRepas(*this, ARuz, AArticle, AErreur);
  AArticle.NumeroMotif = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMotifAbsenceEleve>(),
                                         ARuz.IdentMotif, true, AErreur);
}

// The motive is mandatory on writing, so an absence still at motive 0 must have gone through the
// converter first.
void TRuzAbsenceRepas::ArticleVersRuz(const TypeAbsenceRepas& AArticle, TypeRuzAbsenceRepas& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.DateRepas = AArticle.DateRepas;
  ARuz.GenreAbsenceRepas = AArticle.GenreAbsenceRepas;
  ARuz.Reglee = AArticle.Reglee;
  ARuz.IdentLettreType = NumeroVersIdent(base.TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.DateEcheance = AArticle.DateEcheance;
  ARuz.EnvoyerLettre = AArticle.EnvoyerLettre;
  ARuz.IdentSMSType =
      NumeroVersIdent(base.TableDeClasse<TXiSMSType>(), AArticle.NumeroSMSType, false, AErreur);
  ARuz.EnvoyerSMS = AArticle.EnvoyerSMS;
  ARuz.IdentMotif = NumeroVersIdent(base.TableDeClasse<TXiMotifAbsenceEleve>(),
                                    AArticle.NumeroMotif, true, AErreur);
}

void TRuzAbsenceRepasAvant24::RuzVersArticle(const TypeRuzAbsenceRepasAvant24& ARuz,
                                             TypeAbsenceRepas& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  LireAbsenceRepas(*this, ARuz, AArticle, AErreur);
  // Set explicitly so that the article does not depend on what it held before the call; 0 stands
  // until Executer replaces it.
  AArticle.NumeroMotif = 0;
}

// Replaces the motive of each listed absence without looking at its present value, so it must run
// only on a base whose absences had none. That is why InstancierTableStockee registers it in the
// older branch alone.
void TConvertisseurAbsenceRepasAvant24::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* absences = dynamic_cast<TXiAbsenceRepas*>(
      FBase.BaseXi().GetTableFromType(TXiAbsenceRepas::ClasseStatique()));
  auto* motifs = dynamic_cast<TXiMotifAbsenceEleve*>(
      FBase.BaseXi().GetTableFromType(TXiMotifAbsenceEleve::ClasseStatique()));
  // Without either table there is nothing to convert, and the method ends with no error and an
  // unchanged journal.
  if (!absences || !motifs) return;
  // Fetched once, so the whole run uses the same motive row.
  const uint32_t motif = motifs->MotifNonEncoreConnu();
  for (uint32_t numero : absences->ListeNumeros()) {
    try {
      TypeAbsenceRepas absence = absences->Donnees(numero);
      absence.NumeroMotif = motif;
      absences->Modifier(numero, absence);
      // Reached only when the change went through, so a failed absence leaves no line. Absence 5
      // given motive 12 is recorded as "ModifierMotif 5 12".
      FJournal.push_back("ModifierMotif " + std::to_string(numero) + " " + std::to_string(motif));
    } catch (const std::exception&) {
      // One absence that cannot be converted does not stop the others.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiAbsenceRepas*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzAbsenceRepas, TXiAbsenceRepas>(APremiereVersion, ANom);
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzAbsenceRepasAvant24, TXiAbsenceRepas>(APremiereVersion, ANom);
  // The converter is registered only if the table was added and the base has a converter
  // dictionary; otherwise the absences keep motive 0. It holds a reference to ARuzBase, which must
  // therefore outlive it.
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs)
    convertisseurs->AjouterConvertisseur(kNomConvertisseurAbsenceRepas,
                                         CreerPossede<TConvertisseurAbsenceRepasAvant24>(ARuzBase));
  return table;
}

}  // namespace calvane
