#pragma once

#include <QWidget>
#include <functional>

#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// The program's frame: a block of controls placed in a page of the main window. With no form
// resource to read, a frame is 320 × 240 until it is given another size.
class TQSFrame : public QWidget {
 public:
  explicit TQSFrame(QWidget* AParent = nullptr);
};

using TFrameEvent = std::function<void()>;

// A frame bound to a skin, the base of the settings screens. Descendants are made by Creer,
// which runs InitialiserFrame and OnCreate once the descendant is built.
class TQSSkinFrame : public TQSFrame, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinFrame(QWidget* AParent = nullptr, TQSbsSkinData* ASkinData = nullptr);
  ~TQSSkinFrame() override;

  template <class T, class... A>
  static T* Creer(A&&... AArguments) {
    T* frame = new T(std::forward<A>(AArguments)...);
    frame->InitialiserFrame();
    if (frame->OnCreate) frame->OnCreate();
    return frame;
  }

  TFrameEvent OnCreate;
  TFrameEvent OnDestroy;
  TFrameEvent OnShowingChanged;
  // Told with the skin data once its colours are taken.
  TEventInitSkinData OnPostInitSkinData;
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 protected:
  virtual void InitialiserFrame() {}
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

}  // namespace calvane
