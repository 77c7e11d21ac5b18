#include "web/fichiers/DeclarationFichiersInternet.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "foundation/calcul/Mathematique.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Ressources.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "web/fichiers/OffuscateurJavascript.h"
#include "web/fichiers/ProtectionCRCFichierRessource.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSFichiersCorrompus{"DeclarationFichiersInternet_SFichiersCorrompus",
                                               74100, "Fichiers corrompus"};

std::string SansBlancsAutour(const std::string& ATexte) {
  size_t debut = ATexte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  size_t fin = ATexte.find_last_not_of(" \t\r\n");
  return ATexte.substr(debut, fin - debut + 1);
}

std::vector<std::string> DecouperDeclaration(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> parties;
  size_t debut = 0;
  for (;;) {
    size_t fin = ATexte.find(ASeparateur, debut);
    parties.push_back(ATexte.substr(debut, fin == std::string::npos ? fin : fin - debut));
    if (fin == std::string::npos) return parties;
    debut = fin + 1;
  }
}

void RemplacerTout(std::string& ATexte, const std::string& ACherche, const std::string& AValeur) {
  for (size_t position = ATexte.find(ACherche); position != std::string::npos;
       position = ATexte.find(ACherche, position + AValeur.size()))
    ATexte.replace(position, ACherche.size(), AValeur);
}

std::vector<TNoeudXml> ElementsFils(const TNoeudXml& ANoeud, const std::string& ANom) {
  std::vector<TNoeudXml> elements;
  if (!ANoeud) return elements;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) elements.push_back(fils);
  return elements;
}

// The text of a file name or path as declared, with "\" separators joined under a folder.
std::string JoindreDossier(const std::string& ADossier, std::string ANomRelatif) {
  std::replace(ANomRelatif.begin(), ANomRelatif.end(), '\\', '/');
  return ADossier + "/" + ANomRelatif;
}

std::string DossierRacine(std::string AChemin) {
  if (AChemin.empty()) AChemin = DossierProgramme();
  while (AChemin.size() > 1 && (AChemin.back() == '/' || AChemin.back() == '\\'))
    AChemin.pop_back();
  return AChemin;
}

uint32_t CRC32Octets(std::string_view AOctets) {
  return TMethodesMathematique::Crc32(AOctets.data(), static_cast<uint32_t>(AOctets.size()));
}

}  // namespace

bool OptionDebugFichiersInternet() {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options && options->Option("debug");
}

// ---------------------------------------------------------------------------------------------

TUtilitaireDeclarationFichiersInternet::TUtilitaireDeclarationFichiersInternet(
    std::string ANomFichier, std::string AChemin, std::string ANomInstance)
    : FChemin(DossierRacine(std::move(AChemin))),
      FNomInstance(std::move(ANomInstance)),
      FNomFichier(std::move(ANomFichier)) {}

int32_t TUtilitaireDeclarationFichiersInternet::NumeroEspace(const std::string& ANom) const {
  auto trouve = FListeEspaces.find(ANom);
  return trouve == FListeEspaces.end() ? -1 : static_cast<int32_t>(trouve->second);
}

TypeGenresEspace TUtilitaireDeclarationFichiersInternet::EvaluerEspaces(
    const std::string& AExpression) const {
  auto ensembleDuNom = [&](const std::string& ANom) {
    TypeGenresEspace ensemble;
    if (ANom == "TOUS") {
      for (const auto& [nom, numero] : FListeEspaces) ensemble.set(numero);
    } else if (auto espace = FListeEspaces.find(ANom); espace != FListeEspaces.end()) {
      ensemble.set(espace->second);
    } else if (auto groupe = FListeGroupes.find(ANom); groupe != FListeGroupes.end()) {
      ensemble = groupe->second;
    }
    return ensemble;
  };
  TypeGenresEspace resultat;
  for (const std::string& terme : DecouperDeclaration(AExpression, '+')) {
    std::vector<std::string> parties = DecouperDeclaration(terme, '-');
    TypeGenresEspace ensemble = ensembleDuNom(SansBlancsAutour(parties[0]));
    for (size_t i = 1; i < parties.size(); ++i)
      ensemble &= ~ensembleDuNom(SansBlancsAutour(parties[i]));
    resultat |= ensemble;
  }
  return resultat;
}

std::string TUtilitaireDeclarationFichiersInternet::GetNomRessource(
    const std::string& ANomRelatif) const {
  std::string nom = ANomRelatif;
  std::replace(nom.begin(), nom.end(), '/', '\\');
  RemplacerTout(nom, "wwwroot\\", "");
  std::replace(nom.begin(), nom.end(), '\\', '_');
  std::replace(nom.begin(), nom.end(), '.', '_');
  nom = FNomInstance + "_" + nom;
  for (char& c : nom)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  RemplacerTout(nom, "+", "_PLUS_");
  RemplacerTout(nom, "-", "_MOINS_");
  return nom;
}

TDocumentXml TUtilitaireDeclarationFichiersInternet::ChargerXml(const std::string& ANomFichier) {
  return TDocumentXml::ChargerFichier(ANomFichier);
}

void TUtilitaireDeclarationFichiersInternet::Oublier() {
  FIdProduit.clear();
  FListeChemins.Vider();
  FListeEspaces.clear();
  FListeGroupes.clear();
  FNombreFichiers = 0;
}

void TUtilitaireDeclarationFichiersInternet::Charger() {
  TNoeudXml racine = GetRacine("wwwroot\\" + FNomFichier, {});
  if (!racine) return;
  for (const TNoeudXml& produit : ElementsFils(racine, "produit"))
    FIdProduit = produit.Attribut("nom");
  for (const TNoeudXml& chemin : ElementsFils(racine, "chemin")) {
    std::string dossier = SansBlancsAutour(chemin.Texte());
    if (!dossier.empty() && dossier.back() == '\\') dossier.pop_back();
    std::replace(dossier.begin(), dossier.end(), '\\', '/');
    if (dossier.empty()) continue;
    FListeChemins.Ajouter(dossier.front() == '/' ? dossier : FChemin + "/" + dossier);
  }
  for (const TNoeudXml& espace : ElementsFils(racine, "espace")) {
    std::string nom = SansBlancsAutour(espace.Texte());
    uint32_t numero = 0;
    try {
      size_t lus = 0;
      long valeur = std::stol(espace.Attribut("valeur"), &lus);
      if (lus == espace.Attribut("valeur").size() && valeur >= 0 && valeur < 256)
        numero = static_cast<uint32_t>(valeur);
    } catch (const std::exception&) {
      numero = 0;
    }
    if (!FListeEspaces.emplace(nom, numero).second)
      throw Exception("Espace déclaré deux fois : " + nom);
    if (espace.AttributPresent("groupe"))
      for (const std::string& groupe : DecouperDeclaration(espace.Attribut("groupe"), ','))
        FListeGroupes[SansBlancsAutour(groupe)].set(numero);
  }
  TypeFiltreInfosFichier filtreRacine;
  for (const auto& [nom, numero] : FListeEspaces) filtreRacine.GenresEspace.set(numero);
  for (const TNoeudXml& declaration : ElementsFils(racine, "declaration")) {
    TypeFiltreInfosFichier filtre = RaffinerFiltre(declaration, filtreRacine);
    if (filtre.InclusionsDebug[FModeFichiersDebug])
      TraiterDeclaration(declaration, SansBlancsAutour(declaration.Texte()), filtre);
  }
}

TypeFiltreInfosFichier TUtilitaireDeclarationFichiersInternet::RaffinerFiltre(
    const TNoeudXml& AElement, const TypeFiltreInfosFichier& AFiltre) {
  TypeFiltreInfosFichier filtre = AFiltre;
  auto remplacer = [&](const char* AAttribut, std::string& AValeur) {
    if (AElement.AttributPresent(AAttribut)) AValeur = AElement.Attribut(AAttribut);
  };
  remplacer("media", filtre.Media);
  remplacer("progression", filtre.Progression);
  remplacer("regroupement", filtre.Regroupement);
  remplacer("regroupementJS", filtre.RegroupementJS);
  remplacer("regroupementCSS", filtre.RegroupementCSS);
  TypeInclusionsDebug limite = TypeInclusionsDebug().set();
  if (AElement.AttributPresent("commande")) {
    std::string commande = AElement.Attribut("commande");
    if (commande == "numeroter")
      filtre.Commande = CommandeFichierInternet_Numeroter;
    else if (commande == "nepasnumeroter")
      filtre.Commande = CommandeFichierInternet_NePasNumeroter;
    else if (commande == "regrouper")
      filtre.Commande = CommandeFichierInternet_Regrouper;
    else
      filtre.Commande = CommandeFichierInternet_Ignorer;
    if (commande == "DEBUG") limite = InclusionsDebug(TID_Debug);
  }
  if (AElement.AttributPresent("offuscation") && AElement.Attribut("offuscation") == "ignorer")
    filtre.IgnorerOffuscation = true;
  if (AElement.AttributPresent("debug")) {
    std::string debug = AElement.Attribut("debug");
    if (debug == "true")
      limite = InclusionsDebug(TID_Debug);
    else if (debug == "false")
      limite = InclusionsDebug(TID_Prod);
  }
  filtre.InclusionsDebug &= limite;
  return filtre;
}

bool TUtilitaireDeclarationFichiersInternet::ProduitAccepte(const TNoeudXml& AElement,
                                                            const std::string& AAttribut) const {
  if (!AElement.AttributPresent(AAttribut)) return true;
  if (FIdProduit.empty()) return false;
  for (const std::string& produit : DecouperDeclaration(AElement.Attribut(AAttribut), ','))
    if (SansBlancsAutour(produit) == FIdProduit) return true;
  return false;
}

TypeGenresEspace TUtilitaireDeclarationFichiersInternet::EspacesElement(
    const TNoeudXml& AElement) const {
  TypeGenresEspace espaces;
  if (AElement.AttributPresent("espace")) espaces |= EvaluerEspaces(AElement.Attribut("espace"));
  for (const TNoeudXml& espace : ElementsFils(AElement, "espace"))
    espaces |= EvaluerEspaces(espace.Texte());
  for (const TNoeudXml& pour : ElementsFils(AElement, "pour"))
    if (ProduitAccepte(pour) && pour.AttributPresent("espace"))
      espaces |= EvaluerEspaces(pour.Attribut("espace"));
  return espaces;
}

void TUtilitaireDeclarationFichiersInternet::TraiterFichierDeclaration(
    const TNoeudXml& ARacine, const TypeFiltreInfosFichier& AFiltre) {
  TypeFiltreInfosFichier filtre = RaffinerFiltre(ARacine, AFiltre);
  for (const TNoeudXml& fichier : ElementsFils(ARacine, "fichier")) {
    if (!ProduitAccepte(fichier))
      TraiterFichierIgnore(fichier);
    else
      TraiterFichier(fichier, filtre);
  }
}

void TUtilitaireDeclarationFichiersInternet::TraiterFichierIgnore(const TNoeudXml&) {}

// ---------------------------------------------------------------------------------------------

TDeclarationFichiersInternet::TDeclarationFichiersInternet(std::string ANomFichier,
                                                           std::string AChemin,
                                                           std::string ANomInstance, bool AVerifier)
    : TUtilitaireDeclarationFichiersInternet(std::move(ANomFichier), std::move(AChemin),
                                             std::move(ANomInstance)) {
  FModeFichiersDebug = CalculerMode();
  FDeclarationsEnRessource = EstEnRessource();
  TDeclarationFichiersInternet::Charger();
  if (AVerifier) TDeclarationFichiersInternet::VerifierFichiers();
}

TypeInclusionDebug TDeclarationFichiersInternet::CalculerMode() const {
  return !FNomInstance.empty() && !EstEnRessource() &&
                 OptionsCommunProduitsFichiersInternet().InclureFichiersDebug
             ? TID_Debug
             : TID_Prod;
}

bool TDeclarationFichiersInternet::EstEnRessource() const {
  return !FNomInstance.empty() && OptionsCommunProduitsFichiersInternet().ActiverLectureRessource;
}

void TDeclarationFichiersInternet::Charger() {
  TUtilitaireDeclarationFichiersInternet::Charger();
}

void TDeclarationFichiersInternet::ActualiserMode() {
  if (!OptionDebugFichiersInternet()) return;
  TypeInclusionDebug mode = CalculerMode();
  bool enRessource = EstEnRessource();
  if (mode == FModeFichiersDebug && enRessource == FDeclarationsEnRessource) return;
  Oublier();
  FListeFichiers.clear();
  FListeFichiersManquants.clear();
  FListeFichiersAlteres.clear();
  FModeFichiersDebug = mode;
  FDeclarationsEnRessource = enRessource;
  Charger();
}

TNoeudXml TDeclarationFichiersInternet::GetRacine(const std::string& ANomRelatif,
                                                  const std::string& ACRCAttendu) {
  if (FDeclarationsEnRessource) {
    std::optional<std::string_view> octets =
        TRessources::DonneesBrutes(TRessources::ModulePrincipal(), GetNomRessource(ANomRelatif));
    if (!octets) {
      FListeFichiersManquants.push_back(ANomRelatif);
      return {};
    }
    if (!ACRCAttendu.empty() &&
        !TProtectionCRCFichierRessource::ComparerCRC32Protege(ACRCAttendu, CRC32Octets(*octets)))
      FListeFichiersAlteres.push_back(ANomRelatif);
    if (octets->empty()) return {};
    return TDocumentXml::Charger(*octets).ElementDocument();
  }
  std::string nom = JoindreDossier(FChemin, ANomRelatif);
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(nom, erreur)) {
    FListeFichiersManquants.push_back(ANomRelatif);
    return {};
  }
  return ChargerXml(nom).ElementDocument();
}

void TDeclarationFichiersInternet::TraiterDeclaration(const TNoeudXml& AElement,
                                                      const std::string& ANomRelatif,
                                                      const TypeFiltreInfosFichier& AFiltre) {
  TNoeudXml racine;
  if (FDeclarationsEnRessource) {
    racine = GetRacine(ANomRelatif, AElement.Attribut("CRC"));
  } else {
    std::string nomComplet;
    if (!FListeChemins.TrouverFichier(ANomRelatif, nomComplet)) {
      FListeFichiersManquants.push_back(ANomRelatif);
      return;
    }
    racine = ChargerXml(nomComplet).ElementDocument();
  }
  if (racine) TraiterFichierDeclaration(racine, AFiltre);
}

std::string TDeclarationFichiersInternet::ResoudreRegroupement(
    const std::string& ANomFichier, const TypeFiltreInfosFichier& AFiltre) const {
  std::string extension = TInfosPublicationFichierServeurHttp(ANomFichier, {}).Extension();
  std::string regroupement = AFiltre.Regroupement;
  if (regroupement.empty()) {
    if (extension == ".js") regroupement = AFiltre.RegroupementJS;
    if (extension == ".css") regroupement = AFiltre.RegroupementCSS;
  }
  if (extension != ".js" && extension != ".css") return {};
  if (AFiltre.Commande != CommandeFichierInternet_Ignorer &&
      AFiltre.Commande != CommandeFichierInternet_Regrouper)
    return {};
  return regroupement;
}

bool TDeclarationFichiersInternet::TraiterFichier(const TNoeudXml& AElement,
                                                  const TypeFiltreInfosFichier& AFiltre) {
  TypeFiltreInfosFichier filtre = RaffinerFiltre(AElement, AFiltre);
  filtre.GenresEspace &= EspacesElement(AElement);
  if (!filtre.InclusionsDebug[FModeFichiersDebug]) return false;
  if (filtre.InclusionsDebug == InclusionsDebug(TID_Debug)) {
    for (const TNoeudXml& imbrique : ElementsFils(AElement, "fichier"))
      for (const TNoeudXml& nom : ElementsFils(imbrique, "nom")) {
        std::string relatif = SansBlancsAutour(nom.Texte());
        auto trouve = FListeFichiers.find(MinusculesNomFichier(relatif));
        if (trouve != FListeFichiers.end()) {
          trouve->second->GenresEspace() |= filtre.GenresEspace;
          continue;
        }
        TypeFiltreInfosFichier debug = filtre;
        debug.Commande = CommandeFichierInternet_Ignorer;
        AjouterFichier(
            relatif, Creer<TInfosPublicationFichierEspaces>(relatif, "", debug, ++FNombreFichiers));
      }
  }
  for (const TNoeudXml& nom : ElementsFils(AElement, "nom")) {
    std::string relatif = SansBlancsAutour(nom.Texte());
    TypeFiltreInfosFichier fichier = filtre;
    fichier.Regroupement = ResoudreRegroupement(relatif, filtre);
    int32_t numero = ++FNombreFichiers;
    RemplacerTout(relatif, "_PLUS_", "+");
    RemplacerTout(relatif, "_MOINS_", "-");
    AjouterFichier(relatif, Creer<TInfosPublicationFichierEspaces>(relatif, nom.Attribut("CRC"),
                                                                   fichier, numero));
  }
  return true;
}

void TDeclarationFichiersInternet::AjouterFichier(const std::string& ANomRelatif,
                                                  TRef<TInfosPublicationFichierEspaces> AFichier) {
  auto [position, ajoute] = FListeFichiers.emplace(MinusculesNomFichier(AFichier->Nom()), AFichier);
  if (!ajoute || AFichier->Commande() == CommandeFichierInternet_Regrouper) return;
  if (FDeclarationsEnRessource) {
    std::optional<std::string_view> octets =
        TRessources::DonneesBrutes(TRessources::ModulePrincipal(), GetNomRessource(ANomRelatif));
    if (!octets)
      FListeFichiersManquants.push_back(ANomRelatif);
    else if (!TProtectionCRCFichierRessource::ComparerCRC32Protege(AFichier->CRC(),
                                                                   CRC32Octets(*octets)))
      FListeFichiersAlteres.push_back(ANomRelatif);
  } else {
    std::string nomComplet;
    if (!FListeChemins.TrouverFichier(ANomRelatif, nomComplet))
      FListeFichiersManquants.push_back(ANomRelatif);
  }
}

bool TDeclarationFichiersInternet::EstPublie(
    const TInfosPublicationFichierEspaces& AFichier) const {
  const TypeOptionsCommunProduitsFichiersInternet& options =
      OptionsCommunProduitsFichiersInternet();
  bool regroupe = (AFichier.Extension() == ".js" && options.ActiverRegroupementJS) ||
                  (AFichier.Extension() == ".css" && options.ActiverRegroupementCss);
  if (regroupe) return AFichier.Commande() != CommandeFichierInternet_Ignorer;
  return AFichier.Commande() != CommandeFichierInternet_Regrouper;
}

bool TDeclarationFichiersInternet::GetFichier(const std::string& ANomRelatif,
                                              TInfosPublicationFichierEspaces*& AFichier) {
  ActualiserMode();
  std::string cle = ANomRelatif;
  std::replace(cle.begin(), cle.end(), '/', '\\');
  auto trouve = FListeFichiers.find(MinusculesNomFichier(cle));
  AFichier = trouve == FListeFichiers.end() ? nullptr : trouve->second.get();
  return AFichier && EstPublie(*AFichier);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichier(
    const std::string& ANomRelatif, uint32_t AGenreEspace) {
  TInfosPublicationFichierEspaces* fichier = nullptr;
  if (!GetFichier(ANomRelatif, fichier)) return nullptr;
  if (fichier->Commande() == CommandeFichierInternet_Regrouper)
    return GetStreamFichierRegroupe(ANomRelatif, AGenreEspace);
  return OuvrirFichier(fichier->Nom(), *fichier);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichierRegroupe(const std::string&,
                                                                                uint32_t) {
  return nullptr;
}

std::string TDeclarationFichiersInternet::GetCRC32Fichier(TInfosPublicationFichierEspaces& AFichier,
                                                          uint32_t) {
  return GetCRCDeclare(&AFichier);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::OuvrirFichier(
    const std::string& ANomRelatif, const TInfosPublicationFichierEspaces& AFichier) {
  if (FDeclarationsEnRessource) {
    const std::string nom = GetNomRessource(ANomRelatif);
    std::optional<std::string_view> octets =
        TRessources::DonneesBrutes(TRessources::ModulePrincipal(), nom);
    if (!octets) return nullptr;
    // The program's resources do not change while it runs: each is checked once against its
    // declared value, then served as it stands (bytes put in its place are checked again).
    TypeRessourceVerifiee verifiee{octets->data(), octets->size(), AFichier.CRC()};
    auto trouvee = FRessourcesVerifiees.find(nom);
    if (trouvee == FRessourcesVerifiees.end() || !(trouvee->second == verifiee)) {
      if (TProtectionCRCFichierRessource::CalculerCRC32Protege(CRC32Octets(*octets)) !=
          AFichier.CRC())
        return nullptr;
      FRessourcesVerifiees[nom] = verifiee;
    }
    return std::make_unique<TMemoryStream>(*octets);
  }
  std::string nomComplet;
  if (!FListeChemins.TrouverFichier(ANomRelatif, nomComplet)) return nullptr;
  std::unique_ptr<TStream> flux;
  try {
    TFileStream fichier(nomComplet, TypeOuvertureFichier::Lecture);
    auto memoire = std::make_unique<TMemoryStream>();
    memoire->CopyFrom(fichier, fichier.Size());
    memoire->SetPosition(0);
    flux = std::move(memoire);
  } catch (const std::exception&) {
    return nullptr;
  }
  return OffuscerSiDemande(ANomRelatif, AFichier, std::move(flux));
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::OffuscerSiDemande(
    const std::string& ANomRelatif, const TInfosPublicationFichierEspaces& AFichier,
    std::unique_ptr<TStream> AFlux) {
  const auto& reglages = OptionsCommunProduitsFichiersInternet().Offuscateur;
  const bool script = AFichier.Extension() == ".js";
  const bool feuilleDeStyle = AFichier.Extension() == ".css";
  if (AFichier.IgnorerOffuscation() || !((script && reglages.ActiverOffuscateurJs) ||
                                         (feuilleDeStyle && reglages.ActiverOffuscateurCss)))
    return AFlux;
  TypeOptionsOffuscation options;
  if (reglages.SupprimerCommentaires)
    options.Inclure(TypeOptionOffuscation::TOO_SupprimerCommentaires);
  if (reglages.SupprimerCaracteresInutile)
    options.Inclure(TypeOptionOffuscation::TOO_SupprimerCaracteresInutile);
  if (reglages.SupprimerAssert) options.Inclure(TypeOptionOffuscation::TOO_SupprimerAssert);
  if (reglages.SupprimerZonesDebug) options.Inclure(TypeOptionOffuscation::TOO_SupprimerZoneDEBUG);
  TTraceOffuscation trace;
  if (reglages.ActiverTrace) trace = [](const std::string& ALigne) { std::clog << ALigne << '\n'; };
  TOffuscateurJavascript offuscateur(feuilleDeStyle, std::move(trace));
  return offuscateur.OffuscerStream(ANomRelatif, *AFlux, reglages.MaxCaracteresLigne, options);
}

std::string TDeclarationFichiersInternet::LireTexteFichier(
    const std::string& ANomRelatif, const TInfosPublicationFichierEspaces& AFichier) {
  std::unique_ptr<TStream> flux = OuvrirFichier(ANomRelatif, AFichier);
  if (!flux) {
    std::clog << "Fichier manquant : " << ANomRelatif << '\n';
    return {};
  }
  std::string texte(static_cast<size_t>(flux->Size()), '\0');
  flux->SetPosition(0);
  if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  if (AFichier.Extension() == ".js" && AFichier.IgnorerOffuscation()) texte += ';';
  return texte;
}

void TDeclarationFichiersInternet::VerifierFichiers() {
  if (ExisteFichiersIncorrects()) throw Exception(GetMessageFichiersIncorrects());
}

std::string TDeclarationFichiersInternet::GetMessageFichiersIncorrects() const {
  if (!OptionDebugFichiersInternet()) return ChaineRessource(kSFichiersCorrompus);
  std::string message = FNomInstance + "\r\n";
  if (!FListeFichiersManquants.empty()) {
    message += "Fichiers manquants :\r\n";
    for (const std::string& nom : FListeFichiersManquants) message += nom + "\r\n";
  }
  if (!FListeFichiersAlteres.empty()) {
    if (!FListeFichiersManquants.empty()) message += "\r\n";
    message += "Fichiers altérés :\r\n";
    for (const std::string& nom : FListeFichiersAlteres) message += nom + "\r\n";
  }
  return message;
}

std::vector<TInfosPublicationFichierEspaces*> TDeclarationFichiersInternet::FichiersDansLOrdre()
    const {
  std::vector<TInfosPublicationFichierEspaces*> fichiers;
  for (const auto& [cle, fichier] : FListeFichiers) fichiers.push_back(fichier.get());
  std::stable_sort(fichiers.begin(), fichiers.end(), [](auto* AGauche, auto* ADroite) {
    return AGauche->Numero() < ADroite->Numero();
  });
  return fichiers;
}

}  // namespace calvane
