#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/valeurs/TypeOptionGenerationMotDePasse.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

// The school's rules for the passwords its users choose: what the entry pages show and the
// check of a new password against them. Main thread only.
class TUtilitaireHttpSaisieMotDePasse : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpSaisieMotDePasse, TConteneurHttp)

 public:
  // The longest password a user may choose.
  static constexpr int32_t KLongueurMaxMotDePasse = 32;

  using TConteneurHttp::TConteneurHttp;

  // "reglesSaisieMDP" = {"min": the school's minimum length, "max": 32, "regles": the school's
  // options as a set value}.
  void AjouterReglesSaisieMDP(boost::json::object& AObjet) const;
  // Whether the password meets the school's length and character rules; AReglesEnEchec holds
  // the options it fails (a forbidden word fails the identifier option).
  bool VerifierMotDePasse(uint32_t AUtilisateur, TypeHttpRessource AGenre,
                          TypeOptionsGenerationMotDePasse& AReglesEnEchec,
                          const std::string& AMotDePasse) const;
  // The check of a password a user chooses: its length (the school's minimum to 32 characters)
  // and the school's rules. On failure, or when AErreurAncien tells that the old password did
  // not match, writes "erreurMDP" {"erreurAncienMDP", "erreurTailleMDP", "reglesNonRespectes"}
  // and the rules into AReponse; true when the password may be forwarded.
  bool ControlerNouveauMotDePasse(uint32_t AUtilisateur, TypeHttpRessource AGenre,
                                  const std::string& AMotDePasse, bool AErreurAncien,
                                  boost::json::object& AReponse) const;
  // The user's names and login, which his password may not contain.
  void ListeMotsInterdits(uint32_t AUtilisateur, TypeHttpRessource AGenre,
                          std::vector<std::string>& AMots) const;
};

}  // namespace calvane
