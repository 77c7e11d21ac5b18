#include "web/listes/RequeteHttpListeEmails.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/listes/RessourcesVisiblesHttp.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;
using N = TXmlNoeudsReponse;

bool EstGenre(int64_t AGenre, R ARessource) {
  return AGenre == static_cast<int64_t>(ARessource);
}

}  // namespace

void TRequeteHttpListeEmails::ControlerRessource(
    const TParametresHttpConsultation& AParametres) const {
  int64_t genre = -1;
  NumeroDuFilsParametresListe(nullptr, AParametres.FNoeudParametres, "Ressource", &genre);
  const bool classe = EstGenre(genre, R::HttpRessource_Classe);
  const bool groupe = EstGenre(genre, R::HttpRessource_Groupe);
  if (!classe && !groupe) return;
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const uint32_t ressource = NumeroDuFilsParametresListe(classe ? xml.FClasse : xml.FGroupe,
                                                         AParametres.FNoeudParametres, "Ressource");
  if (!EstClasseOuGroupeVisible(
          FUtilitaires.BaseXi(), FUtilitaires.ListeDeProfesseur(), AParametres.GenreEspace(),
          AParametres.FParametresSession.FNumeroUtilisateur, groupe, ressource))
    throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Ressource");
}

void TRequeteHttpListeEmails::ProfesseursDEleve(const TNoeudXml& AReponse, uint32_t AEleve) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TNoeudXml liste = N::CreerNoeud(AReponse, "ListeRessources");
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  if (!equipes) return;
  TListeMatiereDureeParRessource matieres;
  const TypeEnsembleCardinal equipe = equipes->EquipePedagogiqueDEleve(
      AEleve, TypeDomaine::Plein(), 0, {},
      TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}, &matieres, 0, true, true,
      false);
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  for (uint32_t professeur : equipe.Items()) {
    // Only the teachers who take the parents' messages are recipients here.
    if (!professeurs.ArticleExiste(professeur) || !professeurs.EmailAutorise(professeur) ||
        !professeurs.DestinataireInfosParent(professeur))
      continue;
    for (uint32_t matiere : matieres.NumerosMatieresDeRessource(professeur))
      AjouterProfesseurEtMatiereDestinataire(base, FUtilitaires.XmlDonnee(), liste, matiere,
                                             professeur, 0);
  }
}

void TRequeteHttpListeEmails::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TUtilitaireHttpListe& listes = FUtilitaires.Liste();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  const TNoeudXml& reponse = AParametres.FNoeud;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  if (espace == Espace_Parent) {
    // The call is not signed: the pupil it names must be one the family follows.
    const std::vector<uint32_t> eleves =
        TableDeBase<TXiRelationEleveResponsable>(base).ElevesDeResponsable(utilisateur);
    if (AParametres.NumeroMembre == 0 ||
        std::find(eleves.begin(), eleves.end(), AParametres.NumeroMembre) == eleves.end())
      throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
  }
  if (espace == Espace_Professeur || espace == Espace_Etablissement)
    ControlerRessource(AParametres);
  N::CreerString(reponse, "UrlEmail",
                 TableDeBase<TXiPublicationSurInternet>(base).EmailSecretariat());
  int64_t genre = -1;
  if (espace == Espace_Professeur) {
    NumeroDuFilsParametresListe(nullptr, parametres, "OngletEmail", &genre);
    if (EstGenre(genre, R::HttpRessource_Enseignant))
      listes.RemplirListeProfesseursEmails(parametres, reponse, utilisateur);
    else if (EstGenre(genre, R::HttpRessource_Eleve))
      listes.RemplirListeElevesEmails(parametres, reponse);
    else if (EstGenre(genre, R::HttpRessource_Responsable))
      listes.RemplirListeResponsablesEmails(parametres, reponse, espace);
  } else if (espace == Espace_Parent) {
    NumeroDuFilsParametresListe(nullptr, parametres, "Ressource", &genre);
    if (EstGenre(genre, R::HttpRessource_Enseignant))
      ProfesseursDEleve(reponse, AParametres.NumeroMembre);
    else if (EstGenre(genre, R::HttpRessource_Personnel))
      listes.AjouterPersonnelsDeClasse(N::CreerNoeud(reponse, "ListeRessources"),
                                       AParametres.NumeroMembre, espace);
  } else if (espace == Espace_Etablissement) {
    listes.RemplirListeResponsablesEmails(parametres, reponse, espace);
  }
}

}  // namespace calvane
