#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "http/routeur/TraitementRequeteHttp.h"
#include "http/routeur/Type_GenreRequeteHttp.h"
#include "foundation/texte/ParametresUrl.h"

namespace calvane {

// One entry of a router: a kind of request and the handler it owns.
class TAiguillageTraitementRequeteHttp {
 public:
  TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp AGenre,
                                   std::unique_ptr<TTraitementRequeteHttp> ATraitement)
      : GenreRequete(AGenre), FTraitement(std::move(ATraitement)) {}
  virtual ~TAiguillageTraitementRequeteHttp() = default;

  TTraitementRequeteHttp* TraitementRequeteHttp() const { return FTraitement.get(); }
  // Replaces the handler and hands the old one back.
  std::unique_ptr<TTraitementRequeteHttp> SetTraitementRequeteHttp(
      std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
    return std::exchange(FTraitement, std::move(ATraitement));
  }

  const TypeGenreRequeteHttp GenreRequete;

 private:
  std::unique_ptr<TTraitementRequeteHttp> FTraitement;
};

// An exact URL, kept in its normal form.
class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenre,
                                std::unique_ptr<TTraitementRequeteHttp> ATraitement,
                                std::string_view AUrl)
      : TAiguillageTraitementRequeteHttp(AGenre, std::move(ATraitement)),
        FUrl(TransformerUrl(AUrl)) {}
  const std::string& Url() const { return FUrl; }
  void ChangerUrl(std::string_view AUrl) { FUrl = TransformerUrl(AUrl); }
  // "\" becomes "/", lower case, a leading "/".
  static std::string TransformerUrl(std::string_view AUrl);

 private:
  std::string FUrl;
};

// An entry that decides by looking at the raw path.
class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
 public:
  explicit TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp AGenre)
      : TAiguillageTraitementRequeteHttp(AGenre, nullptr) {}
  virtual bool EstConcernePar(const std::string& AChemin) = 0;
};

}  // namespace calvane
