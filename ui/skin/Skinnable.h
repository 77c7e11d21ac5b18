#pragma once

#include <functional>

#include "ui/skin/InterfacesComposant.h"

class QWidget;

namespace calvane {

class TQSbsSkinData;

// Called with the skin data whenever skin data is given to a control.
using TEventInitSkinData = std::function<void(TQSbsSkinData*)>;

// A control that takes its look from a skin.
struct ISkinnable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
  virtual TQSbsSkinData* GetQSSkinData() = 0;
  virtual void SetQSSkinData(TQSbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AValeur) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The skin link of one control: the skin data it uses (not owned), found up the parent chain
// or given, and passed down to its skinnable children.
class TQSCustomSkinnable {
 public:
  explicit TQSCustomSkinnable(QWidget* AControl) : FControl(AControl) {}

  TQSbsSkinData* GetQSSkinData() const { return FQSSkinData; }
  // A new value is passed to the children; the event is told when it is not null.
  void SetQSSkinData(TQSbsSkinData* ASkinData);
  bool IsInitialized() const { return FQSSkinData != nullptr; }
  // Looks for skin data from the control's parent upwards; true when found.
  bool Init();
  void InitSiNecessaire() {
    if (!IsInitialized()) Init();
  }
  const TEventInitSkinData& GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) {
    FOnInitialiseSkinData = std::move(AEvenement);
  }
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool AValeur) { FUseSkinFont = AValeur; }
  // With true, null is given to every skinnable child too; with false, only forgotten here.
  void ResetSkinData(bool ATraiteControleFils);

 private:
  TQSbsSkinData* FQSSkinData = nullptr;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  QWidget* FControl;
};

class TOutilSkinnable {
 public:
  // The skin data of the control when it is skinnable and initialised, else of the nearest
  // such ancestor; false (null) when there is none.
  static bool ChercherSkinData(QWidget* AControl, TQSbsSkinData*& AObjetSkinData);
  // Gives the skin data to each skinnable child that has none (to every one for null),
  // looking through the children that are not skinnable.
  static void PropagerSkinData(QWidget* AControl, TQSbsSkinData* ASkinData);
};

}  // namespace calvane

// The eight operations of ISkinnable handed to a TQSCustomSkinnable member.
#define CALVANE_SKINNABLE_PAR(Lien)                                                 \
 public:                                                                            \
  ::calvane::TQSbsSkinData* GetQSSkinData() override {                              \
    return Lien.GetQSSkinData();                                                    \
  }                                                                                 \
  void SetQSSkinData(::calvane::TQSbsSkinData* ASkinData) override {                \
    Lien.SetQSSkinData(ASkinData);                                                  \
  }                                                                                 \
  bool IsInitialized() override {                                                   \
    return Lien.IsInitialized();                                                    \
  }                                                                                 \
  ::calvane::TEventInitSkinData GetOnInitialiseSkinData() override {                \
    return Lien.GetOnInitialiseSkinData();                                          \
  }                                                                                 \
  void SetOnInitialiseSkinData(::calvane::TEventInitSkinData AEvenement) override { \
    Lien.SetOnInitialiseSkinData(std::move(AEvenement));                            \
  }                                                                                 \
  bool GetUseSkinFont() override {                                                  \
    return Lien.GetUseSkinFont();                                                   \
  }                                                                                 \
  void SetUseSkinFont(bool AValeur) override {                                      \
    Lien.SetUseSkinFont(AValeur);                                                   \
  }                                                                                 \
  void ResetSkinData(bool ATraiteControleFils) override {                           \
    Lien.ResetSkinData(ATraiteControleFils);                                        \
  }
