/*
 * Resolves the rows that a web entry names into row numbers of the base's tables. The session's
 * cipher is read first and passed to the other functions, where a null one means numbers in clear.
 * A connected user is resolved like any other row once his genre matches.
 */
#include "tools/serveurdonnees/LignesSaisieEssai.h"

#include <exception>
#include <string>

#include "foundation/xi/XiClientServeur.h"
#include "foundation/formatage/HttpChaine.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

std::optional<TRef<TCryptageXml>> CryptageDeSaisieEssai(const boost::json::object& ARacine) {
  const boost::json::object* parametres =
      TJSONUtilitaire::GetObjet(TJSONUtilitaire::GetObjet(&ARacine, "InfosSaisie"), "Cryptage");
  if (!parametres) return TRef<TCryptageXml>();
  TRef<TCryptageXml> cryptage = TCryptageXml::DepuisJSONParametres(*parametres);
  if (!cryptage) return std::nullopt;
  return cryptage;
}

uint32_t LigneDeSaisieEssai(const boost::json::object* AElement, TXiClientServeur_& ATable,
                            TCryptageXml* ACryptage) {
  std::string texte;
  if (!TJSONUtilitaire::GetStringBrute(AElement, "N", texte) || texte.empty()) return 0;
  uint32_t ident = 0;
  try {
    // The table's class name takes part in the deciphering, so ATable must be the table the
    // element belongs to.
    ident = ACryptage ? ACryptage->DechiffrerNumero(texte, ATable.Classe().Nom)
                      : THttpChaine::StringToCardinal(texte);
  } catch (const std::exception&) {
    // A number that does not decipher or parse ends like a missing one, with 0.
    return 0;
  }
  if (ident == 0) return 0;
  // With an ident, the number read is translated to a row number; otherwise it is the row number
  // itself and must exist.
  if (ATable.AIdent()) return ATable.NumeroDIdent(ident);
  return ATable.ArticleExiste(ident) ? ident : 0;
}

uint32_t UtilisateurDeSaisieEssai(const boost::json::object& ARacine, int64_t AGenre,
                                  TXiClientServeur_& ATable, TCryptageXml* ACryptage) {
  const boost::json::object* utilisateur =
      TJSONUtilitaire::GetObjet(TJSONUtilitaire::GetObjet(&ARacine, "InfosSaisie"), "Utilisateur");
  int64_t genre = 0;
  // The genre is checked before the number: a parent's 12 must not be taken for teacher 12.
  if (!TJSONUtilitaire::GetInteger(utilisateur, "G", genre) || genre != AGenre) return 0;
  return LigneDeSaisieEssai(utilisateur, ATable, ACryptage);
}

}  // namespace calvane
