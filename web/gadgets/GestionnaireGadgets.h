#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionnaireGadgets.h"
#include "web/gadgets/GestionnaireInstallGadgets.h"

namespace calvane {

class TBaseXiMrv;

// The desktop-gadget manager of the server, registered as IGestionnaireGadgets: it names and
// builds a pupil's gadget package and answers the calls of installed gadgets, which prove whom
// they serve by values enciphered under the installation's gadget key. Main thread only.
class TGestionnaireGadgets : public TObjetInterfacable, public virtual IGestionnaireGadgets {
  CALVANE_CLASSE(TGestionnaireGadgets, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireGadgets)

 public:
  // Error numbers of a call's answer.
  static constexpr int KErreurMiseAJour = 1;
  static constexpr int KErreurReinstallation = 2;
  static constexpr int KErreurIndisponible = 3;

  // Reads the declaration of the gadget packages at once. ABaseCourante gives the loaded
  // school base (null while none is loaded).
  TGestionnaireGadgets(TContexteInstallGadgets AContexte,
                       std::function<TBaseXiMrv*()> ABaseCourante);

  std::string ReponseAppelGadget(IConnexionHttp& AConnexion,
                                 const std::string& AParametresGadget) override;
  std::string NomFichierGadget(uint32_t ANumeroEleve, uint32_t AGenreEspace,
                               uint32_t AGenreGadget) override;
  std::unique_ptr<TStream> FluxGadget(IConnexionHttp& AConnexion, uint32_t ANumeroEleve,
                                      const std::string& ANomFichier, uint32_t AGenreGadget,
                                      uint32_t AGenreEspace) override;

  // The answer of a call given as its parameters document, without the connection.
  std::string Reponse(const std::string& AParametresGadget);

  TGestionnaireInstallGadgets& Installations() { return FInstallations; }

 private:
  // The pupil's display name; empty when the row is not a pupil of the current base.
  std::string NomEleve(uint32_t ANumeroEleve) const;

  TContexteInstallGadgets FContexte;
  TGestionnaireInstallGadgets FInstallations;
  std::function<TBaseXiMrv*()> FBaseCourante;
};

// Declares the texts of the gadget answers.
void EnregistrerGestionnaireGadgets();

}  // namespace calvane
