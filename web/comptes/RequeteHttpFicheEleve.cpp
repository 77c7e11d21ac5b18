#include "web/comptes/RequeteHttpFicheEleve.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Coordonnees.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_LienParente.h"
#include "schooldata/visu/RequetesVisu_Profession.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

constexpr const char* KEleveInexistant =
    "Elève inexistant (le numero élève ne correspond à aucun élève)";
constexpr int32_t KModeNomPersonne = 4;

// What the connected user may see of a sheet.
struct TDroitsFiche {
  bool Detail = false;
  bool Responsables = false;
};

// A teacher reads his web profile. A staff member has a profile of his own, which holds no
// sheet rights: he sees details and guardians when he has one, nothing more without it; a
// staff number never reads the teacher profiles, where it would name another person.
TDroitsFiche DroitsFiche(TBaseXiMrv& ABase, TypeGenreEspace AEspace, uint32_t AUtilisateur) {
  TDroitsFiche droits;
  auto* autorisations = ABase.Requetes<TRequetesAutorisation>();
  if (!autorisations) return droits;
  if (AEspace == Espace_Etablissement) {
    droits.Detail = droits.Responsables =
        autorisations->BlocPers(AUtilisateur, TypeLectureDroitPers::N, kGenreApplicationWeb) !=
        nullptr;
  } else if (AEspace == Espace_Professeur) {
    droits.Detail = autorisations->ProfAccesFicheEleve(AUtilisateur);
    droits.Responsables =
        autorisations->ProfAccesFicheResponsables(AUtilisateur, kGenreApplicationWeb);
  }
  return droits;
}

// The day names of the grid's working days on which the pupil takes that meal, joined by
// spaces.
std::string JoursDeRepas(const TypeEleve& AEleve, const TParametresGrille& AGrille,
                         TypeGenreRepasEleve ARepas) {
  std::string jours;
  for (int32_t jour = 0; jour < 7; ++jour) {
    if (!AGrille.GetJoursOuvres(jour) || !(AEleve.RegimeHebdomadaire[jour] & RepasDe(ARepas)))
      continue;
    if (!jours.empty()) jours += ' ';
    jours += AGrille.NomJourGrille(jour, true);
  }
  return jours;
}

}  // namespace

void TRequeteHttpFicheEleve::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const boost::json::object* parametres = AParametres.FJSONParametres;
  auto& eleves = TableDeBase<TXiEleve>(base);
  uint32_t eleve = 0;
  uint8_t genre = 0;
  if (!LireElementRessourceHttp(AParametres.FParametresSession,
                                TJSONUtilitaire::GetObjet(parametres, "Eleve"), eleve, genre) ||
      !eleves.ArticleExiste(eleve)) {
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(KEleveInexistant),
                                           AParametres);
    return;
  }
  const auto booleen = [parametres](const char* ANom) {
    bool valeur = false;
    return TJSONUtilitaire::GetBoolean(parametres, ANom, valeur) && valeur;
  };
  const TDroitsFiche droits = DroitsFiche(base, AParametres.GenreEspace(),
                                          AParametres.FParametresSession.FNumeroUtilisateur);
  const bool detail = booleen("AvecEleve") && droits.Detail;
  const TypeEleve& ligne = eleves.Donnees(eleve);
  const auto* visu = base.Requetes<TRequetesVisuEleve>();

  boost::json::object identite{{"nom", ligne.Nom},
                               {"prenom", ligne.Prenom},
                               {"prenom2", ligne.Prenom2},
                               {"prenom3", ligne.Prenom3},
                               {"ine", ligne.NumeroNational}};
  if (detail && visu) {
    identite["adresse1"] = visu->Adresse1(eleve);
    identite["adresse2"] = visu->Adresse2(eleve);
    identite["adresse3"] = visu->Adresse3(eleve);
    identite["adresse4"] = visu->Adresse4(eleve);
    identite["CP"] = visu->CodePostal(eleve);
    identite["ville"] = visu->Ville(eleve);
    identite["pays"] = visu->Pays(eleve);
    identite["telPort"] = visu->TelephonePortable(eleve, 0);
    identite["email"] = visu->Email(eleve);
    identite["villeNaiss"] = visu->VilleNaissance(eleve);
    identite["dateNaiss"] = visu->DateNaissance(eleve);
    identite["estMajeur"] = eleves.EstMajeur(eleve);
    identite["existePhoto"] = ligne.NumeroFichierExternePhoto != 0;
  }
  AParametres.FJSONReponse["Identite"] = std::move(identite);

  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TDateTime aujourdhui =
      std::clamp(std::floor(FUtilitaires.Divers().Horloge().Maintenant()),
                 std::floor(annee.GetPremiereDate()), std::floor(annee.GetDerniereDate()));
  boost::json::object scolarite;
  const auto* classes = base.Requetes<TRequetesVisuClasse>();
  TRequetesEleve* requetes = base.RequetesEleve();
  const uint32_t classe = requetes ? requetes->ClasseDEleveALaDate(eleve, aujourdhui) : 0;
  scolarite["classe"] = classe != 0 && classes ? classes->NomClasse(classe) : std::string();
  if (detail) {
    if (visu) scolarite["regime"] = visu->Regime(eleve);
    auto& regimes = TableDeBase<TXiRegimeEleve>(base);
    const uint32_t regime = ligne.ScolariteActive.NumeroRegimeEleve;
    const TypeRepasEleve repas =
        regimes.ArticleExiste(regime) ? regimes.Donnees(regime).GenreRegime : 0;
    const auto& grille = ParametresDeBase<TParametresGrille>(base);
    if (repas & RepasDe(RepasMidi)) scolarite["midi"] = JoursDeRepas(ligne, grille, RepasMidi);
    if (repas & RepasDe(RepasSoir)) scolarite["soir"] = JoursDeRepas(ligne, grille, RepasSoir);
    scolarite["useTransport"] = ligne.AdhesionTransport;
    scolarite["APER"] = ligne.APER == TE_Oui;
    scolarite["ASSR1"] = ligne.ASSR1 == TE_Oui;
    scolarite["ASSR2"] = ligne.ASSR2 == TE_Oui;
    scolarite["APS"] = ligne.APS == TE_Oui;
    scolarite["PSC1"] = ligne.PSC1 == TE_Oui;
    if (visu) scolarite["options"] = visu->MatieresDEleve(eleve, IA_EnCours, 0);
  }
  AParametres.FJSONReponse["Scolarite"] = std::move(scolarite);

  if (!droits.Responsables) return;
  const bool avecResponsables = booleen("AvecResponsables");
  const bool avecAutres = booleen("AvecAutresContacts");
  if (!avecResponsables && !avecAutres) return;
  auto& relations = TableDeBase<TXiRelationEleveResponsable>(base);
  auto& responsables = TableDeBase<TXiResponsable>(base);
  auto& fiches = TableDeBase<TXiCoordonnees>(base);
  const auto* visuResponsables = base.Requetes<TRequetesVisuResponsable>();
  const auto* coordonnees = base.Requetes<TRequetesVisuCoordonnees>();
  const auto* professions = base.Requetes<TRequetesVisuProfession>();
  const auto* liens = base.Requetes<TRequetesVisuLienParente>();
  const auto personne = [&](uint32_t ARelation) {
    const TypeRelationEleveResponsable& relation = relations.Donnees(ARelation);
    const uint32_t responsable = relation.NumeroResponsable;
    const uint32_t fiche = responsables.ArticleExiste(responsable)
                               ? responsables.Donnees(responsable).NumeroCoordonnees
                               : 0;
    const bool avecFiche = fiches.ArticleExiste(fiche);
    const auto texte = [&](auto AMembre) { return visuResponsables ? AMembre() : std::string(); };
    boost::json::object objet{
        {"nom", texte([&] { return visuResponsables->Nom(responsable, KModeNomPersonne); })},
        {"adresse1", texte([&] { return visuResponsables->Adresse1(responsable); })},
        {"adresse2", texte([&] { return visuResponsables->Adresse2(responsable); })},
        {"adresse3", texte([&] { return visuResponsables->Adresse3(responsable); })},
        {"adresse4", texte([&] { return visuResponsables->Adresse4(responsable); })},
        {"CP", texte([&] { return visuResponsables->CodePostal(responsable); })},
        {"ville", texte([&] { return visuResponsables->Ville(responsable); })},
        {"pays", texte([&] { return visuResponsables->Pays(responsable); })}};
    const auto telephone = [&](auto AMembre) {
      return avecFiche && coordonnees ? AMembre() : std::string();
    };
    objet["telFixe"] = telephone([&] { return coordonnees->TelephoneFixe(fiche, false); });
    objet["telPort"] = telephone([&] { return coordonnees->TelephonePortable(fiche, 0); });
    objet["indPort"] = telephone([&] { return coordonnees->IndicatifTelPortable(fiche); });
    objet["telAutre"] = telephone([&] { return coordonnees->AutreTelephone(fiche, false); });
    objet["autoriseEmail"] = avecFiche && fiches.Donnees(fiche).EmailAutorise;
    objet["email"] = telephone([&] { return coordonnees->Email(fiche); });
    objet["profession"] =
        professions ? professions->ProfessionDuResponsable(responsable) : std::string();
    objet["lienParente"] = liens ? liens->LibelleLong(relation.NumeroLienParente) : std::string();
    objet["accepteInfosProf"] = relation.DestinataireInfosProfesseur;
    return objet;
  };
  if (avecResponsables) {
    boost::json::array liste;
    for (uint32_t rang : {1u, 2u}) {
      const uint32_t relation = relations.RelationDeResponsableLegal(eleve, rang);
      if (relations.ArticleExiste(relation)) liste.emplace_back(personne(relation));
    }
    AParametres.FJSONReponse["Responsables"] = std::move(liste);
  }
  if (avecAutres) {
    boost::json::array liste;
    for (uint32_t relation : relations.RelationsDEleve(eleve))
      if (relations.ArticleExiste(relation) && relations.Donnees(relation).ResponsableLegal == 0)
        liste.emplace_back(personne(relation));
    AParametres.FJSONReponse["AutresContacts"] = std::move(liste);
  }
}

}  // namespace calvane
