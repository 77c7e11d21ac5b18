/*
 * Builds menus from a flat list of actions, creating the submenus that their category paths call
 * for, and decides whether the internal menu shows. ConstruireMenu takes the actions in the order
 * they were added, and SousMenuCategorie finds or creates each level of the path below the parent
 * menu. Submenus created on the way are collected, and their visibility is computed once the whole
 * list has been placed. From then on, a change in an item's visibility updates its submenu's
 * action, and so climbs from level to level.
 */
#include "ui/menus/UtilAffichageListeActions.h"

#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {

TQSAction::TQSAction(const QString& ACaption, const QString& ACategory, QObject* AOwner)
    : QAction(ACaption, AOwner), Category(ACategory) {}

TQSAction* TListeActions::Ajouter(const QString& ACaption, const QString& ACategory) {
  // The list is the QObject parent and deletes the action; FActions only keeps the order.
  FActions.push_back(new TQSAction(ACaption, ACategory, this));
  return FActions.back();
}

QIcon TListeActions::Image(int AImageIndex) const {
  if (AImageIndex < 0 || AImageIndex >= static_cast<int>(Images.size())) return {};
  return Images[static_cast<size_t>(AImageIndex)];
}

THackedAction::THackedAction(const QString& ACaption, int AImageIndex, QMenu& ASousMenu,
                             QObject* AOwner)
    : QAction(ACaption, AOwner), ImageIndex(AImageIndex), FSousMenu(ASousMenu) {
  // setMenu does not take ownership: the submenu must outlive every call to Update, which reads it
  // through the reference.
  setMenu(&ASousMenu);
}

void THackedAction::Update() {
  bool visible = false;
  for (QAction* item : FSousMenu.actions()) {
    if (auto* sous = dynamic_cast<THackedAction*>(item)) {
      sous->Update();
    }
    // Nested submenus are updated before their visibility is read, and the loop does not stop at
    // the first visible item so that each of them is refreshed. Separators don't count, so a
    // submenu holding nothing else is hidden.
    visible = visible || (item->isVisible() && !item->isSeparator());
  }
  setVisible(visible);
}

QAction* CreerSeparateur(QMenu& AMenu) {
  return AMenu.addSeparator();
}

std::vector<TypeNiveauCategorie> TUtilAffichageListeActions::DecomposerCategorie(
    const QString& ACategorie) {
  std::vector<TypeNiveauCategorie> niveaux;
  // "Groupe/Export<3>/PDF" gives {Export, 3} and {PDF, -1}. The loop starts at 1 to pass over the
  // group.
  const QStringList segments = ACategorie.split('/');
  for (qsizetype i = 1; i < segments.size(); ++i) {
    const QString& segment = segments[i];
    const qsizetype chevron = segment.indexOf('<');
    TypeNiveauCategorie niveau{segment.left(chevron < 0 ? segment.size() : chevron), -1};
    if (chevron >= 0 && chevron + 1 < segment.size()) {
      bool nombre = false;
      // chopped(1) drops the closing ">", and the length test above guarantees a character to
      // drop. Text that is not a number leaves -1, which Image turns into an empty icon.
      const int image = segment.mid(chevron + 1).chopped(1).toInt(&nombre);
      niveau.ImageIndex = nombre ? image : -1;
    }
    niveaux.push_back(niveau);
  }
  return niveaux;
}

namespace {

QMenu* SousMenuCategorie(TListeActions& AListe, const QString& ACategorie, int APosition,
                         QMenu& AMenu, std::vector<THackedAction*>& ACreees) {
  QMenu* menu = &AMenu;
  int position = APosition;
  for (const TypeNiveauCategorie& niveau :
       TUtilAffichageListeActions::DecomposerCategorie(ACategorie)) {
    QMenu* trouve = nullptr;
    for (QAction* item : menu->actions()) {
      if (item->menu() != nullptr && item->text() == niveau.Titre) {
        trouve = item->menu();
        break;
      }
    }
    if (trouve == nullptr) {
      trouve = new QMenu(niveau.Titre, menu);
      auto* action = new THackedAction(niveau.Titre, niveau.ImageIndex, *trouve, &AListe);
      action->setIcon(AListe.Image(niveau.ImageIndex));
      ACreees.push_back(action);
      const auto items = menu->actions();
      const int nombre = static_cast<int>(items.size());
      // Inserting at the end, or before nothing, appends.
      if (nombre == position + 1 || nombre <= position || position < 0) {
        menu->addAction(action);
      } else {
        menu->insertAction(items[position], action);
      }
    }
    menu = trouve;
    // APosition only concerns the top menu. Deeper down, a new submenu goes first when its level
    // already has two items or more, and is appended otherwise.
    position = 0;
  }
  return menu;
}

}  // namespace

int TUtilAffichageListeActions::ConstruireMenu(TListeActions& AListeActions, QMenu& AMenuPere,
                                               bool AAvecSeparateur) {
  const int n = static_cast<int>(AMenuPere.actions().size());
  // Index of the last item, -1 for an empty menu, which makes SousMenuCategorie append.
  int p = n - 1;
  int resultat = 0;
  if (AAvecSeparateur && n > 0 && !AMenuPere.actions().back()->isSeparator()) {
    CreerSeparateur(AMenuPere);
    p = n;
    ++resultat;
  }
  std::vector<THackedAction*> creees;
  QMenu* precedent = nullptr;
  for (TQSAction* action : AListeActions.Actions()) {
    QMenu* cible = &AMenuPere;
    if (action->text() != "-") {
      cible = SousMenuCategorie(AListeActions, action->Category, p, AMenuPere, creees);
    }
    if (action->text() == "-") {
      CreerSeparateur(*cible);
    } else {
      if (!AListeActions.Images.empty()) action->setIcon(AListeActions.Image(action->ImageIndex));
      cible->addAction(action);
    }
    // Consecutive actions in one submenu take a single place: two in A and then one in B count 2.
    if (cible == &AMenuPere || cible != precedent) {
      ++p;
      ++resultat;
    }
    precedent = cible;
  }
  for (THackedAction* action : creees) {
    // Has to wait until the actions are placed, since a submenu still empty would be hidden.
    action->Update();
    // A submenu follows its items' visibility.
    for (QAction* item : action->SousMenu().actions()) {
      QObject::connect(item, &QAction::visibleChanged, action, [action] { action->Update(); });
    }
  }
  return resultat;
}

bool TMenuQuelm::EstVisible() {
  if (!OptionsCommunProduits().VerifRegistreMenuQuelm) {
    return true;
  }
  TQSRegistry registre(HKEY_LOCAL_MACHINE);
  // The value is read only if the key exists; anything but "1" keeps the menu hidden.
  return registre.SetBaseSiExiste("Software\\Quelm Sorbalint\\UsageInterne\\") &&
         registre.GetKey("MenuQuelm") == "1";
}

}  // namespace calvane
