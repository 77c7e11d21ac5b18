/*
 * Records who has endorsed a homework-book entry and when. The visas of an entry are read through
 * one index, sorted by author kind and then author, and the searches that leave out inspectors go
 * through that sorted list.
 */
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiVisaCahierDeTexte::TXiVisaCahierDeTexte(TXiCahierDeTexte& ACahiers) : FCahiers(ACahiers) {
  // One visa per entry and author.
  FIndexCahier = CreerIndex(true, {"NumeroCahierDeTexte", "GenreIndividu", "NumeroIndividu"});
  FIndexAuteur = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiVisaCahierDeTexte::DeclarerReferencements() {
  DeclarerReferencement("NumeroCahierDeTexte", &FCahiers, false);
  // The author's table depends on the kind, so the number and kind are declared as a pair.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", false);
}

std::vector<uint32_t> TXiVisaCahierDeTexte::VisasDeCahier(uint32_t ACahier) {
  TypeVisaCahierDeTexte cle;
  cle.NumeroCahierDeTexte = ACahier;
  return FIndexCahier->NumerosPourCle(cle, 1);
}

bool TXiVisaCahierDeTexte::EstVise(uint32_t ACahier) {
  TypeVisaCahierDeTexte cle;
  cle.NumeroCahierDeTexte = ACahier;
  // Only the entry column counts, so a visa from any author is enough, an inspector's included. An
  // entry seen only by an inspector is thus endorsed, yet PremierVisaHorsInspecteur gives 0 for
  // it.
  return ACahier != 0 && FIndexCahier->ChercherNumero(cle, 1) != 0;
}

// First in index order, not in time: the visa returned may be more recent than another one on the
// same entry.
uint32_t TXiVisaCahierDeTexte::PremierVisaHorsInspecteur(uint32_t ACahier) {
  for (uint32_t visa : VisasDeCahier(ACahier))
    if (Donnees(visa).GenreIndividu != GIA_Inspecteur) return visa;
  return 0;
}

TDateTime TXiVisaCahierDeTexte::DateVisaHorsInspecteur(uint32_t ACahier) {
  const uint32_t visa = PremierVisaHorsInspecteur(ACahier);
  return visa == 0 ? 0 : Donnees(visa).DateVisa;
}

std::unique_ptr<TXiVisaCahierDeTexte> TXiVisaCahierDeTexte::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiVisaCahierDeTexte>(TableDeBase<TXiCahierDeTexte>(ABase));
}

}  // namespace calvane
