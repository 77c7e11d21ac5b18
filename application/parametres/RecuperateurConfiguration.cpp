#include "application/parametres/RecuperateurConfiguration.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/fichiers/Arborescence.h"

namespace calvane {

namespace {

using TVersionCourte = std::pair<int, int>;

TVersionCourte Courte(const TypeVersion& AVersion) {
  return {AVersion.Numeros.size() > 0 ? AVersion.Numeros[0] : 0,
          AVersion.Numeros.size() > 1 ? AVersion.Numeros[1] : 0};
}

std::optional<int> Entier(std::string_view ATexte) {
  while (!ATexte.empty() && ATexte.front() == ' ') ATexte.remove_prefix(1);
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size() || ATexte.empty())
    return std::nullopt;
  return valeur;
}

// The version a model's name stands for: two integers joined by "-".
std::optional<TVersionCourte> VersionModele(const std::string& ANom) {
  const std::string_view extension = TRecuperateurConfiguration::kExtension;
  if (ANom.size() <= extension.size() ||
      ANom.compare(ANom.size() - extension.size(), extension.size(), extension) != 0)
    return std::nullopt;
  const std::string_view base(ANom.data(), ANom.size() - extension.size());
  const size_t tiret = base.find('-');
  if (tiret == std::string_view::npos) return std::nullopt;
  const auto majeure = Entier(base.substr(0, tiret));
  const auto mineure = Entier(base.substr(tiret + 1));
  if (!majeure || !mineure) return std::nullopt;
  return TVersionCourte{*majeure, *mineure};
}

}  // namespace

TRecuperateurConfiguration::TRecuperateurConfiguration(std::string ADossierModeles,
                                                       const TypeVersion& AVersion,
                                                       const std::string& AAncienDossier)
    : FDossier(std::move(ADossierModeles)), FVersion(AVersion) {
  arborescence::CreerDossiers(FDossier);
  if (AAncienDossier.empty()) return;
  for (const arborescence::TEntree& entree : arborescence::Entrees(AAncienDossier)) {
    if (entree.Dossier || !VersionModele(entree.Nom)) continue;
    const std::string source = AAncienDossier + "/" + entree.Nom;
    const std::string destination = FDossier + "/" + entree.Nom;
    arborescence::Supprimer(destination);
    if (arborescence::CopierSansEcraser(source, destination)) arborescence::Supprimer(source);
  }
}

std::string TRecuperateurConfiguration::NomModele(const TypeVersion& AVersion) {
  const auto [majeure, mineure] = Courte(AVersion);
  char nom[32];
  std::snprintf(nom, sizeof(nom), "%d-%2d%s", majeure, mineure, kExtension);
  return nom;
}

void TRecuperateurConfiguration::ApresSauvegarde(const TDocumentXml& ADocument) {
  try {
    arborescence::CreerDossiers(FDossier);
    ADocument.Enregistrer(FDossier + "/" + NomModele(FVersion));
  } catch (const std::exception&) {
    // A model is a help for later versions only.
  }
}

bool TRecuperateurConfiguration::GetDocumentDefauts(TDocumentXml& ADocument) {
  const TVersionCourte programme = Courte(FVersion);
  std::optional<TVersionCourte> meilleure;
  std::string nom;
  for (const arborescence::TEntree& entree : arborescence::Entrees(FDossier)) {
    if (entree.Dossier) continue;
    const auto version = VersionModele(entree.Nom);
    if (!version || *version >= programme || (meilleure && *version <= *meilleure)) continue;
    meilleure = version;
    nom = entree.Nom;
  }
  if (!meilleure) return false;
  try {
    TDocumentXml document = TDocumentXml::ChargerFichier(FDossier + "/" + nom);
    if (!document.ElementDocument() || document.ElementDocument().Nom() != "ROOT") return false;
    ADocument = std::move(document);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace calvane
