#pragma once

#include <cstdint>
#include <string>

#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "sessions/scolaire/SessionUtilisateurXml.h"

namespace calvane {

// The enumeration name of a space, as the traces write it.
const char* NomGenreEspace(TypeGenreEspace AGenreEspace);

// The user part of a web session of the school product: it finds the user's row in the table
// of the session's space and sends each call by name to the identification,
// authentication, password-recovery, file-transfer, consultation or entry requests of the
// school base, setting the call's access event and error code. Main thread only.
class TSessionUtilisateurXmlMrv : public TSessionUtilisateurXml {
 public:
  TSessionUtilisateurXmlMrv(uint32_t ANumeroSession, TypeGenreEspace AGenreEspace,
                            TypeEtatModeExclusifHttp AEtatModeExclusifHttp, std::string AChallenge,
                            std::string ACleAES, TRef<ICryptageXml> ACryptageXml,
                            std::unique_ptr<TPolling> APolling,
                            TRef<IGestionnaireRequetesHttp> AGestionnaireRequetes,
                            const TCleRsaEspaces* ACleRsa,
                            const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());

  TParametresHttpSessionMrv& ParametresMrv() const { return FParametresMrv; }
  // The school registry; none when the session has no base.
  IGestionnaireRequetesHttpMrv* RegistreScolaire() const;

  // Files only in the spaces of teachers, companies and school staff.
  bool UploadAutorise() const override;
  bool ChercherUtilisateur() override;
  int GetNombreChangementOnglet() const override { return FNombreChangementOnglet; }
  // "Description (number)"; empty without base or user.
  std::string InfoUtilisateur() const override;
  std::string RenvoyerNomEspace() const override;
  std::string GetNomEspaceTrace() const override { return NomGenreEspace(GenreEspace()); }
  std::string GetIdConnexionENT() const override { return FParametresMrv.FIdConnexionENT; }

 protected:
  bool TraiterPremiereRequete(IConnexionHttp& AConnexionHttp, TParametresAppelFonction& AParametres,
                              const boost::json::object& ADonnees, boost::json::object& AReponse,
                              boost::json::object& ANonSec) override;
  bool TraiterRequete(IConnexionHttp& AConnexionHttp, TParametresAppelFonction& AParametres,
                      const boost::json::object& ADonnees, boost::json::object& AReponse,
                      boost::json::object& ANonSec) override;

 private:
  void TraiterRequeteAuthentifiee(IGestionnaireRequetesHttpMrv& ARegistre,
                                  TParametresConsultationHttp& AConsultation,
                                  TParametresAppelFonction& AParametres);

  TParametresHttpSessionMrv& FParametresMrv;
  int FNombreChangementOnglet = 1;
};

}  // namespace calvane
