#pragma once

#include "foundation/serialisation/FSTout.h"

namespace calvane {

// Objects that write their own form for the elements format (their value
// without what travels beside it, such as a parameter's name).
struct IFSElements : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) = 0;
  virtual void DeserialiserElements(IFormatter& AFormateur,
                                    const TCustomFormatSerialisation& AFormat) = 0;
};

// Objects that write their own form for the copies that undo a transaction.
struct IFSRollbackTransaction : virtual IFSElements {
  static constexpr TGUID IID = TGUID::Depuis("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}");
  virtual void SerialiserRollback(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) = 0;
  virtual void DeserialiserRollback(IFormatter& AFormateur,
                                    const TCustomFormatSerialisation& AFormat) = 0;
};

// The elements format: IFSElements when the object has it, else the all-fields format.
class TFSElements : public TFSTout {
 public:
  static const TFSElements& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

// The rollback format: IFSRollbackTransaction when the object has it, else the elements format.
class TFSRollbackTransaction : public TFSElements {
 public:
  static const TFSRollbackTransaction& Format();
  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

}  // namespace calvane
