#pragma once

#include <cstdint>

#include "foundation/collections/Ensemble.h"
#include "shared/administration/TypesConnexionApplicative.h"

namespace calvane {

// The kind of process at either end of a client/server link.
enum class TypeGenreProcess : uint8_t {
  GP_Inconnu = 0,
  GP_Controleur = 1,
  GP_Serveur = 2,
  GP_Client = 3,
  GP_ServeurHttp = 4,
  GP_Relais = 5,
  GP_ServiceWeb = 6,
};

enum class TypeDefinitionProtocole : uint8_t { UDP = 0, TCP = 1 };

// The tables of the users base, and the kinds of change of their rows.
enum class TypeGenreTableBU : uint8_t {
  GT_ServeurDonnees = 0,
  GT_ServeurSecondaire = 1,
  GT_Utilisateur = 2,
  GT_GroupeUtilisateurs = 3,
  GT_AffectationUtilisateur = 4,
};
enum class TypeGenreModifBU : uint8_t { GM_Creation = 0, GM_Modification = 1, GM_Suppression = 2 };
using TypeEnsembleProtocoles =
    TEnsemble<TypeDefinitionProtocole, TypeDefinitionProtocole::UDP, TypeDefinitionProtocole::TCP>;

// What the client/server layer passes when it activates a server. The checks
// start on; an error handler clears one so that the caller may retry without it.
struct TypeContexteActivation {
  TypeEnsembleProtocoles Protocoles;
  bool VerifierEmplacementBase = true;
  bool VerifierArchiveSauvegarde = true;

  void Init(TypeEnsembleProtocoles AProtocoles, bool AVerifierEmplacementBase,
            bool AVerifierArchiveSauvegarde) {
    *this = {AProtocoles, AVerifierEmplacementBase, AVerifierArchiveSauvegarde};
  }
};

// The same when it deactivates one.
struct TypeContexteDesactivation {
  TypeEnsembleProtocoles Protocoles;
  TypeModeDeconnexionApplicatif Motif = TypeModeDeconnexionApplicatif::MDA_Aucun;
  bool VerifierClients = true;

  void Init(TypeEnsembleProtocoles AProtocoles, TypeModeDeconnexionApplicatif AMotif,
            bool AVerifierClients) {
    *this = {AProtocoles, AMotif, AVerifierClients};
  }
};

// Identifiers of the control messages and login orders.
inline constexpr uint32_t CM_ENVOYER_HOST = 0x6;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
inline constexpr uint32_t CM_RECONNEXION = 0xA0002;
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr uint32_t CM_DEBUT_REQUETE = 0x70010;
inline constexpr uint32_t CM_FIN_REQUETE = 0x70011;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0xC0002;
inline constexpr uint32_t CM_TRAITEMENT_LONG_MODIFIE = 0xC0003;
inline constexpr uint32_t CM_DEMANDER_LOGIN = 0x40001;
inline constexpr uint32_t CM_ANNULER_LOGIN = 0x40002;
inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
inline constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x40101;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
inline constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x40103;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;

}  // namespace calvane
