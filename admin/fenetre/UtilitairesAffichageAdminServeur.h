#pragma once

#include <QAction>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TGestionServeurAdministre;
class TQSbsSkinData;

// A parent menu of the main window's menu bar.
struct TypeInfosMenuPere {
  std::string Caption;
  // A separator goes before the menu.
  bool Break = false;
  int32_t GroupIndex = 0;
};

struct TypeAction {
  QAction* Action = nullptr;
  // A separator goes before the action's item.
  bool Break = false;
};

// Actions to place under a path of parent menus.
struct TypeInfosMenus {
  std::vector<TypeInfosMenuPere> MenusPeres;
  std::vector<TypeAction> Actions;
};

// Builds the banner of a server kind and the menus it adds to the main window.
struct IInstanciateurFrameAdminServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7C1E5B3A-2F94-4D6B-8A07-E3D94B15C2F8}");
  // The banner, owned by AOwner; AMenus is emptied, then filled.
  virtual QWidget* InstancierFrame(QWidget* AOwner, std::vector<TypeInfosMenus>& AMenus,
                                   TQSbsSkinData* ASkinData,
                                   TGestionServeurAdministre& AGestion) = 0;
};

// The action of a merged parent menu: its caption, and shown only while one of its items is.
class TActionVerifierFilsVisible : public QAction {
 public:
  TActionVerifierFilsVisible(const QString& ACaption, QObject* AOwner);
  void MettreAJour();

 private:
  QString FCaption;
};

// Places the declared menus in the menu bar (or menu) AMenu; every item created, the
// separators too, is added to ACrees, parents before their items.
void FusionnerMenus(QWidget& AMenu, const std::vector<TypeInfosMenus>& AMenus,
                    std::vector<QAction*>& ACrees);
// Inserts AItem among AParent's items at the place of its group and caption.
void InsererALaPlace(QWidget& AParent, QAction* AItem);
// The item's group number in the merged menus (0 for the window's own items).
int32_t GroupeItem(const QAction& AItem);
void SetGroupeItem(QAction& AItem, int32_t AGroupe);

}  // namespace calvane
