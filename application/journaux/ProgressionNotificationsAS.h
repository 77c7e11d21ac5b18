#pragma once

// The server's progress windows, which it has not: each progress is a series of
// notifications, addressed by the progress's own identifier, to every subscriber of one
// multicast (the administration programs). Main thread only.

#include <functional>

#include "foundation/invocation/InvocateurMultiple.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

struct INotifieurProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EA26223E-1959-49F9-BDAF-A66BE669D237}");
  // The multicast of INotificationsProgression.
  virtual TRef<IInvocateurMultipleInterface> MulticastProgression() = 0;
};

using TypeHorlogeProgression = std::function<uint32_t()>;

class TProgressionNotificationsAS : public TObjetInterfacable, public virtual IProgression {
  CALVANE_CLASSE(TProgressionNotificationsAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IProgression)

 public:
  // Values closer than this are not sent, but the maximum always is.
  static constexpr uint32_t kIntervalleMinimalMs = 250;

  // Sends Instancier at once, and Liberer when freed. AHorloge gives milliseconds.
  TProgressionNotificationsAS(TRef<IInvocateurMultipleInterface> AMulticast,
                              const std::string& ACaption, TQSPatienceOptions AOptions,
                              TypeHorlogeProgression AHorloge);
  ~TProgressionNotificationsAS() override;

  // Nobody here can interrupt, and the questions of the window answer 0: the window is
  // the administration program's.
  bool GetInterrompu() override { return false; }
  void SetChangeTitre(const std::string& ATexte) override;
  void SetTexteInfo(const std::string& ATexte) override;
  uint32_t GetValeur() override { return 0; }
  // Takes the value and sends it as a progress does.
  void SetValeur(uint32_t AValeur) override;
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t AValeur) override;
  uint32_t GetValeurMax() override { return 0; }
  void SetValeurMax(uint32_t AValeur) override;
  void Progresser(uint32_t AVariation) override;
  void SetOptions(TQSPatienceOptions AOptions) override;
  TQSPatienceOptions GetOptions() override { return FOptions; }
  bool GetVisible() override { return false; }
  void Afficher() override;
  void Masquer() override;

  const TGUID& Identifiant() const { return FIdentifiant; }
  uint32_t Valeur() const { return FValeur; }

 private:
  TRef<INotificationsProgression> Cible();
  void EnvoyerValeur();

  TRef<IInvocateurMultipleInterface> FMulticast;
  TypeHorlogeProgression FHorloge;
  TGUID FIdentifiant;
  TQSPatienceOptions FOptions;
  uint32_t FMinimum = 0;
  uint32_t FMaximum = 100;
  uint32_t FValeur = 0;
  uint32_t FDernierEnvoi = 0;
};

class TInstanciateurPatienceNotificationsAS : public TObjetInterfacable,
                                              public virtual IInstanciateurProgression,
                                              public virtual INotifieurProgression {
  CALVANE_CLASSE(TInstanciateurPatienceNotificationsAS, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurProgression, INotifieurProgression)

 public:
  // Without a clock, the monotonic millisecond counter.
  explicit TInstanciateurPatienceNotificationsAS(TypeHorlogeProgression AHorloge = nullptr);

  TRef<IProgression> CreerProgression(const std::string& ACaption,
                                      TQSPatienceOptions AOptions) override;
  TRef<IInvocateurMultipleInterface> MulticastProgression() override { return FMulticast; }

 private:
  TRef<IInvocateurMultipleInterface> FMulticast;
  TypeHorlogeProgression FHorloge;
};

}  // namespace calvane
