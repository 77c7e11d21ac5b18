#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/texte/Ressources.h"
#include "foundation/texte/Traduction.h"

namespace calvane {

class TCustomTraceur;

// A resource module: a data file of translated texts (the "CHAINES" resource of
// the language) beside the program. It is only ever read as data.
class TModuleDeRessources {
 public:
  TModuleDeRessources(std::string ANomFichier, TCustomTraceur* ATraceur);
  ~TModuleDeRessources();
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // Loads the file on first need (0 when it cannot be read); with
  // AAppelantProprietaire the caller takes the module over and the next call
  // loads the file again.
  TypeModule Handle(bool AAppelantProprietaire);
  // Attaches a new load of the file to every module of the program, releasing the
  // resource modules attached before.
  void AttacherATousLesModules();

 private:
  std::string FNomFichier;
  TCustomTraceur* FTraceur;
  TypeModule FDernierHandle = 0;
};

// Chooses the resource module of a locale from the language configuration file
// (".lng" beside the program: lines key=value, keys "fr-FR", "fr", "Defaut") and
// switches the program's texts to it when every listener accepts.
//
// Modules are taken only from the application folder: a value that names another
// folder is ignored, and nothing is ever downloaded ("CheminMiseAJour" is not used).
class TChangementDeLangue {
 public:
  // The program's own ".lng" file and folder.
  TChangementDeLangue();
  // Another file (for tests and tools); ADossierApplication holds the modules.
  TChangementDeLangue(std::string AFichierLng, std::string ADossierApplication);

  std::vector<TRef<INotifiableChangementDeLangue>>& ListeNotifiables() { return FListeNotifiables; }

  // The module's full name; empty without a .lng file; raises "Fichier .lng
  // incorrect" when no line qualifies. ALocale: a Windows locale identifier (0:
  // the default only).
  std::string NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll);
  // The same with the locale's name ("fr-FR"); empty: the default only.
  std::string NomModulePourLaLocaleNommee(const std::string& ALocale, bool AAvecVerifPresenceDll);
  bool MenuChangementDeLangueAutorise();
  bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur);

 private:
  const std::string& ConfigLng();

  std::vector<TRef<INotifiableChangementDeLangue>> FListeNotifiables;
  std::string FFichierLng;
  std::string FDossierApplication;
  std::string FCacheConfigLng;
  bool FConfigLngLu = false;
};

// The "fr-FR" name of a Windows locale identifier; empty for an unknown one.
std::string NomLocale(uint32_t ALocale);

// The shared instance, created on first use.
TChangementDeLangue& InstanceChangementDeLangue();
void AbonnerChangementDeLangue(TRef<INotifiableChangementDeLangue> ANotifiable);
// When the last listener goes, the instance goes too (a later use reads the .lng again).
void DesabonnerChangementDeLangue(const TRef<INotifiableChangementDeLangue>& ANotifiable);
std::string NomModulePourLaLocale(uint32_t ALocale, bool AAvecVerifPresenceDll);
bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur);
bool ChargerModulePourLaLocale(uint32_t ALocale, TCustomTraceur* ATraceur);

// Start-up step: the translation dictionary subscribes to language changes here.
void InitialiserChangementDeLangue();

}  // namespace calvane
