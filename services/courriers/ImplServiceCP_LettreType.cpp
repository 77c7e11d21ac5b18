#include "services/courriers/ImplServiceCP_LettreType.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

std::string EnTexte(const std::vector<uint8_t>& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

template <class R>
[[noreturn]] void LeverResultat() {
  throw EResultat(TRef<IResultat>(calvane::Creer<R>()));
}

// The last part of a relative path, whichever separator it uses.
std::string NomDeFichier(const std::string& ACheminRelatif) {
  const size_t separateur = ACheminRelatif.find_last_of("\\/");
  return separateur == std::string::npos ? ACheminRelatif : ACheminRelatif.substr(separateur + 1);
}

// The file's whole content; false when it cannot be read.
bool LireFichier(const std::filesystem::path& AChemin, std::vector<uint8_t>& AOctets) {
  std::ifstream flux(AChemin, std::ios::binary);
  if (!flux) return false;
  AOctets.assign(std::istreambuf_iterator<char>(flux), {});
  return !flux.bad();
}

}  // namespace

void EnregistrerResultatsLettreType() {
  TObjetSerialisable::DeclarerMetaInfo<TResultatRepertoireLettresOriginalesInexistant>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatLettreOriginaleInexistante>();
}

TRef<IResultat> TServiceLettreTypeCP::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                             std::vector<uint8_t>& AStreamFichier) {
  TypeLettreTypeCP lettre;
  FLettresTypes.LireArticle(ANumeroLettreType, lettre);
  std::unique_ptr<TMemoryStream> flux;
  try {
    flux = FFichiers.LireFluxFichier(lettre.NumeroFichierExterne);
  } catch (...) {
    if (lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, false);
    throw;
  }
  if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
  const std::string_view octets = flux->Octets();
  AStreamFichier.assign(octets.begin(), octets.end());
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierNomFichier(uint32_t ANumeroLettreType,
                                                         const std::string& ANomFichier,
                                                         const std::string& ALibelle) {
  return EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, FLettresTypes, ANumeroLettreType);
    TypeLettreTypeCP lettre;
    FLettresTypes.LireArticle(ANumeroLettreType, lettre);
    ServiceDe<IServiceFichierExterne>(*this)->ModifierNomFichier(lettre.NumeroFichierExterne,
                                                                 ANomFichier, true);
    ModifierLibelle(ANumeroLettreType, ALibelle);
    if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
    return {};
  });
}

TRef<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(
    uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier,
    bool AFichierPhysiqueSeulement) {
  return EnTransaction([&]() -> TRef<IResultat> {
    TypeLettreTypeCP lettre;
    FLettresTypes.LireArticle(ANumeroLettreType, lettre);
    ServiceDe<IServiceFichierExterne>(*this)->ModifierFichier(
        lettre.NumeroFichierExterne, EnTexte(AStreamFichier), AFichierPhysiqueSeulement);
    if (!lettre.FichierPresent) ModifierFichierPresent(ANumeroLettreType, true);
    return {};
  });
}

TRef<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(
    uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier) {
  return EnTransaction([&]() -> TRef<IResultat> {
    TypeLettreTypeCP lettre;
    FLettresTypes.LireArticle(ANumeroLettreType, lettre);
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    ServiceDe<IServiceFichierExterne>(*this)->ModifierEnregistrement(lettre.NumeroFichierExterne,
                                                                     EnTexte(AStreamFichier));
    return {};
  });
}

TRef<IResultat> TServiceLettreTypeCP::ModifierLibelle(uint32_t ANumeroLettreType,
                                                      const std::string& ALibelle) {
  ModifierChampService(
      *this, FLettresTypes, ANumeroLettreType,
      [&](TypeLettreTypeCP& ALettre) { ALettre.Libelle = ALibelle; }, true);
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierOrigineCreation(uint32_t ANumeroLettreType,
                                                              int32_t AOrigineCreation) {
  ModifierChampService(
      *this, FLettresTypes, ANumeroLettreType,
      [&](TypeLettreTypeCP& ALettre) { ALettre._OrigineCreation = AOrigineCreation; }, true);
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(
    uint32_t ANumeroLettreType, uint32_t AIdentLettreTypeSuivante) {
  ModifierChampService(*this, FLettresTypes, ANumeroLettreType, [&](TypeLettreTypeCP& ALettre) {
    ALettre.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
  });
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(
    uint32_t ANumeroLettreType, uint32_t ADelaiLettreTypeSuivante) {
  ModifierChampService(*this, FLettresTypes, ANumeroLettreType, [&](TypeLettreTypeCP& ALettre) {
    ALettre.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
  });
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(uint32_t ANumeroLettreType,
                                                                bool AProposeeParDefaut) {
  ModifierChampService(*this, FLettresTypes, ANumeroLettreType, [&](TypeLettreTypeCP& ALettre) {
    ALettre.ProposeeParDefaut = AProposeeParDefaut;
  });
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(
    std::span<const uint32_t> ATableauLettresTypes, bool AProposeeParDefaut,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauCP(ATableauLettresTypes, AOption, FLettresTypes, [&](uint32_t ALettre) {
    return ModifierProposeeParDefaut(ALettre, AProposeeParDefaut);
  });
}

TRef<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(uint32_t ANumeroLettreType,
                                                             bool AFichierPresent) {
  ModifierChampService(*this, FLettresTypes, ANumeroLettreType, [&](TypeLettreTypeCP& ALettre) {
    ALettre.FichierPresent = AFichierPresent;
  });
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::ModifierEntete(uint32_t ANumeroLettreType,
                                                     uint32_t ANumeroEntete) {
  ModifierChampService(
      *this, FLettresTypes, ANumeroLettreType,
      [&](TypeLettreTypeCP& ALettre) { ALettre.NumeroEntete = ANumeroEntete; }, true);
  return {};
}

TRef<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(uint32_t ANumeroLettreType) {
  return EnTransaction([&]() -> TRef<IResultat> {
    TypeLettreTypeCP lettre;
    FLettresTypes.LireArticle(ANumeroLettreType, lettre);
    const std::string racine = FFichiers.GetRepertoireRacine(kGenreFichierModeleOriginal);
    std::error_code erreur;
    if (racine.empty() || !std::filesystem::is_directory(racine, erreur))
      LeverResultat<TResultatRepertoireLettresOriginalesInexistant>();
    std::string chemin;
    if (FFichiers.ArticleExiste(lettre.NumeroFichierExterne))
      chemin = FFichiers.Donnees(lettre.NumeroFichierExterne).CheminRelatif;
    const std::string nom = NomDeFichier(chemin);
    const std::filesystem::path modele = std::filesystem::path(racine) / nom;
    std::vector<uint8_t> octets;
    if (nom.empty() || !std::filesystem::is_regular_file(modele, erreur) ||
        !LireFichier(modele, octets))
      LeverResultat<TResultatLettreOriginaleInexistante>();
    ModifierStreamFichier(ANumeroLettreType, octets, false);
    return {};
  });
}

TRef<IResultat> TServiceLettreTypeCP::Supprimer(uint32_t ANumeroLettreType) {
  return EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleSupprimable(*this, FLettresTypes, ANumeroLettreType);
    TraiterAvantSuppression(ANumeroLettreType);
    TypeLettreTypeCP lettre;
    FLettresTypes.LireArticle(ANumeroLettreType, lettre);
    FLettresTypes.Supprimer(ANumeroLettreType);
    if (FFichiers.ArticleExiste(lettre.NumeroFichierExterne))
      ServiceDe<IServiceFichierExterne>(*this)->SupprimerFichier(lettre.NumeroFichierExterne, true);
    return {};
  });
}

TRef<IResultat> TServiceLettreTypeCP::SupprimerTableau(
    std::span<const uint32_t> ATableauLettresTypes, TypeOptionOperationTableau AOption) {
  return SupprimerTableauCP(ATableauLettresTypes, AOption, FLettresTypes,
                            [&](uint32_t ALettre) { return Supprimer(ALettre); });
}

TRef<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  // The initial templates are not even tried.
  std::vector<uint32_t> lettres;
  for (const uint32_t lettre : FLettresTypes.ListeNumeros())
    if (FLettresTypes.ArticleExiste(lettre) && FLettresTypes.ArticleSupprimable(lettre))
      lettres.push_back(lettre);
  return SupprimerTableau(lettres, AOption);
}

void TServiceLettreTypeCP::TraiterAvantSuppression(uint32_t ANumero) {
  for (const uint32_t precedente :
       FLettresTypes.LettresTypesPrecedentes(FLettresTypes.Donnees(ANumero).Ident))
    ModifierIdentLettreTypeSuivante(precedente, 0);
}

void TServiceLettreTypeCP::DeclarerParametresCP(IInfoServiceInvocable& ADescription) {
  if (!RuzBaseNumeros()) return;
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierNomFichier", "ANumeroLettreType", "LettreType"},
      {"ModifierStreamFichier", "ANumeroLettreType", "LettreType"},
      {"ModifierEnregistrementStreamFichier", "ANumeroLettreType", "LettreType"},
      {"ModifierLibelle", "ANumeroLettreType", "LettreType"},
      {"ModifierOrigineCreation", "ANumeroLettreType", "LettreType"},
      {"ModifierIdentLettreTypeSuivante", "ANumeroLettreType", "LettreType"},
      {"ModifierDelaiLettreTypeSuivante", "ANumeroLettreType", "LettreType"},
      {"ModifierProposeeParDefaut", "ANumeroLettreType", "LettreType"},
      {"ModifierProposeeParDefautTableau", "ATableauLettresTypes.Elements", "LettreType"},
      {"ModifierFichierPresent", "ANumeroLettreType", "LettreType"},
      {"ModifierEntete", "ANumeroLettreType", "LettreType"},
      {"ModifierEntete", "ANumeroEntete", "Entete"},
      {"RestaurerLettreOriginale", "ANumeroLettreType", "LettreType"},
      {"Supprimer", "ANumeroLettreType", "LettreType"},
      {"SupprimerTableau", "ATableauLettresTypes.Elements", "LettreType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"LettreType", &FLettresTypes}, {"Entete", &FEntetes}});
}

}  // namespace calvane
