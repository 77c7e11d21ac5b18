/*
 * Each dump lets the table's TInfosChamps write into a local TDebugStream, whose bytes Bloc then
 * frames with the marker and length.
 */
#include "foundation/xi/DbgXi.h"

#include <string>

#include "foundation/xi/IndexXi.h"

namespace calvane {
namespace {

std::vector<uint8_t> Bloc(const TDebugStream& AFlux) {
  const std::vector<uint8_t>& texte = AFlux.Octets();
  std::vector<uint8_t> bloc;
  bloc.reserve(8 + texte.size());
  // Low byte first whatever the host's order: 0xDEADBEEF is stored as EF BE AD DE.
  auto ajouter = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bloc.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  ajouter(TDbgXi::kMarqueur);
  // Counts the text alone: 10 bytes of text make an 18-byte block.
  ajouter(static_cast<uint32_t>(texte.size()));
  bloc.insert(bloc.end(), texte.begin(), texte.end());
  return bloc;
}

}  // namespace

std::vector<uint8_t> TDbgXi::NomsChamps(TCustomXi& AXi, TypeModeFiltreChamps AFiltre) {
  TDebugStream flux;
  AXi.GetInfosChamps().AjouterNomsChamps(flux, AFiltre);
  return Bloc(flux);
}

std::vector<uint8_t> TDbgXi::Contenu(TCustomXi& AXi, TIndexXi& AIndex, int32_t ARangDebut,
                                     int32_t ARangFin, TypeModeFiltreChamps AFiltre) {
  TDebugStream flux;
  const TInfosChamps& champs = AXi.GetInfosChamps();
  // Both bounds are included; a start above the end writes no article.
  for (int32_t rang = ARangDebut; rang <= ARangFin; ++rang) {
    // A comparison index first sorts in its waiting entries here, and answers 0 for a rank outside
    // it.
    uint32_t numero = AIndex.NumeroParRang(rang);
    flux.AjouterChaine(std::to_string(numero));
    if (AXi.ArticleExiste(numero))
      champs.AjouterStrContenu(AXi.DonneesArticle(numero), flux, AFiltre);
    else
      champs.AjouterContenuInexistant(flux, AFiltre);
  }
  return Bloc(flux);
}

}  // namespace calvane
