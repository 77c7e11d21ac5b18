/*
 * Indexes the signatures by label and by predefined origin, and remembers the numbers of the first
 * two rows. Both getters share FPremiere and FSeconde, and CalculerSignatures refills the two
 * together when a held number is 0 or its row is gone.
 */
#include "schooldata/courriers/TableMrv_Signature.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSignature::TXiSignature() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  CreerIndexFiltre({"OrigineCreation"}, &TXiSignature::ModeIndexOrigine);
}

// Chosen row by row: the predefined principal enters the index as unique, while other rows stay
// out of it and so may share an origin.
int32_t TXiSignature::ModeIndexOrigine(const TypeSignatureCP& ASignature) const {
  return ASignature.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
}

uint32_t TXiSignature::NumeroDeLibelle(const std::string& ALibelle) {
  TypeSignatureCP cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

// Both are zeroed first, so an empty table leaves 0 and 0, and a single row 7 leaves 7 and 0. Rows
// met in the order 4, 9, 12 give 4 and 9, and the walk stops at 9.
void TXiSignature::CalculerSignatures() {
  FPremiere = 0;
  FSeconde = 0;
  for (uint32_t numero : *this) {
    if (FPremiere != 0) {
      FSeconde = numero;
      break;
    }
    FPremiere = numero;
  }
}

uint32_t TXiSignature::PremiereSignature() {
  if (FPremiere == 0 || !ArticleExiste(FPremiere)) CalculerSignatures();
  return FPremiere;
}

// The first row is tested too, because its loss moves the second: with rows 4, 9, 12, deleting 4
// leaves 9 alive, yet the second is now 12. In a table of one row FSeconde stays 0, so each call
// walks the table again.
uint32_t TXiSignature::SecondeSignature() {
  if (FSeconde == 0 || !ArticleExiste(FSeconde) || !ArticleExiste(FPremiere)) CalculerSignatures();
  return FSeconde;
}

}  // namespace calvane
