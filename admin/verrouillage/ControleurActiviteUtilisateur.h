#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

struct IControleurActiviteUtilisateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A4E29C71-0D6B-4F35-8C12-B95E7F30D1A6}");
  virtual void Desactiver() = 0;
  // Arms the controller: the lock falls after the delay without activity; a delay of 0 never.
  virtual void Activer() = 0;
  // Stores the delay in seconds and saves it.
  virtual void SetDelai(uint32_t ASecondes) = 0;
  virtual bool EstActif() = 0;
  virtual uint32_t GetDelai() = 0;
  virtual void SetDelaiParDefaut() = 0;
  // The tick count at which the lock falls.
  virtual uint32_t GetHeureVerrouillage() = 0;
};

// Counts the keyboard and mouse activity of the program and locks after the delay without
// any; the delay is stored in the parameter file, element "ControleurActiviteUtilisateur",
// child "Delai", in seconds. Main thread.
class TControleurActiviteUtilisateur : public TObjetInterfacable,
                                       public virtual IControleurActiviteUtilisateur {
  CALVANE_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)

 public:
  static constexpr uint32_t KDelaiParDefaut = 180;

  // AVerrouiller: called once when the delay has passed without activity (the controller is
  // then disarmed). AParametres may be null (the default delay, nothing saved).
  TControleurActiviteUtilisateur(TRef<IPersistanceParametresApplicatif> AParametres,
                                 std::function<void()> AVerrouiller,
                                 TypeHorlogeAdmin AHorloge = nullptr);
  ~TControleurActiviteUtilisateur() override;

  void Desactiver() override;
  void Activer() override;
  void SetDelai(uint32_t ASecondes) override;
  bool EstActif() override { return FActif; }
  uint32_t GetDelai() override { return FDelai; }
  void SetDelaiParDefaut() override { FDelai = KDelaiParDefaut; }
  uint32_t GetHeureVerrouillage() override { return FHeureVerrouillage; }

  // A key or a mouse event of the program; AEstMouvement: a move of the pointer at that place,
  // which counts only while the program is active and when the place changed.
  void SurActivite(bool AEstMouvement = false, int32_t AX = 0, int32_t AY = 0,
                   bool AApplicationActive = true);
  // The milliseconds left before the lock; 0 when disarmed.
  uint32_t RestantMs();
  // The idle pass that locks once the delay has passed.
  void SurPassage();

 private:
  void Relancer();

  TRef<IPersistanceParametresApplicatif> FParametres;
  std::function<void()> FVerrouiller;
  TypeHorlogeAdmin FHorloge;
  uint32_t FDelai = KDelaiParDefaut;
  bool FActif = false;
  uint32_t FDebut = 0;
  uint32_t FHeureVerrouillage = 0;
  bool FPositionConnue = false;
  int32_t FDernierX = 0;
  int32_t FDernierY = 0;
  TRef<IServiceQuelm> FService;
};

// "off" when every server is locked or the controller disarmed (ATousVerrouilles); else the
// time left: under one hour "mm'ss''", from one hour on "hh:mm".
std::string TexteDelaiAvantVerrouillage(bool ATousVerrouilles, bool AActif, uint32_t ARestantMs);

}  // namespace calvane
