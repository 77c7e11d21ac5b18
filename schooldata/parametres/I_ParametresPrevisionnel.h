#pragma once

// The forecast parameter block as the tables read it: the default numbers of
// pupils per class and per group, read each time a new row is initialised.

#include <cstdint>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TBaseXi;

struct IParametresPrevisionnel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F9DFC7E4-157F-4D61-BE5C-EB71D2B13F3B}");
  virtual bool GetCalculParClassePrev() const = 0;
  virtual const TypeOptionsColService& GetColsMasquees() const = 0;
  virtual TDateTime GetDateDerniereRecup() const = 0;
  virtual bool GetAffecterServicesSansDiscipline() const = 0;
  virtual bool GetTenirCompteIndisposRepartition() const = 0;
  virtual double GetValeurTotalDGH() const = 0;
  virtual double GetValeurTotalHS() const = 0;
  virtual uint32_t GetNombreElevesParClasseParDefaut() const = 0;
  virtual uint32_t GetNombreElevesParGroupeParDefaut() const = 0;
};

struct IParametresPrevisionnelRW : virtual IParametresPrevisionnel {
  static constexpr TGUID IID = TGUID::Depuis("{DF5DDDD7-A954-4DA4-B9C9-F9BC4C7E822C}");
  virtual void SetCalculParClassePrev(bool ACalculParClassePrev) = 0;
  virtual void SetColsMasquees(const TypeOptionsColService& AColsMasquees) = 0;
  virtual void SetDateDerniereRecup(TDateTime ADateDerniereRecup) = 0;
  virtual void SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) = 0;
  virtual void SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) = 0;
  virtual void SetValeurTotalDGH(double AValeurTotalDGH) = 0;
  virtual void SetValeurTotalHS(double AValeurTotalHS) = 0;
  virtual void SetNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) = 0;
  virtual void SetNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) = 0;
};

// The base's forecast block; null while the base has none.
const IParametresPrevisionnel* ParametresPrevisionnelDeBase(const TBaseXi& ABase);

}  // namespace calvane
