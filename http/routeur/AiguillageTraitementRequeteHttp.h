#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "http/routeur/TraitementRequeteHttp.h"
#include "http/routeur/Type_GenreRequeteHttp.h"
#include "foundation/texte/ParametresUrl.h"

namespace calvane {

// URL escaping, as the shell's URL functions do it on the UTF-8 bytes of the text.
inline constexpr uint32_t URL_ESCAPE_SEGMENT_ONLY = 0x00002000;
inline constexpr uint32_t URL_ESCAPE_PERCENT = 0x00001000;

// Escapes the unsafe characters (controls, space, non-ASCII bytes and " < > [ \ ] ^ ` { | });
// "%" with URL_ESCAPE_PERCENT; "/", "?" and "#" too with URL_ESCAPE_SEGMENT_ONLY, otherwise
// nothing after the first "?" or "#" is escaped.
std::string EchapperUrl(std::string_view ATexte, uint32_t ADrapeaux);
// Decodes every %XX; a "%" not followed by two hexadecimal digits stays.
std::string DesechapperUrl(std::string_view ATexte, uint32_t ADrapeaux);
std::string EncoderUrl(std::string_view ATexte);
std::string DecoderUrl(std::string_view ATexte);
// "+" is a space, then DecoderUrl.
std::string DecoderParametreUrl(std::string_view ATexte);
// Takes the parameter ANom out of AUrl and gives its value (decoded when ADecoder).
void ExtraireParametreUrl(std::string_view ANom, std::string& AUrl, bool ADecoder,
                          std::string& AValeur);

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
