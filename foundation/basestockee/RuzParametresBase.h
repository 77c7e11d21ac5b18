#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/base/ParametresBase.h"
#include "foundation/basestockee/RuzBaseTrans.h"

namespace calvane {

// The stored record of a parameter block in its base: it hands the block's
// changes to the base, tells whether the block may change directly, and
// frames the block's fields in the base file with its name and a canary.
// Owned by its dictionary; detach it before freeing it.
class TRuzParametresBase : public TObjetInterfacable,
                           public virtual IPersistanceParametresBase,
                           public virtual IEnAttendantPassageDeTousLesParametresSousCrc {
  CALVANE_CLASSE(TRuzParametresBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresBase,
                     IEnAttendantPassageDeTousLesParametresSousCrc)

 public:
  static constexpr uint32_t kCanary = 0xFFEFCDAB;

  TRuzParametresBase(TRuzBaseTrans& ARuzBase, TParametresBase* AParametres, std::string ANom);
  ~TRuzParametresBase() override;

  const std::string& GetNom() const { return FNom; }
  // The block the record fills; null for a record without one.
  TParametresBase* GetParametres() const { return FParametres; }
  // The block forgets this record and the base's transactions (nothing for
  // a detached copy, which never gave them).
  void Detacher();

  void EnregistrerModification(int32_t AIndice, const TypeTableauParametres& AValeur,
                               bool AMultiple) override;
  // True unless the base writes its commands.
  bool ModificationAutorisee() override;
  int32_t GetModeBase() override { return FRuzBase.GetModeBase(); }
  void GetNomBase(std::string& ANom) override { ANom = FRuzBase.GetNomBase(); }
  bool EstChargee() override { return FRuzBase.EstChargee(); }

  // The record's name: written as a string, compared without case when read
  // ("Nom de paramètres de base incorrect (décalage ?)" otherwise).
  void EcrireEntete(IFormatter& AFormateur) override;
  void LireEntete(IFormatter& AFormateur) override;
  // 0xFFEFCDAB; "Canary non vérifié (décalage ?)" when another value is read.
  static void EcrireCanary(IFormatter& AFormateur);
  static void LireCanary(IFormatter& AFormateur);
  // The failure of a canary that is not where it should be.
  [[noreturn]] static void LeverCanaryNonVerifie();

  // The record in a base file: its name, then its block's fields (only the
  // name for a record without block).
  virtual void Lire(IFormatter& AFormateur);
  virtual void Ecrire(IFormatter& AFormateur);

 protected:
  void AfterConstruction() override;
  TRuzBaseTrans& RuzBase() const { return FRuzBase; }

 private:
  std::string FNom;
  TRuzBaseTrans& FRuzBase;
  TParametresBase* FParametres;
  bool FAttache = false;
};

// The stored records of a base's parameter blocks, by name; it owns them.
class TDictionnaireRuzParametresBase {
 public:
  TDictionnaireRuzParametresBase() = default;
  TDictionnaireRuzParametresBase(const TDictionnaireRuzParametresBase&) = delete;
  TDictionnaireRuzParametresBase& operator=(const TDictionnaireRuzParametresBase&) = delete;
  ~TDictionnaireRuzParametresBase();

  // A name already present raises EListError.
  void AjouterRuzParametresBase(std::unique_ptr<TRuzParametresBase> ARuzParametresBase);
  // Null when absent.
  TRuzParametresBase* GetParametre(const std::string& ANom) const;

 private:
  std::map<std::string, std::unique_ptr<TRuzParametresBase>> FParametres;
};

// Declares the texts of the stored parameter records.
void EnregistrerRuzParametresBase();

}  // namespace calvane
