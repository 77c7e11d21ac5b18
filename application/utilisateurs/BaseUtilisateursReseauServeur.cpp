#include "application/utilisateurs/BaseUtilisateursReseauServeur.h"

#include "foundation/serialisation/Flux.h"

namespace calvane {

namespace {

template <class T>
uint32_t NumeroParIdentUTI(const TXiClientServeur<T>* ATable, uint32_t AIdent) {
  if (!ATable || AIdent == 0) return 0;
  for (uint32_t numero : ATable->ListeNumeros())
    if (ATable->Donnees(numero).Ident == AIdent) return numero;
  return 0;
}

// A new row keeps the identifier the data server gave it.
template <class T>
bool EnregistrerLigneUTI(TXiClientServeur<T>& ATable, uint32_t ANumero, const T& ALigne) {
  try {
    if (ANumero != 0) return ATable.Modifier(ANumero, ALigne);
    if (ALigne.Ident == 0 || NumeroParIdentUTI(&ATable, ALigne.Ident) != 0) return false;
    ATable.VerifierReferences(&ALigne);
    if (ATable.TXiCourant::Creer(&ALigne) == 0) return false;
    if (ALigne.Ident > ATable.DernierIdent()) ATable.SetDernierIdent(ALigne.Ident);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

std::vector<uint8_t> TBaseUtilisateursReseauServeur::Ecrire(TypeContenuBaseUtilisateurs AContenu) {
  TMemoryStream flux;
  FGestion->EcrireDansFlux(flux, AContenu == TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs);
  return flux.Extraire();
}

void TBaseUtilisateursReseauServeur::Lire(TypeContenuBaseUtilisateurs AContenu,
                                          const std::vector<uint8_t>& AOctets) {
  // An empty answer carries no base: the copy stays as it is.
  if (AOctets.empty()) return;
  TMemoryStream flux;
  flux.Adopter(std::vector<uint8_t>(AOctets));
  FGestion->LireDepuisFlux(flux, AContenu == TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs);
}

TXiClientServeur_* TBaseUtilisateursReseauServeur::Table(TypeGenreTableBU ATable) const {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  if (!base) return nullptr;
  switch (ATable) {
    case TypeGenreTableBU::GT_ServeurDonnees:
      return base->ServeursDonnees;
    case TypeGenreTableBU::GT_ServeurSecondaire:
      return base->ServeursSecondaires;
    case TypeGenreTableBU::GT_Utilisateur:
      return base->Utilisateurs;
    case TypeGenreTableBU::GT_GroupeUtilisateurs:
      return base->GroupesUtilisateurs;
    case TypeGenreTableBU::GT_AffectationUtilisateur:
      return base->AffectationsUtilisateurs;
  }
  return nullptr;
}

uint32_t TBaseUtilisateursReseauServeur::NumeroDeIdent(TypeGenreTableBU ATable, uint32_t AIdent) {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  if (!base) return 0;
  switch (ATable) {
    case TypeGenreTableBU::GT_ServeurDonnees:
      return NumeroParIdentUTI(base->ServeursDonnees, AIdent);
    case TypeGenreTableBU::GT_ServeurSecondaire:
      return NumeroParIdentUTI(base->ServeursSecondaires, AIdent);
    case TypeGenreTableBU::GT_Utilisateur:
      return NumeroParIdentUTI(base->Utilisateurs, AIdent);
    case TypeGenreTableBU::GT_GroupeUtilisateurs:
      return NumeroParIdentUTI(base->GroupesUtilisateurs, AIdent);
    case TypeGenreTableBU::GT_AffectationUtilisateur:
      return NumeroParIdentUTI(base->AffectationsUtilisateurs, AIdent);
  }
  return 0;
}

bool TBaseUtilisateursReseauServeur::Enregistrer(uint32_t ANumero,
                                                 const TypeLigneBaseUtilisateurs& ALigne) {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  if (!base) return false;
  if (const auto* s = std::get_if<TypeServeurDonneesReseau>(&ALigne)) {
    TypeServeurDonnees ligne;
    if (ANumero != 0 && !base->ServeursDonnees->LireArticleSiExistant(ANumero, ligne)) return false;
    ligne.Ident = s->Ident;
    ligne.GUID = s->GUID;
    ligne.NomSysteme = s->NomSysteme;
    ligne.NomPublie = s->NomPublie;
    ligne.FichierBase = s->FichierBase;
    ligne.Etat = static_cast<TypeEtatServeur>(s->Etat);
    ligne.ParametresPublication = s->ParametresPublication;
    return EnregistrerLigneUTI(*base->ServeursDonnees, ANumero, ligne);
  }
  if (const auto* s = std::get_if<TypeServeurSecondaireReseau>(&ALigne)) {
    TypeServeurSecondaire ligne;
    if (ANumero != 0 && !base->ServeursSecondaires->LireArticleSiExistant(ANumero, ligne))
      return false;
    ligne.Ident = s->Ident;
    ligne.GUID = s->GUID;
    ligne.NomPublie = s->NomPublie;
    ligne.Genre = static_cast<TypeGenreServeurSecondaire>(s->Genre);
    ligne.NumeroServeurDonnees = NumeroParIdentUTI(base->ServeursDonnees, s->IdentServeurDonnees);
    ligne.Etat = static_cast<TypeEtatServeur>(s->Etat);
    ligne.ParametresPublication = s->ParametresPublication;
    return EnregistrerLigneUTI(*base->ServeursSecondaires, ANumero, ligne);
  }
  if (const auto* u = std::get_if<TypeUtilisateurReseau>(&ALigne)) {
    TypeUtilisateur ligne;
    if (ANumero == 0)
      TXiUtilisateur::InitialiserArticle(ligne);
    else if (!base->Utilisateurs->LireArticleSiExistant(ANumero, ligne))
      return false;
    ligne.Ident = u->Ident;
    ligne.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(u->GenreUtilisateur);
    ligne.Civilite = u->Civilite;
    ligne.Nom = u->Nom;
    ligne.Prenom = u->Prenom;
    // An empty text leaves the enciphered empty value.
    if (!u->LoginUtilisateur.empty()) ligne.LoginUtilisateur.DepuisChaine(u->LoginUtilisateur);
    if (!u->MotDePasse.empty()) ligne.MotDePasse.DepuisChaine(u->MotDePasse);
    ligne.MDPModifiable = u->MDPModifiable;
    ligne.AdminPotentiel = u->AdminPotentiel;
    ligne.Email = u->Email;
    ligne.NumTelephoneFixe = u->NumTelephoneFixe;
    ligne.NumTelephonePortable = u->NumTelephonePortable;
    ligne.IdentifiantLDAP = u->IdentifiantLDAP;
    ligne.IdentifiantCAS = u->IdentifiantCAS;
    ligne.NumeroLiveEdu = NumeroParIdentUTI(base->LiveEdu, u->IdentLiveEdu);
    return EnregistrerLigneUTI(*base->Utilisateurs, ANumero, ligne);
  }
  if (const auto* g = std::get_if<TypeGroupeUtilisateursReseau>(&ALigne)) {
    TypeGroupeUtilisateurs ligne;
    if (ANumero != 0 && !base->GroupesUtilisateurs->LireArticleSiExistant(ANumero, ligne))
      return false;
    // The level comes from a peer: one outside the known levels would be cut
    // to a byte, and 256 would then be the administration level.
    if (g->Autorisations < GA_Admin || g->Autorisations > GA_Consult) return false;
    ligne.Ident = g->Ident;
    ligne.Nom = g->Nom;
    ligne.Autorisations = static_cast<TypeGenreAutorisation>(g->Autorisations);
    for (size_t i = 0; i < kNombreGenresClientMetier; ++i) {
      ligne.ConnexionAutorisee.Elements[i] = g->ConnexionAutorisee[i];
      ligne.Droits.Elements[i] = g->Droits[i];
    }
    ligne.DeconnexionAuto = g->DeconnexionAuto;
    ligne.DelaiDeconnexion = g->DelaiDeconnexion;
    return EnregistrerLigneUTI(*base->GroupesUtilisateurs, ANumero, ligne);
  }
  if (const auto* a = std::get_if<TypeAffectationUtilisateurReseau>(&ALigne)) {
    TypeAffectationUtilisateur ligne;
    if (ANumero != 0 && !base->AffectationsUtilisateurs->LireArticleSiExistant(ANumero, ligne))
      return false;
    ligne.Ident = a->Ident;
    ligne.NumeroServeurDonnees = NumeroParIdentUTI(base->ServeursDonnees, a->IdentServeurDonnees);
    ligne.NumeroGroupeUtilisateurs =
        NumeroParIdentUTI(base->GroupesUtilisateurs, a->IdentGroupeUtilisateurs);
    ligne.NumeroUtilisateur = NumeroParIdentUTI(base->Utilisateurs, a->IdentUtilisateur);
    return EnregistrerLigneUTI(*base->AffectationsUtilisateurs, ANumero, ligne);
  }
  return false;
}

bool TBaseUtilisateursReseauServeur::Creer(const TypeLigneBaseUtilisateurs& ALigne) {
  try {
    return Enregistrer(0, ALigne);
  } catch (const Exception&) {
    // A row the peer wrote badly (an enciphered value that is not hexadecimal) is refused.
    return false;
  }
}

bool TBaseUtilisateursReseauServeur::Modifier(uint32_t ANumero,
                                              const TypeLigneBaseUtilisateurs& ALigne) {
  try {
    return ANumero != 0 && Enregistrer(ANumero, ALigne);
  } catch (const Exception&) {
    return false;
  }
}

bool TBaseUtilisateursReseauServeur::Supprimer(TypeGenreTableBU ATable, uint32_t ANumero) {
  TXiClientServeur_* table = Table(ATable);
  if (!table || ANumero == 0) return false;
  try {
    return table->Supprimer(ANumero);
  } catch (const Exception&) {
    return false;
  }
}

bool TBaseUtilisateursReseauServeur::LireUtilisateur(uint32_t ANumero,
                                                     TypeUtilisateurReseau& AUtilisateur) {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  TypeUtilisateur ligne;
  if (!base || ANumero == 0 || !base->Utilisateurs->LireArticleSiExistant(ANumero, ligne))
    return false;
  AUtilisateur = {};
  AUtilisateur.Ident = ligne.Ident;
  AUtilisateur.Civilite = ligne.Civilite;
  AUtilisateur.Nom = ligne.Nom;
  AUtilisateur.Prenom = ligne.Prenom;
  AUtilisateur.LoginUtilisateur = ligne.LoginUtilisateur.EnChaine();
  AUtilisateur.MotDePasse = ligne.MotDePasse.EnChaine();
  AUtilisateur.MDPModifiable = ligne.MDPModifiable;
  AUtilisateur.AdminPotentiel = ligne.AdminPotentiel;
  AUtilisateur.GenreUtilisateur = ligne.GenreUtilisateur;
  AUtilisateur.Email = ligne.Email;
  AUtilisateur.NumTelephoneFixe = ligne.NumTelephoneFixe;
  AUtilisateur.NumTelephonePortable = ligne.NumTelephonePortable;
  AUtilisateur.IdentifiantLDAP = ligne.IdentifiantLDAP;
  AUtilisateur.IdentifiantCAS = ligne.IdentifiantCAS;
  TypeLiveEdu liveEdu;
  if (ligne.NumeroLiveEdu != 0 &&
      base->LiveEdu->LireArticleSiExistant(ligne.NumeroLiveEdu, liveEdu))
    AUtilisateur.IdentLiveEdu = liveEdu.Ident;
  return true;
}

uint32_t TBaseUtilisateursReseauServeur::NumeroSuperUtilisateur() {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  return base ? base->Utilisateurs->NumeroSuperUtilisateur : 0;
}

uint32_t TBaseUtilisateursReseauServeur::NumeroDeLogin(const TypeLoginChiffre& ALogin) {
  TBaseXiUTI* base = FGestion->GetBaseUtilisateurs();
  return base ? base->Utilisateurs->ChercherParLogin(ALogin) : 0;
}

}  // namespace calvane
