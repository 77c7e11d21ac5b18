#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/images/Image32.h"
#include "ui/affichage/QSControleCollectionAffichage.h"

namespace calvane {

class TGestionServeurAdministre;

// Builds the frame of one settings page when it is first shown.
struct IInstanciateurFrameAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E5BA6A0D-FAAA-4ACC-86B6-2A635DC0B12F}");
  // The frame, owned by AOwner.
  virtual QWidget* CreerFrame(QWidget* AOwner) = 0;
};

class TInstanciateurFrameAS : public TObjetInterfacable, public virtual IInstanciateurFrameAS {
  CALVANE_CLASSE(TInstanciateurFrameAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurFrameAS)

 public:
  explicit TInstanciateurFrameAS(TGestionServeurAdministre* AGestion) : Gestion(AGestion) {}

  TGestionServeurAdministre* Gestion;
};

// A page of an administered server.
class TAffichageAS : public TObjetAffichage {
  CALVANE_CLASSE(TAffichageAS, TObjetAffichage)

 public:
  TAffichageAS(std::string AID, TGestionServeurAdministre* AGestion)
      : TObjetAffichage(std::move(AID)), Gestion(AGestion) {}

  TRef<IInstanciateurFrameAS> Instanciateur;
  TGestionServeurAdministre* Gestion;
};

// A first-level page, shown as a tab with its three state pictures; asked for by the user,
// it asks the super-user's password while the server is locked.
class TOngletAS : public TAffichageAS {
  CALVANE_CLASSE(TOngletAS, TAffichageAS)

 public:
  // AAvecSousPages: the page lists sub-pages of its own.
  TOngletAS(std::string AID, TGestionServeurAdministre* AGestion, bool AAvecSousPages = true);

  // AGraphic: the normal, inactive and active pictures side by side; none forgets them.
  void DefinirImages(const TImage32* AGraphic);
  const std::optional<QImage>& ImageNormale() const { return FImages[0]; }
  const std::optional<QImage>& ImageInactive() const { return FImages[1]; }
  const std::optional<QImage>& ImageActive() const { return FImages[2]; }

  using TObjetAffichage::CreerSousCollection;

 private:
  std::optional<QImage> FImages[3];
};

// The tab of a page: picture, word-wrapped caption, and room for the sub-page links while
// current.
class TGraphicOngletAS : public TGraphicTab {
 public:
  TGraphicOngletAS(TQSControleCollectionAffichage& AStrip, TObjetAffichage& AObjet)
      : TGraphicTab(AStrip, AObjet) {}

  TOngletAS& Onglet() const { return static_cast<TOngletAS&>(Objet()); }
  // The caption's rectangle for that kind of text, word-wrapped beside the picture.
  QRect RectTexte(int32_t ATypeTexte) const;

  void DessinerTexte(QPainter& ACanvas) override;
  bool ReactivationAutorisee() const override { return true; }
  TColor CouleurSurvol() const override;
  int32_t LargeurPourTexte(int32_t ATypeTexte) const override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

class TQSControleCollectionAffichageAS;

// A link to a sub-page, under its tab.
class TLabelAS : public QLabel {
 public:
  TLabelAS(TQSControleCollectionAffichageAS& AStrip, TAffichageAS& APage);
  TAffichageAS& Page() const { return FPage; }
  void Souligner(bool ASouligne);

 protected:
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;

 private:
  TQSControleCollectionAffichageAS& FStrip;
  TAffichageAS& FPage;
};

// The vertical strip of a server's pages; tells which page to show.
class TQSControleCollectionAffichageAS : public TQSControleCollectionAffichage {
 public:
  explicit TQSControleCollectionAffichageAS(QWidget* AParent = nullptr);
  ~TQSControleCollectionAffichageAS() override;

  void ViderOnglets() override;
  void OrdonnerOnglets() override;
  void SignalerActivation(TGraphicTab& AOnglet, bool AParam) override;

  const std::vector<TLabelAS*>& Liens() const { return FLiens; }
  void CliquerLien(TLabelAS& ALien);

  std::function<void(QObject* ASender, TObjetAffichage* AObjetAffichage)> SurChangementPage;

 private:
  void ViderLiens();
  void CreerLiens(TGraphicOngletAS& AOnglet);
  void PlacerLiens(TGraphicOngletAS& AOnglet);

  std::vector<TLabelAS*> FLiens;
};

}  // namespace calvane
