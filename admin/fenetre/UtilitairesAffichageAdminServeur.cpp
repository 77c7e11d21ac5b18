#include "admin/fenetre/UtilitairesAffichageAdminServeur.h"

#include <QMenu>

namespace calvane {

namespace {

constexpr const char* KProprieteGroupe = "GroupIndex";

// Whether the new item goes before that sibling. Every item but a separator carries an action,
// so only separators stand apart from the captions' order.
bool Avant(const QAction& ANouveau, const QAction& AFrere) {
  const auto groupeNouveau = static_cast<uint8_t>(GroupeItem(ANouveau));
  const auto groupeFrere = static_cast<uint8_t>(GroupeItem(AFrere));
  if (groupeNouveau != groupeFrere) return groupeNouveau < groupeFrere;
  if (ANouveau.isSeparator()) return true;
  if (AFrere.isSeparator()) return false;
  return AFrere.text().compare(ANouveau.text(), Qt::CaseInsensitive) > 0;
}

QAction* CreerSeparateurGroupe(QWidget& AParent, int32_t AGroupe, std::vector<QAction*>& ACrees) {
  auto* separateur = new QAction(&AParent);
  separateur->setSeparator(true);
  SetGroupeItem(*separateur, AGroupe);
  InsererALaPlace(AParent, separateur);
  ACrees.push_back(separateur);
  return separateur;
}

}  // namespace

int32_t GroupeItem(const QAction& AItem) {
  return AItem.property(KProprieteGroupe).toInt();
}

void SetGroupeItem(QAction& AItem, int32_t AGroupe) {
  AItem.setProperty(KProprieteGroupe, AGroupe);
}

TActionVerifierFilsVisible::TActionVerifierFilsVisible(const QString& ACaption, QObject* AOwner)
    : QAction(ACaption, AOwner), FCaption(ACaption) {}

void TActionVerifierFilsVisible::MettreAJour() {
  setText(FCaption);
  QMenu* fils = menu();
  if (fils == nullptr || fils->actions().isEmpty()) return;
  bool visible = false;
  for (QAction* item : fils->actions()) {
    if (auto* parent = dynamic_cast<TActionVerifierFilsVisible*>(item)) parent->MettreAJour();
    if (item->isVisible() && !item->isSeparator()) visible = true;
  }
  setVisible(visible);
}

void InsererALaPlace(QWidget& AParent, QAction* AItem) {
  for (QAction* frere : AParent.actions()) {
    if (frere != AItem && Avant(*AItem, *frere)) {
      AParent.insertAction(frere, AItem);
      return;
    }
  }
  AParent.addAction(AItem);
}

void FusionnerMenus(QWidget& AMenu, const std::vector<TypeInfosMenus>& AMenus,
                    std::vector<QAction*>& ACrees) {
  for (const TypeInfosMenus& infos : AMenus) {
    QWidget* parent = &AMenu;
    for (const TypeInfosMenuPere& pere : infos.MenusPeres) {
      const QString caption = QString::fromStdString(pere.Caption);
      QAction* trouve = nullptr;
      for (QAction* item : parent->actions())
        if (item->menu() != nullptr && item->text() == caption) trouve = item;
      if (trouve == nullptr) {
        if (pere.Break) CreerSeparateurGroupe(*parent, pere.GroupIndex, ACrees);
        auto* action = new TActionVerifierFilsVisible(caption, parent);
        // The submenu goes with its item.
        action->setMenu(new QMenu(caption, parent));
        QObject::connect(action, &QObject::destroyed, action->menu(), &QObject::deleteLater);
        SetGroupeItem(*action, pere.GroupIndex);
        InsererALaPlace(*parent, action);
        ACrees.push_back(action);
        trouve = action;
      }
      parent = trouve->menu();
    }
    for (const TypeAction& declaree : infos.Actions) {
      if (declaree.Action == nullptr) continue;
      const int32_t groupe = GroupeItem(*declaree.Action);
      if (declaree.Break) CreerSeparateurGroupe(*parent, groupe, ACrees);
      // The banner owns its actions: the menu gets an item that stands for one.
      auto* item = new QAction(declaree.Action->icon(), declaree.Action->text(), parent);
      SetGroupeItem(*item, groupe);
      item->setEnabled(declaree.Action->isEnabled());
      item->setVisible(declaree.Action->isVisible());
      QObject::connect(item, &QAction::triggered, declaree.Action, &QAction::trigger);
      QObject::connect(declaree.Action, &QAction::changed, item, [item, source = declaree.Action] {
        item->setText(source->text());
        item->setEnabled(source->isEnabled());
        item->setVisible(source->isVisible());
      });
      InsererALaPlace(*parent, item);
      ACrees.push_back(item);
    }
  }
}

}  // namespace calvane
