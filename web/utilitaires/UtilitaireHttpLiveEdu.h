#pragma once

#include <boost/json/object.hpp>
#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpConsultation;
struct TypeLiveEdu;

// The users' accounts with the identity service, which the account pages show. Main thread
// only.
class TUtilitaireHttpLiveEdu : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpLiveEdu, TConteneurHttp)

 public:
  using TConteneurHttp::TConteneurHttp;

  // "WindowsLiveID" (the account's mail), "MotDePasse" (the account's password in clear) and
  // "EtatLiveEdu" under the parent; nothing when the user has no account. The reply then
  // carries a password: the call writes no debug copy of it.
  void AjouterCompteLiveEdu(TParametresHttpConsultation& AParametres, boost::json::object& AParent,
                            TypeHttpRessource AGenre, uint32_t AUtilisateur) const;
  // The same as nodes under an XML parent.
  void AjouterCompteLiveEdu(TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
                            TypeHttpRessource AGenre, uint32_t AUtilisateur) const;
  // The account row of a teacher, pupil, guardian or staff member; 0 for another genre or a
  // missing user.
  uint32_t NumeroLiveEduUtilisateur(TypeHttpRessource AGenre, uint32_t AUtilisateur) const;

 private:
  // The user's account row; null without one.
  const TypeLiveEdu* CompteLiveEdu(TypeHttpRessource AGenre, uint32_t AUtilisateur) const;
};

}  // namespace calvane
