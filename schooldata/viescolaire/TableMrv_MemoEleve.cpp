/*
 * Finds the memos about a pupil, by period or by age. The indexes hold each pupil's memos with the
 * newest first, and the period search relies on that order to stop early. The age test instead
 * scans the whole table and compares each memo's anniversary with the given day.
 */
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The same day a year later; 29 February gives 28 February.
TDateTime UnAnApresMemoEleve(TDateTime ADate) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // Without this, 29 February 2024 would ask for 29 February 2025, a day that does not exist.
  if (mois == 2 && jour == 29) jour = 28;
  // The fraction of the day is added back: 15 March 2023 at 14:00 gives 15 March 2024 at 14:00.
  return EncoderDate(annee + 1, mois, jour) + (ADate - std::floor(ADate));
}

}  // namespace

TXiMemoEleve::TXiMemoEleve(TXiEleve& AEleves, TXiPersonnel& APersonnels)
    : FEleves(AEleves), FPersonnels(APersonnels) {
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "!Date"});
  FIndexPublication = CreerIndex(false, {"PublicationEnseignant", "NumeroEleve", "!Date"});
  CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiMemoEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::vector<uint32_t> TXiMemoEleve::MemosDEleve(uint32_t AEleve) {
  TypeMemoEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMemoEleve::MemosDEleveEntreDates(uint32_t AEleve, bool APubliesSeulement,
                                                          TDateTime ADateDebut,
                                                          TDateTime ADateFin) {
  TypeMemoEleve cle;
  cle.NumeroEleve = AEleve;
  // Matters only with the publication index, where it leads the key; the search in the pupil index
  // compares one field, NumeroEleve.
  cle.PublicationEnseignant = true;
  TIndex& index = APubliesSeulement ? *FIndexPublication : *FIndexEleve;
  const int32_t prefixe = APubliesSeulement ? 2 : 1;
  // Newest first: the walk stops at the first memo older than the start.
  std::vector<uint32_t> memos;
  for (uint32_t memo : index.NumerosPourCle(cle, prefixe)) {
    const TDateTime date = Donnees(memo).Date;
    // Memos after the end come first in the walk, so they are skipped without stopping it.
    if (date > ADateFin) continue;
    if (date < ADateDebut) break;
    memos.push_back(memo);
  }
  return memos;
}

TypeEnsembleCardinal TXiMemoEleve::MemosDePlusDUnAn() {
  // The floor gives midnight, so the hour of a memo does not matter: one of 10 May 2023 at 09:00
  // is not listed on 10 May 2024 but is on 11 May.
  return MemosDePlusDUnAn(std::floor(TUtilitaireDateTime::Maintenant()));
}

TypeEnsembleCardinal TXiMemoEleve::MemosDePlusDUnAn(TDateTime AAujourdhui) {
  TypeEnsembleCardinal memos;
  for (uint32_t memo : ListeNumeros())
    if (UnAnApresMemoEleve(Donnees(memo).Date) < AAujourdhui) memos.Add(memo);
  return memos;
}

std::unique_ptr<TXiMemoEleve> TXiMemoEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMemoEleve>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiPersonnel>(ABase));
}

}  // namespace calvane
