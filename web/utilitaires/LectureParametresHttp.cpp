#include "web/utilitaires/LectureParametresHttp.h"

#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/xi/XiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

uint32_t NumeroDuFilsParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud,
                                    std::string_view ANom, int64_t* AGenre) {
  if (AGenre) *AGenre = -1;
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(ANoeud, ANom);
  if (!fils) return 0;
  if (AGenre && fils.AttributPresent("G")) {
    const std::string genre = fils.Attribut("G");
    if (!genre.empty() && genre.size() <= 9 &&
        genre.find_first_not_of("0123456789") == std::string::npos)
      *AGenre = THttpChaine::StringToCardinal(genre);
  }
  return NumeroDuNoeudParametresHttp(AUtilitaire, fils);
}

uint32_t NumeroDuNoeudParametresHttp(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& ANoeud) {
  if (!AUtilitaire || !ANoeud.AttributPresent("N")) return 0;
  const uint32_t ident = AUtilitaire->DecoderIdent(ANoeud.Attribut("N"));
  if (ident == 0) return 0;
  TXiClientServeur_& table = AUtilitaire->Xi();
  if (table.AIdent()) return table.NumeroDIdent(ident);
  return table.ArticleExiste(ident) ? ident : 0;
}

bool LireElementParGenreHttp(TParametresHttpSession& ASession, const TXmlDonnee& AXmlDonnee,
                             const TNoeudXml& ANoeud, uint32_t& ANumero, uint8_t& AGenre) {
  ANumero = 0;
  AGenre = 0;
  if (!ANoeud || !ANoeud.AttributPresent("G")) return false;
  const std::string genre = ANoeud.Attribut("G");
  if (genre.empty() || genre.size() > 2 || genre.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const uint32_t valeur = THttpChaine::StringToCardinal(genre);
  if (valeur > KDernierTypeHttpRessource) return false;
  if (!NomTableGenreMembreHttp(static_cast<uint8_t>(valeur)).empty())
    return LireElementRessourceHttp(ASession, ANoeud, ANumero, AGenre);
  AGenre = static_cast<uint8_t>(valeur);
  // A text the session's cipher does not read names no row.
  try {
    ANumero = NumeroDuNoeudParametresHttp(
        AXmlDonnee.UtilitaireParGenre(static_cast<TypeHttpRessource>(valeur)), ANoeud);
  } catch (const Exception&) {
    ANumero = 0;
  }
  return ANumero != 0;
}

bool BooleenDuFilsParametresHttp(const TNoeudXml& ANoeud, std::string_view ANom, bool ADefaut) {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(ANoeud, ANom);
  if (!fils) return ADefaut;
  const std::string texte = fils.Texte();
  if (texte == "true") return true;
  if (texte == "false") return false;
  return ADefaut;
}

}  // namespace calvane
