/*
 * Reads two tables of older bases that have no table of their own in memory, and passes their rows
 * to one shared converter. Each instantiator makes its table only below version 24 and registers
 * the converter if it is not there yet. While reading, each TraiterLigne fetches that converter by
 * name and adds its row to it. Nothing is converted here: the rows wait in the converter until its
 * own Executer runs.
 */
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/absences/ConvertisseurAbsenceFormatGEPAvant24.h"

namespace calvane {

namespace {

// Both tables exist only in bases below 24.
TypeVersion PremiereVersionFormatGEP(const TRuzBaseMrv& ARuzBase) {
  return PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                            {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
}

// The converter that both tables hand their rows to, registered with the
// first of them to be made.
void EnregistrerConvertisseurFormatGEP(TRuzBaseMrv& ARuzBase) {
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  // The second table to arrive stops here, so absences and sequences end up in the same object,
  // which needs both.
  if (!convertisseurs || convertisseurs->ContainsKey(kNomConvertisseurAbsenceFormatGEP)) return;
  convertisseurs->AjouterConvertisseur(
      kNomConvertisseurAbsenceFormatGEP,
      CreerPossede<TConvertisseurAbsenceFormatGEPAvant24>(ARuzBase.BaseXi()));
}

}  // namespace

// Gives an empty reference when the base has no dictionary, so callers must test the result before
// using it.
TRef<IConvertisseurAbsenceFormatGEPAvant24> ConvertisseurAbsenceFormatGEP(TRuzBaseMrv& ABase) {
  TDictionnaireConvertisseurs* convertisseurs = ABase.Convertisseurs();
  if (!convertisseurs) return {};
  return Interroger<IConvertisseurAbsenceFormatGEPAvant24>(
      convertisseurs->Get(kNomConvertisseurAbsenceFormatGEP));
}

void TRuzAbsenceFormatGEPAvant24::TraiterLigne(const TypeRuzAbsenceFormatGEP& ARuz, uint8_t,
                                               TRef<IErreur>& AErreur) {
  const auto convertisseur = ConvertisseurAbsenceFormatGEP(RuzBaseMrv());
  // Without a converter the row has nowhere to go and is dropped without an error.
  if (!convertisseur) return;
  TypeAbsenceFormatGEPAvant24 absence;
  absence.Ident = ARuz.Ident;
  absence.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  // Lateness and absences have separate motive tables, so the Genre must be checked before the
  // Ident is looked up: the same Ident could denote another motive in the other table.
  TXiClientServeur_* motifs = ARuz.Genre == T_Retard
                                  ? RuzBaseMrv().TableDeClasse<TXiMotifRetard>()
                                  : RuzBaseMrv().TableDeClasse<TXiMotifAbsenceEleve>();
  // The motive is optional, unlike the pupil above.
  absence.NumeroMotif = IdentVersNumero(motifs, ARuz.IdentMotif, false, AErreur);
  absence.DateHeureDebut = ARuz.DateHeureDebut;
  absence.DateHeureFin = ARuz.DateHeureFin;
  absence.Genre = ARuz.Genre;
  absence.DjAjustees = ARuz.DjAjustees;
  absence.NbRetards = ARuz.NbRetards;
  convertisseur->AjouterAbsence(absence);
}

// A sequence refers to no other table, so its fields are copied as they are and no error can come
// from a lookup.
void TRuzSequenceAbsenceAvant24::TraiterLigne(const TypeRuzSequenceAbsence& ARuz, uint8_t,
                                              TRef<IErreur>&) {
  TypeSequenceAbsenceAvant24 sequence;
  sequence.Ident = ARuz.Ident;
  sequence.CodeSequence = ARuz.CodeSequence;
  sequence.HeureDebutSequence = ARuz.HeureDebutSequence;
  sequence.HeureFinSequence = ARuz.HeureFinSequence;
  sequence.ChaineHeureDebut = ARuz.ChaineHeureDebut;
  sequence.ChaineHeureFin = ARuz.ChaineHeureFin;
  sequence.GenreSequence = ARuz.GenreSequence;
  if (auto convertisseur = ConvertisseurAbsenceFormatGEP(RuzBaseMrv()))
    convertisseur->AjouterSequence(sequence);
}

TRuzXi* TInstanciateurAbsenceFormatGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  // From 24 on no table is made, and so no converter is registered from here either.
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24})) return nullptr;
  TRuzXi* table = AjouterTableSansXi<TRuzAbsenceFormatGEPAvant24>(
      ARuzBase, PremiereVersionFormatGEP(ARuzBase), kNomTable);
  // This has to happen before the rows are read, since TraiterLigne drops them when it finds no
  // converter.
  if (table) EnregistrerConvertisseurFormatGEP(ARuzBase);
  return table;
}

TRuzXi* TInstanciateurSequenceAbsence::Instancier(TRuzBaseMrv& ARuzBase) {
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24})) return nullptr;
  TRuzXi* table = AjouterTableSansXi<TRuzSequenceAbsenceAvant24>(
      ARuzBase, PremiereVersionFormatGEP(ARuzBase), kNomTable);
  // Repeated here because either table may be made first, or be the only one.
  if (table) EnregistrerConvertisseurFormatGEP(ARuzBase);
  return table;
}

}  // namespace calvane
