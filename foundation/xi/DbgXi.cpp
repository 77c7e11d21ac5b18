#include "foundation/xi/DbgXi.h"

#include <string>

#include "foundation/xi/IndexXi.h"

namespace calvane {
namespace {

std::vector<uint8_t> Bloc(const TDebugStream& flux) {
  const std::vector<uint8_t>& texte = flux.Octets();
  std::vector<uint8_t> bloc;
  bloc.reserve(8 + texte.size());
  auto ajouter = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bloc.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  ajouter(TDbgXi::kMarqueur);
  ajouter(static_cast<uint32_t>(texte.size()));
  bloc.insert(bloc.end(), texte.begin(), texte.end());
  return bloc;
}

}  // namespace

std::vector<uint8_t> TDbgXi::NomsChamps(TCustomXi& xi, TypeModeFiltreChamps filtre) {
  TDebugStream flux;
  xi.GetInfosChamps().AjouterNomsChamps(flux, filtre);
  return Bloc(flux);
}

std::vector<uint8_t> TDbgXi::Contenu(TCustomXi& xi, TIndexXi& index, int32_t rangDebut,
                                     int32_t rangFin, TypeModeFiltreChamps filtre) {
  TDebugStream flux;
  const TInfosChamps& champs = xi.GetInfosChamps();
  for (int32_t rang = rangDebut; rang <= rangFin; ++rang) {
    uint32_t numero = index.NumeroParRang(rang);
    flux.AjouterChaine(std::to_string(numero));
    if (xi.ArticleExiste(numero))
      champs.AjouterStrContenu(xi.DonneesArticle(numero), flux, filtre);
    else
      champs.AjouterContenuInexistant(flux, filtre);
  }
  return Bloc(flux);
}

}  // namespace calvane
