#include "shared/langue/ChangementDeLangue.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Traceur.h"
#include "platform/processus/Processus.h"
#include "platform/texte/Encodages.h"

namespace calvane {

namespace {

// A language file or module larger than this is not one.
constexpr std::uintmax_t KTailleMaximaleLng = 1 << 20;
constexpr std::uintmax_t KTailleMaximaleModule = 64u << 20;

std::string LireFichier(const std::string& ANom, std::uintmax_t ATailleMaximale, bool& ALu) {
  ALu = false;
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(ANom, erreur) ||
      std::filesystem::file_size(ANom, erreur) > ATailleMaximale)
    return {};
  std::ifstream flux(ANom, std::ios::binary);
  if (!flux) return {};
  std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  ALu = true;
  return octets;
}

// A module named by the .lng file stays inside the application folder.
bool NomDeModuleAcceptable(const std::string& AValeur) {
  const std::filesystem::path chemin(AValeur);
  if (AValeur.empty() || chemin.is_absolute() || chemin.has_root_name()) return false;
  for (const auto& partie : chemin)
    if (partie == "..") return false;
  return AValeur.find('\\') == std::string::npos;
}

struct TLocale {
  uint32_t Id;
  const char* Nom;
};
constexpr TLocale KLocales[] = {
    {0x040C, "fr-FR"}, {0x080C, "fr-BE"}, {0x100C, "fr-CH"}, {0x0C0C, "fr-CA"}, {0x140C, "fr-LU"},
    {0x0409, "en-US"}, {0x0809, "en-GB"}, {0x0407, "de-DE"}, {0x0807, "de-CH"}, {0x0410, "it-IT"},
    {0x0810, "it-CH"}, {0x0C0A, "es-ES"}, {0x0413, "nl-NL"}, {0x0813, "nl-BE"}, {0x0816, "pt-PT"},
    {0x0401, "ar-SA"}, {0x041C, "sq-AL"},
};

}  // namespace

std::string NomLocale(uint32_t ALocale) {
  for (const auto& locale : KLocales)
    if (locale.Id == ALocale) return locale.Nom;
  return {};
}

TModuleDeRessources::TModuleDeRessources(std::string ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(std::move(ANomFichier)), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle != 0) TRessources::RetirerModule(FDernierHandle);
}

TypeModule TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (FDernierHandle == 0) {
    bool lu = false;
    const std::string octets = LireFichier(FNomFichier, KTailleMaximaleModule, lu);
    if (!lu) return 0;
    FDernierHandle = TRessources::AjouterModule(FNomFichier, true);
    TRessources::AjouterDonneesBrutes(FDernierHandle, "CHAINES", octets);
  }
  const TypeModule handle = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return handle;
}

void TModuleDeRessources::AttacherATousLesModules() {
  if (FTraceur) FTraceur->TracerChaine("Chargement de " + FNomFichier);
  for (const TypeModule module : TRessources::Modules()) {
    const TypeModule precedent = TRessources::ModuleDeRessources(module);
    if (precedent != module && precedent != 0) TRessources::RetirerModule(precedent);
    TRessources::AttacherModuleDeRessources(module, Handle(true));
  }
}

TChangementDeLangue::TChangementDeLangue() {
  const std::filesystem::path programme(CheminExecutable());
  FDossierApplication = programme.parent_path().string();
  FFichierLng = std::filesystem::path(programme).replace_extension(".lng").string();
}

TChangementDeLangue::TChangementDeLangue(std::string AFichierLng, std::string ADossierApplication)
    : FFichierLng(std::move(AFichierLng)), FDossierApplication(std::move(ADossierApplication)) {}

const std::string& TChangementDeLangue::ConfigLng() {
  if (!FConfigLngLu) {
    bool lu = false;
    FCacheConfigLng =
        DecoderTexte(LireFichier(FFichierLng, KTailleMaximaleLng, lu), TypeEncodage::Windows1252);
    FConfigLngLu = true;
  }
  return FCacheConfigLng;
}

std::string TChangementDeLangue::NomModulePourLaLocale(uint32_t ALocale,
                                                       bool AAvecVerifPresenceDll) {
  if (ALocale != 0 && NomLocale(ALocale).empty())
    return NomModulePourLaLocaleNommee("Defaut", AAvecVerifPresenceDll);
  return NomModulePourLaLocaleNommee(ALocale == 0 ? std::string() : NomLocale(ALocale),
                                     AAvecVerifPresenceDll);
}

std::string TChangementDeLangue::NomModulePourLaLocaleNommee(const std::string& ALocale,
                                                             bool AAvecVerifPresenceDll) {
  const std::string& texte = ConfigLng();
  if (texte.empty()) return {};
  std::vector<std::string> codes = {"Defaut"};
  if (ALocale.empty()) {
    codes.push_back("");
  } else if (ALocale != "Defaut") {
    codes.push_back(ALocale);
    codes.push_back(ALocale.substr(0, ALocale.find('-')));
  }
  size_t debut = 0;
  while (debut <= texte.size()) {
    size_t fin = texte.find("\r\n", debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 2;
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string cle = ligne.substr(0, egal);
    const std::string valeur = ligne.substr(egal + 1);
    if (std::find(codes.begin(), codes.end(), cle) == codes.end()) continue;
    if (!NomDeModuleAcceptable(valeur)) continue;
    const std::string candidat = (std::filesystem::path(FDossierApplication) / valeur).string();
    std::error_code erreur;
    if (!AAvecVerifPresenceDll || std::filesystem::is_regular_file(candidat, erreur))
      return candidat;
  }
  throw Exception("Fichier .lng incorrect");
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return ConfigLng().find("\r\nMenuChangementDeLangue=Visible") != std::string::npos;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const std::string& AFichierRessources,
                                                    TCustomTraceur* ATraceur) {
  auto module = std::make_unique<TModuleDeRessources>(AFichierRessources, ATraceur);
  const TypeModule handle = module->Handle(false);
  if (handle == 0) return false;
  const auto notifiables = FListeNotifiables;
  for (const auto& notifiable : notifiables)
    if (!notifiable->PreparerChangementDeLangue(handle)) return false;
  module->AttacherATousLesModules();
  for (const auto& notifiable : notifiables) notifiable->ValiderChangementDeLangue(handle);
  return true;
}

namespace {

std::unique_ptr<TChangementDeLangue>& Instance() {
  static std::unique_ptr<TChangementDeLangue> instance;
  return instance;
}

}  // namespace

TChangementDeLangue& InstanceChangementDeLangue() {
  if (!Instance()) Instance() = std::make_unique<TChangementDeLangue>();
  return *Instance();
}

void AbonnerChangementDeLangue(TRef<INotifiableChangementDeLangue> ANotifiable) {
  if (ANotifiable)
    InstanceChangementDeLangue().ListeNotifiables().push_back(std::move(ANotifiable));
}

void DesabonnerChangementDeLangue(const TRef<INotifiableChangementDeLangue>& ANotifiable) {
  if (!Instance()) return;
  auto& liste = Instance()->ListeNotifiables();
  std::erase(liste, ANotifiable);
  if (liste.empty()) Instance().reset();
}

std::string NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll) {
  return InstanceChangementDeLangue().NomModulePourLaLocale(ALocale, AAvecVerifPresenceDll);
}

bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur) {
  return InstanceChangementDeLangue().ChargerModuleDeRessources(AFichierRessources, ATraceur);
}

bool ChargerModulePourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur) {
  const std::string nom = NomModulePourLaLocale(ALocale, true);
  return !nom.empty() && ChargerModuleDeRessources(nom, ATraceur);
}

void InitialiserChangementDeLangue() {
  TSingletonDictionnaireTraductions::SetAbonnementChangementDeLangue(
      [](INotifiableChangementDeLangue* ANotifiable, bool AAbonner) {
        if (AAbonner)
          AbonnerChangementDeLangue(TRef<INotifiableChangementDeLangue>(ANotifiable));
        else
          DesabonnerChangementDeLangue(TRef<INotifiableChangementDeLangue>(ANotifiable));
      });
}

}  // namespace calvane
