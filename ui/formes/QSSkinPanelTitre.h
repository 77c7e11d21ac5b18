#pragma once

#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A title panel in the colours and fonts of its skin.
class TQSSkinCustomPanelTitre : public TQSCustomPanelTitre, public ISkinnable {
  CALVANE_INTERFACES(TQSCustomPanelTitre, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinCustomPanelTitre(QWidget* AParent = nullptr,
                                   const TModuleRessources* AModule = nullptr);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 protected:
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData) = 0;
  // Takes that font of the skin (name, size, colour, style), when the skin has it.
  void PrendrePolice(TQSbsSkinData& ASkinData, int ANumero);
  // Applies the skin again when it is there.
  void Reappliquer();
  // Each standard button shown takes the skin's picture of its name; one the skin lacks keeps
  // its own.
  void ReprendreImagesSkin(TQSbsSkinData& ASkinData);

 private:
  TQSCustomSkinnable FSkin;
};

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

// The title of a frame: main (dark to medium) or secondary (medium throughout).
class TQSSkinPanelTitre : public TQSSkinCustomPanelTitre {
 public:
  explicit TQSSkinPanelTitre(QWidget* AParent = nullptr,
                             const TModuleRessources* AModule = nullptr);
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AValeur);

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

// The title band of a settings frame, 24 pixels high: a designed band, it paints no gradient,
// only the skin's colour of its kind.
TQSSkinPanelTitre* CreerTitreDeCadre(QWidget* AParent, const QString& ACaption);

// The title of a dialog box, active or not; no gradient.
class TQSSkinPanelTitreDlg : public TQSSkinCustomPanelTitre {
 public:
  explicit TQSSkinPanelTitreDlg(QWidget* AParent = nullptr,
                                const TModuleRessources* AModule = nullptr);
  bool Active() const { return FActive; }
  void SetActive(bool AValeur);

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};

}  // namespace calvane
