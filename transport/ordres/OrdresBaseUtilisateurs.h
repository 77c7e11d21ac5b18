#pragma once

// The orders that move the users base between the data server and this
// program: the download of the whole base or of the server profiles, one order
// per replicated row change, and the signal that a published base was
// unloaded. Rows travel in the form below; the users base itself is reached
// through IBaseUtilisateursReseau, found in the interface registry, so that
// these orders know nothing of how it is stored. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "transport/communication/TypesCommunication.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {

// What a download asks for.
enum class TypeContenuBaseUtilisateurs : uint8_t {
  CBU_Utilisateurs = 0,
  CBU_ProfilsServeurs = 1,
};

// The rows as they travel, where that form is not the users base's own row:
// references to other rows are the identifiers of those rows (0 for none),
// which the users base turns into row numbers, and the base's local fields
// (the sync flag) stay home. The publication settings travel as the base's
// own record; data-server rows leave out its Chiffre and Racine.

// The login and password as hexadecimal text, the kind as a 32-bit integer
// and the LiveEdu account by its identifier.
struct TypeUtilisateurReseau {
  uint32_t Ident = 0;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  // The enciphered login and password in their hexadecimal text form.
  std::string LoginUtilisateur;
  std::string MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  int32_t GenreUtilisateur = 0;
  std::string Email;
  std::string NumTelephoneFixe;
  std::string NumTelephonePortable;
  std::string IdentifiantLDAP;
  std::string IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;

  bool operator==(const TypeUtilisateurReseau&) const = default;
};

// One entry per kind of business client, in the order of those kinds.
inline constexpr size_t kNombreGenresClientMetier = TypeDroitsGenreClientMetier::Taille;

// Without its LiveEdu account: that row number means nothing on the other side.
struct TypeGroupeUtilisateursReseau {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Autorisations = 0;
  std::array<bool, kNombreGenresClientMetier> ConnexionAutorisee{};
  std::array<std::vector<uint8_t>, kNombreGenresClientMetier> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;

  bool operator==(const TypeGroupeUtilisateursReseau&) const = default;
};

// Its data server, group and user by their identifiers.
struct TypeAffectationUtilisateurReseau {
  uint32_t Ident = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
  uint32_t IdentUtilisateur = 0;

  bool operator==(const TypeAffectationUtilisateurReseau&) const = default;
};

// Its data server by its identifier.
struct TypeServeurSecondaireReseau {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  uint8_t Genre = 0;
  uint32_t IdentServeurDonnees = 0;
  uint8_t Etat = 0;
  TypeParametresPublication ParametresPublication;

  bool operator==(const TypeServeurSecondaireReseau&) const = default;
};

// Six groups of ten counts, then one of seven, kept as received: the base's
// row has no place for them.
inline constexpr size_t kNombreComptesServeurDonnees = 6 * 10 + 7;

struct TypeServeurDonneesReseau {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  std::array<int32_t, kNombreComptesServeurDonnees> Comptes{};
  uint8_t Etat = 0;
  TypeParametresPublication ParametresPublication;

  bool operator==(const TypeServeurDonneesReseau&) const = default;
};

// One row of any table; the alternative's index is its TypeGenreTableBU.
using TypeLigneBaseUtilisateurs =
    std::variant<TypeServeurDonneesReseau, TypeServeurSecondaireReseau, TypeUtilisateurReseau,
                 TypeGroupeUtilisateursReseau, TypeAffectationUtilisateurReseau>;

// The users base as its orders see it. Row numbers start at 1; 0 is none.
struct IBaseUtilisateursReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3C7E51A9-0B26-4D84-9F13-6A2E8D4B7C05}");
  virtual bool BaseChargee() = 0;
  // Empties the copy before the server profiles are read into it.
  virtual void Reinitialiser() = 0;
  virtual std::vector<uint8_t> Ecrire(TypeContenuBaseUtilisateurs AContenu) = 0;
  virtual void Lire(TypeContenuBaseUtilisateurs AContenu, const std::vector<uint8_t>& AOctets) = 0;
  virtual uint32_t NumeroDeIdent(TypeGenreTableBU ATable, uint32_t AIdent) = 0;
  // The subscribers of the table are told before and after a change.
  virtual void DebutModification(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                                 uint32_t ANumero) = 0;
  virtual void FinModification(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                               uint32_t ANumero) = 0;
  // Each answers whether the row was created, modified or deleted. An
  // assignment is modified in the mode that also accepts unchanged values.
  virtual bool Creer(const TypeLigneBaseUtilisateurs& ALigne) = 0;
  virtual bool Modifier(uint32_t ANumero, const TypeLigneBaseUtilisateurs& ALigne) = 0;
  virtual bool Supprimer(TypeGenreTableBU ATable, uint32_t ANumero) = 0;
  // Runs the base's change handler when one is set.
  virtual void SurChangement() = 0;
  // The users table, for the connected user: the row of that number (false
  // when there is none), the super-user's row and the row of a login (0 none).
  virtual bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur) = 0;
  virtual uint32_t NumeroSuperUtilisateur() = 0;
  virtual uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) = 0;
};

// What a server process does when a client tells it that it unloaded its base.
struct IServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9A4D0E62-7F1B-4C3A-B85E-21C6F09D3E7B}");
  virtual void SignalerDechargementBase(int32_t AIdentConnexion) = 0;
};

// Downloads a part of the users base. The reply gives the part back, which
// an order answered without waiting hands to the users base to be read.
class TCommandeRecupererBaseUtilisateurs final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeRecupererBaseUtilisateurs, TCommandeReseau)

 public:
  // The interlocutor that carries the command.
  static constexpr int32_t kGenreInterlocuteur = 8;

  TCommandeRecupererBaseUtilisateurs()
      : TCommandeRecupererBaseUtilisateurs(TypeContenuBaseUtilisateurs::CBU_Utilisateurs) {}
  explicit TCommandeRecupererBaseUtilisateurs(TypeContenuBaseUtilisateurs AContenu);

  // The users base writes the part asked for.
  TRef<IResultat> Traiter() override;
  void TraiterReponseAsynchrone() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  // The result, the part asked for, then the stream (a 32-bit length and its bytes).
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  TypeContenuBaseUtilisateurs FContenu;
  std::vector<uint8_t> FFlux;
};

// One replicated row change: its kind and the row's identifier, then the row
// unless it is a deletion. Run on the receiving side, it changes the users
// base when one is loaded, between the notices of the table's subscribers.
class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TOrdreModificationBaseUtilisateurs, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;

  TypeGenreModifBU FGenre = TypeGenreModifBU::GM_Creation;
  uint32_t FIdent = 0;

 protected:
  virtual TypeGenreTableBU Table() const = 0;
  virtual void EcrireLigne(IFormatter& AFormateur) = 0;
  virtual void LireLigne(IFormatter& AFormateur) = 0;
  virtual TypeLigneBaseUtilisateurs Ligne() const = 0;
};

#define CALVANE_ORDRE_MODIFICATION_BU(NomClasse, TypeLigne, GenreTable)              \
  class NomClasse final : public TOrdreModificationBaseUtilisateurs {                \
    CALVANE_OBJET_SERIALISABLE(NomClasse, TOrdreModificationBaseUtilisateurs)        \
                                                                                     \
   public:                                                                           \
    TypeLigne FLigne;                                                                \
                                                                                     \
   protected:                                                                        \
    TypeGenreTableBU Table() const override { return TypeGenreTableBU::GenreTable; } \
    void EcrireLigne(IFormatter& AFormateur) override;                               \
    void LireLigne(IFormatter& AFormateur) override;                                 \
    TypeLigneBaseUtilisateurs Ligne() const override { return FLigne; }              \
  };

CALVANE_ORDRE_MODIFICATION_BU(TOrdreModificationUtilisateur, TypeUtilisateurReseau, GT_Utilisateur)
CALVANE_ORDRE_MODIFICATION_BU(TOrdreModificationGroupeUtilisateurs, TypeGroupeUtilisateursReseau,
                              GT_GroupeUtilisateurs)
CALVANE_ORDRE_MODIFICATION_BU(TOrdreModificationAffectationUtilisateur,
                              TypeAffectationUtilisateurReseau, GT_AffectationUtilisateur)
CALVANE_ORDRE_MODIFICATION_BU(TOrdreModificationServeurDonnees, TypeServeurDonneesReseau,
                              GT_ServeurDonnees)
CALVANE_ORDRE_MODIFICATION_BU(TOrdreModificationServeurSecondaire, TypeServeurSecondaireReseau,
                              GT_ServeurSecondaire)

#undef CALVANE_ORDRE_MODIFICATION_BU

// Tells the data server that this program unloaded a published base.
class TCommandeSignalerDechargementBase final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeSignalerDechargementBase, TCommandeReseau)

 public:
  // The server process (IServeur) learns which connection unloaded its base.
  TRef<IResultat> Traiter() override;
};

// Start-up step of the unit: makes its orders creatable by name.
void EnregistrerClassesOrdresBaseUtilisateurs();

}  // namespace calvane
