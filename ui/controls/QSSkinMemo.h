#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <memory>

#include "ui/skin/Arrondi.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSbsSkinScrollBar;
class TQSSkinPopupMenu;

// A multi-line text without border or bars of its own: a thin rounded outline, an outside
// skinned bar that it drives, the wheel one line at a time and a French context menu.
class TQSSkinMemo : public QPlainTextEdit,
                    public TInterfacesComposant,
                    public IArrondissable,
                    public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, IArrondissable, ISkinnable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinMemo(QWidget* AParent = nullptr);
  ~TQSSkinMemo() override;

  TQSbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  void SetVScrollBar(TQSbsSkinScrollBar* ABarre);
  // The menu of the memo's state now (the memo keeps it); OnPopup told with it.
  TQSSkinPopupMenu& ConstruireMenu();
  void MettreAJourBarre();
  // The lines that fit in its height, 1 at least.
  int LignesVisibles() const;
  // The lines of its text as laid out at its width, wrapped ones counted each.
  int LignesAffichees() const;

  TNotifyEvent OnPopup;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void wheelEvent(QWheelEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  QPointer<TQSbsSkinScrollBar> FVScrollBar;
  TQSCustomSkinnable FSkin;
  TQSCustomArrondi FArrondi;
  QRegion FRegion;
  std::unique_ptr<TQSSkinPopupMenu> FMenu;
};

}  // namespace calvane
