/*
 * Turns the "ElementCDT" nodes of a request into pairs of genre and row number, keeping their
 * order.
 */
#include "web/cahierdetexte/LecteurElementsCDT.h"

#include <string>

#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

// Genres are compared as text: "037" matches neither.
constexpr std::string_view KGenreContenu = "37";
constexpr std::string_view KGenreTravail = "38";

}  // namespace

std::vector<TElementCDTLu> LireElementsCDT(const TNoeudXml& AParametres,
                                           const TXmlUtilitaireXi& AContenus,
                                           const TXmlUtilitaireXi& ATravaux) {
  std::vector<TElementCDTLu> elements;
  if (!AParametres) return elements;
  size_t lus = 0;
  for (TNoeudXml fils = AParametres.PremierFils(); fils && lus < KElementsCDTMax;
       fils = fils.Suivant()) {
    if (fils.Type() != TypeNoeudXml::Element || fils.Nom() != "ElementCDT") continue;
    // Counted before the checks, so rejected elements use up the limit too: 1000 unusable ones
    // followed by a good one give an empty list.
    ++lus;
    if (!fils.AttributPresent("G")) continue;
    const std::string genre = fils.Attribut("G");
    const bool contenu = genre == KGenreContenu;
    if (!contenu && genre != KGenreTravail) continue;
    // The genre decides which table the number is looked up in; 0 means no usable row.
    const uint32_t numero = NumeroDuNoeudParametresHttp(contenu ? &AContenus : &ATravaux, fils);
    if (numero == 0) continue;
    elements.push_back({contenu ? tGECDT_ContenuDeCours : tGECDT_TravailAFaire, numero});
  }
  return elements;
}

}  // namespace calvane
