/*
 * Gives the calendar models their display texts and finds calendars by rank or by model.
 * EnregistrerChainesCalendrier declares the texts as a group and StrModeleCalendrier fetches them
 * one at a time, so a new translated model needs its constant, its entry in the list and its case.
 * The searches answer 0 when no calendar fits.
 */
#include "schooldata/calendrier/TableMrv_Calendrier.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTrimestriel{"TableMrv_Calendrier_STrimestriel", 65500, "Trimestriel"};
constexpr TChaineRessource kSSemestriel{"TableMrv_Calendrier_SSemestriel", 65501, "Semestriel"};
constexpr TChaineRessource kSHebdomadaire{"TableMrv_Calendrier_SHebdomadaire", 65502,
                                          "Hebdomadaire"};
constexpr TChaineRessource kSPersonnalise{"TableMrv_Calendrier_SPersonnalise", 65503,
                                          "Personnalisé"};

}  // namespace

void EnregistrerChainesCalendrier() {
  static constexpr TChaineRessource kChaines[] = {kSTrimestriel, kSSemestriel, kSHebdomadaire,
                                                  kSPersonnalise};
  DeclarerChainesRessources(kChaines);
}

std::string StrModeleCalendrier(int32_t AModele) {
  switch (AModele) {
    case Trimestriel:
      return ChaineRessource(kSTrimestriel);
    case Semestriel:
      return ChaineRessource(kSSemestriel);
    case Hebdomadaire:
      return ChaineRessource(kSHebdomadaire);
    case Personnalise:
      return ChaineRessource(kSPersonnalise);
    case PourTestAuto:
      return "(pathologique)";
    // The parameter is a plain integer, so values outside the enum can get here.
    default:
      return {};
  }
}

TXiCalendrier::TXiCalendrier() {
  FIndexModele = CreerIndexFiltre({"ModeleCalendrier"}, &TXiCalendrier::PredicatIndexModele);
  FIndexModeleLibelle = CreerIndex(false, {"ModeleCalendrier", "Libelle"});
  FIndexRang = CreerIndex(true, {"Rang"});
}

int32_t TXiCalendrier::PredicatIndexModele(const TypeCalendrier& ACalendrier) const {
  return ACalendrier.ModeleCalendrier == Personnalise ? modeNonIndexe : modeUnique;
}

// Takes the first calendar of the rank index that is not the given one: with A at rank 1 and B at
// rank 2, A gives B and B gives A. A lone calendar gives 0.
uint32_t TXiCalendrier::AutreCalendrier(uint32_t ACalendrier) {
  for (uint32_t numero : FIndexRang->ListeNumeros())
    if (numero != ACalendrier) return numero;
  return 0;
}

uint32_t TXiCalendrier::Rang(uint32_t ACalendrier) const {
  TypeCalendrier calendrier;
  LireArticleSiExistant(ACalendrier, calendrier);
  return calendrier.Rang;
}

uint32_t TXiCalendrier::CalendrierDeRang(uint32_t ARang) {
  // ARang is used as a position in the index and not compared with the Rang field; the two agree
  // while ranks run from 1 without gaps.
  if (ARang == 0 || ARang > static_cast<uint32_t>(FIndexRang->Nombre())) return 0;
  return FIndexRang->NumeroParRang(static_cast<int32_t>(ARang));
}

uint32_t TXiCalendrier::CalendrierDeModele(TypeModeleCalendrier AModele) {
  TypeCalendrier cle;
  cle.ModeleCalendrier = AModele;
  // FIndexModele leaves the custom calendars out, so the search goes through the unfiltered index:
  // a lone Personnalise calendar is found, two of them give 0.
  const std::vector<uint32_t> calendriers = FIndexModeleLibelle->NumerosPourCle(cle, 1);
  return calendriers.size() == 1 ? calendriers[0] : 0;
}

}  // namespace calvane
