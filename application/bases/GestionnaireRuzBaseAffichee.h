#pragma once

#include <cstdint>
#include <memory>

#include "application/bases/ListeRuzBases.h"
#include "application/transferts/IHMGestionFichierADistance.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// How a displayed base is closed: a desktop asks its user, a server just closes.
class IGestionFermetureBase {
 public:
  virtual ~IGestionFermetureBase() = default;
  virtual bool PeutFermerBase() = 0;
  // Closes the image of the rank; answers whether it is closed.
  virtual bool FermerImage(IListeRuzBases& AListe, int32_t ARang,
                           bool AEcrireParametresUtilisateur) = 0;
};

// Closes the base that the list shows, through the closing service its instantiator gives it.
class TGestionnaireRuzBaseAffichee {
 public:
  TGestionnaireRuzBaseAffichee(TRef<IListeRuzBases> AListeRuzBases,
                               TRef<IIHMGestionFichier> AIHMGestionFichier);

  void SetGestionFermetureBase(std::unique_ptr<IGestionFermetureBase> AGestion);
  IIHMGestionFichier* IHMGestionFichier() const { return FIHMGestionFichier.get(); }

  // True when no base is shown or the shown one is closed; false when it is not open or the
  // closing refuses. Afterwards the list shows no base.
  bool FermerBaseElementaire(bool AEcrireParametresUtilisateurSiNecessaire);

 private:
  TRef<IListeRuzBases> FListeRuzBases;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  std::unique_ptr<IGestionFermetureBase> FGestionFermetureBase;
};

struct IInstanciateurGestionRuzBaseAffichee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{84FB97C8-F8DF-428E-B98E-1E40233D615D}");
  // A manager over the list of bases and AIHM (the instantiator's own when null); the caller
  // owns it.
  virtual std::unique_ptr<TGestionnaireRuzBaseAffichee> Instancier(
      const TRef<IIHMGestionFichier>& AIHM) = 0;
};

class TInstanciateurGestionRuzBaseAffichee : public TObjetInterfacable,
                                             public virtual IInstanciateurGestionRuzBaseAffichee {
  CALVANE_CLASSE(TInstanciateurGestionRuzBaseAffichee, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurGestionRuzBaseAffichee)

 public:
  TInstanciateurGestionRuzBaseAffichee(TRef<IIHMGestionFichier> AIHM,
                                       TRef<IListeRuzBases> AListeRuzBases);

  std::unique_ptr<TGestionnaireRuzBaseAffichee> Instancier(
      const TRef<IIHMGestionFichier>& AIHM) override;

 protected:
  // What a kind of program adds to each manager; nothing here.
  virtual void Completer(IIHMGestionFichier* AIHM, IListeRuzBases& AListeRuzBases,
                         TGestionnaireRuzBaseAffichee& AGestionnaire);

 private:
  TRef<IIHMGestionFichier> FIHM;
  TRef<IListeRuzBases> FListeRuzBases;
};

// The server's: nobody is asked, the image is closed.
class TInstanciateurGestionRuzBaseAfficheeServeurSecondaire
    : public TInstanciateurGestionRuzBaseAffichee {
  CALVANE_CLASSE(TInstanciateurGestionRuzBaseAfficheeServeurSecondaire,
                 TInstanciateurGestionRuzBaseAffichee)

 public:
  using TInstanciateurGestionRuzBaseAffichee::TInstanciateurGestionRuzBaseAffichee;

 protected:
  void Completer(IIHMGestionFichier* AIHM, IListeRuzBases& AListeRuzBases,
                 TGestionnaireRuzBaseAffichee& AGestionnaire) override;
};

// Closes the displayed base through the registered instantiator; false when none is registered.
bool FermerBaseAffichee(bool AEcrireParametresUtilisateurSiNecessaire,
                        const TRef<IIHMGestionFichier>& AIHM);

}  // namespace calvane
