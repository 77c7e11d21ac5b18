#pragma once

#include <memory>

#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

class TConcentrateurDInterface;
class TEmetteurDirect;

// The object that a concentrator hands out as the described interface: every
// method of the interface reaches the concentrator's Invoquer with its slot and
// the addresses of its arguments; its counting and queries are the
// concentrator's. One generated class per interface (InterfaceInvocableImpl.h).
class TEntreesInterface : public virtual IInterface {
 public:
  explicit TEntreesInterface(TConcentrateurDInterface& AConcentrateur)
      : FConcentrateur(AConcentrateur) {}
  virtual ~TEntreesInterface() = default;

  THResult QueryInterface(const TGUID& AIid, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;

  // This object as a pointer of the described interface.
  virtual void* InterfaceTypee() = 0;

  // What every generated method does: hands its slot and arguments to the concentrator.
  void Invoquer(int32_t AIndice, const TCadreAppel& ACadre);

  // Where a generated method of plain values sends its warm calls itself,
  // without the concentrator; null when the concentrator has none.
  TEmetteurDirect* Emetteur() const { return FEmetteur; }

 private:
  friend class TConcentrateurDInterface;

  // The call held by the entries, for a concentrator that holds nothing itself.
  void InvoquerRetenu(int32_t AIndice, const TCadreAppel& ACadre);

  TConcentrateurDInterface& FConcentrateur;
  TEmetteurDirect* FEmetteur = nullptr;
};

// Implements at run time an interface known by its description: every call of a
// method of the described interface reaches Invoquer with its slot, and a call
// can be replayed unchanged on another implementation of the same interface.
class TConcentrateurDInterface : public TObjetInterfacable {
  CALVANE_CLASSE(TConcentrateurDInterface, TObjetInterfacable)

 public:
  TConcentrateurDInterface();
  ~TConcentrateurDInterface() override;

  // Keeps the description and makes the entries of its interface (none when this
  // process does not know the interface).
  void Initialiser(TRef<IInfoServiceInvocable> ADescription);
  IInfoServiceInvocable* Description() const { return FDescription.get(); }

  // The described interface, as an IInterface reference; null without entries.
  TRef<IInterface> GetInterfaceConcentree();
  // The entries as a pointer of the described interface (not counted); null without entries.
  void* InterfaceConcentreeTypee() const { return FEntrees ? FEntrees->InterfaceTypee() : nullptr; }

  // Receives every call of a method of the described interface (slot 3 onwards);
  // does nothing here.
  virtual void Invoquer(int32_t AIndice, const TCadreAppel& ACadre);

  // Calls the method of that slot on `cible`, a pointer of the described
  // interface, with the same arguments.
  void TransmettreAppel(void* ACible, int32_t AIndice, const TCadreAppel& ACadre);

  // True when Invoquer itself holds what the call may let go.
  bool RetientSesAppels() const { return FRetientSesAppels; }

 protected:
  // Given to the entries made from then on: the concentrator's calls that
  // they may send themselves.
  void SetEmetteur(TEmetteurDirect* AEmetteur) { FEmetteur = AEmetteur; }

  // Set by a concentrator whose Invoquer holds its container (or itself) for
  // the call: the entries then hold nothing.
  bool FRetientSesAppels = false;

  // Its own interfaces first; then the description's interface gives the entries.
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;

 private:
  TRef<IInfoServiceInvocable> FDescription;
  std::unique_ptr<TEntreesInterface> FEntrees;
  TEmetteurDirect* FEmetteur = nullptr;
};

inline void TEntreesInterface::Invoquer(int32_t AIndice, const TCadreAppel& ACadre) {
  if (FConcentrateur.RetientSesAppels()) {
    FConcentrateur.Invoquer(AIndice, ACadre);
    return;
  }
  InvoquerRetenu(AIndice, ACadre);
}

}  // namespace calvane
