#include "foundation/formatage/XmlUtilitaireDonnee.h"

#include <filesystem>

#include "foundation/formatage/HttpChaine.h"

namespace calvane {

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(std::string_view ATexte) {
  if (!ATexte.empty())
    FDocument = TDocumentXml::Charger(THttpChaine::SupprimerCaracteresInterditsXml(ATexte));
  FRacine = FDocument.ElementDocument();
}

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(const std::string& ANomFichier, bool) {
  std::error_code code;
  if (std::filesystem::is_regular_file(ANomFichier, code))
    FDocument = TDocumentXml::ChargerFichier(ANomFichier);
  // The text form always carries version 1.0 and UTF-8.
  FRacine = FDocument.ElementDocument();
}

TNoeudXml TXmlUtilitaireDonnee::CreerRacine(std::string_view ANom) {
  TNoeudXml racine = FDocument.Noeud().CreerElement(ANom);
  FDocument.SetElementDocument(racine);
  FRacine = racine;
  return racine;
}

std::string TXmlUtilitaireDonnee::Str() const {
  return FDocument.EnTexte();
}

void TXmlUtilitaireDonnee::Sauver(const std::string& ACheminRelatif,
                                  const std::string& ADossierDonnees) const {
  if (!FRacine) return;
  try {
    std::filesystem::path chemin =
        std::filesystem::path(ADossierDonnees) / ACheminRelatif / (FRacine.Nom() + ".xml");
    std::error_code code;
    std::filesystem::create_directories(chemin.parent_path(), code);
    FDocument.Enregistrer(chemin.string());
  } catch (const std::exception&) {
  }
}

}  // namespace calvane
