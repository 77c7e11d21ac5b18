#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QString>
#include <vector>

namespace calvane {

// A command of an action list: its category ("Groupe/Titre/Titre<image>") places it in
// submenus.
class TQSAction : public QAction {
 public:
  TQSAction(const QString& ACaption, const QString& ACategory, QObject* AOwner);
  QString Category;
  int ImageIndex = -1;
};

// The actions a menu is built from, owned by the list with the submenus' own actions.
class TListeActions : public QObject {
 public:
  TQSAction* Ajouter(const QString& ACaption, const QString& ACategory);
  const std::vector<TQSAction*>& Actions() const { return FActions; }
  // The pictures the actions and submenus name by their image number.
  std::vector<QIcon> Images;
  // The picture of that number; none outside the list.
  QIcon Image(int AImageIndex) const;

 private:
  std::vector<TQSAction*> FActions;
};

// The action of a category submenu: shown only while one of its items is.
class THackedAction : public QAction {
 public:
  THackedAction(const QString& ACaption, int AImageIndex, QMenu& ASousMenu, QObject* AOwner);
  void Update();
  QMenu& SousMenu() const { return FSousMenu; }
  int ImageIndex;

 private:
  QMenu& FSousMenu;
};

struct TypeNiveauCategorie {
  QString Titre;
  int ImageIndex = -1;
};

class TUtilAffichageListeActions {
 public:
  // One item per action of the list; the number of places it took in AMenuPere.
  static int ConstruireMenu(TListeActions& AListeActions, QMenu& AMenuPere, bool AAvecSeparateur);
  // The submenu levels of a category: none without "/", the group before it ignored.
  static std::vector<TypeNiveauCategorie> DecomposerCategorie(const QString& ACategorie);
};

QAction* CreerSeparateur(QMenu& AMenu);

// Whether the maker's internal menu is shown.
class TMenuQuelm {
 public:
  static bool EstVisible();
  static void ShowDebugLogger() {}
  static void AjouterIdentiteControleActif(QWidget*, QAction*) {}
};

}  // namespace calvane
