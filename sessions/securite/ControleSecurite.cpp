#include "sessions/securite/ControleSecurite.h"

#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using TGenreEspaceControle = TypeGenreEspace;
using TTableControle = TypeTableUtilisateursEspace;
using TDroitPersonnelControle = TypeDroitSaisiePersonnelHttp;

bool EspaceCoteEleve(TypeGenreEspace AGenre) {
  return AGenre == TGenreEspaceControle::Espace_Parent ||
         AGenre == TGenreEspaceControle::Espace_Eleve ||
         AGenre == TGenreEspaceControle::Espace_Entreprise ||
         AGenre == TGenreEspaceControle::Mobile_Eleve ||
         AGenre == TGenreEspaceControle::Mobile_Parent;
}

}  // namespace

void TControleSecurite::Refuser(bool AAccepte, bool AExpiration, const std::string& ADetail) const {
  if (AAccepte) return;
  std::string message(Classe().Nom);
  if (!ADetail.empty()) message += " - " + ADetail;
  if (AExpiration) throw EExceptionSecuriteHttpExpiration(message);
  throw EExceptionSecuriteHttp(message);
}

void TControleSecuriteEspacesAutorises::Controler(TParametresHttpConsultation& AParametres) {
  auto genre = static_cast<uint8_t>(AParametres.GenreEspace());
  Refuser(genre <= 15 && FEspaces.Contient(genre), true);
}

void TControleSecuriteOngletsAutorises::Controler(TParametresHttpConsultation& AParametres) {
  Refuser(!(FOnglets * AParametres.FParametresSession.FOngletsAutorises).Vide(), true);
}

bool TControleSecuriteSignatureXml::ControleMembre(uint32_t ANumero, uint8_t AGenre,
                                                   TypeGenreEspace AGenreEspace,
                                                   uint32_t AUtilisateur) const {
  IBaseScolaireEspaces* base = Base();
  IBaseControleSecuriteHttp* relations = BaseControle();
  switch (AGenreEspace) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Mobile_Professeur:
      return AGenre == GenreMembreHttp_Enseignant && base &&
             base->ArticleValide(TTableControle::Professeurs, ANumero);
    case TGenreEspaceControle::Espace_Parent:
    case TGenreEspaceControle::Mobile_Parent:
      return AGenre == GenreMembreHttp_Eleve && base && relations &&
             base->ArticleValide(TTableControle::Eleves, ANumero) &&
             relations->EstEleveDuResponsable(ANumero, AUtilisateur);
    case TGenreEspaceControle::Espace_Eleve:
    case TGenreEspaceControle::Mobile_Eleve:
      return AGenre == GenreMembreHttp_Eleve && base &&
             base->ArticleValide(TTableControle::Eleves, ANumero);
    case TGenreEspaceControle::Espace_Entreprise:
      return AGenre == GenreMembreHttp_Eleve && base && relations &&
             base->ArticleValide(TTableControle::Eleves, ANumero) &&
             relations->EleveEnStageAvecMaitreDeStage(ANumero, AUtilisateur);
    case TGenreEspaceControle::Espace_Academie:
      return AGenre == GenreMembreHttp_Enseignant && base && relations &&
             base->ArticleValide(TTableControle::Professeurs, ANumero) &&
             relations->InspecteurVoitProfesseur(AUtilisateur, ANumero);
    case TGenreEspaceControle::Espace_Etablissement:
      return AGenre == GenreMembreHttp_Personnel && base &&
             base->ArticleValide(TTableControle::Personnels, ANumero);
    default:
      return true;
  }
}

bool TControleSecuriteSignatureXml::NoeudEstUtilisateur(TParametresHttpConsultation& AParametres,
                                                        const char* ANom) const {
  for (const TNoeudXml& noeud :
       AParametres.FNoeudParametres.SelectionnerNoeuds(std::string(".//") + ANom)) {
    uint32_t numero = 0;
    uint8_t genre = 0;
    if (!LireElementRessourceHttp(AParametres.FParametresSession, noeud, numero, genre) ||
        numero != AParametres.FParametresSession.FNumeroUtilisateur)
      return false;
  }
  return true;
}

bool TControleSecuriteSignatureXml::NoeudPasseControleMembre(
    TParametresHttpConsultation& AParametres, const char* ANom, uint8_t AGenre) const {
  for (const TNoeudXml& noeud :
       AParametres.FNoeudParametres.SelectionnerNoeuds(std::string(".//") + ANom)) {
    uint32_t numero = 0;
    uint8_t genre = 0;
    if (!LireElementRessourceHttp(AParametres.FParametresSession, noeud, numero, genre) ||
        !ControleMembre(numero, AGenre, AParametres.GenreEspace(),
                        AParametres.FParametresSession.FNumeroUtilisateur))
      return false;
  }
  return true;
}

void TControleSecuriteSignatureXml::Controler(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  TypeGenreEspace espace = AParametres.GenreEspace();
  if (session.FAuthentifie) {
    Refuser(AParametres.FJSONParametresSignature != nullptr, false,
            "Manque le noeud signature sur requete authentifiée");
    if (TParametresHttpConsultation::EspaceAvecMembreSignature(espace)) {
      uint32_t numero = 0;
      uint8_t genre = 0;
      bool lu = LireElementRessourceHttp(
          session, TJSONUtilitaire::GetObjet(AParametres.FJSONParametresSignature, "membre"),
          numero, genre);
      Refuser(lu, false);
      Refuser(ControleMembre(numero, genre, espace, session.FNumeroUtilisateur), false);
    }
    Refuser(AParametres.LireOnglet(), false);
  }

  TNoeudXml& racine = AParametres.FNoeudParametres;
  if (EspaceCoteEleve(espace))
    for (TNoeudXml& noeud : racine.SelectionnerNoeuds(".//Professeur"))
      noeud.Parent().RetirerFils(noeud);

  Refuser(NoeudEstUtilisateur(AParametres, "Utilisateur"), false);

  switch (espace) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Mobile_Professeur:
      Refuser(NoeudEstUtilisateur(AParametres, "Professeur"), false);
      break;
    case TGenreEspaceControle::Espace_Eleve:
    case TGenreEspaceControle::Mobile_Eleve:
      Refuser(NoeudEstUtilisateur(AParametres, "Membre"), false);
      Refuser(NoeudEstUtilisateur(AParametres, "Eleve"), false);
      break;
    case TGenreEspaceControle::Espace_Parent:
    case TGenreEspaceControle::Mobile_Parent:
    case TGenreEspaceControle::Espace_Entreprise:
      Refuser(NoeudPasseControleMembre(AParametres, "Eleve", GenreMembreHttp_Eleve), false);
      Refuser(NoeudPasseControleMembre(AParametres, "Membre", GenreMembreHttp_Eleve), false);
      break;
    case TGenreEspaceControle::Espace_Academie:
      Refuser(NoeudPasseControleMembre(AParametres, "Professeur", GenreMembreHttp_Enseignant),
              false, "Professeur");
      Refuser(NoeudPasseControleMembre(AParametres, "Membre", GenreMembreHttp_Enseignant), false);
      break;
    default:
      break;
  }
}

bool TControleSecuriteSaisieAutorisee::SaisieAutorisee(TypeGenreEspace AGenreEspace,
                                                       uint32_t AUtilisateur) const {
  if (AGenreEspace == TGenreEspaceControle::Espace_Professeur) {
    IBaseControleSecuriteHttp* relations = BaseControle();
    const TypeAutorisationModeEnseignant* droits =
        relations ? relations->AutorisationsInternetProfesseur(AUtilisateur) : nullptr;
    switch (FGenreSaisie) {
      case GenreSaisieHttp_SaisieNotes:
        return droits && droits->AccesNotesEtDevoirs;
      case GenreSaisieHttp_SaisieAppreciationsGenerales:
        return droits && droits->AutProfPrincipal.SaisieAppGenerale;
      case GenreSaisieHttp_SaisieCahierDeTextes:
      case GenreSaisieHttp_SaisieCDTProgressions:
        return droits && droits->AutCahierDeTexte.SaisieCahierDeTexte;
      case GenreSaisieHttp_SaisieAbsences:
        return droits && (droits->AutAbsence.AfficherSaisieAppelEtVS ||
                          droits->AutAbsence.AfficherSaisieAncienAppel);
      case GenreSaisieHttp_SaisieInformations:
        return droits && droits->ModifierFicheProf;
      case GenreSaisieHttp_SaisieEvaluations:
        return droits && droits->AutCompetence.SaisirEvaluations;
      case GenreSaisieHttp_SaisieDossiersVieScolaire:
        return droits && (droits->AutDossierVieScolaire.CreerDossierVieScolaire ||
                          droits->AutDossierVieScolaire.ModifierDossierVieScolaire);
      case GenreSaisieHttp_SaisieSuivisAbsenceRetard:
        return false;
      case GenreSaisieHttp_SaisieAgenda:
        return droits && droits->SaisieAgenda;
      default:
        return true;
    }
  }
  if (AGenreEspace == TGenreEspaceControle::Espace_Etablissement) {
    IBaseControleSecuriteHttp* relations = BaseControle();
    auto droit = [relations, AUtilisateur](TDroitPersonnelControle ADroit) {
      return relations && relations->DroitInternetPersonnel(AUtilisateur, ADroit);
    };
    switch (FGenreSaisie) {
      case GenreSaisieHttp_SaisieNotes:
      case GenreSaisieHttp_SaisieAppreciationsGenerales:
      case GenreSaisieHttp_SaisieCahierDeTextes:
      case GenreSaisieHttp_SaisieCDTProgressions:
        return false;
      case GenreSaisieHttp_SaisieAbsences:
        return droit(TDroitPersonnelControle::AutAbsence_AutoriserSaisie_AncienAppel);
      case GenreSaisieHttp_SaisieInformations:
        return droit(TDroitPersonnelControle::AutInfos_ModifierFichePersonnel);
      case GenreSaisieHttp_SaisieEvaluations:
        return droit(TDroitPersonnelControle::AutCompetence_SaisirEvaluations);
      case GenreSaisieHttp_SaisieDossiersVieScolaire:
        return true;
      case GenreSaisieHttp_SaisieSuivisAbsenceRetard:
        return droit(TDroitPersonnelControle::AutAbsence_AutoriserSaisie_Suivi);
      case GenreSaisieHttp_SaisieAgenda:
        return droit(TDroitPersonnelControle::AutVieEtablissement_AutoriserSaisieAgendas);
      default:
        return true;
    }
  }
  return true;
}

void TControleSecuriteSaisieAutorisee::Controler(TParametresHttpConsultation& AParametres) {
  Refuser(
      SaisieAutorisee(AParametres.GenreEspace(), AParametres.FParametresSession.FNumeroUtilisateur),
      false);
}

void TControleSecuriteIManuelNathan::Controler(TParametresHttpConsultation& AParametres) {
  if (AParametres.FEstUneAttente) return;
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  bool accepte = false;
  switch (AParametres.GenreEspace()) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Espace_Eleve:
      accepte = session.FAutoriserNathan;
      break;
    case TGenreEspaceControle::Espace_Parent: {
      IBaseControleSecuriteHttp* relations = BaseControle();
      accepte = session.FAutoriserNathan && relations &&
                relations->EleveAvecManuelNumerique(AParametres.NumeroMembre);
      break;
    }
    default:
      break;
  }
  Refuser(accepte, false);
}

void TControleSecuriteRecupereMDP::Controler(TParametresHttpConsultation& AParametres) {
  TypeGenreEspace espace = AParametres.GenreEspace();
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser((espace == TGenreEspaceControle::Espace_Parent ||
           espace == TGenreEspaceControle::Espace_Eleve) &&
              relations && relations->RecuperationMotDePassePossible(espace),
          false);
}

void TControleSecuriteRencontreDesiderata::Controler(TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->RencontreDesiderataAutorise(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

void TControleSecuriteReservationCreneauxLibres::Controler(
    TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->ReservationCreneauxLibresAutorisee(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

void TControleSecuriteAccesRencontres::Controler(TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->AccesRencontresAutorise(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

void TListeControleSecurite::AjouterSecurite(TRef<TControleSecurite> AControle) {
  if (AControle) FControles.push_back(std::move(AControle));
}

void TListeControleSecurite::Controler(TParametresHttpConsultation& AParametres) {
  for (const TRef<TControleSecurite>& controle : FControles) controle->Controler(AParametres);
}

}  // namespace calvane
