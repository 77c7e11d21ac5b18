#include "services/courriers/ImplServiceCP_LettreEnvoyee.h"

#include <memory>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

TRef<IResultat> TServiceLettreEnvoyeeCP::RecupererStreamFichier(
    uint32_t ANumeroLettreEnvoyee, std::vector<uint8_t>& AStreamFichier) {
  TypeLettreEnvoyeeCP lettre;
  FLettresEnvoyees.LireArticle(ANumeroLettreEnvoyee, lettre);
  const std::unique_ptr<TMemoryStream> flux =
      FFichiers.LireFluxFichier(lettre.NumeroFichierExterne);
  const std::string_view octets = flux->Octets();
  AStreamFichier.assign(octets.begin(), octets.end());
  return {};
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(uint32_t ANumeroLettreEnvoyee,
                                                            uint32_t ANumeroLettreType) {
  ModifierChampService(
      *this, FLettresEnvoyees, ANumeroLettreEnvoyee,
      [&](TypeLettreEnvoyeeCP& ALettre) { ALettre.NumeroLettreType = ANumeroLettreType; }, true);
  return {};
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(
    std::span<const uint32_t> ATableauLettresEnvoyees, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauCP(
      ATableauLettresEnvoyees, AOption, FLettresEnvoyees,
      [&](uint32_t ALettre) { return ModifierLettreType(ALettre, ANumeroLettreType); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee,
                                                           TDateTime ADateEnvoi) {
  ModifierChampService(
      *this, FLettresEnvoyees, ANumeroLettreEnvoyee,
      [&](TypeLettreEnvoyeeCP& ALettre) { ALettre.DateEnvoi = ADateEnvoi; }, true);
  return {};
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(uint32_t ANumeroLettreEnvoyee,
                                                       TypeMediaLettreEnvoyee AMedia) {
  ModifierChampService(
      *this, FLettresEnvoyees, ANumeroLettreEnvoyee,
      [&](TypeLettreEnvoyeeCP& ALettre) { ALettre.Media = AMedia; }, true);
  return {};
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(
    std::span<const uint32_t> ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia,
    TypeOptionOperationTableau AOption) {
  // Unlike the other array forms, a missing letter is only that element's failure.
  return OperationSurTableauAvecResultat(
      ATableauLettresEnvoyees, AOption, FLettresEnvoyees,
      [&](uint32_t ALettre) { return ModifierMedia(ALettre, AMedia); },
      calvane::Creer<TResultatBaseModificationTableauPartielle>(), {.CompterSucces = false});
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(bool AOn,
                                                                             bool& AOnPrecedent) {
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return {};
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(TDateTime ADateLimite,
                                                              TypeOptionOperationTableau AOption) {
  // A letter sent at or after the date is counted nowhere.
  std::vector<uint32_t> lettres;
  for (const uint32_t lettre : FLettresEnvoyees.ListeNumeros())
    if (FLettresEnvoyees.ArticleExiste(lettre) &&
        FLettresEnvoyees.Donnees(lettre).DateEnvoi < ADateLimite)
      lettres.push_back(lettre);
  return SupprimerTableau(lettres, AOption);
}

TRef<IResultat> TServiceLettreEnvoyeeCP::Supprimer(uint32_t ANumeroLettreEnvoyee) {
  return EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleSupprimable(*this, FLettresEnvoyees, ANumeroLettreEnvoyee);
    TraiterAvantSuppression(ANumeroLettreEnvoyee);
    TypeLettreEnvoyeeCP lettre;
    FLettresEnvoyees.LireArticle(ANumeroLettreEnvoyee, lettre);
    FLettresEnvoyees.Supprimer(ANumeroLettreEnvoyee);
    const uint32_t fichier = lettre.NumeroFichierExterne;
    if (fichier != 0 && FFichiers.ArticleExiste(fichier)) {
      const TRef<IServiceFichierExterne> fichiers = ServiceDe<IServiceFichierExterne>(*this);
      if (FModeSuppressionFichierExterne)
        fichiers->SupprimerFichier(fichier, true);
      else
        fichiers->SupprimerArticle(fichier);
    }
    return {};
  });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(
    std::span<const uint32_t> ATableauLettresEnvoyees, TypeOptionOperationTableau AOption) {
  return SupprimerTableauCP(ATableauLettresEnvoyees, AOption, FLettresEnvoyees,
                            [&](uint32_t ALettre) { return Supprimer(ALettre); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> lettres;
  for (const uint32_t lettre : FLettresEnvoyees.ListeNumeros())
    if (FLettresEnvoyees.ArticleExiste(lettre)) lettres.push_back(lettre);
  return SupprimerTableau(lettres, AOption);
}

void TServiceLettreEnvoyeeCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  if (!RuzBaseNumeros()) return;
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierLettreType", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
      {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
      {"ModifierLettreTypeTableau", "ATableauLettresEnvoyees.Elements", "LettreEnvoyee"},
      {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
      {"ModifierDateEnvoi", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
      {"ModifierMedia", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
      {"ModifierMediaTableau", "ATableauLettresEnvoyees.Elements", "LettreEnvoyee"},
      {"Supprimer", "ANumeroLettreEnvoyee", "LettreEnvoyee"},
      {"SupprimerTableau", "ATableauLettresEnvoyees.Elements", "LettreEnvoyee"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"LettreEnvoyee", &FLettresEnvoyees}, {"LettreType", &FLettresTypes}});
}

}  // namespace calvane
