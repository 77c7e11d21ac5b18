/*
 * Answers a control's interface requests: IInterface itself here, the others through the virtual
 * TrouverInterface, with nothing counted.
 */
#include "ui/skin/InterfacesComposant.h"

#include <QObject>

namespace calvane {

THResult TInterfacesComposant::QueryInterface(const TGUID& AIid, void** AObj) {
  *AObj = nullptr;
  if (AIid == IInterface::IID) {
    *AObj = static_cast<IInterface*>(this);
    return S_OK_;
  }
  return TrouverInterface(AIid, AObj) ? S_OK_ : E_NOINTERFACE_;
}

}  // namespace calvane
