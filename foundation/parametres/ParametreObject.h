#pragma once

// A parameter that holds an object. With its release flag set, the object it
// drops (replaced or at its destruction) is freed; a copy shares the object,
// which is then freed once, by the last parameter that holds it.

#include <memory>
#include <string>

#include "foundation/parametres/MethodesObject.h"
#include "foundation/parametres/Parametre.h"

namespace calvane {

CALVANE_INTERFACE_PARAMETRE(IParametreObject, TMethodesObject,
                            "{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}");

class TParametreObject : public TCustomParametre, public virtual IParametreObject {
  CALVANE_OBJET_SERIALISABLE(TParametreObject, TCustomParametre)

 public:
  using TypeMethodes = TMethodesObject;

  ~TParametreObject() override { Lacher(); }

  TObjetInterfacable* GetValeur() override { return FValeur; }
  void SetValeur(TObjetInterfacable* const& AValeur) override;
  // Name and flag first, then the source's object, shared.
  void Assigner(ICustomParametre* ASource) override;

  void SerialiserValeur(IFormatter& AFormateur,
                        const TCustomFormatSerialisation& AFormat) override {
    TMethodesObject::Serialiser(FValeur, AFormateur, AFormat);
  }
  void DeserialiserValeur(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override {
    SetValeur(TMethodesObject::Deserialiser(AFormateur, AFormat));
  }
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() const override {
    TVerrouMetaInfo verrou;
    return TMethodesObject::DeclarerMetaInfo();
  }

 protected:
  bool TrouverInterface(const TGUID& AIid, void** AObj) override {
    if (detail::RepondreParmi<IParametreObject>(*this, AIid, AObj)) return true;
    return TCustomParametre::TrouverInterface(AIid, AObj);
  }

 private:
  // Empties the held reference, freeing the object under the release flag
  // unless another parameter still shares it.
  void Lacher();

  TObjetInterfacable* FValeur = nullptr;
  // Shared by the parameters that hold the same object through copies.
  std::shared_ptr<const void> FPartage;
};

// Declares the parameter class and its interface's meta-information (the
// registry keeps the first declaration).
void EnregistrerParametreObject();

}  // namespace calvane
