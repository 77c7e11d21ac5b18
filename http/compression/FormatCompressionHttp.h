#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// One content coding that a client accepts, with its weight (q value).
class TFormatCompressionHttp {
 public:
  TFormatCompressionHttp(std::string ANom, double APoids) : Nom(std::move(ANom)), Poids(APoids) {}
  std::string Nom;  // as the client wrote it, trimmed
  double Poids;
};

// The accepted codings in descending weight; equal weights keep the header's order.
class TListeFormatsCompressionHttp {
 public:
  // An item has that name, case ignored.
  bool Contient(std::string_view ANom) const;
  // Inserts before the first item of strictly lower weight.
  void Inserer(TFormatCompressionHttp AFormat);
  void Ajouter(TFormatCompressionHttp AFormat) { FItems.push_back(std::move(AFormat)); }
  size_t Count() const { return FItems.size(); }
  const TFormatCompressionHttp& operator[](size_t AIndice) const { return FItems[AIndice]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::vector<TFormatCompressionHttp> FItems;
};

}  // namespace calvane
