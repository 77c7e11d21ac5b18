/*
 * Builds the sheets of a course and of the courses tied to it by substitution, as "listeCours".
 * Traiter first settles the week, the resource the sheet is seen from and, for a family, whether
 * the lesson may be shown at all. It then calls AjouterCours for the replaced course, the course
 * itself and its substitutes, in that order, which is the order of the reply. The calls share one
 * TFiche, which carries the resource and collects the sheets, so it must be filled in before the
 * first of them. Teachers and staff on a timetable tab also get the pupils of the lesson.
 */
#include "web/emploidutemps/RequeteHttpFicheCours.h"

#include <boost/json.hpp>
#include <cmath>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "shared/images/Couleurs.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using RF = TypeHttpRessource;
using OF = TypeGenreOngletInternet;
using PF = TXmlUtilitaireProduit;

// The spaces held to the family rules of Traiter: the published horizon, the followed pupil and
// the lessons that pupil has. A space missing from this list is treated as staff and escapes those
// three checks, so a new family space must be added here.
bool EspaceDeFamilleFiche(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

// The four timetable tabs. On other tabs the reply carries neither "listeEleves" nor
// "afficherClasse".
bool OngletEmploiDuTempsFiche(int32_t AOnglet) {
  const auto onglet = static_cast<OF>(AOnglet);
  return onglet == OF::Onglet_EmploiDuTemps || onglet == OF::Onglet_EmploiDuTempsClasse ||
         onglet == OF::Onglet_EmploiDuTempsSalle || onglet == OF::Onglet_EmploiDuTempsProfesseur;
}

// The statuses of a course that stands in for another (replaces, cancels, supervises).
bool EstCoursDeSubstitution(uint8_t AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
         AStatut == EnseignementPermanence;
}

TypeDomaine SemaineFiche(int32_t ASemaine) {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  return semaine;
}

// The one week of the set when it holds exactly one, else the week asked.
int32_t SemaineUniqueOu(const TypeDomaine& ASemaines, int32_t ASemaine) {
  // If the set is week 12 alone and week 14 is asked, the result is 12. With weeks 12 and 13, or
  // with an empty set, it is 14.
  return ASemaines.NombreSemaines() == 1 ? ASemaines.PremiereSemaine() : ASemaine;
}

// The pupils of the lesson on its day of that week, each with his class on that day.
boost::json::array ElevesDuCours(TBaseXiMrv& ABase, const TXmlDonnee& AXml, uint32_t ACours,
                                 int32_t ASemaine) {
  // Each early exit returns this empty array, so the caller can attach the result without a test.
  boost::json::array liste;
  auto* coursDEleve = ABase.Requetes<TRequetesCoursDEleve>();
  auto* eleves = ABase.Requetes<TRequetesEleve>();
  if (!coursDEleve || !eleves || !AXml.FEleve) return liste;
  // A lesson that does not run that week has nobody in it.
  const TDateTime date = coursDEleve->DateDeCoursEnSemaine(ACours, ASemaine);
  if (!(date > 0)) return liste;
  // A TDateTime counts days, with the time of day as its fraction: 45000.35 becomes 45000. The
  // same whole day then serves as both bounds, which limits the search to the day of the lesson.
  const TDateTime jour = std::floor(date);
  for (uint32_t eleve : coursDEleve->ElevesDeCoursEntreDates(ACours, {}, jour, jour)) {
    boost::json::object element = AXml.FEleve->ArticleToJSON(eleve, {}, -1, -1, true);
    // A pupil without a class on that day stays in the list, without the "classe" key.
    if (const uint32_t classe = eleves->ClasseDEleveALaDate(eleve, jour);
        classe != 0 && AXml.FClasse)
      element["classe"] = AXml.FClasse->ArticleToJSON(classe, {}, -1, -1, true);
    liste.push_back(std::move(element));
  }
  return liste;
}

}  // namespace

// What the entries of one call share.
struct TRequeteHttpFicheCours::TFiche {
  // The two references point to objects of the running request, so a TFiche must not outlive the
  // call of Traiter that made it.
  TParametresHttpConsultation& Parametres;
  TBaseXiMrv& Base;
  // Grows by at most one sheet per call of AjouterCours, then is moved into the reply.
  boost::json::array Liste;
  // The resource the sheets are seen from. It influences the subject shown and the
  // "ressourcePresente" flag.
  uint32_t Ressource = 0;
  RF Genre = RF::HttpRessource_Aucune;
};

void TRequeteHttpFicheCours::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& tableCours = TableDeBase<TXiCours>(base);
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool famille = EspaceDeFamilleFiche(espace);
  const boost::json::object* parametres = AParametres.FJSONParametres;

  // Built on the course table for this call, to read the course number out of the JSON node.
  TXmlUtilitaireXi coursXml(tableCours, nullptr);
  coursXml.SetXmlDonnee(&xml);
  uint32_t cours = 0;
  TUtilitaireHttpEmploiDuTemps::Verifier(
      coursXml.GetNumeroJSON(TJSONUtilitaire::GetObjet(parametres, "cours"), cours),
      "Erreur deserialisation NumeroCours");
  uint32_t semaineLue = 0;
  TUtilitaireHttpEmploiDuTemps::Verifier(
      TJSONUtilitaire::GetCardinal(parametres, "numeroSemaine", semaineLue),
      "Erreur deserialisation NumeroSemaine");
  const auto semaine = static_cast<int32_t>(semaineLue);

  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // The last week open to a family is the current one plus the published duration: in week 20 with
  // a duration of 2, week 22 passes and week 23 does not. The reply is then left without
  // "listeCours", and no error is raised.
  if (famille && publication.LimiterConsultation() &&
      semaine >
          annee.NumeroSemaineAujourdhui(FHorloge.Maintenant()) + publication.DureeConsultation())
    return;

  TFiche fiche{AParametres, base, {}};
  TUtilitaireHttpEmploiDuTemps& emploiDuTemps = FUtilitaires.EmploiDuTemps();
  if (const boost::json::object* ressource = TJSONUtilitaire::GetObjet(parametres, "ressource")) {
    xml.GetNumeroEtGenreJSON(ressource, fiche.Ressource, fiche.Genre);
    // A family sees its own pupil's sheets only, whatever the browser names.
    if (famille && fiche.Genre == RF::HttpRessource_Eleve &&
        fiche.Ressource != AParametres.NumeroMembre)
      throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
  } else if (famille) {
    // Without a named resource, a family's sheet is seen from the followed pupil; in the other
    // spaces it is seen from the user, with the kind that goes with the space.
    fiche.Ressource = AParametres.NumeroMembre;
    fiche.Genre = RF::HttpRessource_Eleve;
  } else {
    fiche.Ressource = AParametres.FParametresSession.FNumeroUtilisateur;
    fiche.Genre = static_cast<RF>(GenreUtilisateurDEspace(espace));
  }
  // A family reaches the lessons its pupil follows that week only, whatever resource the
  // browser names the sheet after (the pupil herself, or her class).
  if (famille) {
    auto& grille = ParametresDeBase<TParametresGrille>(base);
    TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                           grille, annee);
    // The search runs over places counted in the year. With 10 places a day it goes from the first
    // place of the week to that place plus 69, both included, which makes seven days.
    const uint32_t premiere = places.PlaceAnnee(0, semaine);
    TypeFiltreCours filtre;
    // Cancelled lessons are kept in the search; otherwise the test below would turn a family away
    // from the sheet of a cancelled lesson.
    filtre.GarderCoursAnnules = true;
    const TypeCoursParSemaines coursDeLEleve = emploiDuTemps.CoursDeRessourceParSemaine(
        AParametres.NumeroMembre, RF::HttpRessource_Eleve, filtre, premiere,
        premiere + 7 * grille.GetPlacesParJour() - 1);
    // Tested on the course number before a sheet is built. As with the horizon, the refusal is an
    // early return with no "listeCours", not an exception.
    if (!coursDeLEleve.contains(cours)) return;
  }

  auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(base);
  const uint8_t statut = tableCours.Donnees(cours).StatutCours;
  // The replaced course is for staff; a family is not given its sheet. When the substitution
  // covers a single week, the replaced course is shown in that week, which may differ from the one
  // asked.
  if (!famille && EstCoursDeSubstitution(statut))
    if (const uint32_t remplace = substituts.CoursNormalDeSubstitut(cours))
      AjouterCours(fiche, remplace,
                   SemaineUniqueOu(substituts.DomaineDeSubstitution(remplace, cours), semaine));
  AjouterCours(fiche, cours, semaine);
  // A substitute may take place in another week than the lesson it stands in for. If week 14 is
  // asked and the substitute runs in week 15 alone, its sheet is made for week 15.
  for (uint32_t substitut : substituts.SubstitutsDeCoursDansDomaine(cours, SemaineFiche(semaine)))
    AjouterCours(fiche, substitut,
                 SemaineUniqueOu(emploiDuTemps.DomaineCoursHorsSubstitutions(substitut), semaine));
  AParametres.FJSONReponse["listeCours"] = std::move(fiche.Liste);

  if ((espace == Espace_Professeur || espace == Espace_Etablissement) &&
      OngletEmploiDuTempsFiche(AParametres.Onglet)) {
    // Pupils and resources are those of the course and week asked, not those of the replaced
    // course or of the substitutes listed beside it.
    AParametres.FJSONReponse["listeEleves"] = ElevesDuCours(base, xml, cours, semaine);
    const TypeEnsemblesRessources ressources =
        TableDeBase<TXiRelationCoursRessource>(base).RessourcesDeCoursParGenre(
            cours, SemaineFiche(semaine));
    // False just when the course has exactly one class and neither group nor class part. One class
    // with one group gives true, and so does a course with no class at all.
    PF::CreerBoolean(AParametres.FJSONReponse, "afficherClasse",
                     !(ressources[TypeGenreRessource::Classe].Count() == 1 &&
                       ressources[TypeGenreRessource::Groupe].Count() == 0 &&
                       ressources[PartieDivision].Count() == 0));
  }
}

// Appends the sheet of one course in one week, or nothing. ASemaine is the week of this sheet and
// may differ from the one the browser asked, so dates, resources and rights must be worked out
// from it and not from the request.
void TRequeteHttpFicheCours::AjouterCours(TFiche& AFiche, uint32_t ACours, int32_t ASemaine) {
  TParametresHttpConsultation& parametres = AFiche.Parametres;
  TBaseXiMrv& base = AFiche.Base;
  auto& tableCours = TableDeBase<TXiCours>(base);
  // The callers pass numbers taken from the substitution relations without testing them; a zero or
  // a number absent from the table is skipped here.
  if (ACours == 0 || !tableCours.ArticleExiste(ACours)) return;
  TUtilitaireHttpEmploiDuTemps& emploiDuTemps = FUtilitaires.EmploiDuTemps();
  const TypeDomaine semaine = SemaineFiche(ASemaine);
  // The element of the timetable gives the course's identity, its state that week and its
  // status text, memo and management marks under the same rules as the sheet's.
  std::optional<boost::json::object> element =
      emploiDuTemps.CoursToJSON(parametres, ACours, AFiche.Genre, AFiche.Ressource, semaine);
  // When the timetable gives no element for this course and resource, the sheet is dropped
  // silently and the list is simply shorter.
  if (!element) return;
  // These keys belong to the timetable's own format. The sheet gives its hours and date below as
  // "HeureDebut", "HeureFin" and "DateCours", and the colours inside "matiere", so leaving them in
  // would send two versions of the same facts.
  for (const char* ecarte :
       {"Debut", "Fin", "DateDuCours", "utilisable", "Contenus", "CouleurFond", "CouleurTexte"})
    element->erase(ecarte);
  const TypeCours& cours = tableCours.Donnees(ACours);
  auto& grille = ParametresDeBase<TParametresGrille>(base);
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                         grille, ParametresDeBase<TParametresAnnee>(base));
  auto& horaires = TableDeBase<TXiLibelleHoraire>(base);
  const uint32_t place = tableCours.PlaceReelle(cours);
  const uint32_t duree = cours.Duree;
  // At least 1, because the value divides on the next line: a grid without places would otherwise
  // cause a division by zero.
  const uint32_t placesParJour = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
  // With 10 places a day, place 23 of the week is place 3 of its day, which is what the table of
  // hours expects.
  const uint32_t placeDansJour = place % placesParJour;
  PF::CreerCardinal(*element, "place", place);
  PF::CreerCardinal(*element, "duree", duree);
  PF::CreerString(*element, "HeureDebut", horaires.StrHeureDebutDePlace(placeDansJour));
  // The end is that of the last place covered: from place 3 with a length of 2, the course covers
  // 3 and 4 and ends with 4. A length of 0 takes the end of its own place, since subtracting 1
  // from an unsigned 0 would wrap to a huge number.
  PF::CreerString(*element, "HeureFin",
                  horaires.StrHeureFinDePlace(placeDansJour + (duree > 0 ? duree - 1 : 0)));
  // The place is relative to the week and is first turned into a place of the year with this
  // sheet's week.
  PF::CreerDateTime(*element, "DateCours",
                    places.DateHeureDePlace(places.PlaceAnnee(place, ASemaine), false), true);
  TUtilitaireHttpCahierDeTextes& cahiers = FUtilitaires.CahierDeTextes();
  // The lesson notebook is looked up once its display is allowed for this course; 0 means that
  // there is none that week.
  PF::CreerBoolean(*element, "avecCDT",
                   cahiers.AvecCahierDeTextesPourCours(parametres, ACours, ASemaine) &&
                       cahiers.CahierDeTexteDeCoursEnSemaine(ACours, ASemaine) != 0);
  PF::CreerCardinal(*element, "numeroSemaine", static_cast<uint32_t>(ASemaine));

  auto& matieres = TableDeBase<TXiMatiere>(base);
  uint32_t matiere =
      emploiDuTemps.MatiereDuCoursPourRessource(ACours, AFiche.Ressource, semaine, AFiche.Genre);
  // The subject may depend on the resource the sheet is seen from. If that gives none, or one that
  // is no longer in the table, the course's own subject is used. If that one is missing too, the
  // sheet goes out without "matiere".
  if (matiere == 0 || !matieres.ArticleExiste(matiere)) matiere = cours.NumeroMatiere;
  if (TXmlDonnee& xml = FUtilitaires.XmlDonnee(); xml.FMatiere && matieres.ArticleExiste(matiere)) {
    boost::json::object objet =
        xml.FMatiere->ArticleToJSON(matiere, matieres.Donnees(matiere).Libelle,
                                    static_cast<int64_t>(RF::HttpRessource_Matiere), -1, true);
    const auto couleur = static_cast<int32_t>(matieres.CouleurMatiere(matiere));
    PF::CreerColor(objet, "CouleurFond", couleur);
    // The text colour is derived from the background, so the two must come from the same subject.
    PF::CreerColor(objet, "CouleurTexte", CouleurTexteSurFond(couleur));
    (*element)["matiere"] = std::move(objet);
  }
  emploiDuTemps.RemplirRessourcesDuCours(parametres, *element, 6, false, ASemaine, ACours);

  // Read for the week of the sheet, as the resources of a course can differ from one week to
  // another. Both presence flags below rely on this set.
  const TypeEnsemblesRessources ressources =
      TableDeBase<TXiRelationCoursRessource>(base).RessourcesDeCoursParGenre(ACours, semaine);
  const auto contient = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    return ressources[AGenre].Contains(ANumero);
  };
  // Written for a class, a teacher or a room. For another kind, such as a pupil, the key is
  // absent, which must not be read as false.
  if (AFiche.Genre == RF::HttpRessource_Classe)
    PF::CreerBoolean(*element, "ressourcePresente",
                     contient(TypeGenreRessource::Classe, AFiche.Ressource));
  else if (AFiche.Genre == RF::HttpRessource_Enseignant)
    PF::CreerBoolean(*element, "ressourcePresente",
                     contient(TypeGenreRessource::Professeur, AFiche.Ressource));
  else if (AFiche.Genre == RF::HttpRessource_Salle)
    PF::CreerBoolean(*element, "ressourcePresente",
                     contient(TypeGenreRessource::Salle, AFiche.Ressource));

  // The rights are given to a teacher on the main timetable tab, not on the tabs of a class, a
  // room or a teacher.
  if (parametres.GenreEspace() == Espace_Professeur &&
      static_cast<OF>(parametres.Onglet) == OF::Onglet_EmploiDuTemps) {
    // The presence and the rights concern the teacher who is logged in, who may not be the
    // resource the sheet is seen from.
    const uint32_t professeur = parametres.FParametresSession.FNumeroUtilisateur;
    PF::CreerBoolean(*element, "utilisateurPresent",
                     contient(TypeGenreRessource::Professeur, professeur));
    TUtilitaireHttpDroits& droits = FUtilitaires.Droits();
    auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(base);
    // Exactly one of the two keys is written. A course with a substitution status but no normal
    // course behind it stands on its own and can at most be deleted. A replacement tied to a
    // normal course, like an ordinary course, gets "modifAnnulable": one of the three rights is
    // enough, but the change itself must also be one that can be undone.
    if (EstCoursDeSubstitution(cours.StatutCours) && substituts.CoursNormalDeSubstitut(ACours) == 0)
      PF::CreerBoolean(
          *element, "supprimable",
          droits.PeutReserverCreneau(professeur) && droits.EstCoursSupprimable(ACours, professeur));
    else
      PF::CreerBoolean(
          *element, "modifAnnulable",
          (droits.PeutDeplacerMesCours(professeur) || droits.PeutAjouterProfMesCours(professeur) ||
           droits.PeutModifierSalleMesCours(professeur)) &&
              droits.EstModificationAnnulable(ACours, professeur));
  }
  AFiche.Liste.push_back(std::move(*element));
}

}  // namespace calvane
