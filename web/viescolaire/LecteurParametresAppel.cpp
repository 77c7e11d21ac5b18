/*
 * Turns the text of request parameters into typed values, each reader finding its child element by
 * name and checking the text before using it. Numbers, whether in an element's text or in its "G"
 * attribute, go through one strict decimal parser. Row identifiers are decoded by the table's
 * builder and then matched to a row of that table.
 */
#include "web/viescolaire/LecteurParametresAppel.h"

#include <charconv>
#include <string>

#include "foundation/xi/XiClientServeur.h"
#include "foundation/formatage/HttpChaine.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

// The widest texts read: a cipher's identifier, a date with its time, a cardinal.
constexpr size_t KLongueurIdentifiant = 64;
constexpr size_t KLongueurDate = 32;
constexpr size_t KLongueurCardinal = 10;

// The whole text must be digits: "12a", "-5" and " 7" are refused. Ten characters can still exceed
// 32 bits, as in "4294967296", which from_chars reports as an error. AValeur is written only on
// success.
bool LireDecimal(std::string_view ATexte, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > KLongueurCardinal) return false;
  uint32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return false;
  AValeur = valeur;
  return true;
}

}  // namespace

uint32_t TLecteurParametresAppel::Ligne(const TXmlUtilitaireXi* AUtilitaire,
                                        std::string_view ANom) const {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(FParametres, ANom);
  if (!AUtilitaire || !fils || !fils.AttributPresent("N")) return 0;
  const std::string texte = fils.Attribut("N");
  if (texte.empty() || texte.size() > KLongueurIdentifiant) return 0;
  const uint32_t ident = AUtilitaire->DecoderIdent(texte);
  if (ident == 0) return 0;
  TXiClientServeur_& table = AUtilitaire->Xi();
  // Depending on the table, the decoded value is either translated into a row number or is the row
  // number itself, which then has to exist.
  if (table.AIdent()) return table.NumeroDIdent(ident);
  return table.ArticleExiste(ident) ? ident : 0;
}

TDateTime TLecteurParametresAppel::Date(std::string_view ANom) const {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(FParametres, ANom);
  if (!fils) return 0;
  const std::string texte = fils.Texte();
  if (texte.size() > KLongueurDate) return 0;
  return THttpChaine::StringToTDateTime(texte, true);
}

// AValeur keeps what the caller put in it when the answer is false.
bool TLecteurParametresAppel::Cardinal(std::string_view ANom, uint32_t& AValeur) const {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(FParametres, ANom);
  return fils && LireDecimal(fils.Texte(), AValeur);
}

bool TLecteurParametresAppel::Booleen(std::string_view ANom, bool ADefaut) const {
  return BooleenDuFilsParametresHttp(FParametres, ANom, ADefaut);
}

// A value beyond AMax is not brought down to it: with AMax 3, "4" gives ADefaut. As AMax fits in 8
// bits, the final cast loses nothing.
uint8_t TLecteurParametresAppel::Genre(std::string_view ANom, uint8_t AMax, uint8_t ADefaut) const {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(FParametres, ANom);
  uint32_t genre = 0;
  if (!fils || !fils.AttributPresent("G") || !LireDecimal(fils.Attribut("G"), genre) ||
      genre > AMax)
    return ADefaut;
  return static_cast<uint8_t>(genre);
}

}  // namespace calvane
