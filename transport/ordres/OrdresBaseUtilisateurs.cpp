#include "transport/ordres/OrdresBaseUtilisateurs.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/communication/ListeNotificationsBU.h"

namespace calvane {

namespace {

TRef<IInterlocuteur> Interlocuteur(int32_t AGenre) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  return gestionnaire ? gestionnaire->GetInterlocuteur(AGenre) : nullptr;
}

std::string LireTexte(IFormatter& AFormateur) {
  std::string texte;
  AFormateur.LireString(texte);
  return texte;
}

uint32_t LireCardinal(IFormatter& AFormateur) {
  uint32_t valeur = 0;
  AFormateur.LireCardinal(valeur);
  return valeur;
}

int32_t LireInteger(IFormatter& AFormateur) {
  int32_t valeur = 0;
  AFormateur.LireInteger(valeur);
  return valeur;
}

uint8_t LireByte(IFormatter& AFormateur) {
  uint8_t valeur = 0;
  AFormateur.LireByte(valeur);
  return valeur;
}

bool LireBooleen(IFormatter& AFormateur) {
  uint8_t valeur = 0;
  AFormateur.LireBoolean(valeur);
  return valeur != 0;
}

void EcrireParametres(IFormatter& AFormateur, const TypeParametresPublication& AParametres,
                      bool AAvecChiffreEtRacine) {
  AFormateur.EcrireString(AParametres.AdresseIPEcoute);
  AFormateur.EcrireString(AParametres.PortTcpEcoute);
  AFormateur.EcrireString(AParametres.AdresseIPEcouteAdmin);
  AFormateur.EcrireString(AParametres.PortTcpAdmin);
  if (AAvecChiffreEtRacine) {
    AFormateur.EcrireBoolean(AParametres.Chiffre);
    AFormateur.EcrireString(AParametres.Racine);
  }
  AFormateur.EcrireInteger(static_cast<int32_t>(AParametres.AdressesIPLocale.size()));
  for (const std::string& adresse : AParametres.AdressesIPLocale) AFormateur.EcrireString(adresse);
  AFormateur.EcrireString(AParametres.NomMachineLocal);
  AFormateur.EcrireString(AParametres.AdressePublique);
  AFormateur.EcrireString(AParametres.PortTcpPublic);
  AFormateur.EcrireDateTime(AParametres.DateDerniereUtilisation);
}

void LireParametres(IFormatter& AFormateur, TypeParametresPublication& AParametres,
                    bool AAvecChiffreEtRacine) {
  AParametres.AdresseIPEcoute = LireTexte(AFormateur);
  AParametres.PortTcpEcoute = LireTexte(AFormateur);
  AParametres.AdresseIPEcouteAdmin = LireTexte(AFormateur);
  AParametres.PortTcpAdmin = LireTexte(AFormateur);
  if (AAvecChiffreEtRacine) {
    AParametres.Chiffre = LireBooleen(AFormateur);
    AParametres.Racine = LireTexte(AFormateur);
  }
  const int32_t nombre = LireInteger(AFormateur);
  if (nombre < 0) throw EReadError("Nombre d'adresses erroné");
  // Each address is read before the next is kept: a count beyond the bytes
  // received ends at the end of the stream, without allocating for it.
  AParametres.AdressesIPLocale.clear();
  for (int32_t i = 0; i < nombre; ++i)
    AParametres.AdressesIPLocale.push_back(LireTexte(AFormateur));
  AParametres.NomMachineLocal = LireTexte(AFormateur);
  AParametres.AdressePublique = LireTexte(AFormateur);
  AParametres.PortTcpPublic = LireTexte(AFormateur);
  AFormateur.LireDateTime(AParametres.DateDerniereUtilisation);
}

}  // namespace

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(
    TypeContenuBaseUtilisateurs AContenu)
    : FContenu(AContenu) {
  FInterlocuteur = Interlocuteur(kGenreInterlocuteur);
  FReponseAttendue = true;
}

TRef<IResultat> TCommandeRecupererBaseUtilisateurs::Traiter() {
  TRef<IBaseUtilisateursReseau> base =
      TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>();
  if (!base) throw Exception("Erreur interne : Pas de gestionnaire de la base des utilisateurs");
  if (FContenu != TypeContenuBaseUtilisateurs::CBU_Utilisateurs &&
      FContenu != TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs)
    throw Exception("Contenu de la base des utilisateurs inconnu");
  FFlux = base->Ecrire(FContenu);
  return {};
}

void TCommandeRecupererBaseUtilisateurs::TraiterReponseAsynchrone() {
  if (FResultat) return;
  if (TRef<IBaseUtilisateursReseau> base =
          TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>())
    base->Lire(FContenu, FFlux);
}

void TCommandeRecupererBaseUtilisateurs::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireByte(static_cast<uint8_t>(FContenu));
}

void TCommandeRecupererBaseUtilisateurs::LireRequete(IFormatter& AFormateur) {
  FContenu = static_cast<TypeContenuBaseUtilisateurs>(LireByte(AFormateur));
}

void TCommandeRecupererBaseUtilisateurs::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  AFormateur.EcrireByte(static_cast<uint8_t>(FContenu));
  EcrireOctetsOrdre(AFormateur, FFlux);
}

void TCommandeRecupererBaseUtilisateurs::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  FContenu = static_cast<TypeContenuBaseUtilisateurs>(LireByte(AFormateur));
  FFlux = LireOctetsOrdre(AFormateur);
}

TRef<IResultat> TOrdreModificationBaseUtilisateurs::Traiter() {
  TRef<IBaseUtilisateursReseau> base =
      TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>();
  if (!base || !base->BaseChargee()) return {};
  const TypeGenreTableBU table = Table();
  const uint32_t numero =
      FGenre == TypeGenreModifBU::GM_Creation ? 0 : base->NumeroDeIdent(table, FIdent);
  const auto annoncer = [&] { TListeNotificationsBU::De(table).Notifier(FGenre, FIdent, table); };
  base->DebutModification(table, FGenre, numero);
  try {
    switch (FGenre) {
      case TypeGenreModifBU::GM_Creation:
        if (base->Creer(Ligne())) annoncer();
        break;
      case TypeGenreModifBU::GM_Modification:
        if (numero != 0 && base->Modifier(numero, Ligne())) annoncer();
        break;
      case TypeGenreModifBU::GM_Suppression:
        if (numero != 0 && base->Supprimer(table, numero)) annoncer();
        break;
    }
  } catch (...) {
    base->FinModification(table, FGenre, numero);
    throw;
  }
  base->FinModification(table, FGenre, numero);
  base->SurChangement();
  return {};
}

void TOrdreModificationBaseUtilisateurs::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(static_cast<int32_t>(FGenre));
  AFormateur.EcrireCardinal(FIdent);
  if (FGenre != TypeGenreModifBU::GM_Suppression) EcrireLigne(AFormateur);
}

void TOrdreModificationBaseUtilisateurs::LireRequete(IFormatter& AFormateur) {
  const int32_t genre = LireInteger(AFormateur);
  if (genre < 0 || genre > static_cast<int32_t>(TypeGenreModifBU::GM_Suppression))
    throw EReadError("Genre de modification inconnu");
  FGenre = static_cast<TypeGenreModifBU>(genre);
  FIdent = LireCardinal(AFormateur);
  if (FGenre != TypeGenreModifBU::GM_Suppression) LireLigne(AFormateur);
}

void TOrdreModificationUtilisateur::EcrireLigne(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(FLigne.Ident);
  AFormateur.EcrireString(FLigne.Civilite);
  AFormateur.EcrireString(FLigne.Nom);
  AFormateur.EcrireString(FLigne.Prenom);
  AFormateur.EcrireString(FLigne.LoginUtilisateur);
  AFormateur.EcrireString(FLigne.MotDePasse);
  AFormateur.EcrireBoolean(FLigne.MDPModifiable);
  AFormateur.EcrireBoolean(FLigne.AdminPotentiel);
  AFormateur.EcrireInteger(FLigne.GenreUtilisateur);
  AFormateur.EcrireString(FLigne.Email);
  AFormateur.EcrireString(FLigne.NumTelephoneFixe);
  AFormateur.EcrireString(FLigne.NumTelephonePortable);
  AFormateur.EcrireString(FLigne.IdentifiantLDAP);
  AFormateur.EcrireString(FLigne.IdentifiantCAS);
  AFormateur.EcrireCardinal(FLigne.IdentLiveEdu);
}

void TOrdreModificationUtilisateur::LireLigne(IFormatter& AFormateur) {
  FLigne.Ident = LireCardinal(AFormateur);
  FLigne.Civilite = LireTexte(AFormateur);
  FLigne.Nom = LireTexte(AFormateur);
  FLigne.Prenom = LireTexte(AFormateur);
  FLigne.LoginUtilisateur = LireTexte(AFormateur);
  FLigne.MotDePasse = LireTexte(AFormateur);
  FLigne.MDPModifiable = LireBooleen(AFormateur);
  FLigne.AdminPotentiel = LireBooleen(AFormateur);
  FLigne.GenreUtilisateur = LireInteger(AFormateur);
  FLigne.Email = LireTexte(AFormateur);
  FLigne.NumTelephoneFixe = LireTexte(AFormateur);
  FLigne.NumTelephonePortable = LireTexte(AFormateur);
  FLigne.IdentifiantLDAP = LireTexte(AFormateur);
  FLigne.IdentifiantCAS = LireTexte(AFormateur);
  FLigne.IdentLiveEdu = LireCardinal(AFormateur);
}

void TOrdreModificationGroupeUtilisateurs::EcrireLigne(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(FLigne.Ident);
  AFormateur.EcrireString(FLigne.Nom);
  AFormateur.EcrireInteger(FLigne.Autorisations);
  for (size_t genre = 0; genre < kNombreGenresClientMetier; ++genre) {
    AFormateur.EcrireBoolean(FLigne.ConnexionAutorisee[genre]);
    EcrireOctetsOrdre(AFormateur, FLigne.Droits[genre]);
  }
  AFormateur.EcrireBoolean(FLigne.DeconnexionAuto);
  AFormateur.EcrireCardinal(FLigne.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireLigne(IFormatter& AFormateur) {
  FLigne.Ident = LireCardinal(AFormateur);
  FLigne.Nom = LireTexte(AFormateur);
  FLigne.Autorisations = LireInteger(AFormateur);
  for (size_t genre = 0; genre < kNombreGenresClientMetier; ++genre) {
    FLigne.ConnexionAutorisee[genre] = LireBooleen(AFormateur);
    FLigne.Droits[genre] = LireOctetsOrdre(AFormateur);
  }
  FLigne.DeconnexionAuto = LireBooleen(AFormateur);
  FLigne.DelaiDeconnexion = LireCardinal(AFormateur);
}

void TOrdreModificationAffectationUtilisateur::EcrireLigne(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(FLigne.Ident);
  AFormateur.EcrireCardinal(FLigne.IdentServeurDonnees);
  AFormateur.EcrireCardinal(FLigne.IdentGroupeUtilisateurs);
  AFormateur.EcrireCardinal(FLigne.IdentUtilisateur);
}

void TOrdreModificationAffectationUtilisateur::LireLigne(IFormatter& AFormateur) {
  FLigne.Ident = LireCardinal(AFormateur);
  FLigne.IdentServeurDonnees = LireCardinal(AFormateur);
  FLigne.IdentGroupeUtilisateurs = LireCardinal(AFormateur);
  FLigne.IdentUtilisateur = LireCardinal(AFormateur);
}

void TOrdreModificationServeurSecondaire::EcrireLigne(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(FLigne.Ident);
  AFormateur.EcrireString(FLigne.GUID);
  AFormateur.EcrireString(FLigne.NomPublie);
  AFormateur.EcrireByte(FLigne.Genre);
  AFormateur.EcrireCardinal(FLigne.IdentServeurDonnees);
  AFormateur.EcrireByte(FLigne.Etat);
  EcrireParametres(AFormateur, FLigne.ParametresPublication, true);
}

void TOrdreModificationServeurSecondaire::LireLigne(IFormatter& AFormateur) {
  FLigne.Ident = LireCardinal(AFormateur);
  FLigne.GUID = LireTexte(AFormateur);
  FLigne.NomPublie = LireTexte(AFormateur);
  FLigne.Genre = LireByte(AFormateur);
  FLigne.IdentServeurDonnees = LireCardinal(AFormateur);
  FLigne.Etat = LireByte(AFormateur);
  LireParametres(AFormateur, FLigne.ParametresPublication, true);
}

void TOrdreModificationServeurDonnees::EcrireLigne(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(FLigne.Ident);
  AFormateur.EcrireString(FLigne.GUID);
  AFormateur.EcrireString(FLigne.NomSysteme);
  AFormateur.EcrireString(FLigne.NomPublie);
  AFormateur.EcrireString(FLigne.FichierBase);
  for (const int32_t compte : FLigne.Comptes) AFormateur.EcrireInteger(compte);
  AFormateur.EcrireByte(FLigne.Etat);
  EcrireParametres(AFormateur, FLigne.ParametresPublication, false);
}

void TOrdreModificationServeurDonnees::LireLigne(IFormatter& AFormateur) {
  FLigne.Ident = LireCardinal(AFormateur);
  FLigne.GUID = LireTexte(AFormateur);
  FLigne.NomSysteme = LireTexte(AFormateur);
  FLigne.NomPublie = LireTexte(AFormateur);
  FLigne.FichierBase = LireTexte(AFormateur);
  for (int32_t& compte : FLigne.Comptes) compte = LireInteger(AFormateur);
  FLigne.Etat = LireByte(AFormateur);
  LireParametres(AFormateur, FLigne.ParametresPublication, false);
}

TRef<IResultat> TCommandeSignalerDechargementBase::Traiter() {
  if (TRef<IServeur> serveur = TSingletonDictionnaireExtensions::Extension<IServeur>())
    serveur->SignalerDechargementBase(FIdentConnexion);
  return {};
}

void EnregistrerClassesOrdresBaseUtilisateurs() {
  EnregistrerClassesOrdreReseau();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeRecupererBaseUtilisateurs>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreModificationUtilisateur>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreModificationGroupeUtilisateurs>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreModificationAffectationUtilisateur>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreModificationServeurDonnees>();
  TObjetSerialisable::DeclarerMetaInfo<TOrdreModificationServeurSecondaire>();
  TObjetSerialisable::DeclarerMetaInfo<TCommandeSignalerDechargementBase>();
}

}  // namespace calvane
