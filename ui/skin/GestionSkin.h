#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

struct ISkinnable;

// The program's skins, numbered from 0 (1 is the windows' main skin), the catalogue of the 22
// colour sets sorted by name, and the colour set chosen for each skin. Main thread.
struct IGestionSkin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // The skin of that number, null for an empty position; beyond the list: "Argument hors
  // limites".
  virtual TQSbsSkinData* GetSkinData(int32_t ANumero) = 0;
  // Gives the skin of that number to a skinnable control.
  virtual void AppliquerSkin(ISkinnable& AComposant, int32_t ANumero) = 0;
  // The skin's named picture; null when there is no such skin or picture.
  virtual TImage32* GetImageSkin(const std::string& ANom, int32_t ANumero) = 0;
  virtual void GetJeuxCouleursSkin(int32_t ANumero, TJeuxCouleurs& AJeu) = 0;
  virtual TQSbsSkinData* GetSkinDataPrincipale() = 0;
  // The set chosen for that skin; raises when none was.
  virtual void GetJeuxCouleursChoisi(int32_t ANumero, TJeuxCouleurs& AJeu) = 0;
  // Chooses the set and gives it to the skin (which recolours its pictures).
  virtual void SetJeuxCouleursChoisi(int32_t ANumero, const TJeuxCouleurs& AJeu) = 0;
  virtual int32_t NombreJeuxCouleurs() = 0;
  // The name at that position of the sorted catalogue; empty beyond its end.
  virtual void GetNomJeuxCouleurs(int32_t APosition, std::string& ANom) = 0;
  // The first set of that name, ignoring ASCII case.
  virtual bool ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) = 0;
  // The set at that position of the sorted catalogue; "Souris" beyond its end.
  virtual void GetJeuxCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) = 0;
};

class TGestionSkin : public TObjetInterfacable, public virtual IGestionSkin {
  CALVANE_CLASSE(TGestionSkin, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionSkin)

 public:
  explicit TGestionSkin(const TModuleRessources& AModule);

  TQSbsSkinData* GetSkinData(int32_t ANumero) override;
  void AppliquerSkin(ISkinnable& AComposant, int32_t ANumero) override;
  TImage32* GetImageSkin(const std::string& ANom, int32_t ANumero) override;
  void GetJeuxCouleursSkin(int32_t ANumero, TJeuxCouleurs& AJeu) override;
  TQSbsSkinData* GetSkinDataPrincipale() override { return GetSkinData(1); }
  void GetJeuxCouleursChoisi(int32_t ANumero, TJeuxCouleurs& AJeu) override;
  void SetJeuxCouleursChoisi(int32_t ANumero, const TJeuxCouleurs& AJeu) override;
  int32_t NombreJeuxCouleurs() override { return static_cast<int32_t>(FJeux.size()); }
  void GetNomJeuxCouleurs(int32_t APosition, std::string& ANom) override;
  bool ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) override;
  void GetJeuxCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) override;

  // The title bands' pictures that every skin holds under their names, read from the module as
  // bitmaps and kept as they are drawn.
  static const std::vector<std::string>& NomsImagesCommunes();
  // A window colour set given to skin 1, the chosen set left as it is.
  void SurJeuCouleursFenetreChange(const TJeuxCouleurs& AJeu);

 protected:
  // Creates the skins; called by AfterConstruction.
  virtual void ChargerSkins() = 0;
  void AfterConstruction() override;
  // A new skin of the program's common description, its sheet read from the module.
  std::unique_ptr<TQSbsSkinData> CreerSkinCommun();
  void AjouterImagesCommunes(TQSbsSkinData& ASkin);
  // Stores the skin at that position with the common pictures, first in the reference set
  // "Olive".
  void SetSkinData(int32_t ANumero, std::unique_ptr<TQSbsSkinData> ASkin);
  const TModuleRessources& Module() const { return FModule; }

 private:
  TModuleRessources FModule;
  std::vector<std::unique_ptr<TQSbsSkinData>> FSkins;
  std::vector<TJeuxCouleurs> FJeux;
  std::map<int32_t, TJeuxCouleurs> FJeuxChoisis;
};

// The plain manager of a program without skins of its own: skins 0 and 1 common, in
// "Caramel" and "Souris".
class TGestionSkinOutils : public TGestionSkin {
  CALVANE_CLASSE(TGestionSkinOutils, TGestionSkin)

 public:
  using TGestionSkin::TGestionSkin;

 protected:
  void ChargerSkins() override;
};

}  // namespace calvane
