#pragma once

#include <QRect>

#include "foundation/objet/Interface.h"

namespace calvane {

// A control over which a value can be typed in place: it tells where the field goes.
struct IControleFacadeEdition : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{331FC059-5A73-43ED-A37E-DB928F064646}");
  // The rectangle of the field, in the control's own coordinates.
  virtual QRect GetZoneEdition() const = 0;
};

}  // namespace calvane
