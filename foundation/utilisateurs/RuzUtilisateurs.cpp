#include "foundation/utilisateurs/RuzUtilisateurs.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/texte/Hexa.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"

namespace calvane {

namespace {

constexpr const char* kTranslateurProfils = "ProfilServeurEnServeurDonnees";

template <size_t N>
std::array<uint8_t, N> DepuisHexa(const std::string& ATexte) {
  std::array<uint8_t, N> octets{};
  if (ATexte.size() != 2 * N) throw EConvertError("Valeur héxadécimale incorrecte");
  HexaVersOctets(ATexte, octets.data(), N);
  return octets;
}

// An out-of-range stored value gives the least of the kinds.
TypeGenreUtilisateur GenreDepuis(uint32_t AValeur) {
  const auto octet = static_cast<uint8_t>(AValeur);
  return octet <= GU_Standard ? static_cast<TypeGenreUtilisateur>(octet) : GU_Standard;
}

TypeGenreAutorisation AutorisationDepuis(uint32_t AValeur) {
  const auto octet = static_cast<uint8_t>(AValeur);
  return octet <= GA_Consult ? static_cast<TypeGenreAutorisation>(octet) : GA_Consult;
}

bool ProduitZAV(uint8_t AProduit) {
  return AProduit == PQS_ZAV || AProduit == PQS_OV;
}

// The connection permissions of a group read from a form without them.
void ConnexionsParProduit(TypeGroupeUtilisateurs& AGroupe, uint8_t AProduit) {
  if (AGroupe.Autorisations == GA_Admin) {
    AGroupe.ConnexionAutorisee[GCM_ZAV] = true;
    AGroupe.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
  } else {
    AGroupe.ConnexionAutorisee[ProduitZAV(AProduit) ? GCM_ZAV : GCM_VIESCOLAIRE] = true;
  }
}

}  // namespace

// Users

template <class TRuz>
void TRuzUtilisateurType<TRuz>::DeserialiserArticle(const TRuz& ARuz, TypeUtilisateur& AXi,
                                                    TRef<IErreur>& AErreur, bool) {
  AXi.Ident = ARuz.Ident;
  AXi.GenreUtilisateur = GenreDepuis(ARuz.GenreUtilisateur);
  AXi.MDPModifiable = ARuz.MDPModifiable;
  AXi.AdminPotentiel = ARuz.AdminPotentiel;
  AXi.Email = ARuz.Email;
  AXi.IdentifiantLDAP = ARuz.IdentifiantLDAP;
  AXi.Synchronise = true;
  if constexpr (requires { ARuz.NomUtilisateur; }) {
    AXi.Nom = ARuz.NomUtilisateur;
  } else {
    AXi.Civilite = ARuz.Civilite;
    AXi.Nom = ARuz.Nom;
    AXi.Prenom = ARuz.Prenom;
    AXi.NumTelephoneFixe = ARuz.NumTelephoneFixe;
    AXi.NumTelephonePortable = ARuz.NumTelephonePortable;
    AXi.IdentifiantCAS = ARuz.IdentifiantCAS;
  }
  if constexpr (requires { ARuz.LoginUtilisateurHexa; }) {
    AXi.LoginUtilisateur = TypeLoginChiffre::DepuisV1(DepuisHexa<68>(ARuz.LoginUtilisateurHexa));
    AXi.MotDePasse = TypeMotDePasseChiffre::DepuisV1(DepuisHexa<28>(ARuz.MotDePasseHexa));
  } else {
    AXi.LoginUtilisateur = ARuz.LoginUtilisateur;
    AXi.MotDePasse = ARuz.MotDePasse;
  }
  AXi.NumeroLiveEdu = 0;
  if constexpr (requires { ARuz.IdentLiveEdu; })
    AXi.NumeroLiveEdu =
        NumeroDepuisIdent(this->BaseUTI().LiveEdu, ARuz.IdentLiveEdu, false, this->FTable, AErreur);
}

template <class TRuz>
void TRuzUtilisateurType<TRuz>::SerialiserArticle(const TypeUtilisateur& AXi, TRuz& ARuz,
                                                  TRef<IErreur>& AErreur, uint32_t, bool) {
  if constexpr (std::is_same_v<TRuz, TypeRuzUtilisateur>) {
    ARuz.Ident = AXi.Ident;
    ARuz.GenreUtilisateur = AXi.GenreUtilisateur;
    ARuz.Civilite = AXi.Civilite;
    ARuz.Nom = AXi.Nom;
    ARuz.Prenom = AXi.Prenom;
    ARuz.LoginUtilisateur = AXi.LoginUtilisateur;
    ARuz.MotDePasse = AXi.MotDePasse;
    ARuz.MDPModifiable = AXi.MDPModifiable;
    ARuz.AdminPotentiel = AXi.AdminPotentiel;
    ARuz.Email = AXi.Email;
    ARuz.NumTelephoneFixe = AXi.NumTelephoneFixe;
    ARuz.NumTelephonePortable = AXi.NumTelephonePortable;
    ARuz.IdentifiantLDAP = AXi.IdentifiantLDAP;
    ARuz.IdentifiantCAS = AXi.IdentifiantCAS;
    ARuz.IdentLiveEdu =
        IdentDepuisNumero(this->BaseUTI().LiveEdu, AXi.NumeroLiveEdu, false, this->FTable, AErreur);
  } else {
    throw Exception("Forme stockée en lecture seule");
  }
}

// Groups

template <class TRuz>
void TRuzGroupeUtilisateursType<TRuz>::DeserialiserArticle(const TRuz& ARuz,
                                                           TypeGroupeUtilisateurs& AXi,
                                                           TRef<IErreur>& AErreur, bool) {
  AXi.Ident = ARuz.Ident;
  AXi.Nom = ARuz.Nom;
  AXi.Autorisations = AutorisationDepuis(ARuz.Autorisations);
  AXi.DeconnexionAuto = ARuz.DeconnexionAuto;
  AXi.DelaiDeconnexion = ARuz.DelaiDeconnexion;
  AXi.Synchronise = true;
  AXi.NumeroLiveEdu = 0;
  if constexpr (requires { ARuz.IdentLiveEdu; })
    AXi.NumeroLiveEdu =
        NumeroDepuisIdent(this->BaseUTI().LiveEdu, ARuz.IdentLiveEdu, false, this->FTable, AErreur);
  AXi.ConnexionAutorisee = {};
  AXi.Droits = {};
  const uint8_t produit = this->GetBaseUTI().GetProduit();
  if constexpr (std::is_same_v<TRuz, TypeRuzGroupeUtilisateurs>) {
    AXi.ConnexionAutorisee = ARuz.ConnexionAutorisee;
    AXi.Droits = ARuz.Droits;
  } else if constexpr (std::is_same_v<TRuz, TypeRuzGroupeUtilisateursAvant_4_0_0>) {
    if (produit == PQS_OV) {
      AXi.Droits[GCM_ZAV] = ARuz.Droits;
    } else {
      AXi.Droits[GCM_VIESCOLAIRE] = ARuz.Droits;
      AXi.Droits[GCM_ZAV] = ARuz.DroitsZAV;
    }
    ConnexionsParProduit(AXi, produit);
  } else {
    if (AXi.Autorisations != GA_Admin)
      AXi.Droits[ProduitZAV(produit) ? GCM_ZAV : GCM_VIESCOLAIRE] = ARuz.Droits;
    ConnexionsParProduit(AXi, produit);
  }
}

template <class TRuz>
void TRuzGroupeUtilisateursType<TRuz>::SerialiserArticle(const TypeGroupeUtilisateurs& AXi,
                                                         TRuz& ARuz, TRef<IErreur>& AErreur,
                                                         uint32_t, bool) {
  if constexpr (std::is_same_v<TRuz, TypeRuzGroupeUtilisateurs>) {
    ARuz.Ident = AXi.Ident;
    ARuz.Nom = AXi.Nom;
    ARuz.Autorisations = AXi.Autorisations;
    ARuz.ConnexionAutorisee = AXi.ConnexionAutorisee;
    ARuz.Droits = AXi.Droits;
    ARuz.DeconnexionAuto = AXi.DeconnexionAuto;
    ARuz.DelaiDeconnexion = AXi.DelaiDeconnexion;
    ARuz.IdentLiveEdu =
        IdentDepuisNumero(this->BaseUTI().LiveEdu, AXi.NumeroLiveEdu, false, this->FTable, AErreur);
  } else {
    throw Exception("Forme stockée en lecture seule");
  }
}

template class TRuzUtilisateurType<TypeRuzUtilisateur>;
template class TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_3>;
template class TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_2>;
template class TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_1>;
template class TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateurs>;
template class TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_4_0_0>;
template class TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_3_0_2>;
template class TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_3_0_1>;

// Assignments

void TRuzAffectationUtilisateur::DeserialiserArticle(const TypeRuzAffectationUtilisateur& ARuz,
                                                     TypeAffectationUtilisateur& AXi,
                                                     TRef<IErreur>& AErreur, bool) {
  uint32_t identServeur = ARuz.IdentServeurDonnees;
  if (FAvantVersion400) {
    TDictionnaireConvertisseurs* convertisseurs = GetBaseUTI().Convertisseurs();
    if (!convertisseurs || !convertisseurs->ContainsKey(kTranslateurProfils)) {
      AErreur = ::calvane::Creer<TErreurAbandonLectureArticle>(
          std::string("Profil de serveur sans traduction"));
      return;
    }
    identServeur = convertisseurs->Translater(kTranslateurProfils, identServeur);
  }
  TBaseXiUTI& base = BaseUTI();
  AXi.Ident = ARuz.Ident;
  AXi.NumeroServeurDonnees =
      NumeroDepuisIdent(base.ServeursDonnees, identServeur, true, FTable, AErreur);
  AXi.NumeroUtilisateur =
      NumeroDepuisIdent(base.Utilisateurs, ARuz.IdentUtilisateur, true, FTable, AErreur);
  AXi.NumeroGroupeUtilisateurs = NumeroDepuisIdent(
      base.GroupesUtilisateurs, ARuz.IdentGroupeUtilisateurs, true, FTable, AErreur);
  AXi.Synchronise = true;
}

void TRuzAffectationUtilisateur::SerialiserArticle(const TypeAffectationUtilisateur& AXi,
                                                   TypeRuzAffectationUtilisateur& ARuz,
                                                   TRef<IErreur>& AErreur, uint32_t, bool) {
  TBaseXiUTI& base = BaseUTI();
  ARuz.Ident = AXi.Ident;
  ARuz.IdentServeurDonnees =
      IdentDepuisNumero(base.ServeursDonnees, AXi.NumeroServeurDonnees, true, FTable, AErreur);
  ARuz.IdentGroupeUtilisateurs = IdentDepuisNumero(
      base.GroupesUtilisateurs, AXi.NumeroGroupeUtilisateurs, true, FTable, AErreur);
  ARuz.IdentUtilisateur =
      IdentDepuisNumero(base.Utilisateurs, AXi.NumeroUtilisateur, true, FTable, AErreur);
}

void InstancierRuzUtilisateurs(TRuzBaseUTI& ABase) {
  TBaseXiUTI& base = *ABase.BaseUTI;
  const TypeVersion& version = ABase.GetVersionBase();
  if (version >= TypeVersion{3, 0, 3})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzUtilisateur>(ABase, base.Utilisateurs));
  else if (version >= TypeVersion{3, 0, 2})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzUtilisateurAvant_3_0_3>(ABase, base.Utilisateurs));
  else if (version >= TypeVersion{3, 0, 1})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzUtilisateurAvant_3_0_2>(ABase, base.Utilisateurs));
  else
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzUtilisateurAvant_3_0_1>(ABase, base.Utilisateurs));

  TXiGroupeUtilisateurs* groupes = base.GroupesUtilisateurs;
  if (version >= TypeVersion{4, 0, 0})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzGroupeUtilisateurs>(ABase, groupes));
  else if (version >= TypeVersion{3, 0, 2})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzGroupeUtilisateursAvant_4_0_0>(ABase, groupes));
  else if (version >= TypeVersion{3, 0, 1})
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzGroupeUtilisateursAvant_3_0_2>(ABase, groupes));
  else
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzGroupeUtilisateursAvant_3_0_1>(ABase, groupes));

  ABase.EnregistrerRuzDonnee(CreerPossede<TRuzAffectationUtilisateur>(
      ABase, base.AffectationsUtilisateurs, version < TypeVersion{4}));
}

}  // namespace calvane
