#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

namespace calvane {

// Picks the handler of a request: for its kind, an exact URL link (percent-decoded path,
// case ignored), then the filters in order of addition (raw path), then the default handler.
// Main thread only. The router owns its entries and default handlers, and their handlers.
class TAiguilleurHttp : public TObjetInterfacable {
  CALVANE_CLASSE(TAiguilleurHttp, TObjetInterfacable)

 public:
  TAiguilleurHttp() = default;
  ~TAiguilleurHttp() override;

  void AjouterLien(TypeGenreRequeteHttp AGenre, std::string_view AUrl,
                   std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  void AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre,
                     std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  // A second link of the same kind and URL is dropped (with its handler): the first stays.
  void AjouterAiguillage(std::unique_ptr<TAiguillageTraitementRequeteHttp> AAiguillage);
  // Replaces the default handler and hands the old one back.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementParDefaut(
      TypeGenreRequeteHttp AGenre, std::unique_ptr<TTraitementRequeteHttp> ATraitement);
  std::string GetUrlDuTraitement(const TTraitementRequeteHttp* ATraitement) const;
  bool ChangerUrlDuTraitement(const TTraitementRequeteHttp* ATraitement,
                              TypeGenreRequeteHttp AGenre, std::string_view AUrl);
  bool RechercherTraitement(TypeGenreRequeteHttp AGenre, const std::string& AChemin,
                            TTraitementRequeteHttp*& ATraitement) const;
  // Changes with every change of the table: a handler found under one value is still the one
  // found for the same request while it stays.
  uint64_t Generation() const { return FGeneration; }

 private:
  using TListeLiens = std::vector<std::unique_ptr<TLienUrlTraitementRequeteHttp>>;
  using TListeFiltres = std::vector<std::unique_ptr<TFiltreTraitementRequeteHttp>>;

  // Binary search by the locale without case: the position of the link, or -(insertion + 1).
  static long Indice(const TListeLiens& ALiens, const std::string& AUrlNormale);

  std::array<TListeLiens, C_NombreGenresRequeteHttp> FLiens;
  std::array<TListeFiltres, C_NombreGenresRequeteHttp> FFiltres;
  std::array<std::unique_ptr<TTraitementRequeteHttp>, C_NombreGenresRequeteHttp> FParDefaut;
  uint64_t FGeneration = 0;
};

}  // namespace calvane
