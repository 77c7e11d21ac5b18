#pragma once

// A small school base for demonstrations, written by the school base's own writer at the
// server program's version: its settings, the school's name, grid and year, the pupils', the
// parents' and the teachers' spaces published with a few tabs, a pupil of class 4A and her
// father, the teacher of her weekly Monday lesson, each with a login.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/serialisation/Version.h"

namespace calvane {

class TBaseXiMrv;
class TListeProxiesServicesInvocables;
class TRuzBase;
class TXiClientServeur_;

// What a demonstration may add to the base: the results radar that the pupils' and parents'
// spaces publish, over the meta-subjects of maths and French, the booklet tab of the parents'
// space, and the teacher's right to move his lessons. The application's own cases set these on the
// loaded base themselves.
struct TOptionsBaseDemo {
  bool RadarEtDeplacements = false;
  // The parents' medical tab published, a peanut allergy to tick in it, and the services
  // that file a pupil's medical items.
  bool InfosMedicales = false;
  // The teachers enter their pupils' school-life files through the base's file service.
  bool Dossiers = false;
  // The pupils' absences published on the families' school-life tab, the teachers'
  // correspondence book with a note to Léa's parents, and the school life's memos about Léa,
  // one of them shown to her teachers.
  bool VieScolaire = false;
  // With it, the pupils' lateness published on the families' school-life tab too, whose
  // parents give their reasons among the school's, "Transport en commun" among them.
  bool RetardsParents = false;
  // The families' menus and news tabs published, with this week's Monday lunch and a news
  // item for class 4A.
  bool MenusEtActualites = false;
  // With the news, three questionnaires to 4A's families: a free answer, a yes or no, and a
  // list of workshops to choose from.
  bool Questionnaires = false;
  // The parents' replacements tab published, with week 30's Monday maths lesson replaced.
  bool Remplacement = false;
  // The teachers' free-slots tab published.
  bool CreneauxLibres = false;
  // With it, the teachers' profiles book the free slots they find.
  bool ReservationCreneaux = false;
  // The teachers' profiles add teachers to their lessons and write their memos.
  bool ModificationCours = false;
  // Rooms, DUPONT's lessons given in one of them, and the teachers' profiles changing their
  // lessons' rooms.
  bool SallesCours = false;
  bool Vacances = false;
  // With the news, the folder where the news category's image is kept, as the category's file;
  // empty for a category without image.
  std::string DossierImageCategorie;
  // The folder where the quiz contents are kept; when set, the teacher has a quiz "Fractions"
  // without questions, its content file kept there.
  std::string DossierQCM;
  // With the quizzes, his quiz "Fractions égales" of three questions, run on 4A's French
  // assessment, open from today for a week, and the pupils' quiz tab published.
  bool ExecutionQCM = false;
  // With that run, his quiz "Nombres décimaux" (a single choice, a matching, a number) run on
  // 4A's maths assessment, open from today for a week, limited to half an hour, without going
  // back, corrected after each answer.
  bool ExecutionQCMCorrigeeParQuestion = false;
  // With the quizzes, the publishers' folder (one sub-folder per publisher, one XML quiz file
  // each): the base's first load installs its files as the publishers' quizzes.
  std::string DossierEditeursQCM;
  // The folder where the letters' files are kept; when set, two templates of the families, the
  // first one's file kept there, the second one's missing, and a letter sent from the first.
  std::string DossierCourriers;
  // A second pupil of 4A, Tom BERNARD, with his pupil login, and the absence motive "Malade".
  bool DeuxEleves = false;
  // 4A's second and third terms' settings, and Léa's grades and appraisals of the second term.
  bool DeuxiemeTrimestre = false;
  // A second child of Léa's father, Jules PETIT of 4A, with his pupil login and a 9 in the
  // first assessment.
  bool DeuxEnfants = false;
  // The home page's last grades published with the class mean, and Hugo MARTIN, of no class,
  // with a 5 in the first assessment.
  bool MoyenneAccueil = false;
  // The parents let change their contact details on their personal page, not their consents.
  bool SaisieCoordonnees = false;
  // The multi-year follow-up tab published to the pupils, the parents and the teachers, with
  // Léa's maths averages of last year.
  bool SuiviPluriannuel = false;
  // The teachers' competence grid published, with Léa's competence evaluations of last year in
  // mathematics and in physics.
  bool CompetencesHistoriques = false;
  // The meeting tabs published to the parents and the teachers, with a parent-teacher evening
  // where Léa's father meets DUPONT.
  bool Rencontres = false;
  // With the meetings, two more evenings of Léa's father and DUPONT, their meetings not placed:
  // one in June taking wishes, its planning not published, one whose wishes closed before the
  // year.
  bool AutresRencontres = false;
  // The parents' orientation-choices tab published, with what 4A's level leads to.
  bool Orientations = false;
  // Class 3B, whose only pupil, Paul ROUX, has an internship of last year and none of this one.
  bool StageHistorique = false;
  // Class 3C of the final year, its pupil Hugo ROCHE who sits the lower-school exam, and its
  // principal and mathematics teacher Marc BLANC; the exam appraisals' tab published to the
  // teachers.
  bool Brevet = false;
  // With it, Hugo's stream booklet: mathematics with two competence items fed by BLANC's service.
  bool LivretFiliere = false;
  // With it, the booklet of class 1S, whose pupil Inès GARNIER follows the preset stream "1ère S".
  bool LivretLycee = false;
  // The company of Léa's internship with her tutor, Marc LEROY, and the companies' space
  // publishing its internship and company tabs.
  bool Entreprise = false;
  // With it, a second internship of Léa's at another company, under another tutor.
  bool AutreEntreprise = false;
  // The academy's mathematics inspector, who inspects DUPONT (who lets her read his homework
  // book) and not a history teacher, and the inspectors' space publishing its timetable and
  // homework-book tabs.
  bool Academie = false;
  // DUPONT's Tuesday French lesson of 4A, for which no teaching service exists yet.
  bool CoursSansService = false;
  // The stored violations switched on, their record made from the timetable.
  bool Violations = false;
  // Léa exempted from maths on the sixth Monday of the year, given as a whole date.
  bool Dispense = false;
  // The kilobytes of the documents the teachers may attach to the homework book (without it,
  // the profiles' own: 5,000).
  std::optional<int32_t> TailleMaxDocJoint;
  // The teachers may attach no document to the homework book, whatever their size.
  bool SansPiecesJointes = false;
  // The working days before today whose lessons the teachers' profiles let them call the roll of.
  uint32_t JoursAppelAvant = 0;
  // The teachers' profiles do not let them enter latenesses on the roll call.
  bool SansSaisieRetard = false;
  // The teachers' profiles let them neither write to the parents in the correspondence book nor
  // enter its defects; the staff's do not let them enter its defects.
  bool CarnetRestreint = false;
  // The staff's profiles do not let them search the free slots.
  bool PersonnelSansCreneaux = false;
  // The teachers' profiles do not let them mark absences at the roll call nor choose their
  // support groups' pupils, and let them move their lessons in the current week and the next;
  // BLANC's document of the homework book and his school-life file of Léa, both numbered 900.
  bool ProfesseursRestreints = false;
  // The folder where the files of the documents the teachers attach to the homework book are
  // kept; without it, an entry that attaches one is refused.
  std::string DossierDocumentsJoints;
  // DUPONT's maths entry of 4A of the eighteenth week detached from its lesson.
  bool CahierDetache = false;
  // The year move, the year change and the grid conversion among the base's services, the year
  // opening on a Monday, and DUPONT's Thursday history lesson of 4A in the third week only.
  bool OperationsAnnee = false;
};

// The version of the server program that the demonstration serves.
TypeVersion VersionBaseDemo();
// The image of the base, as the data server hands it out; the base is built once, with the
// options of the first call, and kept.
std::vector<uint8_t> ImageBaseDemo(const TOptionsBaseDemo& AOptions = {});
// The image of the kept base as it stands now, with the changes its clients made since the
// first image: what a client that connects later loads. Empty before the first image.
std::vector<uint8_t> ImageBaseDemoActuelle();

// Changes the password of the login account of a person of the kept base (a web member's kind:
// a teacher, a pupil, a parent, an internship tutor, an inspector or a staff member), as the data
// server does on a web password entry: the packet of commands that tells its clients the account's
// new row; nothing for an unknown user or before the image.
std::optional<std::vector<uint8_t>> CommandeMotDePasseDemo(uint32_t AUtilisateur, uint8_t AGenre,
                                                           const std::string& AMotDePasse);

// The kept base, for the entries that change it; null before its image was made.
TBaseXiMrv* BaseDemoGardee();
// The bytes of the kept base's external file of Ident AIdent, read from where the base keeps it
// (a quiz's content, a letter's file); nothing for Ident 0, an unknown Ident or a missing file.
std::optional<std::string> FichierExterneDemo(uint32_t AIdent);
// The kept base's image, over which its services are made; null before it was made.
TRuzBase* ImageBaseDemoGardee();
// The packets of the kept base's parameter changes committed since the image was made or since
// the last call, each the "MP" command that replays one change on the clients; empties the list.
std::vector<std::vector<uint8_t>> CommandesParametresDemo();
// The list that a stand-in's own services of the kept base join: the base's own, so that the
// services it already runs stay reachable, or, when it has none, AListePropre made the base's.
TListeProxiesServicesInvocables& ListeServicesDemo(TBaseXiMrv& ABase,
                                                   TListeProxiesServicesInvocables& AListePropre);
// The stored tables of the kept base's image, in the image's order; none before it was made.
std::vector<const TXiClientServeur_*> TablesDemoGardees();
// The packet of the command that tells the clients of the kept base a change of row ANumero of
// ATable (a creation, a modification or, made before the row goes, a deletion); nothing for a
// row that is not there or a table the image does not hold.
std::optional<std::vector<uint8_t>> CommandeArticleDemo(const TXiClientServeur_& ATable,
                                                        uint8_t AModification, uint32_t ANumero);

}  // namespace calvane
