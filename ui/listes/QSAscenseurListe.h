#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/ImagesBoutonsListe.h"
#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

class TQSSkinListe;

// A bar of the skinned list: its scroll bar follows the inner list's columns or rows in
// pixels and moves the inner list when the user acts on it.
class TQSAscenseurListe : public QWidget {
 public:
  TQSAscenseurListe(TQSSkinListe* AListe, Qt::Orientation AOrientation);

  TQSbsSkinScrollBar* Barre() const { return FBarre; }
  bool EnDeplacement() const { return FEnDeplacement; }
  virtual void DisposerAscenseur() = 0;
  // What a button of the scroll bar asks (line or page, up or down).
  void Defiler(TCodeDefilement ACode);
  void Recalculer();
  void SuivrePosition();

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  TQSSkinListe* FListe;

 private:
  bool Horizontal() const { return FOrientation == Qt::Horizontal; }
  // Total and visible extents of the scrolling columns (or rows), in pixels.
  int32_t ExtentTotal() const;
  int32_t ExtentVisible() const;
  void SuivreGlissement(int AValeur);
  void SurAction(int AAction);

  Qt::Orientation FOrientation;
  TQSbsSkinScrollBar* FBarre;
  bool FEnDeplacement = false;
};

// The bottom bar: the selection and row counters, then the horizontal scroll bar.
class TQSAscenseurHListe : public TQSAscenseurListe {
 public:
  explicit TQSAscenseurHListe(TQSSkinListe* AListe);
  QLabel* LabelLarge() const { return FLabelLarge; }
  QLabel* LabelEtroit() const { return FLabelEtroit; }
  void DisposerAscenseur() override;

 private:
  QLabel* FLabelLarge;
  QLabel* FLabelEtroit;
};

enum class TypeBoutonListe : uint8_t { Cle, Crayon, Plus, Poubelle, Deploiement, Stat, Copie };

// The right column: the action buttons, the level buttons, the copy button, then the
// vertical scroll bar.
class TQSAscenseurVListe : public TQSAscenseurListe {
 public:
  static constexpr int32_t KPlaceSansCumul = 5;

  explicit TQSAscenseurVListe(TQSSkinListe* AListe);
  void DisposerAscenseur() override;

  TQSFlatBoutonImage* Bouton(TypeBoutonListe AType) const {
    return FBoutons.at(static_cast<size_t>(AType));
  }
  void SetAvecBouton(TypeBoutonListe AType, bool AValeur);
  TQSFlatBoutonImage* BoutonNiveau(int32_t APlace) const {
    return FNiveaux.at(static_cast<size_t>(APlace));
  }
  void SetAvecBoutonSansCumul(bool AValeur);
  // Frees the level buttons and makes ANombre new ones.
  void CreerBoutonsNiveaux(int32_t ANombre);
  void MettreAJourNiveaux();
  bool AucunBoutonVisible() const;
  // Every button's picture drawn again in the list's skin.
  void RecolorerBoutons();

 private:
  TImage32 ImageBouton(TypeDessinBouton ADessin, int32_t ACote, int32_t ANuance = 0) const;
  void CliquerBouton(TypeBoutonListe AType);
  void CliquerNiveau(int32_t APlace);

  std::array<TQSFlatBoutonImage*, 7> FBoutons{};
  std::array<TQSFlatBoutonImage*, 6> FNiveaux{};
};

}  // namespace calvane
