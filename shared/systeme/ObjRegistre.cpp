#include "shared/systeme/ObjRegistre.h"

#include "platform/registre/MagasinCles.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {
constexpr size_t KTailleValeurMax = 16383;
}  // namespace

TRegistre::TRegistre(std::string AFichier)
    : FFichier(AFichier.empty() ? FichierRacineRegistre("utilisateur") : std::move(AFichier)) {}

std::string TRegistre::LireUserClef(const std::string& AChemin, const std::string& AClef) {
  FWasError = false;
  FErrorMessage.clear();
  try {
    const TMagasinCles magasin(FFichier);
    if (!magasin.CleExiste(AChemin)) {
      FWasError = true;
      FErrorMessage = "OpenKey failed for path \"" + AChemin + "\"";
      return {};
    }
    const std::optional<std::string> valeur = magasin.LireValeur(AChemin, AClef);
    if (!valeur || valeur->size() > KTailleValeurMax) {
      FWasError = true;
      FErrorMessage = "Key \"" + AClef + "\" not found in path \"" + AChemin + "\"";
      return {};
    }
    return *valeur;
  } catch (const std::exception&) {
    FWasError = true;
    FErrorMessage = "OpenKey failed for path \"" + AChemin + "\"";
    return {};
  }
}

std::string LireSession(const std::string& AClef, const std::string& AFichier) {
  const TRef<IInformationApplication> information = InformationApplication();
  if (!information) return {};
  const std::string base = "Software\\Quelm Sorbalint\\" + information->MotProduit() + "\\" +
                           TypeVersion(information->Version(), 2).EnChaine() + "\\";
  TRegistre registre(AFichier);
  return registre.LireUserClef(base + "Session", AClef);
}

}  // namespace calvane
