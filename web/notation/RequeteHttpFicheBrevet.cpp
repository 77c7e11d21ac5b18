/*
 * Builds the reply for one pupil's exam sheet. Traiter settles who asks and for which pupil,
 * prepares the class's grading context for the whole year, then either answers a message saying
 * why there is no sheet or walks the exam's disciplines. For each discipline kept, the pupil's
 * average goes through PointsDiscipline, whose points and base are summed into the totals written
 * after the loop. The averages are computed with the pupil, the exam and the class as current
 * rows, so those rows must be set before the loop. AjouterSocle comes last and adds the
 * competences to the same reply.
 */
#include "web/notation/RequeteHttpFicheBrevet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/MoyennesMetaMatieres.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/notation/DroitsAppreciationBrevet.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// The final year of lower school among the designated levels.
constexpr int32_t KGenreNiveauTroisieme = 4;

// Both teacher spaces escape the publication rules in Traiter, but editing is offered in
// Espace_Professeur alone, which is tested separately there.
bool EspaceEnseignant(TypeGenreEspace AEspace) {
  return AEspace == Espace_Professeur || AEspace == Mobile_Professeur;
}

// Absent, exempted or not graded: no points are owed for the discipline.
bool EstCodeSansBase(TypeNote ANote) {
  // A missing average is not in this list: a compulsory discipline with KNoteSansValeur still adds
  // its base, with no points against it.
  return ANote == KNoteAbsent || ANote == KNoteDispense || ANote == KNoteNonNote;
}

// The equal-weight mean of the class (or group) averages of the services that make the pupil's
// own average of the discipline: a pupil of a group is set against his group, not against every
// pupil who takes the discipline elsewhere. No value without any such average. The pupil and the
// class are current.
TypeNote MoyenneClasseDiscipline(TBaseXiMrv& ABase, const TRequetesCalculMoyenne& ACalcul,
                                 uint32_t AEleve, uint32_t AClasse, uint32_t AMetaMatiere,
                                 TDateTime ALimite) {
  TypeEnsembleCardinal metaMatieres;
  metaMatieres.Add(AMetaMatiere);
  TypeTableauDeNotes moyennes;
  moyennes.ViderTableauDeNotes();
  for (const uint32_t service :
       ServicesMetaMatieresDeLEleve(ABase, metaMatieres, 0, AClasse, true).Items()) {
    // The average starts without a value, so a service for which none is found fails the numeric
    // test below and does not weigh as a zero.
    TypeNote hyper = 0, brute = 0, moyenne = KNoteSansValeur;
    int32_t rang = 0;
    CalculerMoyennesClasseService(ABase, service, AEleve, true, nullptr, rang, hyper, moyenne,
                                  brute, ALimite);
    // Codes are left out of the mean instead of counting as zero: services at 12, a code and 14
    // give 13, the mean of the two numbers. Each average enters with the same weight, KNoteUn, and
    // on the calculation scale.
    if (EstNoteNumerique(moyenne))
      ACalcul.AjouterNote(moyennes, moyenne, KNoteUn, false, false, false, ACalcul.BaremeCalcul(),
                          false);
  }
  // The mean is asked for only when something was added, and it is left unrounded.
  return moyennes.NombreNotes > 0 ? ACalcul.CalculerMoyenne(moyennes, false, KNoteUn, KNoteUn,
                                                            TypeArrondiNote::PasDArrondi)
                                  : KNoteSansValeur;
}

}  // namespace

// Decides whether the user may read this pupil's sheet. The user's number is compared with the
// pupil's own in the pupil spaces and looked up in the guardian links in the parent spaces. The
// default accepts, so a new space meant for families needs its own case here.
bool TRequeteHttpFicheBrevet::EleveAccessible(
    uint32_t AEleve, const TParametresHttpConsultation& AParametres) const {
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  switch (AParametres.GenreEspace()) {
    case Espace_Eleve:
    case Mobile_Eleve:
      return AEleve == utilisateur;
    case Espace_Parent:
    case Mobile_Parent: {
      // The pupils the guardian's links open the parents' space to.
      auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(BaseXi());
      // Without the table of links no pupil can be tied to the guardian, so the answer is a
      // refusal.
      if (!relations) return false;
      const std::vector<uint32_t> eleves = relations->ElevesAvecAccesEspaceParents(utilisateur);
      return std::find(eleves.begin(), eleves.end(), AEleve) != eleves.end();
    }
    default:
      return true;
  }
}

// With a maximum of 20, a pass mark of 10 and a coefficient of 2, a compulsory average of 14 gives
// 28 points on a base of 40. The same average in an optional discipline gives a bonus of 4, so 8
// points and no base, and an optional 9 gives nothing.
TypePointsDisciplineBrevet TRequeteHttpFicheBrevet::PointsDiscipline(
    TypeNote AMoyenne, TypeNote ACoefficient, bool AFacultatif, bool ANonCalculee,
    TypeNote AMaximum, TypeNote APassage) {
  TypePointsDisciplineBrevet points;
  const bool reelle = EstNoteNumerique(AMoyenne);
  // The comparison is strict: an optional average equal to the pass mark brings no bonus.
  points.AvecBonus = AFacultatif && reelle && AMoyenne > APassage;
  if (points.AvecBonus) points.Bonus = EcartNotes(AMoyenne, APassage);
  // Placed after the bonus and before the points: leaving here keeps the bonus while points and
  // base stay at zero.
  if (ANonCalculee) return points;
  if (!AFacultatif && reelle)
    points.Points = MultiplierNotes(AMoyenne, ACoefficient);
  else if (points.AvecBonus)
    points.Points = MultiplierNotes(points.Bonus, ACoefficient);
  // The base depends on the code and not on there being a number, so a compulsory discipline
  // without an average weighs on the total's base. An optional one never raises it.
  if (!AFacultatif && !EstCodeSansBase(AMoyenne))
    points.Base = MultiplierNotes(AMaximum, ACoefficient);
  return points;
}

// Refusals come in two forms: an unknown or inaccessible pupil, or one without a class, leaves the
// reply empty, while a wrong level, a missing exam or an unpublished sheet is explained in a
// Message. Nothing is computed until all these checks have passed.
void TRequeteHttpFicheBrevet::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  auto* calcul = base.Requetes<TRequetesCalculMoyenne>();
  TRequetesEleve* requetesEleves = base.RequetesEleve();
  auto& eleves = TableDeBase<TXiEleve>(base);
  const uint32_t eleve = NumeroDuFilsParametresHttp(xml.FEleve, parametres, "Eleve");
  // The pupil must exist before his access is examined, and both failures give the same empty
  // reply.
  if (!visu || !calcul || !requetesEleves || !eleves.ArticleExiste(eleve) ||
      !EleveAccessible(eleve, AParametres))
    return;
  auto& classes = TableDeBase<TXiClasse>(base);
  const uint32_t classe = requetesEleves->ClasseDEleveSurAnnee(eleve);
  if (!classes.ArticleExiste(classe)) return;
  const bool enseignant = EspaceEnseignant(espace);
  // Zero stands for no teacher; it goes to the grading context and, in Espace_Professeur, the real
  // number also decides which appraisals can be entered.
  const uint32_t professeur = enseignant ? AParametres.FParametresSession.FNumeroUtilisateur : 0;
  // Has to run before any average is computed below: it sets the class and the whole year as what
  // they cover.
  PreparerContexteNotation(base, professeur, 0, 0, classe, AnneeComplete);

  const TNoeudXml& reponse = AParametres.FNoeud;
  // The mobile teachers' space reads the sheet like the other one but is told that nothing can be
  // edited.
  const bool professeurEditable = espace == Espace_Professeur;
  N::CreerBoolean(reponse, "Editable", professeurEditable);
  auto message = [&](const std::string& ATexte) { N::CreerString(reponse, "Message", ATexte); };
  const TypeClasse& donneesClasse = classes.Donnees(classe);
  auto& niveaux = TableDeBase<TXiNiveau>(base);
  // The level is that of the pupil's class, so it follows the class he has this year.
  if (niveaux.GenreDesigne(donneesClasse.NumeroNiveau) != KGenreNiveauTroisieme) {
    message("Seuls les élèves de troisième ont une fiche brevet");
    return;
  }
  auto& examens = TableDeBase<TXiExamenScolaire>(base);
  // The exam is attached to the pupil himself, not to his class: two pupils of one class can have
  // different disciplines on their sheets.
  const uint32_t examen = eleves.NumeroExamenScolaire(eleve);
  if (!examens.ArticleExiste(examen)) {
    message("Aucun brevet n'est défini pour cet élève");
    return;
  }
  // Teachers see the sheet before it is published; every other space needs the class's flag and
  // then its date.
  if (!enseignant) {
    if (!donneesClasse.PublierBrevet) {
      message("Le brevet de l'élève n'est pas publié");
      return;
    }
    // Both sides lose their time of day, so a sheet dated at 14:00 can be read from midnight of
    // that day.
    const TDateTime aujourdhui = std::floor(Maintenant());
    if (aujourdhui < std::floor(donneesClasse.DatePublierBrevet)) {
      message(Formater("Le brevet de l'élève sera publié à partir du %s",
                       {FormaterDate("dd/mm/yy", donneesClasse.DatePublierBrevet)}));
      return;
    }
  }
  N::CreerString(reponse, "Titre", examens.Donnees(examen).LibelleLong);
  const TNoeudXml liste = N::CreerNoeud(reponse, "ListeDisciplines");
  // One limit date, chosen for the space, is used for the pupil's average and the class's, so that
  // the two stay comparable.
  const TDateTime limite = DateLimitePublication(espace, Maintenant());

  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  auto& relations = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(base);
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(base);
  const TXmlUtilitaireLibelle<TXiMetaMatiere, &TypeMetaMatiere::Libelle> utilitaireMeta(
      metaMatieres, xml);
  const TXmlUtilitaireLibelle<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::Libelle>
      utilitaireAppreciation(annuelles, xml);
  // The exam appraisals are kept at the first level of the levels table.
  uint32_t premierNiveau = 0;
  // Takes the first level in the table's own order and stops. With an empty table the number stays
  // 0 and is used as such in the searches.
  for (const uint32_t niveau : niveaux) {
    premierNiveau = niveau;
    break;
  }
  // Adds the pupil's appraisal of a discipline. Without a row the node is still created, empty, so
  // each listed discipline has one.
  auto appreciation = [&](const TNoeudXml& AParent, uint32_t AMetaMatiere) {
    const uint32_t ligne =
        annuelles.ChercherAppreciationAnnuelle(eleve, premierNiveau, AMetaMatiere, 0);
    if (ligne != 0)
      N::CreerNoeudArticle(utilitaireAppreciation, AParent, "Appreciation", ligne);
    else
      N::CreerNoeud(AParent, "Appreciation");
  };
  auto note = [&](TypeNote ANote) { return THttpChaineNote::TypeNoteToString(*visu, ANote); };
  auto longNote = [&](TypeLongNote ANote) {
    return THttpChaineNote::TypeLongNoteToString(*visu, ANote);
  };

  // The top of the scale and its half serve as the maximum and the pass mark for all the
  // disciplines, so a change of scale moves both together.
  const TypeNote maximum = calcul->BaremeCalcul();
  const TypeNote passage = calcul->DemiBareme();
  // Long grades are used for the totals because they add up products of an average and a
  // coefficient, such as 14 times 2.
  TypeLongNote totalPoints = 0;
  TypeLongNote basePoints = 0;
  // The guard is built ahead of the three moves below. The averages depend on these current rows:
  // MoyenneClasseDiscipline expects the pupil and the class to be current.
  TGardeLignesCourantes garde(eleves, examens, classes);
  eleves.Courant().Acceder(eleve);
  examens.Courant().Acceder(examen);
  classes.Courant().Acceder(classe);
  for (const uint32_t relation : relations.NumerosDExamenScolaire(examen)) {
    const TypeRelationExamenScolaireMetaMatiere& epreuve = relations.Donnees(relation);
    // An optional discipline that is not counted is left off the sheet altogether. Since a bonus
    // needs an optional discipline, a bonus without points never comes out of this loop.
    if (epreuve.Facultatif && epreuve.NonCalculee) continue;
    const uint32_t meta = epreuve.NumeroMetaMatiere;
    const TNoeudXml discipline = N::CreerNoeudArticle(utilitaireMeta, liste, "Discipline", meta);
    // The right is worked out discipline by discipline for this teacher; in other spaces the
    // element is absent from the discipline, not false.
    if (professeurEditable)
      N::CreerBoolean(
          discipline, "Editable",
          ProfesseurPeutSaisirAppreciationBrevet(base, professeur, eleve, classe, meta));
    TypeNote moyenne = KNoteSansValeur;
    CalculerMoyenneBrevetMetaMatiere(base, moyenne, meta, classe, limite);
    N::CreerVariable(discipline, "MoyenneEleve", TypeHttpVariable::TypeHttpNote, note(moyenne));
    N::CreerVariable(discipline, "MoyenneClasse", TypeHttpVariable::TypeHttpNote,
                     note(MoyenneClasseDiscipline(base, *calcul, eleve, classe, meta, limite)));
    // Tested on the average as computed, before the next line merges two codes: KNoteNonRenseignee
    // does not raise the message.
    if (enseignant) N::CreerBoolean(discipline, "AfficherMessageAPSA", moyenne == KNoteSansValeur);
    // For the global grade and the points, a grade not filled in counts as no value. The pupil's
    // average written above keeps its own code.
    const TypeNote g = moyenne == KNoteNonRenseignee ? KNoteSansValeur : moyenne;
    const bool reelle = EstNoteNumerique(g);
    const TypeNote coefficient = epreuve.Coefficient;
    // With a coefficient of one the global grade is the average itself and no base is written.
    // Otherwise both are multiplied: 14 with a coefficient of 2 shows 28 on a base of 40. Without
    // a numeric average the base is written alone.
    if (coefficient == KNoteUn) {
      N::CreerVariable(discipline, "NoteGlobale", TypeHttpVariable::TypeHttpNote, note(g));
    } else {
      if (reelle)
        N::CreerVariable(discipline, "NoteGlobale", TypeHttpVariable::TypeHttpNote,
                         longNote(MultiplierNotes(g, coefficient)));
      N::CreerVariable(discipline, "BaseNoteGlobale", TypeHttpVariable::TypeHttpNote,
                       longNote(MultiplierNotes(maximum, coefficient)));
    }
    const TypePointsDisciplineBrevet points =
        PointsDiscipline(g, coefficient, epreuve.Facultatif, epreuve.NonCalculee, maximum, passage);
    if (points.AvecBonus)
      N::CreerVariable(discipline, "Bonus", TypeHttpVariable::TypeHttpNote, note(points.Bonus));
    // Added without a test, because PointsDiscipline leaves zero in whatever the discipline must
    // not bring.
    totalPoints = AjouterLongNotes(totalPoints, points.Points);
    basePoints = AjouterLongNotes(basePoints, points.Base);
    appreciation(discipline, meta);
    N::CreerBoolean(discipline, "NonCalculee", epreuve.NonCalculee);
    N::CreerBoolean(discipline, "Facultatif", epreuve.Facultatif);
  }
  N::CreerVariable(reponse, "TotalPoints", TypeHttpVariable::TypeHttpNote, longNote(totalPoints));
  N::CreerVariable(reponse, "BaseTotalPoints", TypeHttpVariable::TypeHttpNote,
                   longNote(basePoints));

  const TNoeudXml infos = N::CreerNoeud(reponse, "Infos");
  // The exam's texts come from the pupil's record at the exam's stage, not from a record of
  // another stage that the pupil may also have.
  auto* textesBrevet = base.Requetes<TRequetesVisuInfosBrevetEleve>();
  // The element is written even when the request object is missing, with an empty text, so the
  // reply keeps its shape.
  N::CreerString(infos, "EvaluationA2Regionale",
                 textesBrevet ? textesBrevet->LangueRegionale(eleve, false) : std::string());
  N::CreerString(infos, "Avis",
                 textesBrevet ? textesBrevet->AvisChefDEtablissement(eleve, false) : std::string());
  // Meta-subject 0 designates the appraisal of the whole sheet. Unlike a discipline's, it has no
  // node at all when there is no row.
  const uint32_t generale = annuelles.ChercherAppreciationAnnuelle(eleve, premierNiveau, 0, 0);
  if (generale != 0) N::CreerNoeudArticle(utilitaireAppreciation, infos, "Appreciation", generale);

  // The common core goes to the two full family spaces; the mobile ones and the teachers do not
  // receive it here.
  if ((espace == Espace_Parent || espace == Espace_Eleve) && donneesClasse.PublierCompetence)
    AjouterSocle(AParametres, eleve);
}

// Adds the third stage under the reply's root: first the attestation date and overall level from
// the pupil's record, then a node for each result kept. Nothing is added when the stage does not
// exist.
void TRequeteHttpFicheBrevet::AjouterSocle(TParametresHttpConsultation& AParametres,
                                           uint32_t AEleve) const {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  auto& paliers = TableDeBase<TXiPalier>(base);
  const uint32_t palier = paliers.GetPalier3();
  if (!paliers.ArticleExiste(palier)) return;
  auto& fiches = TableDeBase<TXiInfosBrevetEleve>(base);
  const uint32_t numeroFiche = fiches.ChercherInfosPalier3(AEleve);
  // A pupil without a record gets a default one, so the date and the level are still written and
  // the results below are still listed.
  const TypeInfosBrevetEleve fiche =
      numeroFiche != 0 ? fiches.Donnees(numeroFiche) : TypeInfosBrevetEleve{};
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  const TXmlUtilitaireLibelle<TXiNiveauDAcquisition, &TypeNiveauDAcquisition::Libelle>
      utilitaireNiveau(niveaux, xml);
  // The level's origin goes with its node, or -1 when the level does not exist. The test also
  // keeps Donnees from being asked for a missing row.
  auto niveau = [&](const TNoeudXml& AParent, uint32_t ANiveau) {
    const int64_t genre = niveaux.ArticleExiste(ANiveau)
                              ? static_cast<int64_t>(niveaux.Donnees(ANiveau).OrigineCreation)
                              : -1;
    N::CreerNoeudArticle(utilitaireNiveau, AParent, "NiveauDAcquisition", ANiveau, genre);
  };
  const TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, xml);
  const TNoeudXml noeudPalier =
      N::CreerNoeudArticle(utilitairePalier, AParametres.FNoeud, "Palier", palier, -1,
                           "Socle commun de compétences - Palier 3");
  N::CreerDateTime(noeudPalier, "DateAttestationSocle", fiche.DateAttestationSocle, false);
  niveau(noeudPalier, fiche.NumeroNiveauDAcquisitionSocle);

  // Only the results of the service the record names, when it names one.
  auto& resultats = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  auto& services = TableDeBase<TXiService>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  // The record points to one result and the filter is that result's service. Zero, when the result
  // is missing or has no service, means results of all services are kept.
  const uint32_t serviceRetenu =
      resultats.ArticleExiste(fiche.NumeroRelationElevePilier)
          ? resultats.Donnees(fiche.NumeroRelationElevePilier).NumeroService
          : 0;
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(piliers, xml);
  // The whole table of results is read and filtered by pupil and stage, so the time taken grows
  // with the school's results and not with the pupil's.
  for (const uint32_t ligne : resultats) {
    const TypeRelationElevePilierDeCompetence& resultat = resultats.Donnees(ligne);
    if (resultat.NumeroEleve != AEleve || resultat.NumeroPalier != palier) continue;
    if (serviceRetenu != 0 && resultat.NumeroService != serviceRetenu) continue;
    // The label is read from the pillar, so a result whose pillar no longer exists is passed over.
    if (!piliers.ArticleExiste(resultat.NumeroPilierDeCompetence)) continue;
    std::string libelle = piliers.Donnees(resultat.NumeroPilierDeCompetence).Libelle;
    // The subject is appended when the service and its subject both exist, as in "Pilier -
    // Matière". It tells apart the results of one pillar in several services, since each result
    // has its own node.
    if (services.ArticleExiste(resultat.NumeroService)) {
      const uint32_t matiere = services.Donnees(resultat.NumeroService).NumeroMatiere;
      if (matieres.ArticleExiste(matiere)) libelle += " - " + matieres.Donnees(matiere).Libelle;
    }
    const TNoeudXml pilier = N::CreerNoeudArticle(utilitairePilier, noeudPalier, "Pilier",
                                                  resultat.NumeroPilierDeCompetence, -1, libelle);
    niveau(pilier, resultat.NumeroNiveauDAcquisition);
  }
}

}  // namespace calvane
